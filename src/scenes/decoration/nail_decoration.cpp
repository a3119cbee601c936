/*
 * Takes a hand through two phases on one row of six buttons. First each care tool is dragged over
 * five targets; a finished nail leaves its step's list, and once the list is empty, endStep sends
 * the tool away and enables what comes next. After the Buffer the three decoration categories open
 * together, and the board puts their art on the hand. NailDecoration_MainTool_clicked joins the
 * phases: it is the board's current category and tells fingerMoved which tool to carry. The board
 * must exist before enableOnly is called, which sets the board's buttons.
 */
#include "scenes/decoration/nail_decoration.h"

#include "common/loop_sound.h"
#include "common/treatment.h"
#include "shell/play_panel.h"

namespace game {
namespace {

// The order is the order of play: endStep unlocks tool + 1, and the values above Buffer are
// categories of the board. Counting starts at 1, so the arrays of tools and steps are indexed with
// tool - 1.
enum MainTool { Cutter = 1, Shaper, Buffer, Polish, PatternedPolish, Stickers };

struct CareTool {
    const char* picture;
    Vec2 offset, probeOffset;  ///< From the finger.
    float returnDelay;         ///< Seconds that it lingers after its last nail.
};

constexpr const char* kOpenCutter = "GlimmerwoodiaNail_Decoration_cutter_Use_1.png";
constexpr const char* kShutCutter = "GlimmerwoodiaNail_Decoration_cutter_Use_2.png";
constexpr std::array<CareTool, 3> kTools{{
    {kOpenCutter, {-50, -30}, {-110, -75}, 0.5},
    {"GlimmerwoodiaNail_Decoration_shaper_Use.png", {-50, -30}, {-100, -70}, 0.3},
    {"GlimmerwoodiaNail_Decoration_buffer_Use.png", {0, 0}, {0, 0}, 0.3},
}};

struct Nail {
    Vec2 tip, roughness;
};

/// From the little finger to the thumb.
constexpr std::array<Nail, 5> kNails{{
    {{80.5, 732.6}, {79.5, 726.6}},
    {{206.3, 868.4}, {204.3, 869.4}},
    {{313.1, 889.4}, {311.1, 895.4}},
    {{427.9, 853.4}, {430.9, 851.4}},
    {{534.8, 604.8}, {534.8, 602.9}},
}};
/// The buffer's rough layer is the shaper's picture again, a little lower.
constexpr Vec2 kSecondLayerShift{0, -10};
constexpr Vec2 kNailArtPlace{308.1, 729.6};

constexpr Vec2 kParking{1200, 854.4};
constexpr Vec2 kRestPoint{700, 854};
constexpr float kFlightSeconds = 0.5;
constexpr int kHandZ = 1;
constexpr int kNailZ = 20;
constexpr int kToolZ = 100;
constexpr int kDisabledOpacity = 150;

constexpr DecorationList kToolRow{
    .axis = Axis::Horizontal,
    .position = {0, 12},
    .size = {768, 300},
    .margin = 100,
    .backdrop = {.picture = "GlimmerwoodiaMakeUp_MainPanel.png", .position = {384, 125}}};

constexpr DecorationList itemColumn() {
    DecorationList column = kItemColumn;
    column.margin = 100;
    column.backdrop.waitsForList = true;
    return column;
}

}  // namespace

NailDecoration::NailDecoration() : stage_(addCharacterLayer(*this)) {
    Is_NailDecoration_View = true;
    NailDecoration_MainTool_clicked = kNoTool;

    setUpScreen(*this, "GlimmerwoodiaNail_Decoration_Bg.jpg");
    addPlayPanel(*this, Setting_NailDecoration, {0, 850}, 1000);
    Create_Character();
    createTools();
    board_.emplace(*this, stage_, table());
    enableOnly(Cutter, Cutter);
    onTouch({.moved = [this](const Touch& touch) { fingerMoved(touch.point); },
             .ended = [](const Touch&) { Stop_Loop_Sound(); },
             .cancelled = [](const Touch&) { Stop_Loop_Sound(); }});
    addMoreAndRateButtons(*this, {60, 450}, {60, 330});
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_NailDecoration");
}

void NailDecoration::Create_Character() {
    addSprite(stage_, "GlimmerwoodiaNail_Decoration_hand.png", {300, 512}, kHandZ);
    bareNails_ =
        &addSprite(stage_, "GlimmerwoodiaNail_Decoration_hand_Default_Nail.png", kNailArtPlace, kHandZ);

    const auto addTarget = [this](int tool, const std::string& picture, Vec2 place) {
        step(tool).untreated.push_back(&addSprite(stage_, picture, place, kNailZ));
    };
    // number goes up only in the last call, so that all three pictures of a nail carry the same
    // number. For nail 1 the buffer's layer lies at {79.5, 716.6}, 10 below the shaper's.
    for (int number = 1; const Nail& nail : kNails) {
        const std::string rough = numbered("GlimmerwoodiaNail_Ruff_Nail_Cut_%d.png", number);
        addTarget(Buffer, rough, nail.roughness + kSecondLayerShift);
        addTarget(Shaper, rough, nail.roughness);
        addTarget(Cutter, numbered("GlimmerwoodiaNail_Upper_Cut_%d.png", number++), nail.tip);
    }
}

void NailDecoration::createTools() {
    for (int tool = Cutter; tool <= Buffer; ++tool) {
        step(tool).tool = &addSprite(stage_, kTools[tool - 1].picture, kParking, kToolZ);
    }
    probe_ = &addHitProbe(stage_);
}

DecorationTable NailDecoration::table() {
    return {
        .currentCategory = NailDecoration_MainTool_clicked,
        .lastItem = NailDecoration_SubTool_clicked,
        .slots = {{kNailArtPlace, kHandZ}, {kNailArtPlace, kHandZ}, {kNailArtPlace, kHandZ}},
        .firstCategory = Polish,
        .categoryButton = "GlimmerwoodiaNail_Spa_MainTool_%d.png",
        .itemButton = itemPattern("GlimmerwoodiaNailDecoration_Panel_Item_%d_%d.png"),
        .slotArt = itemPattern("GlimmerwoodiaNailDecoration_Use_Item_%d_%d.png"),
        .lockKey = key::nailItem,
        .categoryList = kToolRow,
        .itemList = itemColumn(),
        .celebrate = [](Layer& screen, Vec2) { Particle(screen); },
        .toolPicked = [this](int tool) { fly(tool, moveTo(kFlightSeconds, kRestPoint, Ease::BackInOut)); },
        .applied = [this](int category, int) { takeOffWhatLayBefore(category); },
    };
}

void NailDecoration::enableOnly(int first, int last) {
    for (int number = Cutter; number <= Stickers; ++number) {
        const bool enabled = number >= first && number <= last;
        board_->button(number).setEnabled(enabled).setOpacity(enabled ? kOpaque : kDisabledOpacity);
    }
}

void NailDecoration::fly(int tool, Action flight) {
    // Two flights at once would add up and throw the tool out of the window.
    CareStep& flying = step(tool);
    flying.tool->stop(flying.flight);
    flying.flight = flying.tool->run(std::move(flight));
}

void NailDecoration::fingerMoved(Vec2 finger) {
    const int tool = NailDecoration_MainTool_clicked;
    // The categories have no CareStep; for them step() would read past the end of steps_.
    if (tool > Buffer) return;
    CareStep& current = step(tool);
    // A finger may move while the tool is still flying in, and the flight would go on pulling the
    // tool away from it.
    current.tool->stop(current.flight);
    // Where the hand is drawn, however far the screen has shrunk for a banner.
    const Vec2 onHand = stage_.fromWindow(finger);
    // With the Cutter and the finger at {400, 700}, the tool is sent to {350, 670} and the probe
    // to {290, 625}. What carryTo returns is added to the probe as well, to keep it at the same
    // spot on the tool.
    const Vec2 pushed = carryTo(*current.tool, onHand + kTools[tool - 1].offset, Keep::Grip);
    probe_->setPosition(onHand + kTools[tool - 1].probeOffset + pushed);

    // One move can finish several nails. Both functions change the nail while they test it, which
    // works because erase_if calls the predicate exactly once for each element. Only the pointer
    // is dropped here; the sprite itself is not removed from the stage.
    std::erase_if(current.untreated,
                  [&](Sprite* nail) { return tool == Cutter ? cut(*nail) : smooth(*nail); });
    if (current.untreated.empty()) endStep(tool);
}

bool NailDecoration::cut(Sprite& tip) {
    if (!Probe_Meets(*probe_, tip)) return false;
    playEffect("GlimmerwoodiaNail cutter.mp3");
    step(Cutter).tool->run(animate({kOpenCutter, kShutCutter, kOpenCutter}, 0.2));
    tip.setVisible(false);
    addBurst(*this, "GlimmerwoodiaNailCut.plist", tip.position(), kEffectZ);
    return true;
}

bool NailDecoration::smooth(Sprite& roughness) {
    if (!rub(*probe_, roughness, {.step = -5, .limit = 0, .sound = "BrushRub.mp3"})) return false;
    addBurst(*this, "like.plist", roughness.position(), kEffectZ);
    return true;
}

void NailDecoration::endStep(int tool) {
    NailDecoration_MainTool_clicked = kNoTool;
    // Only x comes from the parking place, so the tool leaves at the height where it was let go:
    // from y 650 it flies to {1200, 650}.
    const Vec2 home{kParking.x, step(tool).tool->position().y};
    fly(tool, sequence(delay(kTools[tool - 1].returnDelay), moveTo(kFlightSeconds, home, Ease::BackInOut)));
    after(1, [this] { Particle(*this); });
    // After the Cutter this opens button 2 alone and shuts button 1 again; after the Buffer it
    // opens 4 to 6, so the categories can be used in any order.
    enableOnly(tool + 1, tool == Buffer ? Stickers : tool + 1);
}

// The three slots share one place and one z-order, so the coats have to hide each other. Choosing
// Polish shows slot 4 and hides 5 and 6, which takes old stickers off as well.
void NailDecoration::takeOffWhatLayBefore(int category) {
    // Stickers go on top of whatever is there; a coat of polish replaces it all.
    if (category == Stickers) return;
    bareNails_->setVisible(false);
    for (const int other : {Polish, PatternedPolish, Stickers})
        board_->slot(other).setVisible(other == category);
}

}  // namespace game
