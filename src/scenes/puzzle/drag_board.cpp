#include "scenes/puzzle/drag_board.h"

#include "common/celebration.h"
#include "common/screen_setup.h"
#include "common/treatment.h"

namespace game {
namespace {

constexpr float kTrayScale = 0.5;

}  // namespace

DragBoard::DragBoard(Layer& screen, Callback snapped, Callback finished)
    : screen_(screen),
      snapped_(std::move(snapped)),
      finished_(std::move(finished)),
      probe_(addHitProbe(screen)) {
    // In the screen's own terms, so that a piece is picked where it is drawn and stays under the finger
    // however far the screen has shrunk for a banner.
    screen.onTouch({.began = [this](const Touch& touch) { pickUp(screen_.fromWindow(touch.point)); },
                    .moved = [this](const Touch& touch) { carry(screen_.fromWindow(touch.point)); },
                    .ended = [this](const Touch&) { letGo(); },
                    .cancelled = [this](const Touch&) { letGo(); }});
}

void DragBoard::addPiece(const std::string& picture, Places places, const std::string& shadow) {
    // A second probe, so that the snap reaches one probe's width from the place in every direction.
    Sprite& dropTarget = addHitProbe(screen_);
    dropTarget.setPosition(places.target);
    Sprite& placed = addSprite(screen_, shadow.empty() ? picture : shadow, places.target);
    placed.setVisible(!shadow.empty());
    Sprite& loose = addSprite(screen_, picture, places.home);
    loose.setScale(kTrayScale);
    pieces_.push_back({&dropTarget, &placed, &loose, places.home});
}

void DragBoard::hidePlacedPieces() {
    for (const Piece& piece : pieces_) piece.placed->setVisible(false);
}

void DragBoard::pickUp(Vec2 point) {
    const auto piece = std::ranges::find_if(pieces_, [point](const Piece& each) {
        return each.isFree && each.loose->boundingBox().contains(point);
    });
    if (piece == pieces_.end()) return;
    dragged_ = &*piece;
    playEffect("tap_sound.mp3");
    // Brought to the front of its own layer, so that no piece in place or in the tray hides it on its way.
    carryTo(piece->loose->setZOrder(piece->loose->zOrder()).setScale(1), point);
}

void DragBoard::carry(Vec2 finger) {
    if (dragged_ == nullptr) return;
    probe_.setPosition(finger + carryTo(*dragged_->loose, finger));
    if (Probe_Meets(probe_, *dragged_->dropTarget)) snap(*dragged_);
}

void DragBoard::snap(Piece& piece) {
    dragged_ = nullptr;
    piece.isFree = false;
    piece.loose->setVisible(false);
    piece.placed->setPicture(piece.loose->picture()).setVisible(true);
    if (snapped_) snapped_();
    Particle(screen_, piece.placed->position());
    if (std::ranges::none_of(pieces_, &Piece::isFree)) finished_();
}

void DragBoard::letGo() {
    if (dragged_ == nullptr) return;
    dragged_->loose->setPosition(dragged_->home).setScale(kTrayScale);
    dragged_ = nullptr;
}

}  // namespace game
