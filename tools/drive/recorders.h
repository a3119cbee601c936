/*
 * Declares wrappers that implement the engine's service interfaces and the game's host while
 * sharing one list of events. Each keeps references, not copies, so the list and the real services
 * must outlive it. Calls that leave no event are forwarded in place.
 */
#pragma once

// Stand-ins that note what the game does and pass it on to the real thing.

#include <map>
#include <vector>

#include "app/host.h"
#include "engine/services.h"

namespace drive {

using Events = std::vector<std::string>;

// Besides noting events, this mirrors volumes, pauses and running loops, so that a caller can ask
// what should be heard without a sound device.
class RecordingAudio : public engine::Audio {
public:
    RecordingAudio(engine::Audio& real, Events& events) : real_(real), events_(events) {}

    void playMusic(const std::string& name) override;
    void resumeMusic() override;
    engine::EffectId playEffect(const std::string& name, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;
    void pause() override;
    void resumeEffects() override { real_.resumeEffects(); }
    void releaseUnused() override { real_.releaseUnused(); }

    /// The loops that have been started and not stopped.
    std::vector<std::string> loops() const;
    // Judges by volume and pause alone; it does not tell whether any music was ever started.
    bool isMusicAudible() const { return musicVolume_ > 0 && !musicPaused_; }
    float effectsVolume() const { return effectsVolume_; }

private:
    engine::Audio& real_;
    Events& events_;
    // Keyed by id, so the same sound looping twice is listed twice and each can be stopped
    // separately.
    std::map<engine::EffectId, std::string> loops_;
    // Full volume is assumed until the game sets another.
    float musicVolume_ = 1, effectsVolume_ = 1;
    bool musicPaused_ = false;
};

// Reads and flushes pass without an event; both ways of writing leave one.
class RecordingStore : public engine::Store {
public:
    RecordingStore(engine::Store& real, Events& events) : real_(real), events_(events) {}

    std::optional<int> find(std::string_view key) const override { return real_.find(key); }
    void set(const std::string& key, int value) override;
    void setInitial(const std::string& key, int value) override;
    void flush() override { real_.flush(); }

private:
    engine::Store& real_;
    Events& events_;
};

// Only requests for particles are noted. Pictures and text are forwarded silently.
class RecordingAssets : public engine::Assets {
public:
    RecordingAssets(engine::Assets& real, Events& events) : real_(real), events_(events) {}

    std::shared_ptr<const engine::Texture> picture(const std::string& name) override {
        return real_.picture(name);
    }
    std::shared_ptr<const engine::Texture> enlarged(const std::string& name, int factor) override {
        return real_.enlarged(name, factor);
    }
    std::shared_ptr<const engine::Texture> text(const std::string& text, const std::string& font,
                                                int size) override {
        return real_.text(text, font, size);
    }
    std::shared_ptr<const engine::ParticleDesign> particles(const std::string& name) override;
    void finishLoading() override { real_.finishLoading(); }
    void finish(const engine::Texture& picture) override { real_.finish(picture); }
    void finishDecoded(double seconds) override { real_.finishDecoded(seconds); }
    void releaseUnused() override { real_.releaseUnused(); }

private:
    engine::Assets& real_;
    Events& events_;
};

/// A host that shows nothing.
class RecordingHost : public game::Host {
public:
    explicit RecordingHost(Events& events) : events_(events) {}

    void call(const std::string& method, const Argument& argument) override;
    // Every question gets the same answer, whatever the method asked for.
    std::optional<float> ask(const std::string& /*method*/) override { return bannerScale; }

    // Public so that its owner can change it between calls; the next question sees the new value.
    float bannerScale = 1;

private:
    Events& events_;
};

}  // namespace drive
