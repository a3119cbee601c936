/*
 * Plays the face spa from the first tool to the thirteenth, and then tries what happens when a
 * tool is picked twice or a plate is changed late. Most strokes come from `sweepFace`, while small
 * things such as pimples are found by their picture and visited one by one. The steps build on
 * each other, so a test that is about a later tool first scribbles through the earlier ones.
 */
#include "engine/particles.h"
#include "engine/stage.h"
#include "spa/spa_player.h"

namespace test {
namespace {

constexpr const char* kCream = "Glimmerwoodiaface_spa_cream_use.png";
constexpr const char* kPlates = "Glimmerwoodiaface_spa_plate_use_%d.png";
constexpr const char* kAnyPlate = "Glimmerwoodiaface_spa_plate_use_*";
constexpr const char* kShower = "Glimmerwoodiaface_spa_Shower_Use.png";
constexpr Rect kFace{220, 420, 550, 800};

/// To and fro over the face, from the forehead to the chin, with a working end `reach` from the finger.
void sweepFace(Player& player, Vec2 reach = {}) {
    std::vector<Vec2> path;
    for (const float y : {750.0F, 660.0F, 580.0F, 510.0F, 450.0F}) {
        // Each row adds two points, so the size is 0, 2, 4, 6, 8 as the rows begin, and the first,
        // third and fifth run left to right. A row thus starts on the side where the last one
        // ended, and the stroke never cuts back across the face.
        const bool leftToRight = path.size() % 4 == 0;
        path.push_back(Vec2{leftToRight ? 230.0F : 540.0F, y} - reach);
        path.push_back(Vec2{leftToRight ? 540.0F : 230.0F, y} - reach);
    }
    player.drag(path);
}

/// The shower is drawn at the right end of a box so wide that it reaches the window even when parked.
bool isShowerAtHand(const Player& player) {
    // Being seen is not enough, as the parked shower counts as seen too; the right edge of its box
    // tells the two apart. The order of the tests keeps `find` from being asked for a shower that
    // is not there.
    return player.sees(kShower) && player.find(kShower).box.right < 1000;
}

/// Where the steam comes out, from the lower left corner of the steamer's box.
std::optional<Vec2> steamOutlet() {
    std::optional<Vec2> outlet;
    // The lambda has to call itself to go down the tree, which it can do through a named
    // `std::function` captured by reference. It does not stop at a match, so the last one in tree
    // order wins, and the result stays empty if no steamer carries a particle system.
    const std::function<void(const engine::Node&)> search = [&](const engine::Node& node) {
        for (const auto& child : node.children()) {
            const auto* steamer = dynamic_cast<const engine::Sprite*>(child.get());
            if (steamer && steamer->picture() == "Glimmerwoodiaface_spa_stemaar_Use.png") {
                for (const auto& effect : steamer->children())
                    if (dynamic_cast<const engine::ParticleSystem*>(effect.get()))
                        outlet = effect->position();
            }
            search(*child);
        }
    };
    search(*engine::stage().runningScene());
    return outlet;
}

TEST(FaceSpa, TheSteamComesOutOfTheSpoutLowOnTheSteamersLeft) {
    SpaPlayer player(kFaceSpa);
    player.open();
    const auto outlet = steamOutlet();
    ASSERT_TRUE(outlet.has_value());
    EXPECT_NEAR(outlet->x, 50, 0.01);
    EXPECT_NEAR(outlet->y, 40, 0.01);
}

TEST(FaceSpa, IsPlayedToTheEndByAimingAtWhatCanBeSeen) {
    SpaPlayer player(kFaceSpa);
    player.open();
    player.keepShot("FaceSpa_0");

    player.playStep(1, kFace, [&] { sweepFace(player); });
    EXPECT_EQ(player.findAll(kLather).size(), 16);
    player.playStep(2, kFace, [&] { player.visitAll(kLather); });
    EXPECT_FALSE(player.sees(kLather));
    player.playStep(3, kFace, [&] { sweepFace(player); });
    EXPECT_FALSE(player.sees("*_dirty.png"));

    player.pick(4);
    // This step is driven by hand so that the drops can be counted right after the sweep, before
    // they dry.
    player.down({600, 700});
    player.slideTo({384, 600});
    player.keepShot("FaceSpa_4_steaming");
    player.up();
    sweepFace(player);
    EXPECT_EQ(player.findAll("WaterDrops.png").size(), 10);
    player.keepShot("FaceSpa_4");
    player.wait(4);
    EXPECT_FALSE(player.sees("WaterDrops.png")) << "they run down and dry by themselves";

    constexpr Rect kOnePimple{268, 587, 288, 607};
    player.playStep(5, kOnePimple, [&] { player.visitAll("Pimpal.png", {-110, 20}); });
    EXPECT_EQ(player.count("sound Tap sound.mp3"), 5);
    // Steps 5 and 6 aim at the same picture, the first with a different reach; the pimples have to
    // be gone only after the second.
    player.playStep(6, kOnePimple, [&] { player.visitAll("Pimpal.png", {-20, 45}); });
    EXPECT_FALSE(player.sees("Pimpal.png"));
    player.playStep(7, kFace, [&] { sweepFace(player, {-40, 80}); });

    const auto chooseCucumber = [&] {
        player.wait(2.4);
        player.tap(numbered(kPlates, 1));
    };
    player.playStep(8, kFace, chooseCucumber);
    player.keepShot("FaceSpa_mid");
    player.playStep(9, kFace, [&] { sweepFace(player, kShowerReach); });
    EXPECT_FALSE(player.sees(kAnyPlate) || player.sees("*_spa_mask.png"));
    EXPECT_FALSE(isShowerAtHand(player)) << "it must not fly in after a quick player has finished with it";

    player.pick(10);
    // One level stroke, and yet two patches of cream are expected. They are counted after 1 second
    // and must have vanished after 2.5 more, so the step cannot be judged at its end alone.
    player.drag({{250, 620}, {520, 620}});
    player.wait(1);
    EXPECT_EQ(player.findAll(kCream).size(), 2);
    player.keepShot("FaceSpa_10");
    player.wait(2.5);
    EXPECT_FALSE(player.sees(kCream));

    player.playStep(11, {230, 700, 540, 760}, [&] { player.visitAll("*_eyebrow_use_*", {-140, 20}); });
    EXPECT_EQ(player.count("particles eyebrow.plist"), 8);
    player.playStep(12, kFace, [&] { sweepFace(player); });
    // Step 12 leaves cream on the face, which step 13 looks up and wipes off; the ending must wait
    // for that.
    EXPECT_FALSE(player.seesCompletion());
    player.playStep(13, kFace, [&] { player.visitAll(kCream); });
    EXPECT_FALSE(player.sees(kCream));
    EXPECT_TRUE(player.seesCompletion());
}

TEST(FaceSpa, PickingTheMaskBrushAgainKeepsTheHalfPaintedFace) {
    SpaPlayer player(kFaceSpa);
    player.open();
    player.scribbleSteps(1, 6);
    player.wait(5);
    const drive::Snapshot bare = player.snapshot();
    player.pick(7);
    // With the brush's reach of (-40, 80), as used for step 7 above, the working end runs from
    // (280, 760) to (480, 760). That crosses the forehead area compared below and stays well above
    // the cheeks.
    player.drag({{320, 680}, {520, 680}});
    player.pick(7);
    EXPECT_GT(difference(bare, player.snapshot(), {330, 755, 440, 790}), 0.9) << "the forehead";
    EXPECT_LT(difference(bare, player.snapshot(), {250, 480, 520, 600}), 0.01) << "the cheeks";
}

TEST(FaceSpa, PlatesMayBeChangedUntilTheShowerIsPickedAlsoUnderABanner) {
    SpaPlayer player(kFaceSpa);
    player.setBannerScale(0.9);
    player.open();
    player.scribbleSteps(1, 7);
    player.pick(8);
    player.wait(0.5);
    // Taps the button of the tool already in use, half a second after it was picked, while the
    // choices may still be on their way.
    player.tap(player.button(8));
    player.wait(3.1);
    ASSERT_EQ(player.findAll(kAnyPlate).size(), 3) << "a second tap must not throw the choices away";

    for (const int design : {2, 3}) {
        const Rect choice = player.find(numbered(kPlates, design)).box;
        // The tap lands 15 in from the upper left corner, so a touch that came out more than 15
        // too far left or too high would miss the plate's box.
        player.tap(Vec2{choice.left + 15, choice.top - 15});
        EXPECT_EQ(player.findAll(numbered(kPlates, design)).size(), 3) << "one on offer and two worn";
    }

    player.pick(9);
    player.tap(numbered(kPlates, 2));
    // Design 3 was chosen last and is the one worn, so design 2 shows once, on the rack. A count
    // of 3 would mean that the tap still changed the plates.
    EXPECT_EQ(player.findAll(numbered(kPlates, 2)).size(), 1) << "too late: the rack is leaving";
    player.wait(3);
    EXPECT_TRUE(isShowerAtHand(player));
    EXPECT_FALSE(player.sees("panel_makeup.png"));
    sweepFace(player, kShowerReach);
    EXPECT_TRUE(player.isStepOver());
}

}  // namespace
}  // namespace test
