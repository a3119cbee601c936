/*
 * Plays the foot care spa with tools 1 to 14, mostly by following a marker that shows where the
 * tool is wanted next. `FootCarer` opens the spa on construction; `treat` then wraps one step,
 * from the snapshot before it to the checks after it, around a closure that moves the finger.
 * `goToHint` and `rubAtHint` are the moves those closures are built from. The steps need their
 * order, so the later tests scribble up to the tool they are about. Those tests cover hurried
 * play, repeated picks and tools left lying or held.
 */
#include "spa/spa_player.h"

namespace test {
namespace {

constexpr const char* kHint = "*_Char_hint.png";
constexpr const char* kWetSkin = "*_Char_Body_Water.png";
constexpr Vec2 kRestPoint{700, 854};
constexpr Vec2 kTray{232, 330};
constexpr Vec2 kFeet{384, 680};
constexpr Rect kLegs{200, 395, 570, 960};
constexpr Rect kToes{200, 395, 570, 520};

/// A player who follows the marker.
class FootCarer : public SpaPlayer {
public:
    FootCarer() : SpaPlayer(kFootCare) { open(); }

    /// Lets the marker settle, then brings the tool's working end, which is `reach` from the finger, to it.
    Vec2 goToHint(Vec2 reach = {}) {
        wait(0.6);
        // With the marker at (300, 500) and a reach of (-80, 3) the finger goes to (380, 497). The
        // marker is looked up after the wait, since a position read while it moves would be stale.
        // The finger must be down already.
        const Vec2 spot = find(kHint).centre() - reach;
        slideTo(spot, 60);
        return spot;
    }

    /// Wiggles the finger on the marker for long enough to rub anything away.
    void rubAtHint(Vec2 reach = {}) {
        const Vec2 spot = goToHint(reach);
        // Even rounds go 4 to the right of the spot and odd ones 4 to the left, so every move
        // after the first is 8 long and the tool never leaves the marker's neighbourhood.
        for (int i = 0; i < 54; ++i) move(spot + Vec2{i % 2 == 0 ? 4.0F : -4.0F, 0});
    }

    /// Picks the tool, puts the finger on it for `work`, and lets the step play out. It must leave a
    /// change within `where`.
    void treat(int tool, const std::function<void()>& work, Rect where = kLegs) {
        SCOPED_TRACE(numbered("tool %d", tool));
        const drive::Snapshot before = snapshot();
        takeEvents();
        pick(tool);
        // The new tool must start unfinished, or the check for the end of the step below would
        // prove nothing.
        EXPECT_FALSE(isStepOver());
        down(kRestPoint);
        work();
        keepShot(numbered("FootSpa_%d_working", tool));
        // The finger stays down on purpose: the loop has to end with the work, not just when the
        // finger lifts.
        wait(7);
        EXPECT_FALSE(isLoopSounding()) << "though the finger is still down";
        up();
        // Throws rather than only noting a failure, because the tools that follow build on this
        // step.
        if (!isStepOver()) throw std::runtime_error(numbered("tool %d did not finish", tool));
        EXPECT_GE(count("particles *"), 1);
        EXPECT_FALSE(sees(kHint));
        EXPECT_GT(difference(before, snapshot(), where), 0.005);
        keepShot(numbered("FootSpa_%d", tool));
    }

