#pragma once

#include "engine/canvas.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/touch_router.h"

namespace engine {

/// How one scene gives way to the next.
struct Transition {
    enum class Kind {
        Cut,
        Fade,        ///< Out to black, then in.
        RadialWipe,  ///< Clockwise from twelve o'clock.
    };
    Kind kind = Kind::Cut;
    float seconds = 0;
};

/// Holds the scene on show, the overlay above it and the change from one scene to the next: takes the input,
/// steps and draws frames. There is one at a time.
class Stage {
public:
    explicit Stage(Services services);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Services& services() { return services_; }

    /// The change starts between frames. From now until it has ended, no input reaches either scene.
    void replaceScene(std::shared_ptr<Scene> scene, Transition transition = {});
    /// The newest scene that has been shown; null before the first.
    Scene* runningScene() const;
    bool isChangingScene() const { return next_ || outgoing_; }
    /// Lies over every scene and outlives them; for a host's own dialogs.
    Scene& overlay() { return *overlay_; }

    void touchDown(Vec2 point);
    void touchMove(Vec2 point) { touches_.move(point); }
    void touchUp() { touches_.up(); }
    /// When the system takes the finger away.
    void touchCancel() { touches_.cancel(); }
    void backKey();

    /// While paused nothing moves or sounds, and a finger that was down has been taken away.
    void pause();
    /// The music stays paused: that is for the game to decide.
    void resume();
    bool isPaused() const { return paused_; }

    void step(double seconds);
    void draw();

private:
    void beginChange();
    /// Seconds from the start of the change until the transition starts to move.
    double waitBefore() const;
    float progress() const;
    bool showsIncoming() const;
    std::vector<Node*> inputRoots() const;
    void drawFade();
    void drawWipe();

    Services services_;
    std::shared_ptr<Scene> overlay_, current_, outgoing_, next_;
    Transition transition_, nextTransition_;
    double transitionTime_ = 0;
    std::shared_ptr<Texture> wipeTarget_;
    TouchRouter touches_;
    Canvas canvas_;
    bool paused_ = false;
};

Stage& stage();

}  // namespace engine
