#pragma once

#include "engine/button.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// A box, placed by its lower left corner, through which a larger content is dragged along one axis. It
/// clips drawing and touches, and turns a press on one of its buttons into a drag once the finger has
/// travelled. The content starts with its top left corner in view.
class ScrollView : public Node {
public:
    ScrollView(Axis axis, Vec2 size, bool bounces);

    Node& content() { return content_; }
    void setContentSize(Vec2 size);

    /// The start is the top or the left end. The glide slows down as it arrives; 0 seconds is a jump.
    void scrollToStart(float seconds) { glideTo(0, seconds); }
    void scrollToEnd(float seconds) { glideTo(range(), seconds); }
    /// Glides no further than it takes to show this part of the content.
    void scrollToShow(const Rect& part, float seconds);

    bool clipsChildren() const override { return true; }
    bool isBusy() const override;
    void advance(double seconds) override;

protected:
    Axis axis() const { return axis_; }

private:
    /// How far a finger's movement scrolls.
    float along(Vec2 movement) const;
    float range() const;
    /// How far the content is pulled past either end; negative at the start.
    float overshoot() const;
    bool isDrag(const Touch& touch) const;
    void drag(const Touch& touch);
    void coast(float seconds);
    void glideTo(float offset, float seconds);
    void setOffset(float offset);

    Axis axis_;
    bool bounces_;
    Node& content_;
    float offset_ = 0;  ///< From the start.
    float speed_ = 0;   ///< Of the offset, per second.
    float offsetLastFrame_ = 0;
    bool held_ = false;
    bool dragging_ = false;

    struct Glide {
        float from, to, seconds, elapsed;
    };
    std::optional<Glide> glide_;
};

/// A bouncing scroll view that lines its buttons up: a row centred in its height, or a column down its
/// left edge.
class ListView : public ScrollView {
public:
    ListView(Axis axis, Vec2 size, float itemMargin);

    Button& addItem(const std::string& picture, Callback clicked);
    /// Lines the buttons up again, after some were given pictures of another size.
    void arrange();

private:
    float itemMargin_;
    std::vector<Button*> items_;
};

}  // namespace engine
