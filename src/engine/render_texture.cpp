/*
 * Keeps a picture that is painted in layers: `stage` collects nodes in a canvas, `commit` flushes
 * them onto a texture made on first use, and `draw` shows the painted area as one quad. Cells
 * known to be painted or solid are tracked beside the pixels and handed to the texture as its
 * coverage.
 */
#include "engine/render_texture.h"

#include "engine/services.h"

namespace engine {

RenderTexture::RenderTexture() {
    setSize(kWindowSize);
}

void RenderTexture::stage(const Node& node) {
    canvas_.addTree(node);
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
    const Canvas::Marks marks = canvas_.flush(renderer);
    renderer.setTarget(nullptr);

    const CellSet painted = paintedCells_.with(marks.painted);
    // Erased cells are taken out last, so one both covered and erased in the same commit does not
    // count as solid.
    const CellSet solid = solid_.with(marks.covered).without(marks.erased);
    // A fresh texture needs its coverage even when nothing was painted and both sets are
    // unchanged.
    if (isFresh || painted != paintedCells_ || solid != solid_) {
        paintedCells_ = painted;
        solid_ = solid;
        updateCoverage();
    }
}

void RenderTexture::clear() {
    // The next commit then makes a fresh target, so the records of the old one must go with it.
    texture_.reset();
    painted_ = {};
    paintedCells_ = {};
    solid_ = {};
}

void RenderTexture::updateCoverage() {
    using Kind = Coverage::Kind;
    constexpr int kBlocksInCell = static_cast<int>(CellSet::kSide) / Coverage::kBlock;
    constexpr int kColumns = CellSet::kColumns * kBlocksInCell;
    constexpr int kRows = CellSet::kRows * kBlocksInCell;
    std::vector<Kind> blocks(kColumns * kRows);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int cellColumn = column / kBlocksInCell;
            const int cellRow = row / kBlocksInCell;
            Kind& block = blocks[row * kColumns + column];
            // Solid is tested first, since a solid cell may be marked as painted too.
            if (solid_.has(cellColumn, cellRow)) {
                block = Kind::Solid;
            } else {
                block = paintedCells_.has(cellColumn, cellRow) ? Kind::Mixed : Kind::Clear;
            }
        }
    }
    texture_->coverage = Coverage(kColumns, blocks);
}

void RenderTexture::draw(Canvas& canvas, const Transform& toWindow) const {
    if (texture_) canvas.addQuad(texture_.get(), painted_, toWindow, Tint::of(colour(), opacity()));
}

}  // namespace engine
