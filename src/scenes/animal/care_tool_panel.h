#pragma once

#include "common/design_space.h"

namespace game {

/// The plank that rises from below the window with the tools on it, a page at a time. Tools count from 1.
class CareToolPanel : public Layer {
public:
    struct Layout {
        const char* buttonPattern;
        std::vector<float> slots;  ///< One page's places, from the middle of the window.
        float pageDrop;            ///< How far a finished page sinks.
    };

    /// Every button starts disabled.
    CareToolPanel(Layout layout, int tools, const std::function<void(int)>& clicked);

    void rise(float wait = 0);
    /// Disables every other tool; `kNoTool` disables all.
    void Tool_Enable(int tool);
    /// Where the tool's button stands while its page is up.
    Vec2 slotOf(int tool) const;

    void dropPageBefore(int tool);
    void raisePageFrom(int tool);

private:
    int pageSize() const { return static_cast<int>(layout_.slots.size()); }

    Layout layout_;
    std::vector<Button*> buttons_;
};

}  // namespace game
