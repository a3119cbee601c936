#pragma once

#include "common/screen_setup.h"

namespace game {

/// The look that both overlays share: a backdrop that takes every touch, the title, the host's banner, and
/// a bar that fills at a fixed pace.
class LoadingView {
public:
    /// `full` is called once, after the banner has been hidden again.
    LoadingView(Layer& overlay, Callback full);

private:
    void LoaindBar_Percentage();

    Layer& overlay_;
    Callback full_;
    LoadingBar& bar_;
    Label& label_;
    TaskId timer_;
};

/// Covers a level screen, then opens the level `Level_no` of the current world.
class Play_Area_Enter_Loading : public Layer {
public:
    Play_Area_Enter_Loading();
    static std::shared_ptr<Play_Area_Enter_Loading> create() {
        return std::make_shared<Play_Area_Enter_Loading>();
    }

private:
    LoadingView view_;
};

/// Covers a level or a hub, then returns to the hub or the level screen that led there.
class PlayArea_Exit_Loading : public Layer {
public:
    PlayArea_Exit_Loading();
    static std::shared_ptr<PlayArea_Exit_Loading> create() {
        return std::make_shared<PlayArea_Exit_Loading>();
    }

private:
    LoadingView view_;
};

}  // namespace game
