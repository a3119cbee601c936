#pragma once

#include "common/celebration.h"
#include "common/screen_setup.h"
#include "engine/scroll_view.h"

namespace game {

/// Names a picture or a store key of one item.
using ItemName = std::function<std::string(int category, int item)>;
/// The usual such name: a pattern whose last two "%d" take the category and the item.
ItemName itemPattern(std::string pattern);

// The two rules for which items wait for a reward.
constexpr bool lockedAfterThird(int item) {
    return item > Lock_Open_After;
}
constexpr bool lockedIfEven(int item) {
    return item % 2 == 0;
}

/// The picture behind a list, if it has one.
struct ListBackdrop {
    const char* picture = nullptr;
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    int zOrder = 10;
    bool waitsForList = false;  ///< Stays out of sight for as long as its list does.
};

struct DecorationList {
    Axis axis;
    Vec2 position;  ///< Of the lower left corner.
    Vec2 size;
    float margin;
    int zOrder = 10;
    ListBackdrop backdrop;
};

/// The column of items down the right of the make-up and dress-up scenes.
inline constexpr DecorationList kItemColumn{
    .axis = Axis::Vertical,
    .position = {650, 352},
    .size = {150, 620},
    .margin = 50,
    .backdrop = {.picture = "panel_makeup.png", .position = fromCentre(300, 155)}};

/// Where one category's item is worn. Among equal z-orders the later category lies on top.
struct DecorationSlot {
    Vec2 position;  ///< On the stage.
    int zOrder;
    int startItem = 0;  ///< Worn from the start; 0 leaves the slot empty.
    /// Shown while a finger is on the slot, until an item is put on; 0 for the one worn.
    int pressedItem = 0;
    /// A picture that is no item's, shown from the start, pressed or not, until an item is put on.
    const char* startPicture = nullptr;
};

/// All by which one decoration scene's board differs from another's.
struct DecorationTable {
    // The scene's globals. The reward frees the category that `currentCategory` names.
    int& currentCategory;
    int& lastItem;

    std::vector<DecorationSlot> slots;  ///< One for each category.
    int items = 10;                     ///< In each category.
    /// Buttons before this one stand in the same list but are the scene's own tools.
    int firstCategory = 1;

    std::string categoryButton;  ///< With "%d" for the category.
    ItemName itemButton;
    ItemName slotArt;  ///< Asked anew at every use, so it may depend on what is worn.
    ItemName lockKey;
    bool (*hasLock)(int item) = lockedAfterThird;

    DecorationList categoryList;
    DecorationList itemList = kItemColumn;
    bool categoriesShrinkForBanner = false;
    /// A new category's items roll past from the last to the first, to show that there are more.
    bool itemsRollPast = true;
    /// Without a flying copy an item is put on in the next frame.
    bool flyingCopy = true;

    const char* itemSound = "texture_change.mp3";
    std::function<void(Layer& screen, Vec2 slotPoint)> celebrate = Particle;

    std::function<void(int tool)> toolPicked;
    /// Runs once the slot shows the item, before the celebration.
    std::function<void(int category, int item)> applied;
};

/// The heart of every decoration scene: a list of categories, a list of the current category's items with
/// badges on the locked ones, and a slot on the stage for each category. A tapped item flies to its slot
/// and is worn there; a locked one asks the host for a reward. Categories and items are numbered from 1.
class DecorationBoard {
public:
    /// `stage` is a child of `screen` and already holds whatever lies under the slots.
    DecorationBoard(Layer& screen, Node& stage, DecorationTable table);
    DecorationBoard(const DecorationBoard&) = delete;
    DecorationBoard& operator=(const DecorationBoard&) = delete;
    ~DecorationBoard() = default;

    /// Hidden while it is empty.
    Sprite& slot(int category) const { return *slots_[category - table_.firstCategory].button; }
    /// A category's button, or a tool's.
    Button& button(int number) const { return *mainButtons_[number - 1]; }

    /// A tap on what is worn: nothing happens. While the finger is down the slot shows its pressed picture.
    void Char_Item_clicked() {}

private:
    struct Slot {
        Button* button;
        std::string worn, pressed;
    };
    struct Item {
        Button* button;
        Sprite* badge;    ///< Null for an item that is always free.
        std::string key;  ///< For the category on show; kept so that no frame has to spell it out.
    };

    void createSlots();
    void showSlot(size_t index, bool pressed);
    void Create_MainToolPanel();
    void Create_SubToolPanel();

    void Main_Button_clicked(int number);
    void showItemsOf(int category);
    void Sub_Button_clicked(int item);
    void sendCopy(int category, int item);
    void Change_Texture(int category, int item);
    void Lock_Open();

    static bool isLocked(const Item& item);
    /// In the screen's coordinates.
    Vec2 slotPoint(int category) const { return stage_.transform()(slot(category).position()); }

    Layer& screen_;
    Node& stage_;
    DecorationTable table_;
    std::vector<Slot> slots_;
    std::vector<Button*> mainButtons_;
    std::vector<Item> items_;
    ListView *categoryList_{}, *itemList_{};
    Sprite* itemBackdrop_{};
    int shownCategory_ = 0;
    TaskId roll_ = 0;
};

}  // namespace game
