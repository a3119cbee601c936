/*
 * Runs the game off screen, with recorders placed between it and the machine's audio, store and
 * assets. Input goes to the stage or the application and is followed by a single frame, so its
 * effects can be looked at straight away. The recorders and the folder's onBad handler append to
 * one shared list of events, in the order things happen. What is on show is read either from the
 * node tree, through look, or from drawn pixels, through snapshot and shot.
 */
#include "drive/harness.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "app/game_application.h"
#include "engine/button.h"
#include "platform/system.h"

namespace drive {
namespace {

using game::GameApplication;

std::unique_ptr<platform::Machine> startMachine(const Options& options) {
    // Override priority beats an audio driver named in the environment. The hint has to be set
    // before the machine is made.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    platform::WindowOptions window = GameApplication::windowOptions();
    window.offscreen = true;
    const auto assets = options.assets.empty() ? platform::programAssetFolder() : options.assets;
    return std::make_unique<platform::Machine>(window, assets, options.store,
                                               GameApplication::firstPictures());
}

// Walks the tree in drawing order: children with a negative zOrder, then the node itself, then the
// others. This relies on the children being sorted by zOrder. The clip is passed by value, so
// narrowing it affects this node and its descendants but not its siblings.
void gather(const engine::Node& node, const engine::Transform& parent, Rect clip, std::vector<Seen>& seen) {
    const engine::Transform transform = parent * node.transform();
    // A hidden or flattened node takes its whole subtree with it, whereas zero opacity, tested
    // further down, leaves out only the node itself.
    if (!node.isVisible() || transform.areaFactor() == 0) return;
    const Rect box = transform(Rect::ofSize(node.size()));
    if (node.clipsChildren()) clip = clip.overlap(box);
    if (!clip.hasArea()) return;

    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) gather(**child, transform, clip, seen);
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite != nullptr && sprite->hasPicture() && node.opacity() > 0 && box.meets(clip)) {
        const auto* button = dynamic_cast<const engine::Button*>(sprite);
        seen.push_back({sprite->picture(), box, node.opacity(),
                        button != nullptr ? std::optional(button->isEnabled()) : std::nullopt, clip});
    }
    for (; child != children.end(); ++child) gather(**child, transform, clip, seen);
}

}  // namespace

// Design points count upwards from the bottom and rows downwards from the top, hence the 1 minus.
// A point on the far edge is clamped to the last pixel: in 600 rows, y = 0 gives 600 and then 599.
// The snapshot must hold pixels.
engine::Tint Snapshot::at(Vec2 point) const {
    const auto index = [](float share, int count) {
        return std::clamp(static_cast<int>(share * static_cast<float>(count)), 0, count - 1);
    };
    return pixels[index(1 - point.y / engine::kWindowSize.y, height) * width +
                  index(point.x / engine::kWindowSize.x, width)];
}

Harness::Harness(const Options& options)
    : machine_(startMachine(options)),
      audio_(machine_->audio, events_),
      store_(machine_->store, events_),
      assets_(machine_->assets, events_),
      host_(events_),
      application_(game::appInit()) {
    // Set before the launch, so that files found missing while the game starts are noted too.
    machine_->folder.onBad = [this](const std::string& name) {
        events_.push_back("missing " + name);
        missing_.push_back(name);
    };
    game::setHost(&host_);
    // The renderer, random source and language go to the game directly; the other three are
    // replaced by recorders.
    const engine::Services real = machine_->services(options.seed);
    application_.launch({real.renderer, assets_, audio_, store_, real.random, real.language});
    stage_ = &engine::stage();
    if (options.soundFromTheStart) machine_->audio.start();
}

Harness::~Harness() {
    // The game is shut down while the recorders and the machine still exist, as members are
    // destroyed only after this body. The host pointer is then cleared because host_ is about to
    // go.
    application_.shutDown();
    game::setHost(nullptr);
}

void Harness::frame() {
    application_.frame(GameApplication::kFrameSeconds);
}

void Harness::down(Vec2 point) {
    stage_->touchDown(point);
    frame();
}

void Harness::move(Vec2 point) {
    stage_->touchMove(point);
    frame();
}

void Harness::up() {
    stage_->touchUp();
    frame();
}

void Harness::back() {
    stage_->backKey();
    frame();
}

void Harness::background() {
    application_.enterBackground();
    frame();
}

void Harness::foreground() {
    application_.enterForeground();
    frame();
}

void Harness::callback(game::NativeCallback callback, int width, int height) {
    game::postCallback(callback, width, height);
    frame();
}

void Harness::wait(double seconds) {
    // Time passes in whole frames, rounded to the nearest, so a wait of less than half a frame
    // does nothing.
    for (long left = std::lround(seconds / GameApplication::kFrameSeconds); left > 0; --left) frame();
}

std::string Harness::screen() const {
    return stage_->runningScene()->name();
}

std::vector<Seen> Harness::look() const {
    std::vector<Seen> seen;
    gather(*stage_->runningScene(), {}, engine::kWindow, seen);
    // The overlay comes after the scene because it lies in front of it.
    gather(stage_->overlay(), {}, engine::kWindow, seen);
    return seen;
}

Snapshot Harness::snapshot() const {
    const platform::Surface surface = machine_->renderer.capture([this] { stage_->draw(); });
    if (!surface) return {};
    const auto* pixels = static_cast<const engine::Tint*>(surface->pixels);
    // Copies the surface as one block, which requires rows without padding and pixels laid out
    // like Tint.
    return {surface->w, surface->h, {pixels, pixels + static_cast<ptrdiff_t>(surface->w) * surface->h}};
}

bool Harness::shot(const std::string& file) const {
    const platform::Surface surface = machine_->renderer.capture([this] { stage_->draw(); });
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Events Harness::takeEvents() {
    // The list is emptied in place, so the recorders' references to it stay good.
    return std::exchange(events_, {});
}

}  // namespace drive
