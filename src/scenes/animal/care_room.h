#pragma once

#include "common/reveal_painting.h"
#include "common/screen_setup.h"
#include "scenes/animal/care_tool_panel.h"
#include "scenes/animal/patient.h"
#include "scenes/animal/tap_hint.h"
#include "scenes/animal/zoom_layer.h"

namespace game {

/// How the surgery and the animal spa differ before any tool is picked.
struct CareLevel {
    const char* analyticsName;
    int nextLevel;
    float jungleInterval;  ///< Seconds.
};

/// The anchor of a tool that hangs from the finger.
inline constexpr Vec2 kHanging{0.5, 0.95};

/// One button of the panel, and what it puts into the player's hand.
struct CareTool {
    std::string picture;
    Vec2 anchor{0.5, 0.5};
    float scale = 1;
    const Node* target = nullptr;  ///< Where the hint points once the tool has arrived.
    bool clicks = false;           ///< Whether picking it makes a sound.
    Callback picked;
    Callback work;  ///< For every finger move, after the tool has followed it.
};

/// The clearing in which an animal is cared for. It leads the player from tool to tool, and knows the
/// steps that the surgery and the spa have in common; a scene says what follows each.
class CareRoom {
public:
    CareRoom(Layer& screen, const CareLevel& level, PanelGlobal& menu);

    /// Also takes the screen's touches; `tapped` hears of every finger that goes down.
    void Create_Tool_Panel(CareToolPanel::Layout layout, std::vector<CareTool> tools,
                           std::function<void(Vec2)> tapped = {});
    CareToolPanel& panel() const { return *panel_; }

    // From one step to the next.

    void play(std::vector<Beat> beats) { screen_.run(script(std::move(beats))); }
    /// Enables the tool's button and points at it.
    void offer(int number);
    /// Swaps the page for the one that begins with this tool, `gap` seconds apart, and offers the tool
    /// `pause` seconds after that.
    void turnPageTo(int number, float gap, float pause);
    /// If the tool in hand meets the target, takes it from the finger so that a script can move it.
    bool reaches(const Node& target);
    void glideTo(Vec2 place) { tool.run(moveTo(0.5, place)); }
    void putToolAway();
    /// Opens the animal's next level, and a moment later the menu.
    void complete();

    // The shared steps, in care_steps.cpp. Each is one finger move; those that return true have ended.

    /// The tube: once it reaches the first drop, it squeezes out all six, leaves, and calls `then`.
    void squeezeDrops(const Callback& then);
    /// The magnifier: once it reaches the first insect, it visits them all and opens the glass layer.
    /// `then` is called when that has been cleared and has closed.
    void searchForInsects(GlassLayer::Design (*design)(), const Callback& then);
    /// Freezes the animal's look for painting to wipe away; the scene then changes what lies beneath.
    void setMask();
    /// The same, with the coat put beneath.
    void maskCoat();
    /// `covered` is called for each newly reached part of the animal.
    bool paint(const char* sound, const Callback& covered);
    /// Painting that spreads the drops into the coat.
    bool spreadDrops();
    /// What follows the celebration at the end of a painting.
    void leavePaintingFor(int next);
    bool shower();
    /// `reach` leads from the finger to where the tool works.
    bool dry(Vec2 reach, const char* sound);

    Sprite& background;
    /// Empty: the scene lays the animal's pictures into it.
    Patient& patient;
    Sprite& tool;
    TapHint& hint;

private:
    void Tool_Clicked(int number);
    void follow(const Touch& touch);
    void endStep();
    void Jivda_Glass_Layer_Open(GlassLayer::Design design, const Callback& then);
    bool wipe(Sprite& overlay, Vec2 reach, const char* sound);

    Layer& screen_;
    PanelGlobal& menu_;
    int nextLevel_;
    Sprite& probe_;
    RevealPainting painting_;
    Targets coverage_;
    CareToolPanel* panel_ = nullptr;
    std::vector<CareTool> tools_;
    int currentTool_ = kNoTool;
    TaskId flight_ = 0;
    float strokeLength_ = 0;  ///< Of the latest finger move.
};

}  // namespace game
