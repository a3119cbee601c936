/*
 * Draws pictures and lettering as quads tinted by the node's colour and opacity. Sprites and
 * labels ask the assets for a texture and take on its size; without one they have no size and draw
 * nothing. Whole sprites and the loading bar share `drawPart`, which also does the flipping.
 */
#include "engine/sprite.h"

#include "engine/canvas.h"

namespace engine {

Sprite::Sprite(const std::string& picture) {
    setPicture(picture).setAnchor({0.5, 0.5});
}

Sprite& Sprite::setPicture(const std::string& picture, int enlargement) {
    // The name is kept even when loading gives null, so asking again for the same missing picture
    // does not retry it.
    if (picture == picture_ && enlargement == enlargement_) return *this;
    picture_ = picture;
    enlargement_ = enlargement;
    texture_ = enlargement == 1 ? services().assets.picture(picture)
                                : services().assets.enlarged(picture, enlargement);
    setSize(texture_ ? texture_->size : Vec2{});
    return *this;
}

Sprite& Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    return *this;
}

Sprite& Sprite::setBlend(Blend blend) {
    blend_ = blend;
    return *this;
}

void Sprite::draw(Canvas& canvas, const Transform& toWindow) const {
    drawPart(canvas, toWindow, Rect::ofSize(size()));
}

void Sprite::drawPart(Canvas& canvas, const Transform& toWindow, const Rect& part) const {
    if (!texture_) return;
    // Maps x to width - x, so the picture flips within its own box: in a sprite 100 wide, 30 lands
    // on 70.
    const Transform mirror{{-1, 0}, {0, 1}, {size().x, 0}};
    canvas.addQuad(texture_.get(), part, flippedX_ ? toWindow * mirror : toWindow,
                   Tint::of(colour(), opacity()), blend_);
}

void Sprite::drawRing(Canvas& canvas, const Transform& toWindow, const Capsule& wiped, float reach) const {
    if (texture_) canvas.addRing(*texture_, toWindow, Tint::of(colour(), opacity()), blend_, wiped, reach);
}

void LoadingBar::draw(Canvas& canvas, const Transform& toWindow) const {
    // Cuts the picture rather than squeezing it: at 25 percent, a bar 200 wide shows its first 50.
    drawPart(canvas, toWindow, Rect::ofSize(size() * Vec2{percent_ / 100, 1}));
}

Label::Label(const std::string& text, std::string font, int fontSize)
    : font_(std::move(font)), fontSize_(fontSize) {
    setAnchor({0.5, 0.5});
    setText(text);
}

void Label::setText(const std::string& text) {
    text_ = text;
    texture_ = services().assets.text(text, font_, fontSize_);
    setSize(texture_ ? texture_->size : Vec2{});
}

void Label::draw(Canvas& canvas, const Transform& toWindow) const {
    if (texture_)
        canvas.addQuad(texture_.get(), Rect::ofSize(size()), toWindow, Tint::of(colour(), opacity()));
}

Sprite& addSprite(Node& parent, const std::string& picture, Vec2 position, int zOrder) {
    auto& sprite = parent.add<Sprite>(zOrder, picture);
    sprite.setPosition(position);
    return sprite;
}

}  // namespace engine
