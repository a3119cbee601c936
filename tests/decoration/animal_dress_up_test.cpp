/*
 * Plays the dressing up of the six animals through the game's window and checks what is drawn,
 * heard, stored and told to the host. CaredFor prepares a saved game in which the level is open,
 * and wardrobeOf describes an animal's buttons, pictures and locks to the DecorationPlayer that
 * taps and looks. The tests with a parameter run for each animal, while the rules at the end use
 * one or two of them. Progress passes from one player to the next through the store alone, so two
 * players in one test share what was unlocked.
 */
#include "app/store_keys.h"
#include "decoration/decoration_player.h"
#include "platform/sqlite_store.h"

namespace test {
namespace {

constexpr int kMonkey = 1;
constexpr int kElephant = 2;
constexpr int kPanda = 4;
constexpr int kSunglasses = 5;
// A press here must miss what the animal wears, because a press on that leaves the eyes open.
constexpr Vec2 kSky{730, 980};

/// A store in which every animal has been through surgery and spa.
class CaredFor : public TempFolder {
public:
    // The level numbered 3 is the one that wardrobeOf opens. Effects are switched on because the
    // tests count sounds. The store is local to the constructor, so it is gone before a player
    // opens the same file.
    CaredFor() {
        platform::SqliteStore store(path() / "progress.sqlite");
        for (const char* key : {game::key::kFirstRunDone, game::key::kEffectsOn}) store.set(key, 1);
        for (int animal = 1; animal <= 6; ++animal) store.set(game::key::animalLevelOpen(animal, 3), 1);
        store.flush();
    }
};

std::string art(int animal, const std::string& name) {
    // Only the animal's number is filled in here. Placeholders and stars in the name stay for the
    // caller: monkey and Use_Item_%d_%d give Animal_1_Use_Item_%d_%d_DressUp.png.
    return numbered("Animal_%d_", animal) + name + "_DressUp.png";
}

// The lock keys carry the animal's number, as in DressUp_Animal_4_Use_Item_%d_%d, so that a reward
// won with one animal leaves the others locked. The animal is captured by value because the
// function outlives this call.
Wardrobe wardrobeOf(int animal) {
    return {.open = [animal](Player& player) { player.openAnimalLevel(animal, 3); },
            .lastCategory = 5,
            .items = 8,
            .locked = {4, 5, 6, 7, 8},
            .categoryButton = art(animal, "Main_Button_%d"),
            .itemButton = art(animal, "Button_%d_Panel_%d"),
            .worn = art(animal, "Use_Item_%d_%d"),
            .lockKey = numbered("DressUp_Animal_%d", animal) + "_Use_Item_%d_%d",
            .keysPerReward = 8,
            .itemSound = "tap_sound.mp3"};
}

/// The small squares of the window that have changed nearly all over.
std::vector<Rect> changedPatches(const drive::Snapshot& before, const drive::Snapshot& after) {
    // Squares of 32 divide the window evenly into 24 columns and 32 rows.
    constexpr int kSide = 32;
    std::vector<Rect> patches;
    for (int y = 0; y < 1024; y += kSide) {
        for (int x = 0; x < 768; x += kSide) {
            const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
            const Rect patch{corner.x, corner.y, corner.x + kSide, corner.y + kSide};
            // Squares that an eye merely grazes are left out, so the glasses are not asked to
            // cover its rim.
            if (difference(before, after, patch) > 0.7) patches.push_back(patch);
        }
    }
    return patches;
}

struct Animal {
    int number;
    std::string name;  ///< As the host is told it.
    std::string screen;
};

// The test framework builds a new fixture for each test, so each starts from an untouched store.
class AnimalDressUp : public testing::TestWithParam<Animal> {
protected:
    const int animal_ = GetParam().number;
    const CaredFor store_;
};

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, AnimalDressUp,
                         testing::Values(Animal{1, "Monkey", "Monkey_Panda_DressUp_View"},
                                         Animal{2, "Elephant", "Animal_DressUp_View"},
                                         Animal{3, "Tiger", "Animal_DressUp_View"},
                                         Animal{4, "Panda", "Monkey_Panda_DressUp_View"},
                                         Animal{5, "Girraf", "Animal_DressUp_View"},
                                         Animal{6, "Hippo", "Animal_DressUp_View"}),
                         [](const auto& test) { return test.param.name; });

TEST_P(AnimalDressUp, EveryItemGoesOnOnceItIsFree) {
    playEveryItem(wardrobeOf(animal_), store_);
}

TEST_P(AnimalDressUp, IsDressedFromHeadToToeAndStartsAfreshNextTime) {
    DecorationPlayer player(wardrobeOf(animal_), {.store = store_.path()});
    const auto keepShot = [&](const std::string& step) {
        // Several animals share a screen. The monkey and the elephant keep the plain name, one for
        // each of the two screens, and the rest add their own so that no shot replaces another:
        // the panda's first is Monkey_Panda_DressUp_View_Panda_0.
        player.keepShot(GetParam().screen + (animal_ > kElephant ? "_" + GetParam().name : "") + step);
    };
    player.waitForScreen(GetParam().screen);
    EXPECT_EQ(player.count("host SET_GAME_ANALITICS_METHOD Critter_Haven_" + GetParam().name + "_DressUp"),
              1);
    EXPECT_EQ(player.count(numbered("host SET_GAME_SCREEN_NAME *_AnimalDressUp_Char_No= %d", animal_)), 1);
    keepShot("_0");

    // Clears what the opening recorded, so that the five sounds counted below come from the five
    // items.
    player.takeEvents();
    for (int category = 1; category <= 5; ++category) {
        // The result lies between 1 and 7 and so misses item 8, which the animal wears at the
        // start. The monkey gets items 5, 1, 4, 7 and 3, free and locked ones mixed.
        player.wear(category, (animal_ + category * 3) % 7 + 1);
        if (category == 4) keepShot("_mid");
    }
    // One piece for each category: the new outfit has replaced the starting one and does not lie
    // over it.
    EXPECT_EQ(player.findAll(art(animal_, "Use_Item_*")).size(), 5);
    EXPECT_EQ(player.count("sound spa_glitter.mp3"), 5);
    keepShot("_end");

    player.tapItem(1);  // Leaves with the item on its way.
    player.leave();
    player.openAnimalLevel(animal_, 3);
    // Only the starting outfit is left, without the five items and without the one that was still
    // on its way.
    EXPECT_EQ(player.findAll(art(animal_, "Use_Item_*")).size(), 1);
    EXPECT_TRUE(player.wears(1, 8));
}

// The game and the baker each have a table of where the pictures stand, and the two must agree.
TEST_P(AnimalDressUp, ShutsItsEyesWhileAFingerIsDownAndWearsItsGlassesOverThem) {
    DecorationPlayer player(wardrobeOf(animal_), {.store = store_.path()});
    const auto awake = player.snapshot();
    player.down(kSky);
    // Between the two pictures only the finger has come down, so the patches that changed show
    // where the eyes are.
    const std::vector<Rect> eyes = changedPatches(awake, player.snapshot());
    player.up();
    EXPECT_EQ(difference(awake, player.snapshot()), 0);

    player.wear(3, kSunglasses);
    const auto shaded = player.snapshot();
    // Without any patches the loop below would check nothing and pass.
    ASSERT_FALSE(eyes.empty());
    for (const Rect eye : eyes) EXPECT_GT(difference(awake, shaded, eye), 0.3);
}

TEST_P(AnimalDressUp, NoCategoryIsSmallOrCutOffOrUnderTheSettingsButton) {
    // The monkey's and the panda's list is short, and its buttons are as large as five can be in it.
    const bool shortList = GetParam().screen == "Monkey_Panda_DressUp_View";
    DecorationPlayer player(wardrobeOf(animal_), {.store = store_.path()});
    for (int category = 1; category <= 5; ++category) {
        const Seen button = player.find(art(animal_, numbered("Main_Button_%d", category)));
        EXPECT_EQ(button.clip.size().y, shortList ? 550 : 750);
        EXPECT_GE(button.box.size().y, shortList ? 86 : 88);
        // The part of the button inside the list must be as high as the button itself, give or
        // take a pixel.
        EXPECT_NEAR(button.box.overlap(button.clip).size().y, button.box.size().y, 1);
        // The tap goes to the middle of the button, so anything lying over that point would take
        // it and the panel would not open.
        player.tap(button.centre());
        EXPECT_TRUE(player.sees(art(animal_, numbered("Button_%d_Panel_1", category))));
    }
}

TEST(AnimalDressUpRules, AnItemLandsInItsOwnSlotWhateverIsTappedMeanwhile) {
    const CaredFor store;
    DecorationPlayer player(wardrobeOf(kElephant), {.store = store.path()});
    player.choose(4);
    // The item is still on its way when the category changes, so its slot has to be fixed at the
    // tap and not looked up on landing.
    player.tapItem(2);
    player.tap(art(kElephant, "Main_Button_3"));
    player.tap(art(kElephant, "Button_3_Panel_4"));  // Locked.
    player.wait(1);
    EXPECT_TRUE(player.wears(4, 2));
    EXPECT_FALSE(player.sees(art(kElephant, "Use_Item_3_*")));
}

TEST(AnimalDressUpRules, ARewardIsForOneAnimalOnly) {
    const CaredFor store;
    {
        // The block ends the monkey's game before the panda's opens the same store.
        DecorationPlayer monkey(wardrobeOf(kMonkey), {.store = store.path()});
        monkey.wear(2, 4);
    }
    DecorationPlayer panda(wardrobeOf(kPanda), {.store = store.path()});
    panda.choose(2);
    EXPECT_TRUE(panda.seesBadgeOn(4));
}

// A finger on the starting outfit shows another, and only that: the cuffs, the eyes and the rest stay as they
// are.
TEST(AnimalDressUpRules, PressingWhatItWearsShowsItsPressedPictureAndDoesNothingElse) {
    const CaredFor store;
    DecorationPlayer player(wardrobeOf(kPanda), {.store = store.path()});
    // The cuffs are a picture apart from the outfit, numbered like it, and have to follow a change
    // of outfit but not a press.
    const auto cuffs = [&](int outfit) {
        return player.sees(art(kPanda, numbered("Extra_Item_1_%d", outfit)));
    };
    const Vec2 tummy = player.find(art(kPanda, "Use_Item_1_8")).centre();
    player.takeEvents();
    player.down(tummy);
    // While the finger is down, outfit 6 stands in for outfit 8, and lifting it brings 8 back.
    EXPECT_TRUE(player.wears(1, 6));
    EXPECT_FALSE(player.wears(1, 8));
    EXPECT_TRUE(cuffs(8));
    EXPECT_FALSE(player.sees(art(kPanda, "char_3"))) << "the eyes stay open";
    player.up();
    EXPECT_TRUE(player.wears(1, 8));
    EXPECT_EQ(player.count("*"), 0);

    player.wear(1, 2);
    EXPECT_TRUE(cuffs(2)) << "the cuffs go with the outfit";
    player.wear(4, 3);
    // Clothes put on later have no pressed picture, so neither the outfit nor the item of category
    // 4 may change under the finger.
    for (const int category : {1, 4}) {
        const Vec2 worn =
            player.find(numbered(wardrobeOf(kPanda).worn, category, category == 1 ? 2 : 3)).centre();
        player.takeEvents();
        player.down(worn);
        EXPECT_TRUE(player.wears(1, 2) && player.wears(4, 3) && cuffs(2));
        EXPECT_FALSE(player.sees(art(kPanda, "char_3")));
        player.up();
        // Gives a late sound or message time to turn up before the count.
        player.wait(1);
        EXPECT_EQ(player.count("*"), 0);
    }
}

}  // namespace
}  // namespace test
