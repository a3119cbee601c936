/*
 * Plays the surgery, the spa and the dressing up through a driven player and checks what is seen,
 * heard, stored and sent to the host. The parameterized tests run once for each animal and cover
 * whole levels, the brushing and the body close-up; the others use the panda for odd behaviour,
 * such as leaving early, quick fingers and random scribbling. Counts are taken from the player's
 * event log, so the log is emptied with `takeEvents` before a stretch that is to be counted alone.
 */
#include "animal/care_player.h"
#include "app/store_keys.h"
#include "common/screen_setup.h"
#include "platform/sqlite_store.h"
#include "scenes/animal/patient.h"

namespace test {
namespace {

using testing::ContainsRegex;
using testing::Each;
using testing::Not;

// Animals are numbered from 1, so the arrays below are read at the number minus 1: the panda, 4,
// is entry 3.
constexpr int kPanda = 4;
constexpr int kGiraffe = 5;
// This is (474, 509), given as an offset from (384, 512), the middle of the 768 × 1024 screen.
constexpr Vec2 kSecondBreak{384 + 90, 512 - 3};
constexpr std::array kNames{"Monkey", "Elephant", "Tiger", "Panda", "Girraf", "Hippo"};
// The fifth entry differs from the one in `kNames`: the sound file spells the giraffe its own way,
// so the two lists can't be merged.
constexpr std::array kCries{"Monkey", "Elephant", "Tiger", "Panda", "Girrafe", "Hippo"};

/// Plays the surgery so that the spa is open, and comes back to the animal's page.
void cure(CarePlayer& player, int animal) {
    // The order matters: the menu comes up when the level is over, and leaving before that would
    // open nothing. Emptying the log last keeps the surgery's events out of the caller's counts.
    player.openAnimalLevel(animal, 1);
    player.play(CarePlayer::surgery());
    player.awaitMenu();
    player.leave();
    player.takeEvents();
}

/// A store in which the animal has been through its surgery.
class Cured : public TempFolder {
public:
    // Writes the marks directly instead of playing the surgery, which saves a whole level per
    // test. The flush makes sure that the game started next on this folder finds them.
    explicit Cured(int animal) {
        platform::SqliteStore store(path() / "progress.sqlite");
        store.set(game::key::kFirstRunDone, 1);
        store.set(game::key::animalLevelOpen(animal, 2), 1);
        store.flush();
    }
};

// The spacing of the sample points in pixels; 768 × 1024 gives 96 × 128 points, each in the middle
// of its cell.
constexpr float kGrid = 8;

/// The animal of the care scene that is running.
game::Patient& thePatient() {
    // Needs a running care scene whose first layer has the patient as a direct child. The result
    // is dereferenced unchecked, so call it after `openAnimalLevel`.
    game::Patient* patient = nullptr;
    for (const auto& child : engine::stage().runningScene()->children().front()->children()) {
        if (auto* found = dynamic_cast<game::Patient*>(child.get())) patient = found;
    }
    return *patient;
}

/// The points of a grid, row by row, at which the care scene looks different without its animal.
std::vector<Vec2> whereTheAnimalIsDrawn(const CarePlayer& player) {
    constexpr int kSeen = 30;
    game::Patient& patient = thePatient();
    const auto with = player.snapshot();
    // The two pictures are taken with no wait in between, so that the animal is the difference and
    // not something that has moved on. It is shown again before the comparison, and the game goes
    // on as before.
    patient.setVisible(false);
    const auto without = player.snapshot();
    patient.setVisible(true);
    std::vector<Vec2> drawn;
    // Rows are the outer loop, so the points come out sorted by y and then by x. The brushing test
    // relies on this to find neighbours in a row.
    for (float y = kGrid / 2; y < 1024; y += kGrid) {
        for (float x = kGrid / 2; x < 768; x += kGrid) {
            const engine::Tint a = with.at({x, y});
            const engine::Tint b = without.at({x, y});
            // The three channel differences are added up: 10, 10 and 11 make 31 and count as
            // drawn, while 10, 10 and 10 do not.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kSeen) {
                drawn.push_back({x, y});
            }
        }
    }
    return drawn;
}

/// How a close-up is cut from the animal that the jungle shows.
struct Enlargement {
    float zoom = 0;
    Vec2 shift;         ///< Of the close-up's middle from the jungle's wound, in the jungle.
    // It starts below any real share, so the first zoom and shift tried replace it even when
    // nothing matches.
    double match = -1;  ///< The share of the close-up's animal that has the same colour in the jungle.
};

std::ostream& operator<<(std::ostream& out, const Enlargement& seen) {
    return out << "zoom " << seen.zoom << ", shifted by (" << seen.shift.x << ", " << seen.shift.y
               << "), alike by " << seen.match;
}

// The complement of the test in `whereTheAnimalIsDrawn`, with the same limit of 30 for the summed
// channels.
bool alike(engine::Tint a, engine::Tint b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 30;
}

/// The mint blanket that a body close-up lies on, its white paw prints and the shades in between.
bool isBlanket(engine::Tint tint) {
    // A bright tint with green ahead of red and close to blue. For example (230, 245, 240) passes,
    // since 245 is at least 240, at least 236, and 5 away from the blue.
    return tint.g >= 240 && tint.g >= tint.r + 6 && std::abs(tint.g - tint.b) <= 16;
}

/// Tries every zoom and shift that would map the close-up onto the jungle about their wounds, and keeps the
/// one under which most of the close-up's animal looks as the jungle does. Both wounds are left out, as each
/// is drawn at a size of its own.
Enlargement enlargementOf(const drive::Snapshot& jungle, const Seen& jungleWound,
                          const drive::Snapshot& closeUp, const Seen& wound, Rect window) {
    constexpr float kStep = 16;
    // Half the width of the box; the wound is treated as a circle about its centre.
    const auto radius = [](const Seen& seen) { return seen.box.size().x / 2; };
    std::vector<Vec2> animal;
    for (float y = window.bottom; y <= window.top; y += kStep) {
        for (float x = window.left; x <= window.right; x += kStep) {
            const Vec2 point{x, y};
            // The sample is gathered once, before the search, because neither the wound nor the
            // blanket depends on the zoom or the shift.
            if ((point - wound.centre()).length() > radius(wound) && !isBlanket(closeUp.at(point)))
                animal.push_back(point);
        }
    }
    Enlargement best;
    // Some 35 zooms with 17 × 17 shifts make about ten thousand tries, which is why the points are
    // 16 pixels apart.
    for (float zoom = 0.5; zoom <= 4; zoom += 0.1F) {
        for (float dx = -64; dx <= 64; dx += 8) {
            for (float dy = -64; dy <= 64; dy += 8) {
                const Vec2 shift{dx, dy};
                int found = 0;
                int tried = 0;
                for (const Vec2 point : animal) {
                    // Leads a point of the close-up back to the jungle: at zoom 2, a point 100 to
                    // the right of the wound belongs 50 to the right of the jungle's wound.
                    const Vec2 fromWound = (point - wound.centre()) / zoom;
                    // Such a point would land in the jungle's own wound. It is left out of `tried`
                    // too, so that it doesn't lower the share.
                    if (fromWound.length() <= radius(jungleWound)) continue;
                    ++tried;
                    found +=
                        alike(closeUp.at(point), jungle.at(jungleWound.centre() + shift + fromWound)) ? 1 : 0;
                }
                // The 1.0 keeps the division from being cut to a whole number, and the maximum
                // keeps it from dividing by 0 when no point is left; the share is then 0.
                const double match = 1.0 * found / std::max(tried, 1);
                // Of equal matches the first one stays, which is the one with the smaller zoom.
                if (match > best.match) best = {zoom, shift, match};
            }
        }
    }
    return best;
}

// Holds one complete run of each level. The three are static and take the player, so the test can
// pass them on as plain function pointers, and they read the animal from the test parameter.
class EveryAnimal : public testing::TestWithParam<int> {
protected:
    static int animal() { return GetParam(); }
    static std::string name() { return kNames[animal() - 1]; }

