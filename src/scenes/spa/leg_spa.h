#pragma once

#include "scenes/spa/body_care.h"

namespace game {

/// Behind the first card of beauty level 4: legs are washed, dried, waxed and freed of pimples.
class LegSpa : public Layer {
public:
    LegSpa();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<LegSpa>("LegSpa"); }

private:
    /// A patch of hair, and the strip that waits unseen on it.
    struct WaxPatch {
        Sprite *hair, *strip;
    };

    void Create_Character();
    std::vector<SpaTool> createTools();

    void applyWax();
    void finish();

    SpaRoom room_;
    SpaToolPanel tools_;
    BodyWash wash_;
    Pimples pimples_;
    std::array<WaxPatch, 2> patches_{};
};

}  // namespace game
