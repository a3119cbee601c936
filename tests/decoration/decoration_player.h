#pragma once

#include "support/player.h"

namespace test {

/// What a player should find in one decoration scene. Each "%d" takes the category, then the item.
struct Wardrobe {
    /// From the title screen to where the category buttons respond.
    std::function<void(Player&)> open;
    int firstCategory = 1;
    int lastCategory;
    int items = 10;
    std::vector<int> locked{4, 5, 6, 7, 8, 9, 10};

    std::string categoryButton;
    std::string itemButton;
    std::string worn;                        ///< The picture of an item that is on; '*' is allowed.
    std::map<int, std::string> wornInstead;  ///< For categories whose pictures are named otherwise.

    std::string lockKey;
    int keysPerReward = 10;
    std::vector<std::string> alsoRewarded;  ///< Keys of other scenes that every reward writes too.
    std::string itemSound = "texture_change.mp3";
};

/// A player who knows how a decoration board works. It starts with the scene open.
class DecorationPlayer : public Player {
public:
    explicit DecorationPlayer(Wardrobe wardrobe, const drive::Options& options = {});

    /// Scrolls to the category, taps it and lets the item list come to rest.
    void choose(int category);
    /// Scrolls to an item of the chosen category and taps it, without waiting.
    void tapItem(int item);
    /// Puts an item on, earning the reward if it is locked, and waits for the celebration to end.
    void wear(int category, int item);
    /// As the host does when the video has been watched.
    void reward();

    enum class Hidden { Not, Too };
    /// How many pictures of the item are to be seen, worn or flying; or are there at all, seen or not.
    int copiesOf(int category, int item, Hidden hidden = Hidden::Not) const;
    bool wears(int category, int item) const { return copiesOf(category, item) > 0; }
    /// Of all categories, from back to front.
    std::vector<std::string> picturesWorn() const;
    /// Scrolls to an item of the chosen category and looks for a lock on it.
    bool seesBadgeOn(int item);

private:
    std::string showItem(int item);

    Wardrobe wardrobe_;
    int category_ = 0;
};

/// Nodes of a kind under `node`, shown or not: for looking at what a player cannot see.
template <typename Kind>
std::vector<Kind*> allUnder(engine::Node& node, const std::function<bool(const Kind&)>& wanted) {
    std::vector<Kind*> found;
    auto* kind = dynamic_cast<Kind*>(&node);
    if (kind != nullptr && wanted(*kind)) found.push_back(kind);
    for (const auto& child : node.children())
        std::ranges::copy(allUnder(*child, wanted), std::back_inserter(found));
    return found;
}

/// Plays every item of every category from a fresh store. Free items go on, in the category where they were
/// tapped, whatever is tapped while they fly. Locked ones wear a badge, ask for the reward and stay off; the
/// reward writes exactly their category's keys, and they are free after it and after a restart. A scene that
/// is shut at first is given a `folder` with a store that opens it.
void playEveryItem(const Wardrobe& wardrobe, const TempFolder& folder = {});

}  // namespace test