    static void keepShot(const CarePlayer& player, const std::string& screen, const std::string& moment) {
        // The panda's pictures go without a name, as in `Surgery_View_0`, and the tiger's are
        // `Surgery_View_Tiger_0`.
        player.keepShot(screen + (animal() == kPanda ? "" : "_" + name()) + "_" + moment);
    }

    static void playSurgery(CarePlayer& player) {
        player.openAnimalLevel(animal(), 1);
        player.album = name() + "_surgery";
        EXPECT_EQ(player.count("host SET_GAME_ANALITICS_METHOD Critter_Haven_" + name() + "_Surgery"), 1);
        EXPECT_EQ(player.count("host SET_GAME_SCREEN_NAME Glimmerwoodia_Animal_Surgery_View"), 1);
        EXPECT_TRUE(player.sees("*_EyeCrying.png"));
        // A ring round each speck, and on all but the giraffe one where the second broken bone lies.
        const auto rings = player.findAll("Animal_Surgery_Hint.png");
        EXPECT_EQ(rings.size(), animal() == kGiraffe ? 6 : 7);
        EXPECT_EQ(std::ranges::count_if(
                      rings, [](const Seen& ring) { return (ring.centre() - kSecondBreak).length() < 1; }),
                  animal() == kGiraffe ? 0 : 1);
        keepShot(player, "Surgery_View", "0");

        // Drops what opening the level has logged, so that the exact counts below cover the
        // treatment and show a step that is missing as well as one played twice.
        player.takeEvents();
        player.play(CarePlayer::surgery());
        keepShot(player, "Surgery_View", "mid");
        // The last step has been played but the level is not over yet: the next level must not be
        // stored before the ending.
        EXPECT_EQ(player.count("store *"), 0);
        player.awaitMenu();
        keepShot(player, "Surgery_View", "end");
        for (const char* gone : {"*_EyeCrying.png", "*_Dust*", "*_Ice.png", "*_Water.png", "*_Inury*",
                                 "*_Injury*", "*_Xray_*", "*_Hint*", "*_Jivda_*", "black_bg.png"}) {
            EXPECT_FALSE(player.sees(gone)) << gone;
        }
        EXPECT_EQ(player.find("*_Character.png").opacity, 255);
        EXPECT_EQ(player.count("sound tube.mp3"), 7);
        EXPECT_EQ(player.count("sound Bug_Kill_*"), 5);
        EXPECT_EQ(player.count("loop wrap_Pato.mp3"), 1);
        EXPECT_EQ(player.count("sound Animal_Bone.mp3"), 2);
        EXPECT_EQ(player.count("sound oh_thank_you_doctor.mp3"), 1);
        EXPECT_GT(player.count(std::string("sound ") + kCries[animal() - 1] + "_Animal.mp3"), 0);
        EXPECT_GT(player.count("sound jungle_Environment.mp3"), 0);
        EXPECT_EQ(player.count("particles *"), 3);
        EXPECT_EQ(player.count("host showRatingBarDialog"), 1);
        EXPECT_FALSE(player.isLoopSounding());
    }

