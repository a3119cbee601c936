/*
 * Sends random touches and system events into the game and can cut straight to any listed screen.
 * everyStop lists the screens with their variants, chooseTheWayTo writes a stop into the game's
 * global state, and jumpTo calms the app before it switches. play makes whole gestures that start
 * off the menus, while misbehave may leave a finger down, lift it twice or interrupt. Touches and
 * interruptions are counted in events_, and finger_ holds the last place touched.
 */
#include "support/random_player.h"

#include <set>

#include "common/screen_setup.h"

namespace test {
namespace {

using namespace game;

bool isInAnimalWorld(Screen screen) {
    return screen == Screen::Level_Screen || screen == Screen::Surgery_View ||
           screen == Screen::Animal_Spa_View || screen == Screen::Animal_DressUp_View ||
           screen == Screen::Monkey_Panda_DressUp_View;
}

std::vector<int> variantsOf(Screen screen) {
    switch (screen) {
        case Screen::Surgery_View:
        case Screen::Animal_Spa_View: return {1, 2, 3, 4, 5, 6};
        case Screen::Animal_DressUp_View: return {2, 3, 5, 6};
        case Screen::Monkey_Panda_DressUp_View: return {1, 4};
        case Screen::Girl_HairDesign: return {1, 2, 3, 4};
        case Screen::Girl_NecklessDesign: return {1, 2, 3};
        case Screen::Girl_Ring_Maker_GoldBarCut:
        case Screen::Girl_RingDecoration:
        case Screen::Girl_RingBoxDecoration: return {1, 2};
        default: return {1};
    }
}

bool isMenu(const drive::Seen& seen) {
    static const std::set<std::string> kMenuPictures{
        "Setting-Button.png", "Menu-Button.png",  "Sound-On.png", "Sound-Off.png",
        "More.png",           "Share-Button.png", "Rate-Us.png",  "Home_Button.png"};
    return kMenuPictures.contains(seen.picture) || seen.picture.starts_with("GlimmerwoodiaPuzzleView_Button");
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Stop stop) {
    return out << "screen_" << static_cast<int>(stop.screen) << "_variant_" << stop.variant;
}

std::vector<Stop> everyStop(bool withVariants) {
    std::vector<Stop> stops;
    // Relies on Room_Shadow_View being the highest screen number and on there being no gaps below
    // it.
    for (int index = 0; index <= static_cast<int>(Screen::Room_Shadow_View); ++index) {
        const auto screen = static_cast<Screen>(index);
        for (const int variant : variantsOf(screen)) {
            stops.push_back({screen, variant});
            // The first in the list stands for the rest, which for Animal_DressUp_View is 2, not
            // 1.
            if (!withVariants) break;
        }
    }
    return stops;
}

void chooseTheWayTo(Stop stop) {
    Animal_View_OPEN = isInAnimalWorld(stop.screen);
    // Outside the animal world Char_No keeps its earlier value. The caps below matter for other
    // screens' variants: 6 becomes 4, 3 and 2.
    if (Animal_View_OPEN) Char_No = stop.variant;
    Girl_HairDesign_Level_No = std::min(stop.variant, 4);
    Girl_NecklessDesign_Level_No = std::min(stop.variant, 3);
    Girl_RingChoose_No = std::min(stop.variant, 2);
}

std::string RandomPlayer::jumpTo(Stop stop) {
    // Comes first so that a finger left down, a backgrounded app or an odd screen size is not
    // carried into the next stop.
    calmDown();
    chooseTheWayTo(stop);
    goTo(stop.screen, kCut);
    game_.wait(1.0 / 60);
    return game_.screen();
}

Vec2 RandomPlayer::anywhere() {
    return {static_cast<float>(below(769)), static_cast<float>(below(1025))};
}

Vec2 RandomPlayer::something(bool preferButtons) {
    std::vector<Vec2> pictures;
    std::vector<Vec2> buttons;
    for (const drive::Seen& seen : game_.look()) {
        if (isMenu(seen)) continue;
        pictures.push_back(seen.centre());
        if (seen.enabled == true) buttons.push_back(seen.centre());
    }
    const auto& choice = preferButtons && !buttons.empty() ? buttons : pictures;
    return choice.empty() ? anywhere() : choice[below(choice.size())];
}

bool RandomPlayer::isOnAMenu(Vec2 point) const {
    return std::ranges::any_of(game_.look(),
                               [&](const auto& seen) { return isMenu(seen) && seen.box.contains(point); });
}

void RandomPlayer::down(Vec2 point) {
    // A refused press leaves finger_ and the count as they were, so a slide that follows starts
    // from the old place.
    if (staysOnScreen_ && isOnAMenu(point)) return;
    ++events_;
    game_.down(finger_ = point);
}

void RandomPlayer::slideTo(Vec2 target, float speed) {
    while (finger_ != target) {
        const float left = (target - finger_).length();
        ++events_;
        // Assigning target itself for the last move makes the loop's exact comparison come true.
        game_.move(finger_ = left <= speed ? target : finger_ + (target - finger_) * (speed / left));
    }
}

void RandomPlayer::up() {
    ++events_;
    game_.up();
}

void RandomPlayer::play() {
    // 0 to 4 tap, the first two preferring enabled buttons; 5 to 7 add one slide; 8 and 9 add
    // twelve strokes more, and 9 starts anywhere.
    const int gesture = below(10);
    const Vec2 start = gesture == 9 ? anywhere() : something(gesture < 2);
    if (isOnAMenu(start)) return;
    down(start);
    if (gesture >= 5) slideTo(something(false), 25);
    for (int stroke = 0; gesture >= 8 && stroke < 12; ++stroke) slideTo(anywhere(), 25);
    up();
    game_.wait(0.3);
}

void RandomPlayer::misbehave() {
    const int act = below(20);
    if (act < 8) {
        down(act < 2 ? anywhere() : something(act < 6));
        up();
    } else if (act < 11) {
        down(something(false));
    } else if (act < 14) {
        // Act 11 may run off the window by a fifth on each side: with a width of 768, x lies
        // between -153.6 and 921.6.
        slideTo(act == 11 ? anywhere() * 1.4F - kWindowSize * 0.2F : something(false),
                20 + static_cast<float>(below(300)));
    } else if (act < 16) {
        up();
    } else if (act < 18) {
        game_.wait(below(30) / 10.0);
    } else {
        interrupt();
    }
}

void RandomPlayer::interrupt() {
    ++events_;
    switch (below(8)) {
        case 0:
            if (!staysOnScreen_) game_.back();
            break;
        case 1: game_.background(); break;
        case 2:
        case 3:
        case 4: game_.foreground(); break;
        case 5:
            // Sizes run from -50 to 1149 by -50 to 1549, zero and negative ones included.
            game_.callback(NativeCallback::notifyScreenSizeChanged, below(1200) - 50, below(1600) - 50);
            break;
        default: game_.callback(static_cast<NativeCallback>(1 + below(7))); break;
    }
}

void RandomPlayer::calmDown() {
    game_.foreground();
    game_.up();
    game_.callback(NativeCallback::notifyScreenSizeChanged, 768, 1024);
}

}  // namespace test
