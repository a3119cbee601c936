#pragma once

#include "engine/scroll_view.h"
#include "support/player.h"

namespace test {

using namespace engine;

/// The real engine and renderer, showing an empty scene for a test to fill.
class EmptyStage : public testing::Test {
protected:
    EmptyStage() {
        stage().replaceScene(scene_);
        player.wait(0.1);
    }

    void frames(int count) { player.wait(count / 60.0); }

    Player player;

private:
    std::shared_ptr<Scene> scene_ = std::make_shared<Scene>("EmptyStage");

protected:
    Layer& layer = scene_->add<Layer>(0);
    std::vector<std::string> heard;

    Callback note(const std::string& word) {
        return [this, word] { heard.push_back(word); };
    }
};

/// A round button 92 across.
inline constexpr const char* kKnob = "More.png";

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.05 && std::abs(arg.y - y) < 0.05;
}

}  // namespace test