    static void playSpa(CarePlayer& player) {
        player.openAnimalLevel(animal(), 2);
        player.album = name() + "_spa";
        EXPECT_EQ(player.count("host SET_GAME_ANALITICS_METHOD Critter_Haven_" + name() + "_Spa"), 1);
        player.awaitHint();
        keepShot(player, "Animal_Spa_View", "0");

        player.takeEvents();
        // Stops before the shower, while the soap is still on the animal. The last two steps are
        // played below, once that has been checked.
        player.play(CarePlayer::spa(), "shower");
        keepShot(player, "Animal_Spa_View", "mid");
        EXPECT_TRUE(player.sees("*_Soap.png"));
        player.play({CarePlayer::spa().end() - 2, CarePlayer::spa().end()});
        player.awaitMenu();
        keepShot(player, "Animal_Spa_View", "end");
        for (const char* gone :
             {"*_Hair.png", "*_Dust.png", "*_Soap.png", "*_EyeClose.png", "*_Hint*", "*_Jivda_*"}) {
            EXPECT_FALSE(player.sees(gone)) << gone;
        }
        EXPECT_EQ(player.find("*_Character.png").opacity, 255);
        // The trimmer alone makes 80 bursts, as the brushing test shows, so the other steps of the
        // spa must add none.
        EXPECT_EQ(player.count("particles eyebrow.plist"), 80);
        EXPECT_EQ(player.count("sound spa_glitter.mp3"), 4);
        EXPECT_EQ(player.count("host showRatingBarDialog"), 1);
    }

