#pragma once

#include <array>
#include <string>

#include "engine/node.h"
#include "engine/services.h"

namespace engine {

/// A value that each particle draws for itself, up to `variance` either way.
struct Spread {
    float mean = 0, variance = 0;
};

/// However short a life a particle is given, it lives this long, in seconds.
inline constexpr float kShortestParticleLife = 0.01F;

/// What a particle file describes. Times are in seconds and angles in degrees.
struct ParticleDesign {
    std::vector<std::string> pictures;  ///< Each particle takes one.
    int maxParticles = 0;
    float duration = 0;  ///< Of the emission; negative is endless.
    float emissionRate = 0;
    float warmUp = 0;  ///< Run through before the first frame.
    Spread lifespan, angle, speed, x, y, size, rotation, spin;
    std::array<Spread, 3> colour;  ///< Red, green and blue, 0 to 1.
    Vec2 gravity;
    float drag = 0;
    float finishSize = 0;
    float startAlpha = 1, finishAlpha = 1;
    float fadeIn = 0, fadeOut = 0;  ///< In fractions of a particle's life.
    bool additive = false;
};

/// Emits particles in its own coordinates, so that they travel with it, tinted by its colour.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);

    /// Starts the particles' own dice over, so that a new game shows the same sparkles whatever ran before
    /// it in the same process.
    static void rewindDice();

    /// Nothing is alive and nothing more will come.
    bool isFinished() const { return !isEmitting() && particles_.empty(); }
    void removeWhenFinished() { removeWhenFinished_ = true; }

    void draw(Canvas& canvas, const Transform& toWindow) const override;
    bool isBusy() const override { return !isFinished() || removeWhenFinished_ || Node::isBusy(); }
    void advance(double seconds) override;

private:
    struct Particle {
        const Texture* texture;
        Vec2 position, velocity;
        float age, lifespan, size, rotation, spin;
        Colour colour;
    };

    bool isEmitting() const;
    void drawOne(const Particle& particle, Canvas& canvas, const Transform& toWindow) const;
    void simulate(float seconds);
    void emit();

    std::shared_ptr<const ParticleDesign> design_;
    std::vector<std::shared_ptr<const Texture>> textures_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 1;  ///< Particles due but not yet emitted.
    bool removeWhenFinished_ = false;
};

/// Stays a child for good, so it may be kept and moved about.
ParticleSystem& addParticles(Node& parent, const std::string& file, Vec2 position, int zOrder = 0);
/// Removes itself when it has finished, so the result must not be kept.
ParticleSystem& addBurst(Node& parent, const std::string& file, Vec2 position, int zOrder = 0);

}  // namespace engine
