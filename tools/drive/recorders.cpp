/*
 * Notes calls from the game as lines of text in the shared event list and forwards them to the
 * real service, except for the host, which has none behind it. Starting sounds, writing values and
 * asking for particles leave events, while stops, pauses and volumes only update the state that
 * RecordingAudio can be asked about.
 */
#include "drive/recorders.h"

namespace drive {

void RecordingAudio::playMusic(const std::string& name) {
    // Noted before being passed on, so that anything the real call adds to the list comes after
    // it.
    events_.push_back("music " + name);
    real_.playMusic(name);
}

void RecordingAudio::resumeMusic() {
    musicPaused_ = false;
    real_.resumeMusic();
}

engine::EffectId RecordingAudio::playEffect(const std::string& name, bool loop) {
    events_.push_back((loop ? "loop " : "sound ") + name);
    const engine::EffectId id = real_.playEffect(name, loop);
    // Only loops are remembered, as other sounds end by themselves.
    if (loop) loops_[id] = name;
    return id;
}

void RecordingAudio::stopEffect(engine::EffectId id) {
    loops_.erase(id);
    real_.stopEffect(id);
}

void RecordingAudio::stopAllEffects() {
    loops_.clear();
    real_.stopAllEffects();
}

void RecordingAudio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    real_.setMusicVolume(volume);
}

void RecordingAudio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    real_.setEffectsVolume(volume);
}

void RecordingAudio::pause() {
    musicPaused_ = true;
    real_.pause();
}

std::vector<std::string> RecordingAudio::loops() const {
    std::vector<std::string> names;
    names.reserve(loops_.size());
    for (const auto& [id, name] : loops_) names.push_back(name);
    return names;
}

void RecordingStore::set(const std::string& key, int value) {
    events_.push_back("store " + key + " " + std::to_string(value));
    real_.set(key, value);
}

void RecordingStore::setInitial(const std::string& key, int value) {
    // Worded just like set, so the events do not tell the two apart.
    events_.push_back("store " + key + " " + std::to_string(value));
    real_.setInitial(key, value);
}

std::shared_ptr<const engine::ParticleDesign> RecordingAssets::particles(const std::string& name) {
    events_.push_back("particles " + name);
    return real_.particles(name);
}

void RecordingHost::call(const std::string& method, const Argument& argument) {
    events_.push_back("host " + method + game::describe(argument));
}

}  // namespace drive