    static void playDressUp(CarePlayer& player) {
        // Builds a file name for the animal: `Button_1_Panel_2` becomes
        // `Animal_4_Button_1_Panel_2_DressUp.png` for the panda.
        const auto art = [](const std::string& name) {
            return numbered("Animal_%d_", animal()) + name + "_DressUp.png";
        };
        player.openAnimalLevel(animal(), 3);
        for (int category = 1; category <= 5; ++category) {
            player.tap(art(numbered("Main_Button_%d", category)));
            // Lets the category's panel come out before its second item is tapped, and the wait
            // after that lets the item settle before the next category.
            player.wait(0.8);
            player.tap(art(numbered("Button_%d_Panel_2", category)));
            player.wait(0.8);
        }
        // Counted after the last category, so an item that a later choice had taken off again
        // would be missed here.
        EXPECT_EQ(player.findAll(art("Use_Item_*_2")).size(), 5);
    }
};

// Plays the three levels in three separate games on one store folder. What is open at each start
// can therefore have come only from the store.
TEST_P(EveryAnimal, IsCuredGroomedAndDressedAndEachLevelOpensTheNextForGood) {
    const TempFolder store;
    const auto restartAndPlay = [&](int openLevels, void (*level)(CarePlayer&)) {
        CarePlayer player({.store = store.path()});
        player.showAnimal(animal());
        EXPECT_EQ(player.findAll("Animal_Level_*_Enable.png").size(), openLevels);
        level(player);
        player.leave();
        // One more level is open than before, but there are just three: after dressing up the
        // count stays at 3.
        EXPECT_EQ(player.findAll("Animal_Level_*_Enable.png").size(), std::min(openLevels + 1, 3));
        // The next animal, with 6 leading back to 1. Its single open level shows that progress is
        // kept for each animal by itself.
        player.showAnimal(animal() % 6 + 1);
        EXPECT_EQ(player.findAll("Animal_Level_*_Enable.png").size(), 1);
    };
    // The order can't be changed, as each level is opened by the one before it.
    restartAndPlay(1, playSurgery);
    restartAndPlay(2, playSpa);
    restartAndPlay(3, playDressUp);
}

TEST_P(EveryAnimal, IsAlsoCuredByAimingAtTheWoundsAsTheyAreDrawn) {
    CarePlayer player;
    player.closeUpAim = 100;
    player.openAnimalLevel(animal(), 1);
    player.play(CarePlayer::surgery());
    player.awaitMenu();
    // The mark is written when the surgery is over, so finding it once shows that the steps were
    // completed under this aim.
    EXPECT_EQ(player.count(numbered("store Animal_%d_Level_No_2_OPEN 1", animal())), 1);
}

// The markers that painting has to reach lie on the animal as it is drawn: brushing the animal alone finishes
// the trimmer, and brushing all round it counts nothing.
TEST_P(EveryAnimal, IsTrimmedAllOverByBrushingItsDrawingAndNothingBesideIt) {
    constexpr float kClearance = 90;
    const Cured store(animal());
    CarePlayer player({.store = store.path()});
    player.openAnimalLevel(animal(), 2);
    const std::vector<Vec2> drawn = whereTheAnimalIsDrawn(player);
    // Guards against an empty or tiny drawing, with which the outline below would mean nothing.
    ASSERT_GT(drawn.size(), 1000);
    // Starts inside out, with left beyond right and bottom above top, so that the first point sets
    // all four sides.
    Rect around{768, 1024, 0, 0};
    for (const Vec2 point : drawn) {
        around = {std::min(around.left, point.x), std::min(around.bottom, point.y),
                  std::max(around.right, point.x), std::max(around.top, point.y)};
    }
    // Widened by the clearance but kept 20 pixels inside the screen: a right side of 700 would
    // become 790 and is held at 748.
    around = {std::max(20.0F, around.left - kClearance), std::max(20.0F, around.bottom - kClearance),
              std::min(748.0F, around.right + kClearance), std::min(1004.0F, around.top + kClearance)};

    player.pickTool();
    player.takeEvents();
    // A closed path round the animal, beginning and ending at the lower right corner.
    player.drag({{around.right, around.bottom},
                 {around.right, around.top},
                 {around.left, around.top},
                 {around.left, around.bottom},
                 {around.right, around.bottom}});
    EXPECT_EQ(player.count("particles eyebrow.plist"), 0);

    // Along every other row, from one edge of the drawing to the next; then along the rows in between.
    for (int pass = 0; pass < 2 && player.count("particles eyebrow.plist") < 80; ++pass) {
        for (auto start = drawn.begin(); start != drawn.end();) {
            // Collects neighbours in one row. A gap wider than one grid step ends the run, so the
            // finger isn't drawn across a place where the animal is not.
            auto end = start + 1;
            while (end != drawn.end() && end->y == start->y && end->x - (end - 1)->x <= kGrid) ++end;
            // Rows lie at 4, 12, 20 and so on, which divided by 8 and cut give 0, 1, 2. The first
            // pass takes the even ones and the second the odd ones.
            if (static_cast<int>(start->y / kGrid) % 2 == pass) {
                // The extra pixel makes the finger move even when the run is a single point.
                player.drag({*start, *(end - 1) + Vec2{1, 0}});
            }
            start = end;
        }
    }
    // The next tool is offered when the trimmer is finished, so this gives the step time to end
    // before the final count.
    player.waitUntil([&] { return player.isToolOffered(); }, 5);
    EXPECT_EQ(player.count("particles eyebrow.plist"), 80);
}

// The body close-up shows the place that the jungle shows hurt, drawn larger.
TEST_P(EveryAnimal, SeesTheHurtPlaceOfItsBodyEnlargedInTheCloseUp) {
    constexpr const char* kWound = "Animal_Surgery_Character_Body_Inury.png";
    // The wound's picture can be on the screen more than once. With the close-up open, the widest
    // one is the close-up's.
    const auto largestWound = [](const CarePlayer& player) {
        return std::ranges::max(player.findAll(kWound), {},
                                [](const Seen& seen) { return seen.box.size().x; });
    };
    CarePlayer player;
    player.openAnimalLevel(animal(), 1);
    player.play(CarePlayer::surgery(), "ointment");
    // Between the glass going and the hand coming, nothing lies over the animal.
    player.waitUntil([&] { return !player.sees("*_Glass_Upper_BG.png"); });
    // The jungle must be photographed before the hand comes, or the hand would be compared as part
    // of the animal.
    ASSERT_FALSE(player.seesHint());
    const Seen jungleWound = largestWound(player);
    // The unkempt tufts lie over the animal's drawing, and the close-up enlarges the drawing alone.
    thePatient().hair->setVisible(false);
    const auto jungle = player.snapshot();
    // Put back before the game goes on, so that the hidden tufts affect nothing but the one
    // picture.
    thePatient().hair->setVisible(true);
    keepShot(player, "Surgery_View", "wounded");

    player.tapHint();
    // Gives the close-up time to reach its full size before it is measured.
    player.wait(1.2);
    const Seen wound = largestWound(player);
    // Makes sure that the enlarged wound has been found and not the small one in the jungle.
    ASSERT_GT(wound.box.size().x, 150);
    const Rect frame = player.find("Animal_Surgery_Body_Zoom_Frame.png").box;
    // Cut off on all four sides, so that the frame's own border isn't compared with the animal.
    constexpr float kRim = 56;
    const Enlargement seen =
        enlargementOf(jungle, jungleWound, player.snapshot(), wound,
                      {frame.left + kRim, frame.bottom + kRim, frame.right - kRim, frame.top - kRim});
    keepShot(player, "Surgery_View", "body_close_up");
    // The search begins at 0.5, so a close-up that is no larger than the jungle can be found and
    // fails here.
    EXPECT_GE(seen.zoom, 1.25) << "no larger than in the jungle: " << seen;
    // Shifts of up to 64 each way reach a length of about 90, so a misplaced close-up can exceed
    // this limit.
    EXPECT_LE(seen.shift.length(), 60) << "not where the jungle has the wound: " << seen;
    // A drawing of another animal hardly matches at all.
    EXPECT_GE(seen.match, 0.3) << "not the animal's own drawing: " << seen;
}

// The upper end is left out, so this gives the animals 1 to 6, and each test is listed under its
// animal's name.
INSTANTIATE_TEST_SUITE_P(AnimalCare, EveryAnimal, testing::Range(1, 7),
                         [](const auto& each) { return kNames[each.param - 1]; });

// Leaves after the first step, then after the second, and so on through both levels, each time
// while the last step's script may still be running.
TEST(AnimalCare, LeavingWhileAStepPlaysOutEndsItsSoundsAndOpensNothing) {
    CarePlayer player;
    cure(player, kPanda);
    for (const int level : {1, 2}) {
        const auto& steps = level == 1 ? CarePlayer::surgery() : CarePlayer::spa();
        for (auto step = steps.begin(); step != steps.end(); ++step) {
            SCOPED_TRACE(step->name);
            player.openAnimalLevel(kPanda, level);
            player.play({steps.begin(), step + 1});
            // The menu takes so long to leave that most scripts would be over, so it is cut short here.
            game::goTo(game::Screen::Level_Screen, game::kWipe);
            // The log is emptied only once the change of scene has begun, since sounds up to that
            // moment are allowed.
            player.waitUntil([] { return engine::stage().isChangingScene(); });
            EXPECT_EQ(player.count("store Animal_*"), 0);
            player.takeEvents();
            // Long enough for leftover scripts to show themselves: a sound, a loop or a stored
            // level in this time means that one has outlived its scene.
            player.wait(12);
            EXPECT_EQ(player.screen(), "Level_Screen");
            EXPECT_FALSE(player.isLoopSounding());
            EXPECT_THAT(player.events(), Each(Not(ContainsRegex("^(sound|loop|store Animal)"))));
        }
    }
}

TEST(AnimalCare, TheMenuLeadsOutWhileTheBandageIsBeingWound) {
    CarePlayer player;
    player.openAnimalLevel(kPanda, 1);
    player.play(CarePlayer::surgery(), "bandage");
    player.awaitHint();
    player.tap("Setting-Button.png");
    const Vec2 wound = player.pickTool();
    // The way out is already under way when the finger comes down. The winding then starts in the
    // short time before the screen changes.
    player.tap("Menu-Button.png");
    player.down(wound);
    player.wait(2.5);
    player.move(wound + Vec2{1, 0});
    // Without this the check below could pass simply because the loop had never begun.
    player.waitUntil([&] { return player.isLoopSounding(); });
    player.waitForScreen("Level_Screen");
    EXPECT_FALSE(player.isLoopSounding());
    // The surgery was broken off, so the spa must still be closed.
    EXPECT_FALSE(player.sees("Animal_Level_2_Enable.png"));
}

TEST(AnimalCare, AQuickPlayerKeepsTheToolUnderTheFingerAndSeesNoStaleHint) {
    CarePlayer player;
    player.openAnimalLevel(kPanda, 1);
    const Vec2 crown{340, 826};
    player.play(CarePlayer::surgery(), "tube");
    player.tapHint();
    // The finger is down and moving right after the hint is tapped, before the tool has had time
    // to arrive. Half a second later the tool must be at the finger's last place.
    player.down({600, 500});
    player.move({590, 500});
    player.wait(0.5);
    EXPECT_EQ(player.find("*_Panel_Tool_1.png").centre(), (Vec2{590, 500}));
    player.slideTo(crown);
    player.wait(3);
    // The hint would have pointed at a tool that is already in use.
    EXPECT_FALSE(player.seesHint());

    // Leaves the crown and lifts the finger while the tube is at work; all six drops must come
    // regardless.
    player.slideTo({100, 500});
    player.up();
    player.awaitHint();
    EXPECT_EQ(player.findAll("*_Drop_*").size(), 6) << "the finger has no say while the tube works";
}

TEST(AnimalCare, PaintingShowsOnlyWhereTheToolHasBeen) {
    // The stroke at y = 820 runs through this box from side to side, while the belly's box ends
    // 300 pixels below it.
    constexpr Rect kForehead{350, 790, 410, 850};
    constexpr Rect kBelly{340, 430, 430, 520};
    CarePlayer player;
    player.openAnimalLevel(kPanda, 1);
    player.play(CarePlayer::surgery(), "lotion");
    player.awaitHint();
    const auto before = player.snapshot();
    player.pickTool();
    // The last point takes the tool far to the right, so that it doesn't cover the forehead in the
    // second picture.
    player.drag({{330, 820}, {430, 820}, {700, 820}}, 10);
    const auto after = player.snapshot();
    EXPECT_GT(difference(before, after, kForehead), 0.5);
    EXPECT_LT(difference(before, after, kBelly), 0.01);
    player.wait(5);
    // One stroke is not enough to finish the lotion, so the next tool must not be offered.
    EXPECT_FALSE(player.isToolOffered());
}

TEST(AnimalCare, GermsAndInsectsRoamWhereTheyCanBeSeenAndCaught) {
    struct Case {
        int level;
        const char* step;
        const char* creatures;
    };
    CarePlayer player;
    // The insects live in the spa, which is open to the panda only after the surgery.
    cure(player, kPanda);
    for (const auto& [level, step, creatures] : {Case{1, "germs", "Animal_Surgery_Tool_5_Becteria_%d.png"},
                                                 Case{2, "insects", "Animal_Spa_Jivda_%d.png"}}) {
        SCOPED_TRACE(step);
        player.openAnimalLevel(kPanda, level);
        player.play(level == 1 ? CarePlayer::surgery() : CarePlayer::spa(), step);
        player.waitUntil([&] { return player.sees(numbered(creatures, 1)); });
        const Rect button = player.find("Setting-Button.png").box;
        const Rect panel = player.find("Animal_Surgery_Tool_Panel.png").box;
        // 60 looks, 0.25 seconds apart, follow the creatures for 15 seconds of roaming.
        for (int look = 0; look < 60; ++look) {
            for (int creature = 1; creature <= 5; ++creature) {
                const std::string picture = numbered(creatures, creature);
                // A creature may be out of sight at a look, and `find` is asked only for one that
                // is there.
                if (!player.sees(picture)) continue;
                EXPECT_FALSE(player.find(picture).box.meets(button))
                    << picture << " under the settings button";
                EXPECT_FALSE(player.find(picture).box.meets(panel)) << picture << " under the tool panel";
            }
            player.wait(0.25);
        }
        player.leave();
    }
}

TEST(AnimalCare, AGermIsCaughtWhereItIsDrawnWhileTheGlassSpringsOpen) {
    constexpr const char* kGerms = "Animal_Surgery_Tool_5_Becteria_%d.png";
    CarePlayer player;
    player.openAnimalLevel(kPanda, 1);
    player.play(CarePlayer::surgery(), "germs");
    player.waitUntil([&] { return player.sees(numbered(kGerms, 1)); });
    player.wait(0.6);  // The glass has grown past its size and is settling back.
    const std::vector<Seen> germs = player.findAll("Animal_Surgery_Tool_5_Becteria_*");
    ASSERT_FALSE(germs.empty());
    // Just inside the outer edge of the one farthest out, which the glass moves most as it springs.
    const Seen germ =
        std::ranges::max(germs, {}, [](const Seen& each) { return std::abs(each.box.centre().x - 384); });
    player.takeEvents();
    // Taps 4 pixels inside the edge that faces away from the middle: the right edge for a germ to
    // the right of 384, the left one otherwise.
    player.tap(Vec2{germ.box.centre().x > 384 ? germ.box.right - 4 : germ.box.left + 4, germ.box.centre().y});
    EXPECT_EQ(player.count("sound Bug_Kill_*"), 1);
}

/// Brings the tube to the animal, and stops as it squeezes out the last drop, while the animal dozes and
/// glows.
void squeezeAllDrops(CarePlayer& player, int level) {
    player.play(level == 1 ? CarePlayer::surgery() : CarePlayer::spa(), "tube");
    const Vec2 crown = player.pickTool();
    // The finger ends on the crown, but has to move by a pixel for the drag to count as one.
    player.drag({crown + Vec2{1, 0}, crown});
    player.wait(6.3);
}

// Each picture of the animal lies over those that come before it in its scene's list.
TEST(AnimalCare, TheAnimalsPicturesAreLaidOneOverTheOther) {
    const auto animal = [](const std::string& part) {
        return "Animal_Surgery_Animal_4_Character" + part + ".png";
    };
    std::vector<std::string> drops;
    for (int drop = 1; drop <= 6; ++drop)
        drops.push_back(numbered("Animal_Surgery_Tool_1_Drop_%d.png", drop));
    // Takes the list by value and puts the six drops at its end, which is to say on top of the
    // other pictures.
    const auto withDrops = [&](std::vector<std::string> pictures) {
        pictures.insert(pictures.end(), drops.begin(), drops.end());
        return pictures;
    };
    struct Case {
        int level;
        bool squeezing;
        std::vector<std::string> pictures;
    };
    // Mud lies over the hair in the surgery, and hair over the mud in the spa. By the time the
    // spa's tube is used the hair has been trimmed, so the last case lists none.
    const std::vector<Case> cases{
        {1, true,
         [&] {
             auto pictures =
                 withDrops({animal(""), animal("_EyeCrying"), animal("_EyeClose"), animal("_Hair"),
                            animal("_Dust"), "Animal_Surgery_Character_Body_Inury.png",
                            "Animal_Surgery_Character_Head_Injury.png", animal("_Border")});
             pictures.emplace_back("Animal_Surgery_Hint.png");  // Where the second bone is broken.
             return pictures;
         }()},
        {2, false, {animal(""), animal("_Dust"), animal("_Hair")}},
        {2, true, withDrops({animal(""), animal("_EyeClose"), animal("_Dust"), animal("_Border")})},
    };
    CarePlayer player;
    cure(player, kPanda);
    for (const auto& [level, squeezing, pictures] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level << (squeezing ? ", squeezing" : ""));
        player.openAnimalLevel(kPanda, level);
        if (squeezing) squeezeAllDrops(player, level);
        std::vector<std::string> seen;
        for (const Seen& picture : player.findAll("*")) {
            // Pictures that the case doesn't name are passed over. Those it names are kept with
            // their repeats, so the comparison checks both the order and that each is there once.
            if (std::ranges::find(pictures, picture.picture) != pictures.end())
                seen.push_back(picture.picture);
        }
        EXPECT_EQ(seen, pictures);
        player.leave();
    }
}

