/*
 * Builds a face together with the targets of its treatment, and lists the tools that work on them,
 * from the first lather to the last cream. All targets are laid out at the start, and those for
 * later steps, such as the mask, the steam drops and the cream, wait hidden or at zero opacity.
 * The tool panel then runs the steps through the callbacks in the list. The eye plates stand
 * apart: their rack is a tool in the list, but a design is chosen by lifting the finger.
 */
#include "scenes/spa/face_spa.h"

#include "scenes/spa/face_spa_spots.h"

namespace game {
namespace {

constexpr SpaLayout kLayout{.analyticsName = "Glimmerwoodia_FaceSpa",
                            .background = "GlimmerwoodiaHair_Spa_spa_bg.jpg",
                            .buttonPattern = "GlimmerwoodiaFaceSpa_button_%d.png",
                            .buttonMargin = 150,
                            .listOffset = 430,
                            .moreButton = {160, 50},
                            .rateButton = {280, 50}};

constexpr const char* kCream = "Glimmerwoodiaface_spa_cream_use.png";

}  // namespace

FaceSpa::FaceSpa() : room_(*this, kLayout, Setting_FaceSpa), tools_(room_), painting_(*this), plates_(room_) {
    Create_Character();
    tools_.Create_MainToolPanel(createTools());
    tools_.onFingerUp = [this](const Touch& touch) { choosePlates(touch.point); };
}

void FaceSpa::Create_Character() {
    heroine_ = &room_.add("GlimmerwoodiaMakeUp_character.png", kCentre);
    hair_ = &room_.add("GlimmerwoodiaHair_Spa_spa_Hair_1.png", {388, 614});
    dirt_ = &room_.add("Glimmerwoodiaface_spa_dirty.png", {392, 519});
    mask_ = &room_.add("Glimmerwoodiaface_spa_mask.png", {387, 622.8});
    mask_->setVisible(false);
    addTargets();
}

void FaceSpa::addTargets() {
    // Lather and cream share these spots, so every bubble gets a dab of cream at the same place,
    // kept at zero opacity.
    for (const Vec2 spot : face::kLatherSpots) {
        bubbles_.add(room_.addLather(spot));
        creamDabs_.push_back(&room_.add(kCream, spot, kLatherZ));
        creamDabs_.back()->setScale(0.55).setOpacity(0);
    }
    // Flipped, so that the two dabs mirror each other about x = 385, halfway between 282.2 and
    // 487.8.
    cheeks_.add(room_.add(kCream, {282.2, 625.8})).setFlippedX(true).setVisible(false);
    cheeks_.add(room_.add(kCream, {487.8, 625.8})).setVisible(false);
    for (int number = 1; const Vec2 spot : face::kStrayHairs) {
        // Each hair has a picture of its own, the first spot taking number 1, so the order of
        // face::kStrayHairs matters. The pimples below share one picture and may stand in any
        // order.
        strayHairs_.add(room_.add(numbered("Glimmerwoodiaface_spa_eyebrow_use_%d.png", number++), spot, 2));
    }
    for (const Vec2 spot : face::kPimples) pimples_.add(room_.add("Pimpal.png", spot, 2));
    for (const Vec2 spot : face::kSteamDrops) {
        steamDrops_.add(room_.add("WaterDrops.png", spot, 2)).setScale(2).setOpacity(0);
    }
    for (const Vec2 spot : face::kMaskMarkers) markers_.add(room_.addCoverageMarker(spot));
}

std::vector<SpaTool> FaceSpa::createTools() {
    // Both helpers return the address that a tool's entry needs. `high` leaves place and depth to
    // park(), while `low` sets them itself, with kLowToolZ as the depth.
    const auto high = [this](const char* picture) { return &room_.park(picture); };
    const auto low = [this](const char* picture) { return &room_.add(picture, kLowParking, kLowToolZ); };

    Sprite* steamer = high("Glimmerwoodiaface_spa_stemaar_Use.png");
    // Its spout is drawn there.
    constexpr Vec2 kSpout{50, 40};
    // Attached to the steamer and placed in its terms, so the steam stays at the spout wherever
    // the steamer is carried.
    addParticles(*steamer, "steam.plist", kSpout, 9).setScale({0.35, 0.7});
    // Unlike the other tools, the brush has to lie above the painting, or the mask would cover it
    // while it is being painted.
    Sprite& maskBrush = room_.parkAbovePainting("Glimmerwoodiaface_spa_cream_brush_Use.png", kHighParking);
    shower_ = &room_.addShower();
    cheekCream_ = low(kCream);

    // Two entries depend on the eye plates. The rack has no rest point, because offer() slides it
    // in itself and a second move would interfere. The shower that follows sends the plates' rack
    // away when it is picked, and waits kWithdrawSeconds before it comes to rest, so that the two
    // do not cross. Its rest point also takes its height from kShowerCeiling instead of the usual
    // one.
    return {
        {.sprite = high("GlimmerwoodiaHair_Spa_hand.png"), .work = [this](auto&) { lather(); }},
        {.sprite = high("Glimmerwoodiaface_spa_Brush_Use.png"), .work = [this](auto&) { brushOffLather(); }},
        {.sprite = high("Glimmerwoodiaface_spa_towel_Use.png"), .work = [this](auto&) { wipeOffDirt(); }},
        {.sprite = steamer, .work = [this](auto&) { steam(); }},
        {.sprite = high("Glimmerwoodiaface_spa_pimpleRemover_Use.png"),
         .probeOffset = {-110, 20},
         .work = [this](auto&) { dabPimples(); }},
        {.sprite = high("Glimmerwoodiaface_spa_tool_Use.png"),
         .probeOffset = {-20, 45},
         .work = [this](auto&) { removePimples(); }},
        {.sprite = &maskBrush,
         .offset = {-30, 50},
         .work = [this](const Touch& touch) { paintMask(touch); },
         .picked = [this] { setMask(); }},
        {.sprite = &plates_.rack(), .picked = [this] { plates_.offer(); }, .restPoint = std::nullopt},
        {.sprite = shower_,
         .work = [this](const Touch& touch) { rinseMask(touch.point); },
         .picked = [this] { plates_.withdraw(); },
         .restPoint = Vec2{kRestPoint.x, kShowerCeiling},
         .restDelay = EyePlates::kWithdrawSeconds},
        {.sprite = cheekCream_, .work = [this](const Touch& touch) { creamCheeks(touch.point); }},
        {.sprite = low("Glimmerwoodiaface_spa_eyebro_cuter_Use.png"),
         .offset = {-50, 0},
         .probeOffset = {-140, 20},
         .work = [this](auto&) { pluckBrows(); }},
        {.sprite = low("Glimmerwoodiaface_spa_beauti_creem_brush_Use.png"),
         .work = [this](auto&) { dabOnCream(); }},
        {.sprite = low("Glimmerwoodiaface_spa_beauti_creem_2_brush_Use.png"),
         .work = [this](auto&) { rubInCream(); }},
    };
}

}  // namespace game
