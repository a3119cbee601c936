/*
 * Runs a particle effect as a node: `advance` moves the living particles, drops the expired ones
 * and emits new ones, and `draw` turns each into a tinted quad. A design that could not be loaded
 * leaves the system without textures, and so finished from the start. Random choices come from one
 * generator shared by all systems, so each roll shifts what later particles get.
 */
#include "engine/particles.h"

#include <algorithm>
#include <numbers>
#include <random>

#include "engine/canvas.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// Particles have dice of their own, so that a sparkle never changes what the game draws next.
std::minstd_rand dice;

// Uniform, not bell-shaped: mean 10 with variance 2 gives 8 to 12. A variance of zero still uses
// up a throw.
float roll(Spread spread) {
    return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(dice);
}

Vec2 direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// `life` runs from 0 at birth towards 1. With alpha going from 1 to 0 and a fade-in of 0.2, a life
// of 0.1 gives 0.9 * 0.5 = 0.45. A fade of zero never divides, because its comparison is then
// false.
float alphaAt(const ParticleDesign& design, float life) {
    float alpha = std::lerp(design.startAlpha, design.finishAlpha, life);
    if (life < design.fadeIn) alpha *= life / design.fadeIn;
    if (1 - life < design.fadeOut) alpha *= (1 - life) / design.fadeOut;
    return std::clamp(alpha, 0.0F, 1.0F);
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) : design_(services().assets.particles(file)) {
    if (!design_) return;
    for (const std::string& name : design_->pictures) {
        // Missing pictures are skipped. These shared pointers keep alive the textures that
        // particles refer to by bare pointer.
        if (auto texture = services().assets.picture(name)) textures_.push_back(std::move(texture));
    }
    particles_.reserve(design_->maxParticles);
    // Warm-up time counts towards the duration, and stops early if emission ends. A warm-up of
    // 0.25 takes three steps.
    constexpr float kWarmUpStep = 0.1F;
    while (isEmitting() && elapsed_ < design_->warmUp) simulate(kWarmUpStep);
}

void ParticleSystem::rewindDice() {
    dice.seed();
}

bool ParticleSystem::isEmitting() const {
    // The textures come first: a null design has none, so it is never dereferenced here.
    return !textures_.empty() && (design_->duration < 0 || elapsed_ <= design_->duration);
}

void ParticleSystem::advance(double seconds) {
    Node::advance(seconds);
    // `simulate` needs a design, which this test guarantees. The next line tests again because the
    // last particle may just have expired.
    if (!isFinished()) simulate(static_cast<float>(seconds));
    if (isFinished() && removeWhenFinished_) removeFromParent();
}

void ParticleSystem::simulate(float seconds) {
    // Exponential, so that two steps of 0.05 seconds slow a particle by the same factor as one of
    // 0.1.
    const float slowing = std::exp(-design_->drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + design_->gravity * seconds) * slowing;
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Done before emitting, so that the places freed can be filled in the same step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    if (isEmitting()) {
        // At 25 a second, a first step of 0.1 makes 1 + 2.5 = 3.5 due: three are emitted and 0.5
        // is carried over. Whole particles that found no room are dropped too, rather than saved
        // up for a later burst.
        owed_ += design_->emissionRate * seconds;
        const int room = design_->maxParticles - static_cast<int>(particles_.size());
        const int count = static_cast<int>(std::min(owed_, static_cast<float>(room)));
        for (int i = 0; i < count; ++i) emit();
        owed_ -= std::floor(owed_);
    }
    elapsed_ += seconds;
}

void ParticleSystem::emit() {
    const ParticleDesign& design = *design_;
    const auto channel = [&](int i) {
        return static_cast<int>(255 * std::clamp(roll(design.colour[i]), 0.0F, 1.0F));
    };
    // The modulo needs at least one texture, which `isEmitting` has checked. Braced fields are
    // evaluated in the order written, so moving one changes which throws it gets.
    particles_.push_back({.texture = textures_[dice() % textures_.size()].get(),
                          .position = {roll(design.x), roll(design.y)},
                          .velocity = direction(roll(design.angle)) * roll(design.speed),
                          .age = 0,
                          .lifespan = std::max(roll(design.lifespan), kShortestParticleLife),
                          .size = roll(design.size),
                          .rotation = roll(design.rotation),
                          .spin = roll(design.spin),
                          .colour = {channel(0), channel(1), channel(2)}});
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toWindow) const {
    // Picture by picture, so that the renderer gets one batch for each rather than one for each particle.
    // Which of two randomly strewn sparkles lies on top is anybody's guess anyway.
    for (auto texture = textures_.begin(); texture != textures_.end(); ++texture) {
        // A picture listed twice makes its texture likelier to be chosen, but its particles must
        // be drawn only once.
        if (std::find(textures_.begin(), texture, *texture) != texture) continue;
        for (const Particle& particle : particles_) {
            if (particle.texture == texture->get()) drawOne(particle, canvas, toWindow);
        }
    }
}

void ParticleSystem::drawOne(const Particle& particle, Canvas& canvas, const Transform& toWindow) const {
    // Lifespans have a positive minimum and expired particles are gone, so this stays below 1 and
    // never divides by zero.
    const float life = particle.age / particle.lifespan;
    const Vec2 picture = particle.texture->size;
    const Vec2 across =
        direction(-particle.rotation) * (std::lerp(particle.size, design_->finishSize, life) / picture.x);
    Transform own{across, {-across.y, across.x}};
    // While the origin is still zero, `own` gives the turned and scaled offset of the picture's
    // middle. Subtracting it puts the middle, not a corner, on the particle's position.
    own.origin = particle.position - own(picture / 2);

    const Colour mixed{particle.colour.r * colour().r / 255, particle.colour.g * colour().g / 255,
                       particle.colour.b * colour().b / 255};
    Tint tint = Tint::of(mixed, static_cast<int>(alphaAt(*design_, life) * static_cast<float>(opacity())));
    // With premultiplied colours, light that covers nothing is simply added.
    if (design_->additive) tint.a = 0;
    // One that has faded out, or that adds only black light, changes no pixel.
    if (tint.r == 0 && tint.g == 0 && tint.b == 0 && tint.a == 0) return;
    canvas.addQuad(particle.texture, Rect::ofSize(picture), toWindow * own, tint);
}

ParticleSystem& addParticles(Node& parent, const std::string& file, Vec2 position, int zOrder) {
    auto& system = parent.add<ParticleSystem>(zOrder, file);
    system.setPosition(position);
    return system;
}

ParticleSystem& addBurst(Node& parent, const std::string& file, Vec2 position, int zOrder) {
    auto& system = addParticles(parent, file, position, zOrder);
    system.removeWhenFinished();
    return system;
}

}  // namespace engine