// Mud and hair lie over the animal's face, yet it is seen crying, looking on, and dozing while it is treated.
TEST(AnimalCare, TheAnimalsFaceIsSeenThroughTheMud) {
    // The box holds both eyes; it is compared between the arrival, when they are open, and the
    // dozing.
    constexpr Rect kEyes{330, 715, 440, 770};
    CarePlayer player;
    cure(player, kPanda);
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        player.openAnimalLevel(kPanda, level);
        const auto arriving = player.snapshot();
        squeezeAllDrops(player, level);
        // Shows that the mud was still on, so the change below was seen through it.
        EXPECT_TRUE(player.sees("*_Character_Dust.png"));
        EXPECT_GT(difference(arriving, player.snapshot(), kEyes), 0.3) << "the eyes shut";
        player.leave();
    }
}

TEST(AnimalCare, ScribblingAndTappingAnywhereGetsThroughBothLevels) {
    // Clear of the menu, which stands at the left edge.
    const auto anywhere = [] {
        // Also keeps away from the lower 240 pixels of the screen.
        return Vec2{engine::randomBetween(110, 750), engine::randomBetween(240, 950)};
    };
    CarePlayer player;
    for (const int level : {1, 2}) {
        player.openAnimalLevel(kPanda, level);
        player.takeEvents();
        // Ends as soon as the next level has been stored; 3000 rounds are the limit if the
        // scribbling gets stuck.
        for (int round = 0; round < 3000 && player.count("store Animal_*") == 0; ++round) {
            player.tap(anywhere());
            player.drag({anywhere(), anywhere()}, 40);
        }
        player.awaitMenu();
        // The surgery opens level 2 and the spa level 3. The first round of the loop is what makes
        // the second possible.
        EXPECT_EQ(player.count(numbered("store Animal_4_Level_No_%d_OPEN 1", level + 1)), 1);
        EXPECT_EQ(player.count("sound tube.mp3"), level == 1 ? 7 : 6) << "no step is played twice";
        EXPECT_FALSE(player.seesHint());
        EXPECT_FALSE(player.isLoopSounding());
        player.leave();
    }
}

TEST(AnimalCare, WithEffectsOffAllIsSilentAndAnOpenMenuStaysOpen) {
    CarePlayer player;
    player.switchEffectsOff();
    // Tells the game that it has been rated, so that the rating dialog must stay away at the end
    // of the surgery.
    player.callback(game::NativeCallback::AppRated);
    player.takeEvents();
    player.openAnimalLevel(kPanda, 1);
    player.play(CarePlayer::surgery());
    // Opened by hand before the level ends. An ending that pressed the settings button blindly
    // would fold the menu, and the tap on the menu button after the wait would then lead nowhere.
    player.tap("Setting-Button.png");
    player.wait(6);
    player.tap("Menu-Button.png");
    player.waitForScreen("Level_Screen");
    EXPECT_TRUE(player.sees("Animal_Level_2_Enable.png"));
    EXPECT_EQ(player.count("sound *") + player.count("loop *") + player.count("host showRatingBarDialog"), 0);
}

}  // namespace
}  // namespace test
