#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/renderer.h"

namespace engine {

struct ParticleDesign;

/// Loads assets by name, each once. What is missing or damaged comes back as null.
class Assets {
public:
    virtual ~Assets() = default;

    /// A picture can come back before its pixels are decoded, with only its size known (`isDecoding`).
    /// Drawing it finishes it; one found damaged only then stays blank.
    virtual std::shared_ptr<const Texture> picture(const std::string& name) = 0;
    /// The picture `factor` times as large and smoothed, ready at once, for drawing pixel for pixel (at its
    /// own size on a target of the window's design size): it is quicker than smoothing as it draws, but any
    /// other way it looks coarse.
    virtual std::shared_ptr<const Texture> enlarged(const std::string& name, int factor) = 0;
    /// Makes every picture handed out so far ready to draw.
    virtual void finishLoading() = 0;
    /// Makes one picture ready to draw now, waiting for its pixels if need be.
    virtual void finish(const Texture& picture) = 0;
    /// Makes ready, for about `seconds` at most, those pictures whose pixels are already decoded, and
    /// waits for none. Done once a frame, it spreads the work of a new screen over the frames before it
    /// is seen.
    virtual void finishDecoded(double seconds) = 0;
    /// White lettering.
    virtual std::shared_ptr<const Texture> text(const std::string& text, const std::string& font,
                                                int size) = 0;
    virtual std::shared_ptr<const ParticleDesign> particles(const std::string& name) = 0;
    /// Frees the pictures that no node holds.
    virtual void releaseUnused() = 0;
};

/// Names one playing of an effect; 0 names none.
using EffectId = unsigned int;

class Audio {
public:
    virtual ~Audio() = default;

    /// Loops until the game ends.
    virtual void playMusic(const std::string& name) = 0;
    virtual void resumeMusic() = 0;
    virtual EffectId playEffect(const std::string& name, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    /// Volumes run from 0 to 1 and also apply to what is playing.
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    /// Holds the music and all effects where they are.
    virtual void pause() = 0;
    virtual void resumeEffects() = 0;
    /// Forgets the effects that are not playing; they are loaded again when next played.
    virtual void releaseUnused() {}
};

/// Numbers that outlive the process. Reading is as cheap as looking into a map.
class Store {
public:
    virtual ~Store() = default;

    virtual std::optional<int> find(std::string_view key) const = 0;
    virtual void set(const std::string& key, int value) = 0;
    /// For what a new store starts with. The same as `set`, except while what was saved before could not
    /// be read: a value that it turns out to hold then wins over this one.
    virtual void setInitial(const std::string& key, int value) { set(key, value); }
    /// Makes everything set so far last.
    virtual void flush() = 0;

    int getInt(std::string_view key, int otherwise = 0) const { return find(key).value_or(otherwise); }
    bool getBool(std::string_view key, bool otherwise = false) const {
        return getInt(key, otherwise ? 1 : 0) != 0;
    }
};

/// All that the engine and the game need from the machine. Time is not here: it is handed to
/// `Stage::step`.
struct Services {
    Renderer& renderer;
    Assets& assets;
    Audio& audio;
    Store& store;
    std::function<uint32_t()> random;
    std::string language;  ///< The system's two-letter code.
};

/// Those of the living `Stage`.
Services& services();

/// Uniform from 0 to `count` - 1.
int randomBelow(int count);
/// Uniform from `low` up to `high`.
float randomBetween(float low, float high);

}  // namespace engine
