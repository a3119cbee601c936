#pragma once

#include <gmock/gmock.h>

#include "app/prelude.h"
#include "drive/harness.h"

namespace test {

using drive::Seen;
using engine::Rect;
using engine::Vec2;
using game::numbered;

/// A folder that is there for one test.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Plays as a child does: by touching what can be seen. Whatever cannot be found or reached throws, which
/// ends the test there, and any asset found missing on the way fails it.
///
/// In picture names and events, '*' stands for any text.
class Player : public drive::Harness {
public:
    using Harness::Harness;
    ~Player();

    /// The assets that the test has damaged itself, which are then the only ones reported missing.
    std::vector<std::string> damaged;

    // Looking and listening.

    /// Back to front.
    std::vector<Seen> findAll(const std::string& picture) const;
    /// The topmost.
    Seen find(const std::string& picture) const;
    bool sees(const std::string& picture) const { return !findAll(picture).empty(); }
    /// How many of the events since `takeEvents` match.
    int count(const std::string& event) const;
    bool isLoopSounding() const { return !audio().loops().empty(); }
    /// Whether the veil of a finished level is up.
    bool seesCompletion() const;

    // Touching.

    void tap(Vec2 point);
    /// Taps the middle of a picture.
    void tap(const std::string& picture);
    /// Moves a finger that is down in a straight line, `speed` units a frame.
    void slideTo(Vec2 target, float speed = 20);
    /// Down on the first point, through the others, and up.
    void drag(const std::vector<Vec2>& path, float speed = 20);
    /// Zigzags over an area, again and again, until `done`; the finger starts in its middle.
    void scribble(const std::function<bool()>& done, Rect area = {0, 0, 768, 1024});
    /// Swipes the list that holds the pictures `family` until `picture` is in full view, then taps it.
    void tapInList(const std::string& picture, const std::string& family);
    void scrollTo(const std::string& picture, const std::string& family);
    void waitUntil(const std::function<bool()>& done, double mostSeconds = 30);
    /// Until that screen takes touches.
    void waitForScreen(const std::string& name);

    // Getting about. These start on the title screen, or on the level screen of the right world.

    void openBeautyLevel(int level);
    void openAnimalLevel(int animal, int level);
    void showAnimal(int animal);
    /// Through the menu panel and the exit overlay.
    void leave();
    /// Presses the panel's menu button, opening the panel first if need be.
    void pressMenu();
    /// On the title screen.
    void switchEffectsOff();

    /// Writes `name`.png to the folder named by the environment variable SHOTS, if that is set, in a window
    /// of the size that SHOTS_FRAME gives ("450x600"), if that is set.
    void keepShot(const std::string& name) const;

    /// These remember where the finger is.
    void down(Vec2 point);
    void move(Vec2 point);

private:
    void enterWorld(int world);
    void waitForNextScreen();

    Vec2 finger_;
};

/// The share of an area, 0 to 1, in which two snapshots differ to the eye.
double difference(const drive::Snapshot& before, const drive::Snapshot& after, Rect area = {0, 0, 768, 1024});

}  // namespace test
