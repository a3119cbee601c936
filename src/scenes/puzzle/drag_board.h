#pragma once

#include "app/prelude.h"

namespace game {

/// Pieces that wait at half size in a tray, each to be dragged to a place of its own. A piece snaps as soon
/// as the finger comes near that place, and goes back to the tray if it is let go before.
class DragBoard {
public:
    /// Where a piece belongs and where it waits.
    struct Places {
        Vec2 target, home;
    };

    /// Takes over the screen's touches. `snapped`, which may be empty, hears of every snap, and `finished` of
    /// the last.
    DragBoard(Layer& screen, Callback snapped, Callback finished);
    DragBoard(const DragBoard&) = delete;
    DragBoard& operator=(const DragBoard&) = delete;

    /// Until the piece arrives its place shows `shadow`, or nothing. Later pieces are drawn on top, but
    /// where two overlap in the tray a finger picks the earlier; a piece once picked is drawn above all.
    void addPiece(const std::string& picture, Places places, const std::string& shadow = {});
    void hidePlacedPieces();

private:
    struct Piece {
        Sprite *dropTarget, *placed, *loose;
        Vec2 home;
        bool isFree = true;
    };

    void pickUp(Vec2 point);
    void carry(Vec2 finger);
    void snap(Piece& piece);
    void letGo();

    Layer& screen_;
    Callback snapped_;
    Callback finished_;
    Sprite& probe_;
    std::vector<Piece> pieces_;
    Piece* dragged_ = nullptr;
};

}  // namespace game
