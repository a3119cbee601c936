#pragma once

#include "scenes/decoration/decoration_board.h"
#include "shell/play_panel.h"

namespace game {

/// Everything in an animal's dress-up: the current animal, built from parts so that garments can lie between
/// them, and the board from which it is dressed. The two screens that own one differ only in their `Setup`.
class AnimalDressingRoom {
public:
    struct Setup {
        int defaultAnimal;  ///< For when none has been chosen yet.
        PanelGlobal& panel;
        float categoryListHeight;
    };

    AnimalDressingRoom(Layer& screen, const Setup& setup);

    /// A tap on what the animal wears: nothing happens.
    void Char_Item_clicked() { board_->Char_Item_clicked(); }

private:
    void Create_Character(int animal);
    DecorationTable table(float categoryListHeight);
    /// The celebration, at the point last stored.
    void partice();

    Layer& screen_;
    Layer& stage_;
    Sprite* shutEyes_{};
    Sprite* extraLayer_{};  ///< The part of the outfit that lies over the paws; not every animal has one.
    std::optional<DecorationBoard> board_;
    Vec2 celebrationPoint_;
};

}  // namespace game
