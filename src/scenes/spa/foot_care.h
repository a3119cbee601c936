#pragma once

#include "scenes/spa/spa_tool_panel.h"

namespace game {

/// The second card of beauty level 4. Small hurts on a pair of feet are mended, the nails are filed and cut,
/// and the feet are bathed and dried: fourteen tools, each picked once, with a marker that shows where.
class FootSpa : public Layer {
public:
    FootSpa();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<FootSpa>("FootSpa"); }

private:
    enum Tool {
        Tweezers = 1,
        Cotton,
        BandAids,
        Tube,
        WartRemover,
        BumpRemover,
        NailString,
        NailCutter,
        WaterBowl,
        Shower,
        Vinegar,
        Salt,
        Fish,
        Towel,
    };

    /// How a nail tool runs over one foot and then the other; see foot_care_nails.cpp.
    struct NailRoutine;
    struct NailProgress {
        size_t passesStarted = 0;
        int spawnsLeft = 0;
        TaskId spawner = 0;
    };

    /// The middle of the feet, where the bath tools are to be taken.
    static constexpr Vec2 kBathSpot{382.5, 679};

    // foot_care.cpp: the scene, and how one step leads to the next.
    void Create_Character();
    std::vector<SpaTool> createTools();
    void prepare(Tool tool);
    Sprite& sprite(Tool tool) const { return tools_.sprite(tool); }
    void showHint(Vec2 place, float wait = 0);
    /// At once, without the short glide of `showHint`.
    void placeHint(Vec2 place);
    void hideHint();
    void endStep(float cheerWait = kCheerWait);
    void moveOnFrom(int tool, float cheerWait);
    static void sendAway(Sprite& tool, float wait);
    void showTimePassing(float wait);

    // foot_care_hurts.cpp: tools 1 to 6.
    void createHurts();
    void createTrays();
    void bringGlassTray();
    void bringCottonTray();
    void pullGlass();
    void dropGlass();
    void useCotton();
    void putCottonBack();
    void stickBandAids();
    void creamPimples();
    void rubWarts(Vec2 finger);
    void shrinkBumps();

    // foot_care_nails.cpp: tools 7 and 8.
    void createNails();
    void fileNails();
    void cutNails();
    bool startPass(const NailRoutine& routine, const Node& reach, const std::vector<Sprite*>& flaws);
    void spawnClippings(const NailRoutine& routine);
    // The timers of the two nail tools: the hand back after the first foot, and the clippings.
    void Nail_strait_again();
    void Nail_CUT_again();
    void Create_Nail_string_particle();
    void Create_Nail_CUT_particle();
    static const NailRoutine kFiling, kCutting;

    // foot_care_bath.cpp: tools 9 to 14.
    void createFeetAndBaths();
    void fitShower();
    void placeBowl();
    void fillBowl();
    void pourVinegar();
    void pourSalt();
    void releaseFish();
    void dry();

    SpaRoom room_;
    SpaToolPanel tools_;
    Sprite* hint_{};
    TaskId hintMove_ = 0;

    std::vector<Sprite*> cuts_, scrapes_, glass_, bumps_, dabs_, warts_;
    Targets bandAids_, pimples_;
    Sprite *glassTray_{}, *cottonTray_{}, *stain_{};
    std::vector<Sprite*> glassOnTray_, freshCotton_, usedCotton_;
    std::optional<size_t> heldGlass_;
    size_t scrapesWiped_ = 0, bumpsGone_ = 0;

    std::vector<Sprite*> nails_, nailRidges_, nailTips_;
    NailProgress nailProgress_;

    Sprite *body_{}, *flakes_{}, *wetSkin_{}, *bowl_{}, *bowlRim_{}, *bowlWater_{}, *foam_{};
    std::vector<Sprite*> fishBath_;
    bool bowlFilled_ = false, skinIsWet_ = false;
};

}  // namespace game
