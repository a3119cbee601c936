/*
 * Drives a decoration scene from the patterns and numbers in a Wardrobe, so that one set of checks
 * serves many scenes. DecorationPlayer turns a category and an item into picture names, scrolls to
 * them and taps them. playEveryItem() builds on it: first taps during a flight, then each category
 * with its locked items before and after the reward, and last a restart on the same store. The
 * player remembers the chosen category, so choose() has to come before anything that concerns an
 * item button.
 */
#include "decoration/decoration_player.h"

namespace test {
namespace {

constexpr const char* kAsksForReward = "host callRewardedVideo";
// Long enough for a tapped item to land and for its flying copy to be removed; the checks after a
// tap count on both.
constexpr double kUntilWorn = 0.7;

/// Matches every picture that the pattern can name.
std::string familyOf(const std::string& pattern) {
    // Cuts at the first number: a pattern like Use_Item_%d_%d.png becomes Use_Item_*. A pattern
    // without a number is kept whole, with a star added.
    return pattern.substr(0, pattern.find("%d")) + "*";
}

/// Whether a picture's name fits a pattern in which '*' stands for any text.
bool fits(std::string_view pattern, std::string_view name) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == name;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    // The star is tried with ever longer text, from none at all up to the rest of the name, and
    // what follows it must fit the remainder. The end of the name is included so that a closing
    // star can stand for nothing: "a*" fits "a".
    for (size_t from = star; from <= name.size(); ++from) {
        if (fits(pattern.substr(star + 1), name.substr(from))) return true;
    }
    return false;
}

/// Sprites anywhere under `node`, shown or not, whose picture fits the pattern.
int spritesUnder(const engine::Node& node, const std::string& pattern) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    int count = sprite != nullptr && fits(pattern, sprite->picture()) ? 1 : 0;
    for (const auto& child : node.children()) count += spritesUnder(*child, pattern);
    return count;
}

/// `replaced` is the item that the slot holds, or 0.
void expectGoesOn(DecorationPlayer& player, const Wardrobe& wardrobe, int category, int item, int replaced) {
    SCOPED_TRACE(numbered("free item %d", item));
    EXPECT_FALSE(player.seesBadgeOn(item));
    // Counted beforehand because a scene may start with the item already on, as the dress-up does
    // with item 1. The count then may stay the same, hence the upper limit below instead of an
    // exact number.
    const int copies = player.copiesOf(category, item);
    const int replacedCopies = player.copiesOf(category, replaced);
    player.takeEvents();
    player.tapItem(item);
    player.wait(kUntilWorn);
    EXPECT_TRUE(player.wears(category, item));
    EXPECT_LE(player.copiesOf(category, item), copies + 1) << "the flying copy is still there";
    // Counting hidden sprites too shows whether a copy was merely made invisible on landing.
    EXPECT_EQ(player.copiesOf(category, item, DecorationPlayer::Hidden::Too), player.copiesOf(category, item))
        << "a copy that has landed is left behind";
    // With 0 the caller does not know what the slot held, so nothing is claimed about it.
    if (replaced != 0) {
        EXPECT_EQ(player.copiesOf(category, replaced), replacedCopies - 1);
    }
    EXPECT_EQ(player.count("sound " + wardrobe.itemSound), 1);
    EXPECT_EQ(player.count("particles *"), 1);
    EXPECT_EQ(player.count(kAsksForReward) + player.count("store *"), 0);
}

void expectStaysOff(DecorationPlayer& player, int category, int item) {
    SCOPED_TRACE(numbered("locked item %d", item));
    EXPECT_TRUE(player.seesBadgeOn(item));
    const int copies = player.copiesOf(category, item);
    // Clears what came before, so that the single request for a reward belongs to this tap.
    player.takeEvents();
    player.tapItem(item);
    player.wait(kUntilWorn);
    EXPECT_EQ(player.count(kAsksForReward), 1);
    EXPECT_EQ(player.copiesOf(category, item), copies);
    EXPECT_EQ(player.count("particles *") + player.count("store *"), 0);
}

void expectReward(DecorationPlayer& player, const Wardrobe& wardrobe, int category) {
    std::vector<std::string> expected;
    // The number of keys does not follow the number of items: a necklace has 6 items per category,
    // yet its reward writes keys 1 to 10.
    for (int item = 1; item <= wardrobe.keysPerReward; ++item) {
        expected.push_back("store " + numbered(wardrobe.lockKey, category, item) + " 1");
    }
    for (const std::string& key : wardrobe.alsoRewarded) expected.push_back("store " + key + " 1");
    player.takeEvents();
    player.reward();
    player.wait(kUntilWorn);
    // The events must be exactly these writes, in whatever order. A sound or a key of another
    // category would fail here.
    EXPECT_THAT(player.events(), testing::UnorderedElementsAreArray(expected));
}

void playCategory(DecorationPlayer& player, const Wardrobe& wardrobe, int category) {
    SCOPED_TRACE(numbered("category %d", category));
    player.choose(category);
    int worn = 0;
    for (int item = 1; item <= wardrobe.items; ++item) {
        if (std::ranges::count(wardrobe.locked, item) > 0) {
            expectStaysOff(player, category, item);
        } else {
            // std::exchange hands over the item worn so far and records the new one. With items 4
            // to 10 locked, items 1, 2 and 3 replace 0, 1 and 2, and after the reward item 4
            // replaces 3.
            expectGoesOn(player, wardrobe, category, item, std::exchange(worn, item));
        }
    }
    expectReward(player, wardrobe, category);
    player.choose(category);  // Back to the first item.
    for (const int item : wardrobe.locked) {
        expectGoesOn(player, wardrobe, category, item, std::exchange(worn, item));
    }
}

