/*
 * Builds a jigsaw scene from a stored puzzle number: the number selects a table of places, and
 * each entry becomes a piece on the drag board, which then handles the dragging by itself. The
 * board reports back through two callbacks, a sound for each snap and finish() after the last,
 * which swaps the pieces for one full picture and starts the ending. A tap on another puzzle
 * changes nothing in place; it stores the number and enters the scene afresh, so that the
 * constructor reads the new choice.
 */
#include "scenes/puzzle/picture_puzzle.h"

#include "common/screen_setup.h"
#include "scenes/puzzle/ending.h"

namespace game {
namespace {

// Limits both the stored choice and the row of buttons. A further puzzle also needs its own case
// in piecesOf(), or it would get the places of the default one.
constexpr int kPuzzles = 4;

/// The pieces are baked about these same targets, in jigsaws.bake.
std::vector<DragBoard::Places> piecesOf(int puzzle) {
    switch (puzzle) {
        case 1:
            return {{{202.3, 705.7}, {65.5, 171.6}},  {{388, 749.6}, {174.3, 192.5}},
                    {{574.7, 708.7}, {280.2, 171.6}}, {{235.2, 472.1}, {403, 181.5}},
                    {{389, 514}, {498.8, 203.5}},     {{548.7, 472.1}, {595.7, 182.5}}};
        case 2:
            return {{{287.2, 742.6}, {115.4, 159.6}},
                    {{524.8, 706.7}, {295.1, 146.6}},
                    {{251.2, 505}, {473.9, 171.6}},
                    {{486.8, 468.1}, {645.6, 156.6}}};
        case 3:
            return {{{223, 753}, {87.5, 189.5}},
                    {{511, 753}, {257.2, 194.5}},
                    {{187, 469}, {402, 178.5}},
                    {{417, 471}, {531.8, 179.5}},
                    {{621, 470}, {668.5, 180.5}}};
        // Puzzle 4 lands here, since chosenPuzzle() lets nothing through but 1 to 4.
        default:
            return {{{393, 620}, {100.5, 197.5}},
                    {{247, 761}, {277.2, 212.5}},
                    {{535, 759}, {379, 142.6}},
                    {{534, 478}, {684.5, 162.6}},
                    {{247, 481}, {545.7, 218.5}}};
    }
}

constexpr Vec2 kBoard = fromCentre(0, 100);
constexpr Vec2 kFirstButton{194, 973};
constexpr Vec2 kButtonStep{120, 0};

int chosenPuzzle() {
    const int stored = store().getInt(key::kPuzzle);
    // A number out of range falls back to the first puzzle: a stored 0 or 5 gives 1, a stored 4
    // stays 4.
    return stored >= 1 && stored <= kPuzzles ? stored : 1;
}

void Puzzle_Button_clicked(int puzzle) {
    // Saved before the change of scene, because the new scene learns its puzzle from the store
    // alone.
    save(key::kPuzzle, puzzle);
    goTo(Screen::Puzzle_View, kFade);
}

}  // namespace

Puzzle_View::Puzzle_View()
    : board_(
          *this, [] { playEffect("Particle_sound.mp3"); }, [this] { finish(); }) {
    addPlayPanel(*this, Setting_Puzzle_View, {0, 850}, 1000);
    // Spread to the right, as elsewhere, the panel would lie on top of the puzzle buttons.
    setting_panel_open_mode = PanelDirection::Down;

    setUpScreen(*this, "GlimmerwoodiaPuzzleView_bg.jpg");
    addSprite(*this, "GlimmerwoodiaPuzzleView_pop.png", kBoard);
    addSprite(*this, "GlimmerwoodiaMakeUp_MainPanel.png", fromCentre(0, -412));
    Create_View();

    for (int puzzle = 1; puzzle <= kPuzzles; ++puzzle) {
        // With a step of 120 the buttons stand at x = 194, 314, 434 and 554. Their depth keeps
        // them within reach after the ending has begun, so another puzzle can be picked at once.
        addButton(*this, numbered("GlimmerwoodiaPuzzleView_Button_%d.png", puzzle),
                  kFirstButton + kButtonStep * static_cast<float>(puzzle - 1), kAboveTheVeilZ,
                  [puzzle] { Puzzle_Button_clicked(puzzle); });
    }
    addMoreAndRateButtons(*this, {50, 345}, {718, 345}, kAboveTheVeilZ);
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_Puzzle_View");
}

void Puzzle_View::Create_View() {
    const int puzzle = chosenPuzzle();
    fullPicture_ = &addSprite(*this, numbered("GlimmerwoodiaPuzzleView_full %d.png", puzzle), kBoard);
    fullPicture_->setVisible(false);

    int piece = 0;
    for (const auto& places : piecesOf(puzzle)) {
        // The count goes up before it is used, so the first entry of the table takes piece 1.
        // Reordering a table would send pictures to the wrong places.
        board_.addPiece(numbered("GlimmerwoodiaPuzzleView_Puzzle_%d_pice_%d_use.png", puzzle, ++piece),
                        places);
    }
}

void Puzzle_View::finish() {
    board_.hidePlacedPieces();
    fullPicture_->setVisible(true);
    completeAfterASecond(*this, Setting_Puzzle_View);
}

}  // namespace game
