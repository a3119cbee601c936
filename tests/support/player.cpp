/*
 * Gives the tests eyes and a finger: pictures are looked up by pattern in what the harness shows,
 * and touches go to their centres. Drags, scribbles and list swipes are built on slideTo, which
 * starts from the position that down and move record, so a finger must be down first. Navigation
 * taps its way through the screens and waits for scene changes frame by frame. What cannot be
 * found, reached or waited for throws a runtime_error.
 */
#include "support/player.h"

#include "platform/machine.h"

#include <cstdlib>

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;

bool matches(std::string_view pattern, std::string_view text) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // Tries every length for the star, starting with none, so "a*b" matches "ab", and several
    // stars work by recursion.
    for (size_t from = star; from <= text.size(); ++from) {
        if (matches(pattern.substr(star + 1), text.substr(from))) return true;
    }
    return false;
}

}  // namespace

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "glimmerwoodia-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

Player::~Player() {
    // Runs even when the test ended by a throw, and wants an exact match: a damaged asset that was
    // not reported missing fails too.
    EXPECT_THAT(missingAssets(), testing::UnorderedElementsAreArray(damaged));
}

std::vector<Seen> Player::findAll(const std::string& picture) const {
    auto seen = look();
    std::erase_if(seen, [&](const Seen& each) { return !matches(picture, each.picture); });
    return seen;
}

Seen Player::find(const std::string& picture) const {
    const auto seen = findAll(picture);
    if (seen.empty()) throw std::runtime_error("cannot see " + picture + " on " + screen());
    return seen.back();
}

int Player::count(const std::string& event) const {
    return static_cast<int>(
        std::ranges::count_if(events(), [&](const auto& each) { return matches(event, each); }));
}

bool Player::seesCompletion() const {
    return std::ranges::any_of(findAll("black_bg.png"), [](const Seen& veil) { return veil.opacity == 150; });
}

void Player::down(Vec2 point) {
    finger_ = point;
    Harness::down(point);
}

void Player::move(Vec2 point) {
    finger_ = point;
    Harness::move(point);
}

void Player::tap(Vec2 point) {
    down(point);
    up();
}

void Player::tap(const std::string& picture) {
    tap(find(picture).centre());
}

void Player::slideTo(Vec2 target, float speed) {
    // The last stretch is shortened to land exactly: 50 units at speed 20 take moves of 20, 20 and
    // 10. A speed of zero would loop for ever.
    while ((target - finger_).length() > speed)
        move(finger_ + (target - finger_) * (speed / (target - finger_).length()));
    move(target);
}

void Player::drag(const std::vector<Vec2>& path, float speed) {
    down(path.front());
    for (size_t i = 1; i < path.size(); ++i) slideTo(path[i], speed);
    up();
}

void Player::scribble(const std::function<bool()>& done, Rect area) {
    constexpr int kPasses = 6;
    constexpr int kRows = 40;
    down(area.centre());
    for (int row = 0; row < kPasses * kRows && !done(); ++row) {
        // Each pass runs a little lower than the last, so that nothing hides between the rows.
        const int pass = row / kRows;
        // Pass 3 starts at (0 + 3/6) / 40 = 0.0125 of the height, halfway between the first two
        // rows of pass 0.
        const float depth = (static_cast<float>(row % kRows) + static_cast<float>(pass) / kPasses) / kRows;
        slideTo({row % 2 == 0 ? area.left : area.right, std::lerp(area.top, area.bottom, depth)}, 24);
    }
    up();
    // Asked again after the finger lifts, so work that finishes on release still counts.
    if (!done()) throw std::runtime_error("scribbling gets nowhere on " + screen());
}

void Player::scrollTo(const std::string& picture, const std::string& family) {
    constexpr int kMostSwipes = 16;
    const auto inFullView = [&] {
        return std::ranges::any_of(findAll(picture), [](const Seen& seen) {
            return (seen.box.overlap(seen.clip).size() - seen.box.size()).length() < 30;
        });
    };
    for (const float direction : {1.0F, -1.0F}) {
        for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
            if (inFullView()) return;
            const Rect list = find(family).clip;
            const Vec2 onward = list.size().x > list.size().y ? Vec2{-1, 0} : Vec2{0, 1};
            // In a list 700 wide and 200 high, reach is first {-140, 0}: the finger goes from 140
            // right of the centre to 140 left of it. When sixteen swipes this way fail, the second
            // direction swipes back.
            const Vec2 reach = onward * list.size() * (0.2F * direction);
            down(list.centre() - reach);
            slideTo(list.centre() + reach, 40);
            wait(0.3);  // Holding still takes the throw out of it.
            up();
            wait(0.6);
        }
    }
    throw std::runtime_error("cannot scroll to " + picture + " on " + screen());
}

