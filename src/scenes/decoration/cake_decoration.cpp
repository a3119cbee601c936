/*
 * Lets the player build a cake by tapping pictures on a strip that slides sideways, one page for
 * each kind. A touch is turned into the strip's own coordinates, matched to a choice and passed to
 * putOn(), which changes that kind's one sprite on the plate. The chosen cake is remembered in
 * cake_, because the cream pictures depend on it, both on the strip and on the plate.
 */
#include "scenes/decoration/cake_decoration.h"

#include "common/screen_setup.h"
#include "shell/play_panel.h"

namespace game {
namespace {

struct Page {
    const char* picture;
    const char* sound;
    float plateY;
    std::vector<float> stripXs;  ///< One for each item.
};

// Indexed by Kind, so the rows must keep the order of that enum. The cream pattern takes two
// numbers, cake and item; the others take the item alone. The length of stripXs sets how many
// items a page has.
const std::array<Page, 5> kPages{{
    {"GlimmerwoodiaCakeDecoration_cake_%d", "tap_sound.mp3", 301, {162, 395, 614}},
    {"GlimmerwoodiaCakeDecoration_cake_%d_%d", "click.mp3", 301, {162, 395, 614}},
    {"GlimmerwoodiaCakeDecoration_cake_use_%d", "Change_Sound.mp3", 421, {162, 395, 614}},
    {"GlimmerwoodiaCakeDecoration_clipart_%d", "click.mp3", 329, {124, 260, 401, 545, 664}},
    {"GlimmerwoodiaCakeDecoration_toy_%d", "texture_change.mp3", 519, {136, 334, 491, 626}},
}};

constexpr float kStripY = 915;
constexpr float kPageWidth = kWindowSize.x;
constexpr int kDimmed = 150;
constexpr int kPanelZ = 1000;
constexpr const char* kArrow = "GlimmerwoodiaCakeDecoration_arrow.png";

}  // namespace

CakeDecoration::CakeDecoration() {
    addPlayPanel(*this, Setting_CakeDecoration, {0, 850}, kPanelZ);
    setUpScreen(*this, "GlimmerwoodiaCakeDecoration_bg.jpg");
    addSprite(*this, "GlimmerwoodiaCakeDecoration_panel.png", fromCentre(0, 412));
    layTable();
    fillStrip();
    next_ = &addButton(*this, kArrow, {700, 512}, kButtonZ, [this] { Next_clicked(); });
    // Both arrows use one picture; the negative width mirrors this one.
    next_->setScale({-1, 1});
    previous_ = &addButton(*this, kArrow, {100, 512}, kButtonZ, [this] { Previous_clicked(); });
    // The strip starts on its first page, so there is nothing to go back to.
    previous_->setOpacity(kDimmed);
    onTouch({.began = [this](const Touch& touch) { touched(touch.point); }});
    addMoreAndRateButtons(*this, {60, 760}, {60, 650});
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_CakeDecoration");
}

void CakeDecoration::layTable() {
    addSprite(*this, "GlimmerwoodiaCakeDecoration_Table.png", {-768, 168})
        .run(moveTo(1, {384, 168}, Ease::BackInOut));
    addSprite(*this, "GlimmerwoodiaCakeDecoration_plate.png", {1536, 512})
        .run(moveTo(1, {384, 230}, Ease::BackInOut));
    for (const Kind kind : {Cake, Cream, Topping, ClipArt, Toy}) {
        // The first item's picture is a stand-by: the sprite stays hidden until putOn() gives it
        // the chosen one.
        onPlate_[kind] = &addSprite(*this, pictureOf(kind, 1) + ".png", {kCentre.x, kPages[kind].plateY});
        onPlate_[kind]->setVisible(false);
    }
}

void CakeDecoration::fillStrip() {
    strip_ = &add<Node>(kButtonZ);
    for (const Kind kind : {Cake, Cream, Topping, ClipArt, Toy}) {
        // The pages lie side by side in one node. The third toy, for example, stands at four page
        // widths plus 491.
        const float pageStart = kPageWidth * static_cast<float>(kind);
        for (int item = 1; const float x : kPages[kind].stripXs) {
            choices_[kind].push_back(
                &addSprite(*strip_, pictureOf(kind, item++) + "_panel.png", {pageStart + x, kStripY}));
        }
    }
}

void CakeDecoration::Next_clicked() {
    // A dimmed arrow still takes taps, so the end of the strip is checked here.
    if (page_ != Toy) turnTo(page_ + 1);
}

void CakeDecoration::Previous_clicked() {
    if (page_ != Cake) turnTo(page_ - 1);
}

void CakeDecoration::turnTo(int page) {
    // The distance comes from the old page_, so it must be worked out before page_ changes. Going
    // from page 0 to 1 moves the strip one width to the left.
    strip_->run(moveBy(0.5, {kPageWidth * static_cast<float>(page_ - page), 0}, Ease::BackInOut));
    page_ = page;
    previous_->setOpacity(page == Cake ? kDimmed : kOpaque);
    next_->setOpacity(page == Toy ? kDimmed : kOpaque);
}

void CakeDecoration::touched(Vec2 windowPoint) {
    // In the strip's own terms, so that the screen's shrinking for a banner and the page turned both count.
    const Vec2 inStrip = strip_->fromWindow(windowPoint);
    for (const Kind kind : {Cake, Cream, Topping, ClipArt, Toy}) {
        for (int item = 1; item <= std::ssize(choices_[kind]); ++item) {
            if (!choices_[kind][item - 1]->boundingBox().contains(inStrip)) continue;
            playEffect(kPages[kind].sound);
            // A cream is shown on its cake in the strip, and brings that cake with it.
            if (kind == Cream && cake_ == 0) putOn(Cake, item);
            // For cream 2 on an empty plate, the line above has put on cake 2, so this shows
            // cake_2_2. With cake 3 already there it shows cake_3_2.
            putOn(kind, item);
            return;
        }
    }
}

void CakeDecoration::putOn(Kind kind, int item) {
    onPlate_[kind]->setPicture(pictureOf(kind, item) + ".png").setVisible(true);
    if (kind != Cake) return;
    // Set before the loop, since pictureOf() reads it to repaint the creams on the strip for the
    // new cake.
    cake_ = item;
    for (int cream = 1; Sprite * choice : choices_[Cream]) {
        choice->setPicture(pictureOf(Cream, cream++) + "_panel.png");
    }
}

std::string CakeDecoration::pictureOf(Kind kind, int item) const {
    // Without a cake the three creams are 1_1, 2_2 and 3_3; with cake 2 they are 2_1, 2_2 and 2_3.
    if (kind != Cream) return numbered(kPages[kind].picture, item);
    // Each cake has its own creams. Until one is chosen, the strip shows one of each cake's.
    return numbered(kPages[Cream].picture, cake_ == 0 ? item : cake_, item);
}

}  // namespace game
