/*
 * Keeps all buttons on one plank and moves them a page at a time. The first page starts in its
 * slots and later ones wait far below until raisePageFrom brings them up; a click reports only the
 * tool's number.
 */
#include "scenes/animal/care_tool_panel.h"

namespace game {
namespace {

constexpr Vec2 kLowered{0, -1000};
constexpr Vec2 kButtonParking{70, -1000};
constexpr float kRowY = 300;

}  // namespace

CareToolPanel::CareToolPanel(Layout layout, int tools, const std::function<void(int)>& clicked)
    : layout_(std::move(layout)) {
    setPosition(kLowered);
    addSprite(*this, "Animal_Surgery_Tool_Panel.png", {kCentre.x, kRowY});
    for (int tool = 1; tool <= tools; ++tool) {
        const Vec2 place = tool <= pageSize() ? slotOf(tool) : kButtonParking;
        Button& button = addButton(*this, numbered(layout_.buttonPattern, tool), place, kButtonZ,
                                   [clicked, tool] { clicked(tool); });
        buttons_.push_back(&button.setEnabled(false));
    }
}

void CareToolPanel::rise(float wait) {
    run(sequence(delay(wait), moveTo(1, {0, 0}, Ease::BackInOut)));
}

void CareToolPanel::Tool_Enable(int tool) {
    for (int number = 1; Button * button : buttons_) button->setEnabled(number++ == tool);
}

// Slots repeat on every page: with four of them, tool 6 gets index (6 - 1) % 4 = 1, the second.
Vec2 CareToolPanel::slotOf(int tool) const {
    return {kCentre.x + layout_.slots[(tool - 1) % pageSize()], kRowY};
}

// `tool` must open a later page: with four slots, 5 sinks buttons 1 to 4.
void CareToolPanel::dropPageBefore(int tool) {
    for (int each = tool - pageSize(); each < tool; ++each) {
        buttons_[each - 1]->run(moveBy(1, {0, -layout_.pageDrop}, Ease::BackInOut));
    }
}

// The page must be full, as no bound is checked.
void CareToolPanel::raisePageFrom(int tool) {
    for (int each = tool; each < tool + pageSize(); ++each) {
        buttons_[each - 1]->run(moveTo(1, slotOf(each), Ease::BackInOut));
    }
}

}  // namespace game
