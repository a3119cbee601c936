/*
 * Plays the nail room, where three care tools must be used in turn before polish and stickers can
 * be chosen. pick() takes a tool from the row, treatNail() works one nail with it, and doStep()
 * does both for the five nails. nails() runs those steps inside open, so that DecorationPlayer
 * starts with the item categories enabled. The tests of the care steps open the room themselves
 * and look at tools, sounds and bursts.
 */
#include "decoration/decoration_player.h"

namespace test {
namespace {

// One row of buttons holds both kinds: 1 to 3 are care tools worked on the nails by hand, 4 to 6
// are categories of items.
enum MainTool { Cutter = 1, Shaper, Buffer, Polish, PatternedPolish, Stickers };

constexpr int kNailLevel = 8;
constexpr const char* kButton = "*Nail_Spa_MainTool_%d.png";
constexpr const char* kButtons = "*Nail_Spa_MainTool_*";
constexpr const char* kTips = "*Nail_Upper_Cut_*";
constexpr const char* kRoughness = "*Ruff_Nail_Cut_*";
constexpr const char* kBareNails = "*_Default_Nail.png";
constexpr const char* kCutter = "*_cutter_Use_*";

/// Where the finger must be for the tool to work on this nail.
Vec2 gripFor(int tool, const Seen& nail) {
    // Indexed by tool - 1, so tool must be Cutter, Shaper or Buffer; the categories have no grip.
    constexpr std::array<Vec2, 3> kGrips{{{110, 75}, {100, 70}, {0, 0}}};
    return nail.centre() + kGrips[tool - 1];
}

/// Those that respond, as the player finds them by swiping along the row.
std::vector<int> enabledButtons(Player& player) {
    std::vector<int> enabled;
    for (int number = Cutter; number <= Stickers; ++number) {
        player.scrollTo(numbered(kButton, number), kButtons);
        const Seen button = player.find(numbered(kButton, number));
        if (button.enabled == true && button.opacity == 255) enabled.push_back(number);
    }
    return enabled;
}

void pick(Player& player, int tool) {
    player.tapInList(numbered(kButton, tool), kButtons);
    // Lets the tool arrive, since treatNail() puts the finger down right afterwards.
    player.wait(0.6);
}

/// Wiggles a finger that is down.
void wiggle(Player& player, Vec2 around, int moves) {
    // Alternates between 2 right and 2 left of the point, so after the first move each one covers
    // 4 and really is a change of place.
    for (int move = 0; move < moves; ++move) player.move(around + Vec2{move % 2 == 0 ? 2.0F : -2.0F, 0});
}

void treatNail(Player& player, int tool, int nail) {
    const Seen target =
        player.find(numbered(tool == Cutter ? "*Upper_Cut_%d.png" : "*Ruff_Nail_Cut_%d.png", nail));
    player.down({600, 400});
    // One move cuts a tip. Rubbing takes 5 opacity a move, so 51 moves bring a layer from 255 to 0
    // without finishing it, and 52 go one further.
    wiggle(player, gripFor(tool, target), tool == Cutter ? 1 : 52);
    player.up();
}

void doStep(Player& player, int tool) {
    pick(player, tool);
    for (int nail = 1; nail <= 5; ++nail) {
        treatNail(player, tool, nail);
        if (nail == 3) player.keepShot(numbered("NailDecoration_%d", tool));
    }
    // By the end of this wait a finished tool has gone home and the next button is enabled, which
    // the next pick() needs.
    player.wait(1.2);
}

Wardrobe nails() {
    return {.open =
                [](Player& player) {
                    player.openBeautyLevel(kNailLevel);
                    for (const int tool : {Cutter, Shaper, Buffer}) doStep(player, tool);
                },
            .firstCategory = Polish,
            .lastCategory = Stickers,
            .categoryButton = kButton,
            .itemButton = "*NailDecoration_Panel_Item_%d_%d.png",
            .worn = "*NailDecoration_Use_Item_%d_%d.png",
            .lockKey = "GlimmerwoodiaNailDecoration_Item_lock[%d][%d]"};
}

TEST(NailDecoration, ScribblingFinishesTheCareStepsInOrder) {
    struct Step {
        int tool;
        const char* picture;
        const char* burst;
        // Counted over the whole hand: two layers on each nail make 10 after cutting, then 5 are
        // left after shaping and 0 after buffing.
        size_t roughLayersLeft;
        std::vector<int> thenEnabled;
    };
    const std::vector<Step> steps{
        {Cutter, kCutter, "particles GlimmerwoodiaNailCut.plist", 10, {Shaper}},
        {Shaper, "*_shaper_Use.png", "particles like.plist", 5, {Buffer}},
        {Buffer, "*_buffer_Use.png", "particles like.plist", 0, {Polish, PatternedPolish, Stickers}},
    };

    Player player;
    player.openBeautyLevel(kNailLevel);
    EXPECT_EQ(player.count("host * Glimmerwoodia_NailDecoration"), 1);
    EXPECT_EQ(enabledButtons(player), std::vector<int>{Cutter});
    player.keepShot("NailDecoration_0");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.picture);
        pick(player, step.tool);
        const float rowAt = player.find(numbered(kButton, step.tool)).centre().x;
        EXPECT_TRUE(player.sees(step.picture));
        // Clears the events so far, so that the count below reaches 5 with one burst for each nail
        // of this step.
        player.takeEvents();
        player.scribble([&] { return player.count(step.burst) == 5; }, {0, 540, 768, 1024});
        EXPECT_FALSE(player.isLoopSounding());
        EXPECT_FALSE(player.sees(kTips));
        EXPECT_EQ(player.findAll(kRoughness).size(), step.roughLayersLeft);

