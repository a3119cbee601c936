/*
 * Scrolls by moving a content node along one axis. The state centres on `offset_`, from 0 at the
 * start to `range()` at the end, and drags, glides and coasting all change it through `setOffset`.
 * Each `advance` follows a glide if there is one, otherwise coasts if no finger is down, and
 * otherwise measures the finger's speed for the throw. `ListView` places buttons in the content
 * and sizes it to fit them.
 */
#include "engine/scroll_view.h"

#include <algorithm>

namespace engine {
namespace {

/// Generous, because a small child's tap is rarely still.
constexpr float kDragDistance = 18;
/// Rates per second at which speed and overshoot die away.
constexpr float kFriction = 4;
constexpr float kEdgeFriction = 30;
constexpr float kSpring = 12;
constexpr float kRestSpeed = 12;
constexpr float kTopSpeed = 3500;
/// Past an end the content follows the finger only in part.
constexpr float kEdgeGive = 0.4F;

}  // namespace

ScrollView::ScrollView(Axis axis, Vec2 size, bool bounces)
    : axis_(axis), bounces_(bounces), content_(add<Node>(0)) {
    setSize(size);
    setContentSize(size);
    onTouch({.wants = [this](Vec2 point) { return covers(point); },
             .began =
                 [this](const Touch&) {
                     // A touch stops a throw or a glide at once, but is no drag until it has
                     // travelled far enough.
                     held_ = true;
                     dragging_ = false;
                     speed_ = 0;
                     glide_.reset();
                 },
             .moved = [this](const Touch& touch) { drag(touch); },
             .ended = [this](const Touch&) { held_ = false; },
             // Let go where it is: a finger taken away throws nothing.
             .cancelled =
                 [this](const Touch&) {
                     held_ = false;
                     speed_ = 0;
                 },
             .swallows = true,
             .takesOver = [this](const Touch& touch) { return isDrag(touch); }});
}

void ScrollView::setContentSize(Vec2 size) {
    // Content smaller than the view is enlarged to it; otherwise `range()`, which takes an
    // absolute value, would turn the shortfall into room to scroll.
    content_.setSize({std::max(size.x, this->size().x), std::max(size.y, this->size().y)});
    setOffset(std::min(offset_, range()));
}

float ScrollView::along(Vec2 movement) const {
    // Positive is towards the end: a finger moving left from 300 to 280 scrolls by 20, as does one
    // moving up by 20.
    return axis_ == Axis::Horizontal ? -movement.x : movement.y;
}

float ScrollView::range() const {
    return std::abs(along(content_.size() - size()));
}

float ScrollView::overshoot() const {
    // With a range of 600, an offset of 640 gives 40 and one of -25 gives -25.
    return offset_ - std::clamp(offset_, 0.0F, range());
}

bool ScrollView::isDrag(const Touch& touch) const {
    // Once begun, a drag stays one even if the finger comes back to where it started.
    return dragging_ || std::abs(along(touch.point - touch.start)) > kDragDistance;
}

void ScrollView::drag(const Touch& touch) {
    dragging_ = isDrag(touch);
    if (!dragging_) return;
    const float step = along(fromWindow(touch.point) - fromWindow(touch.previous));
    setOffset(offset_ + step * (overshoot() == 0 ? 1 : kEdgeGive));
}

void ScrollView::setOffset(float offset) {
    offset_ = bounces_ ? offset : std::clamp(offset, 0.0F, range());
    // With y upwards, content 800 high in a view 300 high starts at -500, which makes their tops
    // meet. An offset of 500 lifts it to 0 and shows its lower end.
    const Vec2 atStart{0, size().y - content_.size().y};
    content_.setPosition(atStart + (axis_ == Axis::Horizontal ? Vec2{-offset_, 0} : Vec2{0, offset_}));
}

void ScrollView::glideTo(float offset, float seconds) {
    speed_ = 0;
    glide_.reset();
    if (seconds > 0) {
        glide_ = Glide{offset_, offset, seconds, 0};
    } else {
        setOffset(offset);
    }
    // Keeps the next `advance` from taking a jump for movement of the finger.
    offsetLastFrame_ = offset_;
}

void ScrollView::scrollToShow(const Rect& part, float seconds) {
    const bool isRow = axis_ == Axis::Horizontal;
    // The offsets that put the part at the near and the far edge of the view. In a row, a part 100
    // wide at 500 in a view of 400 allows 200 to 500, so an offset of 0 becomes 200 and one of 300
    // stays.
    const float atMost = isRow ? part.left : content_.size().y - part.top;
    const float atLeast = atMost - std::abs(along(size() - part.size()));
    const float wanted = std::clamp(std::clamp(offset_, atLeast, atMost), 0.0F, range());
    if (wanted != offset_ && !held_) glideTo(wanted, seconds);
}

bool ScrollView::isBusy() const {
    // `Scene::step` advances only busy nodes, so whatever can still move the content must be
    // listed here.
    return held_ || glide_ || speed_ != 0 || overshoot() != 0 || Node::isBusy();
}

void ScrollView::advance(double seconds) {
    Node::advance(seconds);
    const auto elapsed = static_cast<float>(seconds);
    if (glide_) {
        glide_->elapsed += elapsed;
        // The fraction of time left, cubed below: halfway through, 0.125 of the distance remains.
        // At zero the offset is exactly the goal.
        const float left = std::max(1 - glide_->elapsed / glide_->seconds, 0.0F);
        setOffset(std::lerp(glide_->to, glide_->from, left * left * left));
        if (left == 0) glide_.reset();
    } else if (!held_) {
        coast(elapsed);
    } else if (elapsed > 0) {
        // Averaged over the last few frames, so that a finger that stops before it lifts throws nothing.
        speed_ = std::clamp(std::lerp(speed_, (offset_ - offsetLastFrame_) / elapsed, 0.4F), -kTopSpeed,
                            kTopSpeed);
    }
    offsetLastFrame_ = offset_;
}

void ScrollView::coast(float seconds) {
    setOffset(offset_ + speed_ * seconds);
    const float past = overshoot();
    speed_ *= std::exp(-(past == 0 ? kFriction : kEdgeFriction) * seconds);
    // Exponential decay never reaches zero by itself. Without this cut-off, and the one for
    // overshoot below, the view would stay busy long after it seems still.
    if (std::abs(speed_) < kRestSpeed) speed_ = 0;
    const float stillPast = past * std::exp(-kSpring * seconds);
    setOffset(std::clamp(offset_, 0.0F, range()) + (std::abs(stillPast) < 0.5F ? 0 : stillPast));
}

ListView::ListView(Axis axis, Vec2 size, float itemMargin)
    : ScrollView(axis, size, true), itemMargin_(itemMargin) {}

Button& ListView::addItem(const std::string& picture, Callback clicked) {
    items_.push_back(&content().add<Button>(0, picture, std::move(clicked)));
    // Earlier buttons move too: in a column they are placed from the content's top, which shifts
    // as it grows.
    arrange();
    return *items_.back();
}

void ListView::arrange() {
    const bool isRow = axis() == Axis::Horizontal;
    const auto lengthOf = [isRow](const Button* item) { return isRow ? item->size().x : item->size().y; };
    // Starts one margin short, because there is one gap fewer than there are items: three of 100
    // with margins of 10 make 320.
    float total = -itemMargin_;
    for (const Button* item : items_) total += lengthOf(item) + itemMargin_;
    setContentSize(isRow ? Vec2{total, 0} : Vec2{0, total});

    float start = 0;
    for (Button* item : items_) {
        const float middle = start + lengthOf(item) / 2;
        item->setPosition(isRow ? Vec2{middle, size().y / 2}
                                : Vec2{item->size().x / 2, content().size().y - middle});
        start += lengthOf(item) + itemMargin_;
    }
}

}  // namespace engine
