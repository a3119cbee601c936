#pragma once

#include "engine/scroll_view.h"
#include "scenes/spa/spa_room.h"

namespace game {

inline constexpr Vec2 kRestPoint{700, 854};

/// One step of a spa.
struct SpaTool {
    Sprite* sprite;    ///< Standing at its parking place, to whose x it returns.
    Vec2 offset;       ///< Of the sprite from the finger.
    Vec2 probeOffset;  ///< Of the hit probe from the finger.
    /// The step's rule, run on every finger move once the sprite and the probe have followed, with the touch
    /// in the screen's own terms.
    std::function<void(const Touch&)> work;
    Callback picked;  ///< Anything more that picking the tool does.
    /// Where the sprite flies to wait for the finger; without one, `picked` brings it in.
    std::optional<Vec2> restPoint = kRestPoint;
    float restDelay = 0;  ///< Seconds before it sets off.
};

// Seconds from the end of a step to its celebration.
inline constexpr float kCheerWait = 1;
inline constexpr float kLateCheerWait = 2;

/// The row of tool buttons along the bottom of a spa, of which only the next one is enabled. It takes the
/// screen's touches and makes the picked tool follow the finger. Tools are numbered from 1.
class SpaToolPanel {
public:
    explicit SpaToolPanel(const SpaRoom& room);

    /// Builds the tool buttons, of which it enables the first, and the two side buttons. Given a `plate`,
    /// each button stands on one, which takes its taps too, and is made small enough to sit on it: for a spa
    /// whose button pictures are also tools in the hand, and so carry no plate of their own.
    void Create_MainToolPanel(std::vector<SpaTool> tools, const std::string& plate = {});

    /// The usual end of a step: silence, the tool goes home, a cheer, and on to the next button, if any.
    void endStep(float cheerWait = kCheerWait);

    // Its pieces, for steps that end otherwise.

    /// Stops the loop sound and lets no tool work. Returns the number of the one that did.
    int dropTool();
    void sendHome(int tool);
    void celebrate(float wait = kCheerWait) const;
    /// Celebrates, and leaves only the button that follows this tool's enabled, if there is one.
    void moveOnFrom(int tool, float cheerWait = kCheerWait);
    void MainTool_Button_Desable();

    int currentTool() const { return current_; }
    /// Lets a tool work again without its button being pressed.
    void resumeTool(int tool) { current_ = tool; }
    Button& button(int tool) const { return *buttons_[tool - 1]; }
    Sprite& sprite(int tool) const { return *tools_[tool - 1].sprite; }

    /// For a spa that also acts when the finger goes down or is lifted; the touch is in window terms.
    std::function<void(const Touch&)> onFingerDown, onFingerUp;

private:
    void enable(int tool);
    void light(int tool, bool lit);
    void Main_Button_clicked(int tool);
    void fingerMoved(const Touch& touch);
    void fly(int tool, Action flight);

    const SpaRoom& room_;
    ListView& list_;
    std::vector<SpaTool> tools_;
    std::vector<Button*> buttons_;
    std::vector<Button*> plates_;  ///< Empty when the buttons stand on none.
    std::vector<float> parkingX_;
    std::vector<TaskId> flights_;
    int current_ = kNoTool;
};

}  // namespace game
