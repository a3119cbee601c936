#pragma once

#include "support/player.h"

namespace test {

/// Where a spa is found, and what its tool buttons are called.
struct Spa {
    const char* screen;
    int level;
    const char* buttons;  ///< With "%d" for the tool's number.
    int steps;            ///< Those that are played once and in order.
    int card = 0;         ///< On the level's hub, if it has one.
};

inline constexpr Spa kHairSpa{"HairSpa", 1, "GlimmerwoodiaHairSpa_button_%d.png", 6};
inline constexpr Spa kBackSpa{"BackSpa", 2, "GlimmerwoodiaBack_Spa_MainTool_%d.png", 6};
inline constexpr Spa kUnderArms{"UnderArms", 3, "GlimmerwoodiaUnderArms_UnderArms_MainTool_%d.png", 8};
inline constexpr Spa kLegSpa{"LegSpa", 4, "GlimmerwoodiaLegSpa_MainTool_%d.png", 5, 1};
inline constexpr Spa kFootCare{"FootSpa", 4, "GlimmerwoodiaFoot_Spa_TOOL_%d.png", 14, 2};
inline constexpr Spa kFeetSpa{"FeetSpa", 5, "GlimmerwoodiaFeet_Spa_MainTool_%d.png", 6};
inline constexpr Spa kFaceSpa{"FaceSpa", 6, "GlimmerwoodiaFaceSpa_button_%d.png", 13};

inline constexpr const char* kLather = "Glimmerwoodiaface_spa_babble.png";
inline constexpr Vec2 kShowerReach{0, 150};
/// What lies above the tool buttons.
inline constexpr Rect kPicture{0, 320, 768, 1024};

/// A player who knows how a spa's tool panel works.
class SpaPlayer : public Player {
public:
    explicit SpaPlayer(const Spa& spa) : spa_(spa) {}

    /// From the title screen into the spa.
    void open();

    std::string button(int tool) const { return numbered(spa_.buttons, tool); }
    std::string anyButton() const;
    /// Whether the tool's button is in view and enabled.
    bool isOffered(int tool) const;
    /// Scrolls to the tool's button, which must be enabled, taps it and lets the tool fly in.
    void pick(int tool, int taps = 1);
    /// Judged by the buttons, for the tool picked last.
    bool isStepOver() const;
    /// Whether both are in view, and every `upper` is drawn after, so over, every `lower`.
    bool drawsOver(const std::string& upper, const std::string& lower) const;

    /// One stroke to each of these with the tool's working end, which is `reach` from the finger.
    void visit(const std::vector<Seen>& targets, Vec2 reach = {});
    void visitAll(const std::string& picture, Vec2 reach = {}) { visit(findAll(picture), reach); }

    /// Picks the tool and does `work`, which must end the step. Then checks that no loop sounds, that the
    /// step was praised and that the picture changed within `where`.
    void playStep(int tool, Rect where, const std::function<void()>& work);
    void playStep(int tool, const std::function<void()>& work) { playStep(tool, kPicture, work); }
    /// Picks each tool in turn and scribbles over `area` until its step is over.
    void scribbleSteps(int first, int last, Rect area = engine::kWindow);

    // The steps that several spas share.

    /// Plays soap, shower and towel on the skin that lies in `skin`, and checks what each leaves there.
    void wash(int soapTool, Rect skin, size_t bubbles);
    void removePimples(int tool, const std::string& sound);

private:
    Spa spa_;
    int picked_ = 0;
    bool pickDisabledButton_ = false;
};

}  // namespace test