void Player::tapInList(const std::string& picture, const std::string& family) {
    scrollTo(picture, family);
    tap(picture);
}

void Player::waitUntil(const std::function<bool()>& done, double mostSeconds) {
    // done is asked before the first wait, so a condition that already holds costs no time; the
    // default 30 seconds allow 1800 frames.
    for (long frames = std::lround(mostSeconds / kFrame); !done(); --frames) {
        if (frames <= 0) throw std::runtime_error("waited in vain on " + screen());
        wait(kFrame);
    }
}

void Player::waitForScreen(const std::string& name) {
    waitUntil([&] { return screen() == name && !engine::stage().isChangingScene(); });
}

void Player::waitForNextScreen() {
    // The change has to be seen starting, or the second wait would end at once on the old screen.
    waitUntil([] { return engine::stage().isChangingScene(); });
    waitUntil([] { return !engine::stage().isChangingScene(); });
}

void Player::enterWorld(int world) {
    // Away from the title screen the world is taken to be the right one and is not checked.
    if (screen() != "Mainscreen") return;
    tap("Play_Button.png");
    waitForScreen("Main_Level_Screen");
    tap(numbered("GlimmerwoodiaGirl_Main_Level_%d.png", world));
    waitForNextScreen();
}

void Player::openBeautyLevel(int level) {
    enterWorld(2);
    tapInList(numbered("GlimmerwoodiaLevelScreen_Level_%d.png", level), "GlimmerwoodiaLevelScreen_Level_*");
    waitForNextScreen();
}

void Player::showAnimal(int animal) {
    enterWorld(1);
    for (int turn = 0; turn < 6; ++turn) {
        wait(0.6);
        const std::string shown = find("Animal_*_LevelScreen.png").picture;
        const std::string wanted = numbered("Animal_%d_LevelScreen.png", animal);
        if (shown == wanted) return;
        auto arrows = findAll("Animal_Level_Previous.png");
        std::ranges::sort(arrows, {}, [](const Seen& arrow) { return arrow.box.left; });
        // Both arrows share one picture and differ by place, the right one leading onward. Names
        // compare as text, which agrees with the numbers while they have one digit.
        tap((shown < wanted ? arrows.back() : arrows.front()).centre());
    }
    throw std::runtime_error(numbered("cannot page to animal %d", animal));
}

void Player::openAnimalLevel(int animal, int level) {
    showAnimal(animal);
    tap(numbered("Animal_Level_%d_Enable.png", level));
    waitForNextScreen();
}

void Player::leave() {
    pressMenu();
    waitForNextScreen();
}

void Player::pressMenu() {
    wait(1.4);  // For the panel to be at rest, should it just have been pressed.
    // A closed panel has its menu button tucked in the same spot as the settings button.
    if ((find("Menu-Button.png").centre() - find("Setting-Button.png").centre()).length() < 1) {
        tap("Setting-Button.png");
        wait(1.4);
    }
    tap("Menu-Button.png");
}

void Player::switchEffectsOff() {
    wait(1.4);
    tap("VFX-On.png");
}

void Player::keepShot(const std::string& name) const {
    const char* folder = std::getenv("SHOTS");
    if (folder == nullptr) return;
    // SHOTS_FRAME=450x600 draws the shots into a window of that many pixels.
    int width = 0;
    int height = 0;
    if (const char* frame = std::getenv("SHOTS_FRAME");
        frame && std::sscanf(frame, "%dx%d", &width, &height) == 2)
        machine().renderer.setFrameSize(width, height);
    fs::create_directories(folder);
    EXPECT_TRUE(shot(fs::path(folder) / (name + ".png")));
}

double difference(const drive::Snapshot& before, const drive::Snapshot& after, Rect area) {
    constexpr int kSamples = 120;
    constexpr int kNoticeable = 24;
    int changed = 0;
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column) {
            const Vec2 share = Vec2{static_cast<float>(column), static_cast<float>(row)} / kSamples;
            const Vec2 point = Vec2{area.left, area.bottom} + area.size() * share;
            const engine::Tint a = before.at(point);
            const engine::Tint b = after.at(point);
            // The three channels add up: 8 off in each makes 24 and is not noticed, 9 in each
            // makes 27 and is.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kNoticeable) ++changed;
        }
    }
    return 1.0 * changed / (kSamples * kSamples);
}

}  // namespace test
