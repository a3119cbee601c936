/*
 * Plays one hairstyle from a table of arrow stops, one stop for each tap. touched() receives every
 * touch and offers it to the arrow and to both racks. A tap on the arrow changes the hair picture
 * and moves the arrow on, until the design's stops run out. For the dyed design that brings in the
 * colour rack, and enough taps there send it away and bring in the ornaments. `design_` is fixed
 * at construction and picks both the stops and the pictures.
 */
#include "scenes/decoration/hair_design.h"

#include "common/screen_setup.h"
#include "shell/play_panel.h"

namespace game {
namespace {

constexpr const char* kLeft = "GlimmerwoodiaGirl_HairDesign_Arrow_Left.png";
constexpr const char* kDown = "GlimmerwoodiaGirl_HairDesign_Arrow_Center.png";
constexpr const char* kRight = "GlimmerwoodiaGirl_HairDesign_Arrow_Right.png";

/// Where the arrow waits for one tap.
struct ArrowStop {
    // One of the three arrow pictures above; it changes from stop to stop along with the place.
    const char* picture;
    Vec2 offset;  ///< From the middle of the window.
    float rotation = 0;
};

// clang-format off
const std::array<std::vector<ArrowStop>, 4> kDesigns{{
    // French braid
    {{kLeft, {8, 69}}, {kRight, {-83, 76}}, {kDown, {-37, -27}}, {kDown, {-37, -150}},
     {kDown, {-37, -260}}, {kDown, {-37, -260}}, {kDown, {-37, -260}}, {kDown, {-37, -260}},
     {kDown, {-37, -260}}, {kDown, {-37, -260}}, {kDown, {-37, -260}}, {kDown, {-37, -260}},
     {kDown, {-37, -260}}, {kDown, {-37, -260}}},
    // Bubble pigtails
    {{kLeft, {8, 69}}, {kLeft, {10, 40}}, {kDown, {23, 6}}, {kDown, {10, -100}},
     {kDown, {51, 21}}, {kDown, {51, -30}}, {kDown, {51, -90}}, {kDown, {51, -150}}, {kDown, {51, -210}},
     {kRight, {-100, 99}}, {kRight, {-90, 80}}, {kDown, {-90, 20}}, {kDown, {-80, -80}}},
    // Rose bun
    {{kDown, {-75, 78}, -45}, {kDown, {-50, 30}, -45}, {kDown, {-40, 30}, -45}, {kDown, {-20, 10}, -45},
     {kDown, {10, -10}, -45}, {kDown, {-65, -10}, -45}, {kDown, {-45, -70}, -45}, {kDown, {-54, -90}, -45},
     {kDown, {-40, -130}, -45},
     {kDown, {6, 77}, 40}, {kDown, {-20, 20}, 40}, {kDown, {-30, -10}, 40}, {kDown, {-77, -22}, 40}},
    // Hair bow
    {{kDown, {-4, 90}, 35}, {kRight, {-83, 76}, 35}, {kRight, {-83, 76}, 35}, {kRight, {-83, 76}, 35},
     {kRight, {-83, 86}, 35}, {kRight, {-83, 86}, 35}, {kRight, {-83, 86}, 35}, {kRight, {-33, -130}, 35}},
}};
// clang-format on

constexpr int kDyedDesign = 4;
// Counts taps, not different colours, so two taps on the same button are enough.
constexpr int kColourTapsNeeded = 2;
constexpr int kHairDyeButton = 1;  ///< The other one adds streaks.

// The girl, her hair and the dyed hair share this place, so that their pictures line up.
constexpr Vec2 kGirl = fromCentre(-30, -79);
// The dyed hair is added only when it is tapped for, later than the streaks and the ornament,
// which therefore need a z-order of their own to stay above it.
constexpr int kOverHairZ = 1;

// Far enough out that the buttons lie beyond the window. No flag guards a parked rack; its
// distance alone keeps touches off it.
constexpr float kParkedX = kWindowSize.x + 300;
constexpr float kColourRackX = kWindowSize.x - 82;
constexpr float kClipArtRackX = kWindowSize.x - 83;
constexpr float kSlideSeconds = 1;
// From the rack's x and the middle of the window's height.
constexpr std::array<Vec2, 2> kColourButtons{{{0, 172}, {2, 45}}};
constexpr std::array<Vec2, 5> kClipArtButtons{{{-3, 300}, {-3, 206}, {-3, 124}, {-3, 45}, {-3, -59}}};

constexpr const char* kClipArt = "GlimmerwoodiaGirl_HairDesign_ClipArt_Use_%d.png";

/// The chosen design; when none is chosen, or the number is no design's, the first.
int chosenDesign() {
    // The number is used less one as an index into kDesigns, so 0 or 5 would reach outside the
    // four entries. The global itself is corrected, not just the result.
    if (Girl_HairDesign_Level_No < 1 || Girl_HairDesign_Level_No > std::ssize(kDesigns)) {
        Girl_HairDesign_Level_No = 1;
    }
    return Girl_HairDesign_Level_No;
}

}  // namespace

// The buttons' boxes are relative to the rack, so the point is moved into the rack's coordinates
// first. Subtracting the position is enough only as long as the rack is neither scaled nor
// rotated. Because it uses the present position, a rack can be tapped while it slides. The first
// button gives 1, which leaves 0 free to mean a miss.
int Girl_HairDesign::Rack::buttonAt(Vec2 point) const {
    const auto hit = std::ranges::find_if(buttons, [&](const Sprite* button) {
        return button->boundingBox().contains(point - node->position());
    });
    return hit == buttons.end() ? 0 : static_cast<int>(hit - buttons.begin()) + 1;
}

void Girl_HairDesign::Rack::slideTo(float x) const {
    // Moves add up, so a slide that is still under way would carry the rack past its place.
    node->stopAllActions();
    node->run(moveTo(kSlideSeconds, {x, kCentre.y}, Ease::BackIn));
}

Girl_HairDesign::Girl_HairDesign() : design_(chosenDesign()) {
    IS_Hair_Design = true;
    addPlayPanel(*this, Girl_HairDesign_setting, {5, 0}, kOverlayZ);
    setUpScreen(*this, "GlimmerwoodiaGirl_HairDesign_bg.jpg");
    addSprite(*this, "GlimmerwoodiaGirl_HairDesign_Char.png", kGirl);
    addSprite(*this, "GlimmerwoodiaGirl_HairDesign_Panel.png", {kCentre.x, 50}, kButtonZ);
    hair_ =
        &addSprite(*this, numbered("GlimmerwoodiaGirl_HairDesign_Level_%d_Default_Hair.png", design_), kGirl);
    streaks_ =
        &addSprite(*this, numbered("GlimmerwoodiaGirl_HairDesign_Level_%d_ExtraHair_Color.png", design_),
                   fromCentre(-31, -77), kOverHairZ);
    streaks_->setVisible(false);
    // Picture and place are only provisional; placeArrow() sets both from the design's first stop.
    arrow_ = &addSprite(*this, kLeft, kCentre, kButtonZ);
    placeArrow();
    Create_Color();
    Create_ClipArt();
    // touched() follows `arrow_` and the nodes of both racks, so all of them have to be created by
    // now.
    onTouchDown(*this, [this](Vec2 point) { touched(point); });
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_Girl_HairDesign");
}

void Girl_HairDesign::Create_Color() {
    Node& rack = add<Node>(kButtonZ).setPosition({kParkedX, kCentre.y});
    addSprite(rack, "GlimmerwoodiaGirl_HairDesign_Color_Panel.png", {0, 106}).setScale({1, 1.3});
    colours_.node = &rack;
    // The number names the picture and, through the order in the vector, is also what buttonAt()
    // returns. Reordering the places changes which button dye() takes for the hair dye.
    for (int number = 1; const Vec2 place : kColourButtons) {
        const auto picture =
            numbered("GlimmerwoodiaGirl_HairDesign_Level_%d_Button_%d.png", design_, number++);
        colours_.buttons.push_back(&addSprite(rack, picture, place));
    }
}

void Girl_HairDesign::Create_ClipArt() {
    Node& rack = add<Node>(kButtonZ).setPosition({kParkedX, kCentre.y});
    addSprite(rack, "GlimmerwoodiaGirl_HairDesign_ClipArt_Panel.png", {0, 121});
    clipArts_.node = &rack;
    for (int number = 1; const Vec2 place : kClipArtButtons) {
        const auto picture = numbered("GlimmerwoodiaGirl_HairDesign_ClipArt_Panel_%d.png", number++);
        clipArts_.buttons.push_back(&addSprite(rack, picture, place));
    }
    // Made once and hidden, so that wearClipArt() only has to swap the picture; a new ornament
    // replaces the last.
    clipArt_ = &addSprite(*this, numbered(kClipArt, 1), fromCentre(-24, -69), kOverHairZ);
    clipArt_->setVisible(false);
}

void Girl_HairDesign::Color_Entry() const {
    colours_.slideTo(kColourRackX);
}

void Girl_HairDesign::Color_Exit() const {
    colours_.slideTo(kParkedX);
}

void Girl_HairDesign::ClipArt_Entry() const {
    clipArts_.slideTo(kClipArtRackX);
}

void Girl_HairDesign::touched(Vec2 point) {
    // Hiding a sprite leaves its bounding box as it was, so visibility is tested too. Otherwise
    // taps after the last stop would go on counting and run past the design's stops.
    if (arrow_->isVisible() && arrow_->boundingBox().contains(point)) styleFurther();
    if (const int button = colours_.buttonAt(point)) dye(button);
    if (const int item = clipArts_.buttonAt(point)) wearClipArt(item);
}

void Girl_HairDesign::styleFurther() {
    playEffect("tap_sound.mp3");
    // The count goes up before it is used, so the first tap shows picture 1 and `taps_` then
    // points at the second stop.
    hair_->setPicture(numbered("GlimmerwoodiaGirl_HairDesign_Level_%d_Tap_%d.png", design_, ++taps_));
    // The hair bow has eight stops: taps one to seven move the arrow on, and the eighth hides it
    // and calls for the colours.
    if (taps_ < std::ssize(kDesigns[design_ - 1])) {
        placeArrow();
        return;
    }
    arrow_->setVisible(false);
    if (design_ == kDyedDesign) Color_Entry();
}

// Needs `taps_` to be below the number of stops, which styleFurther() checks before calling.
void Girl_HairDesign::placeArrow() {
    const ArrowStop& next = kDesigns[design_ - 1][taps_];
    arrow_->setPicture(next.picture).setPosition(kCentre + next.offset).setRotation(next.rotation);
}

void Girl_HairDesign::dye(int button) {
    playEffect("tap_sound.mp3");
    if (button == kHairDyeButton) {
        addSprite(*this, numbered("GlimmerwoodiaGirl_HairDesign_Level_%d_Hair_Color.png", design_), kGirl);
    } else {
        streaks_->setVisible(true);
    }
    // A tap on the rack on its way out dyes again, starts the way out afresh, and sends for the ornaments
    // once more: they start their way in afresh too.
    if (++colourTaps_ < kColourTapsNeeded) return;
    Color_Exit();
    // Both racks come to rest at almost the same x, so the ornaments wait until the colours have
    // had time to leave.
    after(kSlideSeconds, [this] { ClipArt_Entry(); });
}

void Girl_HairDesign::wearClipArt(int item) {
    playEffect("tap_sound.mp3");
    clipArt_->setPicture(numbered(kClipArt, item)).setVisible(true);
}

}  // namespace game
