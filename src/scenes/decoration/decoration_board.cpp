/*
 * Runs a dress-up from a table: slots on the stage, a list of categories and a list of items. A
 * tap on a category fills the item list with its pictures and lock keys. A tap on an unlocked item
 * changes the slot's picture, after the flight of a copy if the table asks for one, then tells the
 * table's callbacks. The item buttons are made once and reused for whichever category is showing,
 * so shownCategory_ gives an item number its meaning.
 */
#include "scenes/decoration/decoration_board.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 0.5;
constexpr int kFlightZ = 1000;
constexpr float kRollSeconds = 0.5;

Sprite* addBackdrop(Layer& screen, const ListBackdrop& backdrop) {
    // A list without a backdrop yields null, which showItemsOf() checks for.
    if (backdrop.picture == nullptr) return nullptr;
    Sprite& sprite = addSprite(screen, backdrop.picture, backdrop.position, backdrop.zOrder);
    // A backdrop that waits for its list stays hidden until a category is first shown.
    sprite.setScale(backdrop.scale).setRotation(backdrop.rotation).setVisible(!backdrop.waitsForList);
    return &sprite;
}

ListView* addList(Layer& screen, const DecorationList& layout) {
    auto& list = screen.add<ListView>(layout.zOrder, layout.axis, layout.size, layout.margin);
    list.setPosition(layout.position);
    return &list;
}

}  // namespace

ItemName itemPattern(std::string pattern) {
    // The function owns its pattern, so it may outlive the string it was made from. The pattern
    // takes the category first, then the item.
    return
        [pattern = std::move(pattern)](int category, int item) { return numbered(pattern, category, item); };
}

DecorationBoard::DecorationBoard(Layer& screen, Node& stage, DecorationTable table)
    : screen_(screen), stage_(stage), table_(std::move(table)) {
    // Slots come first, because the category list takes its length from them.
    createSlots();
    Create_MainToolPanel();
    Create_SubToolPanel();
    screen_.everyFrame([this] { Lock_Open(); });
}

void DecorationBoard::createSlots() {
    int category = table_.firstCategory;
    for (const DecorationSlot& each : table_.slots) {
        // A slot that starts empty still needs a picture for its button, so it borrows item 1 and
        // is hidden below.
        const int worn = std::max(each.startItem, 1);
        const auto art = [&](int item) {
            return each.startPicture != nullptr ? std::string(each.startPicture)
                                                : table_.slotArt(category, item);
        };
        Button& button =
            addButton(stage_, art(worn), each.position, each.zOrder, [this] { Char_Item_clicked(); });
        button.setVisible(each.startItem != 0 || each.startPicture != nullptr);
        // A pressedItem of 0 means that pressing changes nothing to see. With startItem 8 and
        // pressedItem 6, the slot shows 8 and turns to 6 under the finger.
        slots_.push_back({&button, art(worn), art(each.pressedItem == 0 ? worn : each.pressedItem)});
        ++category;
        // The button takes the touch, so that nothing beneath hears of it; this only changes the picture.
        const size_t index = slots_.size() - 1;
        // The callbacks keep an index and not a reference to the slot, because slots_ may move its
        // elements as it grows.
        button.add<Node>(0).onTouch(
            {.wants = [&button](Vec2 point) { return button.isVisible() && button.covers(point); },
             .began = [this, index](const Touch&) { showSlot(index, true); },
             .ended = [this, index](const Touch&) { showSlot(index, false); },
             .cancelled = [this, index](const Touch&) { showSlot(index, false); }});
    }
}

void DecorationBoard::showSlot(size_t index, bool pressed) {
    const Slot& slot = slots_[index];
    slot.button->setPicture(pressed ? slot.pressed : slot.worn);
}

void DecorationBoard::Create_MainToolPanel() {
    addBackdrop(screen_, table_.categoryList.backdrop);
    categoryList_ = addList(screen_, table_.categoryList);
    // Numbers below firstCategory are tools without a slot. With firstCategory 3 and five slots
    // there are seven buttons: 1 and 2 are tools, 3 to 7 are categories.
    for (int number = 1; number < table_.firstCategory + std::ssize(slots_); ++number) {
        Button& added = categoryList_->addItem(numbered(table_.categoryButton, number),
                                               [this, number] { Main_Button_clicked(number); });
        if (table_.categoriesShrinkForBanner) added.setScale({1, scale_view});
        mainButtons_.push_back(&added);
    }
}