        player.takeEvents();
        player.drag({{600, 400}, {300, 800}});
        player.wait(1.2);
        // The five nail bursts were cleared above; this single one comes after the step is
        // finished.
        EXPECT_EQ(player.count("particles *"), 1);
        EXPECT_FALSE(player.sees(step.picture)) << "a finished tool goes home, wherever the finger goes";
        EXPECT_EQ(player.find(numbered(kButton, step.tool)).centre().x, rowAt)
            << "the row moves only when swiped";
        EXPECT_EQ(enabledButtons(player), step.thenEnabled);
    }
    EXPECT_FALSE(player.sees("panel_makeup.png")) << "the item rack waits for a category";
}

TEST(NailDecoration, ARoughNailFadesAsItIsRubbedAndSoundsOnlyMeanwhile) {
    Player player;
    player.openBeautyLevel(kNailLevel);
    doStep(player, Cutter);
    pick(player, Shaper);
    const char* thumb = "*Ruff_Nail_Cut_5.png";
    const Vec2 grip = gripFor(Shaper, player.find(thumb));

    player.takeEvents();
    player.down(grip);
    wiggle(player, grip, 20);
    // 20 moves at 5 each: 255 - 100 = 155.
    EXPECT_EQ(player.find(thumb).opacity, 155);
    EXPECT_EQ(player.count("loop BrushRub.mp3"), 1);
    player.up();
    EXPECT_FALSE(player.isLoopSounding());

    player.down(grip);
    // With the 20 above this makes 51 moves: the nail has faded out, yet the burst has not come.
    wiggle(player, grip, 31);
    EXPECT_TRUE(player.isLoopSounding());
    EXPECT_EQ(player.count("particles like.plist"), 0);
    // The 31 moves ended 2 to the right, where this wiggle starts; the 1 upwards makes its first
    // move a change of place.
    wiggle(player, grip + Vec2{0, 1}, 5);
    EXPECT_EQ(player.count("particles like.plist"), 1);
    EXPECT_FALSE(player.isLoopSounding());
}

TEST(NailDecoration, PickingTheToolAgainKeepsTheNailsAlreadyDone) {
    Player player;
    player.openBeautyLevel(kNailLevel);
    for (int nail = 1; nail <= 5; ++nail) {
        // pick() taps the same button again at once, while the tool is still on its way.
        player.tap(numbered(kButton, Cutter));
        pick(player, Cutter);
        EXPECT_NEAR(player.find(kCutter).centre().x, 700, 10) << "two quick taps make one flight";
        treatNail(player, Cutter, nail);
    }
    // One cut for each nail: taking the tool again neither restores a tip nor cuts it twice.
    EXPECT_EQ(player.count("sound GlimmerwoodiaNail cutter.mp3"), 5);
    EXPECT_EQ(enabledButtons(player), std::vector<int>{Shaper});
}

TEST(NailDecoration, ANewVisitStartsWithLongNailsAndNoToolInHand) {
    Player player;
    player.openBeautyLevel(kNailLevel);
    pick(player, Cutter);
    treatNail(player, Cutter, 1);
    player.leave();
    player.openBeautyLevel(kNailLevel);
    // No pick() comes first here, so the same gesture that cut nail 1 must leave nail 2 alone.
    treatNail(player, Cutter, 2);
    EXPECT_EQ(player.findAll(kTips).size(), 5);
    EXPECT_FALSE(player.sees(kCutter));
}

TEST(NailDecoration, EveryItemGoesOnOnceItIsFree) {
    playEveryItem(nails());
}

TEST(NailDecoration, StickersLieOnThePolishAndNewPolishReplacesBoth) {
    DecorationPlayer player(nails());
    const auto onTheNails = [&] {
        std::vector<std::string> coats;
        for (const Seen& coat : player.findAll("*_Use_Item_*")) {
            // Drops what stands before Item_. The search pattern ensures that Item_ is there, so
            // find() cannot return npos.
            coats.push_back(coat.picture.substr(coat.picture.find("Item_")));
        }
        return coats;
    };
    using testing::ElementsAre;

    // Stickers alone leave the nail bare, while a polish hides the bare nail and takes earlier
    // stickers off.
    player.wear(Stickers, 2);
    EXPECT_TRUE(player.sees(kBareNails));
    player.wear(Polish, 1);
    EXPECT_THAT(onTheNails(), ElementsAre("Item_4_1.png"));
    EXPECT_FALSE(player.sees(kBareNails));
    player.wear(Stickers, 1);
    EXPECT_THAT(onTheNails(), ElementsAre("Item_4_1.png", "Item_6_1.png"));
    player.keepShot("NailDecoration_mid");
    // Both kinds of polish share one place: 5_3 removes 4_1 and the sticker 6_1 that lay on it.
    player.wear(PatternedPolish, 3);
    EXPECT_THAT(onTheNails(), ElementsAre("Item_5_3.png"));
    player.keepShot("NailDecoration_end");
    player.wear(Polish, 2);
    EXPECT_THAT(onTheNails(), ElementsAre("Item_4_2.png"));
}

}  // namespace
}  // namespace test
