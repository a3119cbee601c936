/*
 * Shows two rings and, on a tap, stores the chosen one, sets the ring-making progress to the gold
 * bar and goes to that screen.
 */
#include "scenes/decoration/ring_choice.h"

#include "scenes/decoration/jewellery.h"

namespace game {
namespace {

void beginRing(int ring) {
    Girl_RingChoose_No = ring;
    Girl_RingMakerView_Level_No = CutGoldBar;
}

}  // namespace

Girl_Ring_Maker_RingChoose::Girl_Ring_Maker_RingChoose() {
    setUpRingStage(*this, Setting_Girl_Ring_Maker_RingChoose,
                   "GlimmerwoodiaGirl_Ring_Maker_RingSelect_Bg.jpg");

    const auto addRing = [this](int ring, Vec2 position) {
        const std::string picture = numbered("GlimmerwoodiaGirl_Ring_Maker_Choose_Ring_%d.png", ring);
        // The tag carries the ring's number to the touch handler, which has only the node.
        return &addGrowingPicture(*this, picture, position, ring).setTag(ring);
    };
    const std::array rings{addRing(1, fromCentre(0, 90)), addRing(2, fromCentre(0, -312))};
    addSparkle(*this);
    // rings is captured by value because the handler runs after the constructor's local array has
    // gone.
    onTouchDown(*this, [this, rings](Vec2 point) {
        for (const Node* ring : rings) {
            if (!ring->boundingBox().contains(point)) continue;
            beginRing(ring->tag());
            silentCelebration(*this, ring->position());
            goTo(Screen::Girl_Ring_Maker_GoldBarCut, kFade);
        }
    });
}

}  // namespace game