void DecorationBoard::Create_SubToolPanel() {
    itemBackdrop_ = addBackdrop(screen_, table_.itemList.backdrop);
    itemList_ = addList(screen_, table_.itemList);
    itemList_->setVisible(false);
    for (int item = 1; item <= table_.items; ++item) {
        Button& added = itemList_->addItem(table_.itemButton(table_.firstCategory, item),
                                           [this, item] { Sub_Button_clicked(item); });
        // Whether an item has a badge depends on its number alone, so the badge can stay with the
        // button through every category.
        Sprite* badge = table_.hasLock(item) ? &addSprite(added, "lock.png", added.size() / 2, 1) : nullptr;
        items_.push_back({.button = &added, .badge = badge});
    }
}

void DecorationBoard::Main_Button_clicked(int number) {
    playEffect("tap_sound.mp3");
    table_.currentCategory = number;
    pulse(button(number));
    if (number < table_.firstCategory) {
        // Called without a check, so a table whose firstCategory is above 1 must supply it.
        table_.toolPicked(number);
        return;
    }
    showItemsOf(number);
    // A roll still waiting from an earlier tap would otherwise move the newly filled list.
    screen_.stop(roll_);
    if (table_.itemsRollPast) {
        // Jumps to the end and, 0.2 seconds later, rolls back to the start, so the items pass by.
        itemList_->scrollToEnd(0);
        roll_ = screen_.after(0.2, [this] { itemList_->scrollToStart(kRollSeconds); });
    } else {
        itemList_->scrollToStart(kRollSeconds);
    }
}

void DecorationBoard::showItemsOf(int category) {
    shownCategory_ = category;
    int number = 1;
    for (Item& item : items_) {
        item.button->setPicture(table_.itemButton(category, number));
        // The number moves on here, after its last use for this item.
        item.key = table_.lockKey(category, number++);
        if (item.badge != nullptr)
            item.badge->setPosition(item.button->size() / 2).setVisible(isLocked(item));
    }
    // Laid out again after the pictures have changed, as their sizes may differ between
    // categories.
    itemList_->arrange();
    itemList_->setVisible(true);
    if (itemBackdrop_ != nullptr) itemBackdrop_->setVisible(true);
}

void DecorationBoard::Sub_Button_clicked(int item) {
    playEffect(table_.itemSound);
    table_.lastItem = item;
    pulse(*items_[item - 1].button);
    // A tap on a locked item ends here: lastItem is already set, but the slot keeps what it had.
    if (isLocked(items_[item - 1])) {
        AdmobHelper::hint_rewarded();
        return;
    }
    // The choice is fixed here: by the time it arrives, the player may have tapped something else.
    const int category = shownCategory_;
    if (table_.flyingCopy) sendCopy(category, item);
    // The wait equals the flight, so the slot changes as the copy arrives.
    screen_.after(table_.flyingCopy ? kFlightSeconds : 0,
                  [this, category, item] { Change_Texture(category, item); });
}

void DecorationBoard::sendCopy(int category, int item) {
    // The button sits inside a list that scrolls, so its place is taken from the window and turned
    // into the screen's coordinates.
    const Vec2 start = screen_.fromWindow(items_[item - 1].button->windowPosition());
    addSprite(screen_, table_.slotArt(category, item), start, kFlightZ)
        .setScale(0.5)
        .run(sequence(moveTo(kFlightSeconds, slotPoint(category)), removeSelf()));
}

void DecorationBoard::Change_Texture(int category, int item) {
    Slot& changed = slots_[category - table_.firstCategory];
    // Both pictures change, so a special pressed picture lasts until the first choice: a slot with
    // 8 and 6 that is given item 3 shows 3 either way.
    changed.worn = changed.pressed = table_.slotArt(category, item);
    changed.button->setPicture(changed.worn).setVisible(true);
    if (table_.applied) table_.applied(category, item);
    // Unlike applied, this callback is not tested first, so a table must set it.
    table_.celebrate(screen_, slotPoint(category));
}

// Runs every frame, so a badge disappears once the store holds its key, without the category being
// tapped again.
void DecorationBoard::Lock_Open() {
    for (const Item& item : items_) {
        if (item.badge != nullptr) item.badge->setVisible(isLocked(item));
    }
}

bool DecorationBoard::isLocked(const Item& item) {
    // An item without a badge counts as open, and the store is not asked.
    return item.badge != nullptr && !store().getBool(item.key);
}

}  // namespace game
