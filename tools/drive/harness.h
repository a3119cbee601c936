#pragma once

#include <filesystem>

#include "app/native_callbacks.h"
#include "drive/recorders.h"
#include "engine/stage.h"

namespace platform {
struct Machine;
}

namespace drive {

using engine::Rect;
using engine::Vec2;

/// A picture that a player can see.
struct Seen {
    std::string picture;
    Rect box;  ///< In the window.
    int opacity;
    std::optional<bool> enabled;  ///< Buttons only.
    Rect clip;                    ///< The part of the window that its list shows, or all of it.

    /// The middle of as much of it as can be seen.
    Vec2 centre() const { return box.overlap(clip).centre(); }
};

/// The window's pixels, top row first.
struct Snapshot {
    int width = 0, height = 0;
    std::vector<engine::Tint> pixels;

    /// The pixel at a design point.
    engine::Tint at(Vec2 point) const;
};

struct Options {
    std::filesystem::path store;  ///< The folder that progress is kept in; empty keeps none.
    uint32_t seed = 1;
    std::filesystem::path assets;  ///< Empty for those beside the program.
    /// Off to open the sound device only when told to, as the desktop program does after its first frame.
    bool soundFromTheStart = true;
};

/// The real game with its real assets, off screen, on a clock that moves only when told to. It can do what
/// a player and a host can do, and nothing else. There is one at a time.
class Harness {
public:
    /// Launches the game.
    explicit Harness(const Options& options = {});
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness();

    // Each of these is followed by one frame.
    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void back();
    void background();
    void foreground();
    void callback(game::NativeCallback callback, int width = 0, int height = 0);

    void wait(double seconds);
    void setBannerScale(float scale) { host_.bannerScale = scale; }

    std::string screen() const;
    /// Back to front.
    std::vector<Seen> look() const;
    Snapshot snapshot() const;
    /// Writes a PNG; returns whether that worked.
    bool shot(const std::string& file) const;

    /// What has happened since the events were last taken.
    const Events& events() const { return events_; }
    Events takeEvents();
    const Events& missingAssets() const { return missing_; }
    const RecordingAudio& audio() const { return audio_; }
    platform::Machine& machine() const { return *machine_; }

private:
    void frame();

    Events events_, missing_;
    std::unique_ptr<platform::Machine> machine_;
    RecordingAudio audio_;
    RecordingStore store_;
    RecordingAssets assets_;
    RecordingHost host_;
    game::GameApplication& application_;
    engine::Stage* stage_ = nullptr;
};

}  // namespace drive