/// A free item is tapped, then, while its copy is still on the way, a locked item and another category. What
/// lands is the free item, in the category where it was tapped.
void tapAgainDuringTheFlight(const Wardrobe& wardrobe, const TempFolder& folder) {
    SCOPED_TRACE("taps during the flight");
    // Item 1 is passed over since it may be on from the start. With 2, 4 and 6 locked the search
    // ends at 3.
    const auto isLocked = [&](int item) { return std::ranges::count(wardrobe.locked, item) > 0; };
    int chosen = 2;
    while (isLocked(chosen)) ++chosen;
    const int locked = wardrobe.locked.front();
    const int first = wardrobe.firstCategory;
    const int second = first + 1;

    DecorationPlayer player(wardrobe, {.store = folder.path()});
    player.choose(first);
    const int elsewhere = player.copiesOf(second, chosen);
    player.tapItem(chosen);
    // Tapped directly, without scrolling or waiting, so that both taps fall within the flight. The
    // locked item must therefore be in view already.
    player.tap(numbered(wardrobe.itemButton, first, locked));
    player.tap(numbered(wardrobe.categoryButton, second));
    player.wait(kUntilWorn);
    EXPECT_TRUE(player.wears(first, chosen));
    EXPECT_FALSE(player.wears(first, locked));
    EXPECT_EQ(player.copiesOf(second, chosen), elsewhere);
}

}  // namespace

DecorationPlayer::DecorationPlayer(Wardrobe wardrobe, const drive::Options& options)
    : Player(options), wardrobe_(std::move(wardrobe)) {
    // Runs last, when the player and its wardrobe are ready. No category is chosen yet, so
    // category_ is still 0.
    wardrobe_.open(*this);
}

void DecorationPlayer::choose(int category) {
    tapInList(numbered(wardrobe_.categoryButton, category), familyOf(wardrobe_.categoryButton));
    category_ = category;
    wait(0.8);
}

std::string DecorationPlayer::showItem(int item) {
    std::string button = numbered(wardrobe_.itemButton, category_, item);
    scrollTo(button, familyOf(wardrobe_.itemButton));
    return button;
}

void DecorationPlayer::tapItem(int item) {
    tap(showItem(item));
}

void DecorationPlayer::wear(int category, int item) {
    if (category != category_) choose(category);
    // The reward is called without tapping the locked item first; it frees the category that is
    // chosen at the moment.
    if (seesBadgeOn(item)) reward();
    tapItem(item);
    wait(4);
}

void DecorationPlayer::reward() {
    callback(game::NativeCallback::callCppMethod);
}

int DecorationPlayer::copiesOf(int category, int item, Hidden hidden) const {
    const auto special = wardrobe_.wornInstead.find(category);
    // A category listed in wornInstead uses its own pattern, which still takes the category first
    // and then the item.
    const std::string& pattern = special == wardrobe_.wornInstead.end() ? wardrobe_.worn : special->second;
    const std::string picture = numbered(pattern, category, item);
    if (hidden == Hidden::Too) return spritesUnder(*engine::stage().runningScene(), picture);
    return static_cast<int>(findAll(picture).size());
}

std::vector<std::string> DecorationPlayer::picturesWorn() const {
    std::vector<std::string> pictures;
    // The family ends before the first number, so it also takes in wornInstead pictures that begin
    // the same way.
    for (const Seen& seen : findAll(familyOf(wardrobe_.worn))) pictures.push_back(seen.picture);
    return pictures;
}

bool DecorationPlayer::seesBadgeOn(int item) {
    // Scrolling comes first, because the button and the badges are compared by where they are
    // drawn now.
    const Rect button = find(showItem(item)).box;
    return std::ranges::any_of(findAll("lock.png"),
                               [&](const Seen& badge) { return button.contains(badge.box.centre()); });
}

void playEveryItem(const Wardrobe& wardrobe, const TempFolder& folder) {
    // Asks for no reward, so the store it shares with the next player keeps its items locked.
    tapAgainDuringTheFlight(wardrobe, folder);
    {
        DecorationPlayer player(wardrobe, {.store = folder.path()});
        EXPECT_FALSE(player.sees(familyOf(wardrobe.itemButton))) << "no items before a category is chosen";
        for (int category = wardrobe.firstCategory; category <= wardrobe.lastCategory; ++category) {
            playCategory(player, wardrobe, category);
        }
    }
    // The earlier player is gone by now, so only the store can tell this one that the items are
    // free.
    DecorationPlayer restarted(wardrobe, {.store = folder.path()});
    for (int category = wardrobe.firstCategory; category <= wardrobe.lastCategory; ++category) {
        SCOPED_TRACE(numbered("category %d after a restart", category));
        restarted.choose(category);
        expectGoesOn(restarted, wardrobe, category, wardrobe.locked.front(), 0);
    }
}

}  // namespace test
