#include "engine/stage.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "engine/particles.h"

namespace engine {
namespace {

Stage* livingStage = nullptr;

/// Seconds of each frame that may go on handing decoded pictures to the renderer before they are drawn.
/// What is drawn sooner is finished as it is drawn.
constexpr double kLoadingPerFrame = 0.004;
/// A fade takes the first half of its time to hide the old scene, and the new one's pictures are decoded
/// and handed over in the meantime. A wipe shows the new scene from its first frame, so it waits as long,
/// with the old scene still on show, before it starts.
constexpr double kWipeWait = 0.15;

/// Tells the topmost node that listens for the back key. Returns whether there was one.
bool offerBackKey(const Node& node) {
    const auto& children = node.children();
    const auto takesIt = [](const auto& child) { return offerBackKey(*child); };
    if (std::any_of(children.rbegin(), children.rend(), takesIt)) return true;
    if (!node.backKeyListener()) return false;
    node.backKeyListener()();
    return true;
}

/// A corner of the wipe's fan: `turn` of the way round the clock, on the window's edge.
Vertex fanCorner(float turn, float reach = 1) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    const Vec2 share = Vec2{0.5, 0.5} + ray * (reach / 2 / std::max(std::abs(ray.x), std::abs(ray.y)));
    return {share * kWindowSize, {}, {share.x, 1 - share.y}};
}

}  // namespace

Stage& stage() {
    return *livingStage;
}

Services& services() {
    return stage().services();
}

int randomBelow(int count) {
    return static_cast<int>(services().random() % count);
}

float randomBetween(float low, float high) {
    return std::lerp(low, high, std::ldexp(static_cast<float>(services().random()), -32));
}

Stage::Stage(Services services) : services_(std::move(services)), overlay_(std::make_shared<Scene>("")) {
    livingStage = this;
    ParticleSystem::rewindDice();
}

Stage::~Stage() {
    livingStage = nullptr;
}

void Stage::replaceScene(std::shared_ptr<Scene> scene, Transition transition) {
    next_ = std::move(scene);
    nextTransition_ = transition;
    if (current_) {
        current_->leave();
    } else {
        beginChange();
    }
}

void Stage::beginChange() {
    outgoing_ = std::exchange(current_, std::move(next_));
    transition_ = nextTransition_;
    transitionTime_ = 0;
}

double Stage::waitBefore() const {
    return transition_.kind == Transition::Kind::RadialWipe ? kWipeWait : 0;
}

float Stage::progress() const {
    if (transition_.seconds <= 0) return 1;
    return static_cast<float>(std::max(0.0, transitionTime_ - waitBefore()) / transition_.seconds);
}

bool Stage::showsIncoming() const {
    if (!outgoing_) return true;
    switch (transition_.kind) {
        case Transition::Kind::Fade: return progress() >= 0.5F;
        // Once the hand has moved; the margin keeps the sum of the frames' times from counting as a move.
        case Transition::Kind::RadialWipe: return transitionTime_ > waitBefore() + 1e-6;
        case Transition::Kind::Cut: return true;
    }
    return true;
}

Scene* Stage::runningScene() const {
    return showsIncoming() ? current_.get() : outgoing_.get();
}

std::vector<Node*> Stage::inputRoots() const {
    if (paused_) return {};
    if (isChangingScene() || !current_) return {overlay_.get()};
    return {overlay_.get(), current_.get()};
}

void Stage::touchDown(Vec2 point) {
    touches_.down(point, inputRoots());
}

void Stage::backKey() {
    for (const Node* root : inputRoots()) {
        if (offerBackKey(*root)) return;
    }
}

void Stage::pause() {
    touches_.cancel();
    paused_ = true;
    services_.audio.pause();
}

void Stage::resume() {
    paused_ = false;
    services_.audio.resumeEffects();
}

void Stage::step(double seconds) {
    if (paused_ || !current_) return;
    touches_.deliverMove();
    if (outgoing_) {
        transitionTime_ += seconds;
        outgoing_->step(seconds);
    }
    if (showsIncoming()) current_->step(seconds);
    overlay_->step(seconds);

    if (next_) beginChange();
    if (outgoing_ && progress() >= 1) {
        outgoing_.reset();
        wipeTarget_.reset();
        services_.assets.releaseUnused();
        services_.audio.releaseUnused();
    }
}

void Stage::draw() {
    services_.assets.finishDecoded(kLoadingPerFrame);
    if (outgoing_ && transition_.kind == Transition::Kind::RadialWipe && showsIncoming()) {
        drawWipe();
    } else {
        if (current_) canvas_.addTree(*runningScene());
        if (outgoing_ && transition_.kind == Transition::Kind::Fade) drawFade();
        canvas_.flushAsFrame(services_.renderer);
    }
    canvas_.addTree(*overlay_);
    canvas_.flush(services_.renderer);
}

void Stage::drawFade() {
    const float darkness = 1 - std::abs(2 * progress() - 1);
    canvas_.addQuad(nullptr, kWindow, {}, Tint::of(kBlack, static_cast<int>(darkness * kOpaque)));
}

void Stage::drawWipe() {
    // What the hand has not swept yet, in slices that each end at a corner of the window or at twelve.
    std::vector<Vertex> fan;
    const float hand = progress();
    float from = hand;
    for (const float to : {0.125F, 0.375F, 0.625F, 0.875F, 1.0F}) {
        if (to <= from) continue;
        fan.insert(fan.end(), {fanCorner(0, 0), fanCorner(from), fanCorner(to)});
        from = to;
    }
    // Each scene is drawn only about the part of the window where it is seen, with a margin for rounding.
    const auto around = [](std::initializer_list<Vec2> points) {
        constexpr float kMargin = 2;
        Rect box{points.begin()->x, points.begin()->y, points.begin()->x, points.begin()->y};
        for (const Vec2 point : points) box = box.united({point.x, point.y, point.x, point.y});
        return Rect{box.left - kMargin, box.bottom - kMargin, box.right + kMargin, box.top + kMargin};
    };
    Rect unswept = around({fanCorner(0, 0).position, fanCorner(hand).position});
    for (const Vertex& corner : fan) unswept = unswept.united(around({corner.position}));
    Rect swept = around({fanCorner(0, 0).position, fanCorner(0).position, fanCorner(hand).position});
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
        if (corner < hand) swept = swept.united(around({fanCorner(corner).position}));
    }

    Renderer& renderer = services_.renderer;
    if (!wipeTarget_) wipeTarget_ = renderer.makeTarget();
    renderer.setTarget(wipeTarget_.get());
    canvas_.clipTo(unswept);
    canvas_.addTree(*outgoing_);
    canvas_.flushAsFrame(renderer);
    renderer.setTarget(nullptr);
    canvas_.clipTo(swept);
    canvas_.addTree(*current_);
    canvas_.flushAsFrame(renderer);
    renderer.draw(wipeTarget_.get(), fan, Blend::Replace, kWindow);
}

}  // namespace engine