    /// Picks the tool the moment its button is in reach, and sweeps it over the feet.
    void rush(int tool) {
        // Unlike `treat`, this neither waits for the step to play out nor checks it, so calls in a
        // row overtake the animations.
        scrollTo(button(tool), anyButton());
        tap(button(tool));
        down(kRestPoint);
        slideTo(kFeet, 80);
        if (tool == 13) goToHint();  // The fish wait for the marker.
        up();
    }
};

void mendTheHurts(FootCarer& player) {
    player.treat(1, [&] {
        for (int piece = 1; piece <= 4; ++piece) {
            // Looked up anew on every round, as each trip to the tray changes what is left to pull
            // out.
            player.slideTo(player.findAll("*_Char_Kanch_*").front().centre());
            EXPECT_TRUE(player.sees("*_Kanch_Chipio.png"));
            if (piece == 3) player.keepShot("FootSpa_mid");
            player.slideTo(kTray);
            EXPECT_EQ(player.count("sound Kanch_Panel.mp3"), piece) << "one piece at a time";
        }
    });
    EXPECT_FALSE(player.sees("*_Kanch_*"));

    player.treat(2, [&] {
        for (int scrape = 4; scrape > 0; --scrape) {
            EXPECT_EQ(player.findAll("*_Chiro_blood.png").size(), scrape);
            // The marker is followed twice: first to the cotton, without which the tongs rub
            // nothing away, and then to the scrape itself. The trip to the tray afterwards gets
            // rid of the used cotton, so the next round starts with empty tongs.
            player.goToHint({-80, 3});
            player.rubAtHint({-80, 3});
            if (scrape == 2) player.keepShot("FootSpa_2_wiping");
            player.slideTo(kTray + Vec2{0, 100});
        }
    });
    EXPECT_FALSE(player.sees("*_Chiro_blood.png"));

    player.treat(3, [&] {
        // The list is made once, before the first plaster is laid, so covering a cut does not
        // disturb the loop.
        for (const Seen& cut : player.findAll("*_Chiro.png")) player.slideTo(cut.centre());
        EXPECT_EQ(player.findAll("*_BandAid_USE.png").size(), 4);
    });
    EXPECT_FALSE(player.sees("*_Chiro.png") || player.sees("*Aid_*") || player.sees("*_Watch_*"));

    player.treat(4, [&] {
        for (const Seen& pimple : player.findAll("*_Char_Pimple.png"))
            player.slideTo(pimple.centre() + Vec2{60, 80});
    });
    EXPECT_EQ(player.count("sound tube.mp3"), 4);
    EXPECT_FALSE(player.sees("*_Pimple_Tube.png"));

    player.treat(5, [&] {
        player.slideTo({384, 950});
        // Passes over the second wart while the marker is still on the first; it must stay fully
        // opaque. The path goes round by the top first.
        player.slideTo(player.find("*_Vadhiya_2.png").centre());
        EXPECT_EQ(player.find("*_Vadhiya_2.png").opacity, 255) << "the marked wart comes first";
        // The same call serves both warts, because the marker has moved on to the second by the
        // time it is looked up again.
        for (int wart = 0; wart < 2; ++wart) player.rubAtHint();
    });
    EXPECT_FALSE(player.sees("*_Vadhiya_*"));

    player.treat(6, [&] {
        for (int bump = 0; bump < 4; ++bump) player.rubAtHint({-55, 65});
    });
    EXPECT_EQ(player.count("loop Lazer.mp3"), 1);
    EXPECT_FALSE(player.sees("*_Dhimchu_*"));
}

void trimTheNails(FootCarer& player) {
    // The finger only brings the tool to the marker and then holds still while the tool works its
    // way along the nails. The checks come 3 seconds in, so `secondsEach` must be at least 3: of
    // 17 seconds, 14 are left to wait after them.
    const auto bothFeet = [&](Vec2 reach, double secondsEach) {
        for (int foot = 0; foot < 2; ++foot) {
            player.goToHint(reach);
            player.wait(3);
            EXPECT_FALSE(player.sees(kHint) || player.isStepOver());
            player.wait(secondsEach - 3);
        }
    };
    const auto file = [&] { bothFeet({0, 100}, 17); };
    player.treat(7, file, kToes);
    EXPECT_FALSE(player.sees("*_Nail_Ridges_*"));
    EXPECT_EQ(player.findAll("*_Nail_Tip_*").size(), 10);
    EXPECT_EQ(player.count("sound nail filer.mp3"), 13);
    const auto cut = [&] { bothFeet({0, 80}, 6); };
    player.treat(8, cut, kToes);
    EXPECT_FALSE(player.sees("*_Nail_Tip_*"));
    EXPECT_EQ(player.count("particles NailCut.plist"), 9);
}

TEST(FootCare, IsPlayedToTheEndByAimingAtWhatCanBeSeen) {
    FootCarer player;
    player.keepShot("FootSpa_0");
    mendTheHurts(player);
    trimTheNails(player);

    const auto toTheHint = [&] { player.goToHint(); };
    player.treat(9, toTheHint);
    EXPECT_GT(player.find("*_Water_Bowl.png").box.size().x, 400);
    player.treat(10, toTheHint);
    EXPECT_GT(player.find("*_Bowl_Water.png").box.size().x, 400);
    player.treat(11, toTheHint);
    EXPECT_EQ(player.count("loop WaterPaur.mp3"), 1);
    // The wet skin is followed over several steps: not there after tool 11, fully opaque after 12,
    // and gone once 14 has rubbed it dry.
    EXPECT_FALSE(player.sees(kWetSkin));
    player.treat(12, toTheHint);
    EXPECT_EQ(player.find(kWetSkin).opacity, 255);
    EXPECT_FALSE(player.sees("*_Bowl*") || player.sees("*_Foam.png"));
    player.treat(13, [&] {
        player.goToHint();
        // The fish are checked while the step is running, since nothing of them may be left when
        // it is over.
        player.wait(1);
        EXPECT_EQ(player.findAll("*_Char_Fish.png").size(), 10);
        EXPECT_TRUE(player.drawsOver("*_Fish_Bowl.png", "*_Char_Fish.png"))
            << "the fish swim behind the glass";
    });
    EXPECT_FALSE(player.sees("*_Fish*") || player.sees("*_Flaky_Skin.png") || player.seesCompletion());
    player.treat(14, [&] { player.rubAtHint(); });
    EXPECT_FALSE(player.sees(kWetSkin));
    EXPECT_TRUE(player.seesCompletion());
    EXPECT_EQ(player.count("sound cheering.mp3"), 1);

    player.leave();
    EXPECT_EQ(player.screen(), "Girl_LegSpa_LEVEL_SCREEN");
}

TEST(FootCare, AToolIsPickedByATapOnItsPlateButNotBesideIt) {
    FootCarer player;
    // The tweezers are fitted onto their plate, whose gold rim runs 48 to 58 from the middle.
    const Vec2 middle = player.find(player.button(1)).centre();
    // Half the picture is narrower than 40, so the tap at 53 below is beyond the picture and can
    // only hit the plate's rim. The tap at 72 is past the rim's outer edge at 58.
    ASSERT_LT(player.find(player.button(1)).box.size().x / 2, 40);
    player.tap(middle + Vec2{72, 0});
    player.wait(1);
    EXPECT_FALSE(player.sees("*_Kanch_Plate.png")) << "the tray comes only for the tweezers";
    player.tap(middle + Vec2{53, 0});
    player.wait(1);
    EXPECT_TRUE(player.sees("*_Kanch_Plate.png"));
}

TEST(FootCare, AScribblerLeavesNoToolLyingAbout) {
    FootCarer player;
    player.scribbleSteps(1, 9, kPicture);
    player.pick(10);
    player.drag({kRestPoint, kFeet});
    player.wait(4);
    // The first stroke was lifted and given 4 seconds; touching down again must bring the tool
    // back.
    player.drag({kRestPoint, kFeet});
    EXPECT_TRUE(player.sees("*_shower.png")) << "the finger has fetched it back";
    player.scribbleSteps(11, 14, kPicture);
    player.wait(6);
    EXPECT_TRUE(player.seesCompletion());
    // The nail tools are left out: their paths lead them out, unless the finger holds one at the end.
    for (const char* tool : {"*_Vadhiya_Remover.png", "*_Dhimchu_Remover_*", "*_shower.png", "*_Vinegar_*",
                             "*_Solt_*", "*_USE.png", kHint}) {
        EXPECT_FALSE(player.sees(tool)) << tool;
    }
}

TEST(FootCare, AQuickPlayersTowelWaitsForTheSkinToBeWet) {
    FootCarer player;
    player.scribbleSteps(1, 10, kPicture);
    player.rush(11);
    player.wait(0.6);
    EXPECT_FALSE(player.sees(kHint)) << "the step was over before its marker came";
    player.scrollTo(player.button(14), player.anyButton());  // So that the last three are all in reach.
    for (int tool = 12; tool <= 14; ++tool) player.rush(tool);
    ASSERT_TRUE(player.sees("*_Towel_USE.png"));
    // The test means something only if the towel is out before the skin is wet. Skin that is not
    // seen counts as opacity 0; from 5 up the run was too slow and stops here.
    ASSERT_LT(player.sees(kWetSkin) ? player.find(kWetSkin).opacity : 0, 5) << "not quick enough";
    EXPECT_FALSE(player.seesCompletion());

    player.wait(6);
    EXPECT_EQ(player.find(kWetSkin).opacity, 255);
    // Waiting has made the skin wet but not dry: the towel still needs the finger to finish the
    // step.
    player.scribble([&] { return player.seesCompletion(); }, kPicture);
    EXPECT_FALSE(player.sees(kWetSkin));
}

TEST(FootCare, TheMarkerLeavesTheFirstWartWhenTheStoneFindsItGone) {
    FootCarer player;
    player.scribbleSteps(1, 4, kPicture);
    player.pick(5);
    player.down(kRestPoint);
    const Vec2 spot = player.goToHint();
    // Remembered while the wart is there, because its picture can no longer be found after the
    // rubbing.
    const Vec2 first = player.find("*_Vadhiya_1.png").centre();
    for (int i = 0; player.sees("*_Vadhiya_1.png"); ++i) {
        // Gives up after 100 moves, so a wart that will not go fails the test instead of hanging
        // it.
        ASSERT_LT(i, 100);
        player.move(spot + Vec2{i % 2 == 0 ? 4.0F : -4.0F, 0});
    }
    player.wait(0.3);
    EXPECT_LT((player.find(kHint).centre() - first).length(), 5) << "until the stone comes by once more";
    // A single move back to the spot is enough to send the marker on to the second wart.
    player.move(spot);
    EXPECT_LT((player.find(kHint).centre() - player.find("*_Vadhiya_2.png").centre()).length(), 5);
    EXPECT_FALSE(player.isLoopSounding());
}

TEST(FootCare, ANailToolHeldAtTheEndOfItsStepStaysWithTheFinger) {
    FootCarer player;
    player.scribbleSteps(1, 6, kPicture);
    player.pick(7);
    player.down(kRestPoint);
    for (int foot = 0; foot < 2; ++foot) {
        player.goToHint({0, 100});
        player.wait(foot == 0 ? 17.2 : 17);
    }
    // Past the end of the path, the finger takes the tool back, and the step ends with it there.
    const Vec2 held{600, 600};
    player.slideTo(held);
    player.wait(0.6);
    ASSERT_TRUE(player.isStepOver());
    player.wait(3);
    // The tool hangs at (20, 40) from the finger, so its middle is expected at (620, 640), three
    // seconds after the step has ended.
    EXPECT_LT((player.find("*_NailString_Remover.png").centre() - held - Vec2{20, 40}).length(), 2);
    player.up();
}

TEST(FootCare, InterruptionsKeepTheProgressAndEndTheSound) {
    FootCarer player;
    player.scribbleSteps(1, 1, kPicture);
    player.pick(2);
    // This is where the finger goes, not the scrape: 80 to the right, to make up for the tongs'
    // reach of -80.
    const Vec2 scrape = player.findAll("*_Chiro_blood.png").front().centre() + Vec2{80, 0};
    player.drag({kRestPoint, scrape});
    EXPECT_EQ(player.count("loop rubbing.mp3"), 0) << "the tongs hold no cotton yet";

    player.down(scrape);
    // Fetches the cotton from under the marker; the same scrape that gave no sound before now
    // does.
    player.goToHint({-80, 3});
    player.slideTo(scrape);
    EXPECT_TRUE(player.isLoopSounding());
    player.up();
    EXPECT_FALSE(player.isLoopSounding());

    player.tap(player.button(2));
    player.drag({scrape, kTray});
    EXPECT_EQ(player.count("sound tap_button_TABLE.mp3"), 0) << "half-used cotton stays in the tongs";
    // The rubbing done before the second pick still shows, as the scrape is already fainter.
    EXPECT_LT(player.findAll("*_Chiro_blood.png").front().opacity, 255);

    // Clears the earlier loops from the count, so the 1 below stands for a new one, started
    // without fetching fresh cotton.
    player.takeEvents();
    player.drag({kTray, scrape});
    EXPECT_EQ(player.count("loop rubbing.mp3"), 1);
}

}  // namespace
}  // namespace test
