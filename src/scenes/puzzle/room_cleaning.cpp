#include "scenes/puzzle/room_cleaning.h"

#include "common/screen_setup.h"
#include "common/treatment.h"
#include "scenes/puzzle/ending.h"

namespace game {
namespace {

using Points = std::array<Vec2, 4>;
constexpr Points kCobwebs{{{227, 812.5}, {162.5, 515.5}, {568, 451}, {145.5, 972.5}}};
constexpr Points kDirtSpots{{{144.5, 259}, {122.5, 599.5}, {396.5, 479.5}, {353.5, 201}}};
constexpr Points kFloorClothes{{{202.5, 522}, {52.5, 475.5}, {545, 524.5}, {224, 323.5}}};
constexpr Points kBasketClothes{{{693.5, 185.5}, {656.6, 178.5}, {621.6, 174.6}, {537.7, 180.5}}};

constexpr Vec2 kBasket{604.6, 126.6};
constexpr Vec2 kDropTarget{612.6, 162.6};
/// The basket and the tools come from here and go back here.
constexpr float kOffStageX = 1200;
constexpr Vec2 kToolParking{kOffStageX, 162.6};
constexpr Vec2 kToolReady{573.7, 156.6};

// From the finger: the mop is held by its handle, and its head works below the hand.
constexpr Vec2 kMopOffset{-10, 50};
constexpr Vec2 kMopHead{-20, -70};
/// The opacity that a mark loses with each finger move.
constexpr int kRubStep = 5;

constexpr int kToolZ = 1;
constexpr int kBasketZ = 10;
// Inside the basket's layer.
constexpr int kBasketBackZ = 0, kLaundryZ = 2, kBasketFrontZ = 10;

void slideAway(Node& node) {
    node.run(sequence(delay(1), moveTo(2, {kOffStageX, node.position().y}, Ease::BackInOut)));
}

}  // namespace

Room_Cleaning::Room_Cleaning() : basket_(add<Layer>(kBasketZ)) {
    addPlayPanel(*this, Setting_Room_Cleaning, {0, 850}, 1000);
    // Spread to the right, the open panel would hide the more-games and rate buttons, which are still wanted
    // when the room is clean.
    setting_panel_open_mode = PanelDirection::Down;
    setUpScreen(*this, "GlimmerwoodiaRoom_Cleaning_bg.jpg");
    createMess();
    createBasket();
    cobwebs_.tool = &addSprite(*this, "GlimmerwoodiaRoom_Cleaning_tool 2.png", kToolParking, kToolZ);
    dirt_.tool = &addSprite(*this, "GlimmerwoodiaRoom_Cleaning_tool 1.png", kToolParking, kToolZ);
    probe_ = &addHitProbe(*this);

    onTouch({.began = [this](const Touch& touch) { pickUp(touch.point); },
             .moved =
                 [this](const Touch& touch) {
                     carryCloth(touch.point);
                     if (cobwebs_.isActive) {
                         dust(touch.point);
                     } else if (dirt_.isActive) {
                         mop(touch.point);
                     }
                 }});
    every(2, [this] { DirtyCloth_Hint(); });
    addMoreAndRateButtons(*this, {284, 970}, {450, 970}, kAboveTheVeilZ);
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_Room_Cleaning");
}

/// A cobweb, a stain and a cloth at a time, each drawn over those before it; a cloth that is picked up comes
/// to the front.
void Room_Cleaning::createMess() {
    for (size_t i = 0; i < kEach; ++i) {
        const int number = static_cast<int>(i) + 1;
        cobwebs_.marks[i] = &addSprite(*this, "GlimmerwoodiaRoom_Cleaning_jali.png", kCobwebs[i]);
        dirt_.marks[i] =
            &addSprite(*this, numbered("GlimmerwoodiaRoom_Cleaning_dart %d.png", number), kDirtSpots[i]);
        const auto picture = numbered("GlimmerwoodiaRoom_Cleaning_cloth %d.png", number);
        clothes_[i] = {.onFloor = &addSprite(*this, picture, kFloorClothes[i]),
                       .inBasket = &addSprite(basket_, picture, kBasketClothes[i], kLaundryZ),
                       .hintHand = &addSprite(*this, "Hint_hand.png", kFloorClothes[i])};
        clothes_[i].inBasket->setVisible(false);
        clothes_[i].hintHand->setVisible(false);
    }
}

void Room_Cleaning::createBasket() {
    addSprite(basket_, "GlimmerwoodiaRoom_Cleaning_basket 2.png", kBasket, kBasketBackZ);
    addSprite(basket_, "GlimmerwoodiaRoom_Cleaning_basket 1.png", kBasket, kBasketFrontZ);
    basket_.setPosition({kOffStageX, 0}).run(moveTo(1, {0, 0}, Ease::BackInOut));

    // Never seen: the picture only lends its size.
    dropTarget_ = &addHitProbe(*this, "GlimmerwoodiaRoom_Cleaning_dart 4.png");
    dropTarget_->setPosition(kDropTarget);
}

void Room_Cleaning::DirtyCloth_Hint() {
    if (clothesInBasket_ == kEach) return;
    const Cloth& next = clothes_[clothesInBasket_];
    next.hintHand->setPosition(next.onFloor->position())
        .run(sequence(show(), moveTo(1, kDropTarget), hide()));
}

// Fingers come in window terms. What they touch is tested as it is drawn, and what they carry is placed in
// the screen's own terms, so that both hold however far the screen has shrunk for a banner.

void Room_Cleaning::pickUp(Vec2 finger) {
    for (Cloth& cloth : clothes_) {
        if (!cloth.onFloor->isVisible() || !cloth.onFloor->covers(finger)) continue;
        playEffect("tap_sound.mp3");
        // To the front, so that it is not lost under another cloth or a stain on its way to the basket.
        carryTo(cloth.onFloor->setZOrder(cloth.onFloor->zOrder()), fromWindow(finger));
        carried_ = &cloth;
        return;
    }
    for (Chore* chore : {&cobwebs_, &dirt_}) {
        if (holdTool(*chore, finger)) playEffect("tap_sound.mp3");
    }
}

/// Lifting the finger does not let go: a cloth that slipped comes back to the next stroke, wherever it
/// starts.
void Room_Cleaning::carryCloth(Vec2 finger) {
    if (carried_ == nullptr) return;
    const Vec2 there = fromWindow(finger);
    if (!Probe_Meets(probe_->setPosition(there + carryTo(*carried_->onFloor, there)), *dropTarget_)) return;

    carried_->onFloor->setVisible(false);
    carried_->inBasket->setVisible(true);
    Particle(*this, carried_->inBasket->position());
    carried_ = nullptr;
    if (++clothesInBasket_ < kEach) return;
    slideAway(basket_);
    begin(cobwebs_);
}

void Room_Cleaning::dust(Vec2 finger) {
    if (holdTool(cobwebs_, finger) && rubMarks(cobwebs_, *cobwebs_.tool)) begin(dirt_);
}

void Room_Cleaning::mop(Vec2 finger) {
    if (!holdTool(dirt_, finger, kMopOffset)) return;
    // From where the mop is held, which is not the finger where it was pushed back from the window's edge.
    const Vec2 head = dirt_.tool->position() - kMopOffset + kMopHead;
    if (rubMarks(dirt_, probe_->setPosition(head))) completeAfterASecond(*this, Setting_Room_Cleaning);
}

void Room_Cleaning::begin(Chore& chore) {
    chore.isActive = true;
    chore.arrival = chore.tool->run(sequence(delay(2), moveTo(2, kToolReady, Ease::BackInOut)));
}

/// Brings the tool to a finger that is inside its box, and says whether it was.
bool Room_Cleaning::holdTool(Chore& chore, Vec2 finger, Vec2 offset) {
    if (!kWindow.contains(finger) || !chore.tool->covers(finger)) return false;
    // If it is caught on its way in, the rest of that way could carry it out of the window for good.
    chore.tool->stop(chore.arrival);
    carryTo(*chore.tool, chore.tool->parent()->fromWindow(finger) + offset);
    return true;
}

/// Fades the marks that `reach` meets. Returns true, and sends the tool away, when the last one has gone.
bool Room_Cleaning::rubMarks(Chore& chore, const Node& reach) {
    const auto isClean = [](const Sprite* mark) { return mark->opacity() == 0; };
    for (Sprite* mark : chore.marks) {
        if (isClean(mark) || !Probe_Meets(reach, *mark)) continue;
        mark->setOpacity(mark->opacity() - kRubStep);
        if (isClean(mark)) Particle(*this, mark->position());
    }
    if (!std::ranges::all_of(chore.marks, isClean)) return false;
    chore.isActive = false;
    Particle(*this, kCentre);
    slideAway(*chore.tool);
    return true;
}

}  // namespace game
