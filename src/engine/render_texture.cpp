#include "engine/render_texture.h"

#include "engine/services.h"

namespace engine {

RenderTexture::RenderTexture() {
    setSize(kWindowSize);
}

void RenderTexture::commit() {
    Renderer& renderer = services().renderer;
    const bool isFresh = !texture_;
    if (isFresh) texture_ = renderer.makeTarget();
    if (const Rect area = canvas_.paintedArea(); area.hasArea()) {
        painted_ = painted_.hasArea() ? painted_.united(area) : area;
    }
    renderer.setTarget(texture_.get());
    if (isFresh) renderer.clear();
    canvas_.flush(renderer);
    renderer.setTarget(nullptr);
}

void RenderTexture::clear() {
    texture_.reset();
    painted_ = {};
}

void RenderTexture::draw(Canvas& canvas, const Transform& toWindow) const {
    if (texture_) canvas.addQuad(texture_.get(), painted_, toWindow, Tint::of(colour(), opacity()));
}

}  // namespace engine
