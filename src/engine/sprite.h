#pragma once

#include <string>

#include "engine/node.h"
#include "engine/services.h"

namespace engine {

/// A picture, anchored at its middle. One whose file is missing is empty and has no size.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture);

    /// The new picture brings its own size. One enlarged (`Assets::enlarged`) only looks right drawn at
    /// that size on a target of the window's design size.
    Sprite& setPicture(const std::string& picture, int enlargement = 1);
    const std::string& picture() const { return picture_; }
    bool hasPicture() const { return texture_ != nullptr; }

    /// Mirrors the picture inside its box; children are not affected.
    Sprite& setFlippedX(bool flipped);
    Sprite& setBlend(Blend blend);

    void draw(Canvas& canvas, const Transform& toWindow) const override;

protected:
    void drawPart(Canvas& canvas, const Transform& toWindow, const Rect& part) const;
    /// Draws a round picture as a ring (`Canvas::addRing`).
    void drawRing(Canvas& canvas, const Transform& toWindow, const Capsule& wiped, float reach) const;

private:
    std::string picture_;
    int enlargement_ = 1;
    std::shared_ptr<const Texture> texture_;
    bool flippedX_ = false;
    Blend blend_ = Blend::Over;
};

/// A picture that shows from its left end up to a percentage.
class LoadingBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }

    void draw(Canvas& canvas, const Transform& toWindow) const override;

private:
    float percent_ = 0;
};

/// One line of text in the node's colour, anchored at its middle.
class Label : public Node {
public:
    Label(const std::string& text, std::string font, int fontSize);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

    void draw(Canvas& canvas, const Transform& toWindow) const override;

private:
    std::string text_, font_;
    int fontSize_;
    std::shared_ptr<const Texture> texture_;
};

Sprite& addSprite(Node& parent, const std::string& picture, Vec2 position, int zOrder = 0);

}  // namespace engine
