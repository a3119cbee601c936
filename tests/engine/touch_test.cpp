/*
 * Sends scripted fingers through the real stage and checks which button, layer or list reacts.
 * Handlers append words to heard, so one ElementsAre shows both which of them ran and in what
 * order; the words pile up through a test. Most input goes through the player, while a few touches
 * go straight to the stage so that several arrive with no frame between them.
 */
#include "engine/empty_stage.h"

namespace test {
namespace {

using testing::ElementsAre;

class Touches : public EmptyStage {
protected:
    /// Ten buttons, each 92 across and 8 apart, in a box 300 long.
    ListView& addList(Axis axis) {
        auto& list =
            layer.add<ListView>(0, axis, axis == Axis::Horizontal ? Vec2{300, 200} : Vec2{200, 300}, 8);
        list.setPosition({100, 100});
        // Centres lie 92 + 8 = 100 apart. From a corner at 100, a horizontal list rests with its
        // buttons at x 146, 246, 346 and so on, and its box ends at 400.
        for (int item = 1; item <= 10; ++item)
            items.push_back(&list.addItem(kKnob, note(std::to_string(item))));
        return list;
    }

    std::vector<Button*> items;
};

TEST_F(Touches, TheTopmostUsableButtonSwallowsTheTouch) {
    layer.onTouch({.began = [&](const Touch&) { heard.emplace_back("layer"); }});
    Button& low = addButton(layer, kKnob, {100, 100}, 0, note("low"));
    Button& first = addButton(layer, kKnob, {100, 100}, 5, note("first"));
    Button& second = addButton(layer, kKnob, {100, 100}, 5, note("second"));
    const auto tap = [&] { player.tap(Vec2{146, 146}); };  // On the very corner.
    tap();
    // The order is already 5, yet setting it again puts this button in front of its equals, so the
    // next tap reaches first.
    first.setZOrder(5);
    tap();
    first.setEnabled(false);
    second.setVisible(false);
    tap();
    low.setScale(0);
    tap();
    EXPECT_THAT(heard, ElementsAre("second", "first", "low", "layer"));
}

TEST_F(Touches, AButtonActsOnlyWhenPressedAndLiftedOnIt) {
    // The layer's only child is this button, so the callback removes its own button while running
    // and must still reach the statement after.
    addButton(layer, kKnob, {100, 100}, 0, [&] {
        layer.children().front()->removeFromParent();
        heard.emplace_back("clicked");
    });
    player.drag({{100, 100}, {300, 100}});
    player.drag({{300, 100}, {100, 100}});
    EXPECT_THAT(heard, ElementsAre());
    player.drag({{100, 100}, {300, 100}, {100, 100}});
    player.tap(Vec2{100, 100});
    EXPECT_THAT(heard, ElementsAre("clicked"));
}

TEST_F(Touches, MovesAreMergedToOneAFrameAndASecondFingerIsIgnored) {
    std::vector<Touch> moves;
    layer.onTouch({.began = [&](const Touch&) { heard.emplace_back("began"); },
                   .moved = [&](const Touch& touch) { moves.push_back(touch); },
                   .ended = [&](const Touch&) { heard.emplace_back("ended"); },
                   .cancelled = [&](const Touch&) { heard.emplace_back("cancelled"); }});
    player.down({10, 10});
    stage().touchDown({500, 500});
    // Thirty moves with no frame between them become one, reaching from the point last reported,
    // 10, to the newest, 40.
    for (int x = 11; x <= 40; ++x) stage().touchMove({static_cast<float>(x), 10});
    frames(3);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_THAT(moves[0].previous, IsAt(10, 10));
    EXPECT_THAT(moves[0].point, IsAt(40, 10));

    stage().touchMove({50, 10});
    player.background();
    player.tap(Vec2{10, 10});
    player.foreground();
    player.move({60, 10});
    player.up();
    EXPECT_EQ(moves.size(), 1) << "the move before the game went to the background is dropped";
    EXPECT_THAT(heard, ElementsAre("began", "cancelled"));
}

TEST_F(Touches, AListLetsAWobblyTapThroughButTakesOverADrag) {
    ListView& list = addList(Axis::Horizontal);
    EXPECT_THAT(items[1]->windowPosition(), IsAt(246, 200));
    // Ten pixels of wobble, 8 across and 6 up, still count as a tap.
    player.drag({{246, 200}, {238, 206}});
    player.tap(Vec2{446, 200});  // The fourth button, outside the box.
    EXPECT_THAT(heard, ElementsAre("2"));

    player.drag({{346, 200}, {246, 200}}, 25);  // The button travels along under the finger.
    const float atLift = items[0]->windowPosition().x;
    player.wait(2);
    EXPECT_THAT(heard, ElementsAre("2"));
    EXPECT_LT(items[0]->windowPosition().x, atLift - 100) << "a fling carries on";

    list.scrollToStart(0);
    player.down({346, 200});
    player.slideTo({246, 200}, 25);
    const float atTheInterruption = items[0]->windowPosition().x;
    player.background();
    player.foreground();
    player.wait(2);
    EXPECT_NEAR(items[0]->windowPosition().x, atTheInterruption, 0.5) << "a finger taken away throws nothing";
    player.up();
    EXPECT_THAT(heard, ElementsAre("2"));
}

TEST_F(Touches, AListBouncesBackAndGlidesToEitherEnd) {
    ListView& list = addList(Axis::Vertical);
    player.down({150, 380});
    player.slideTo({150, 100});
    EXPECT_LT(items[0]->windowPosition().y, 300);
    player.up();
    player.wait(1);
    EXPECT_THAT(items[0]->windowPosition(), IsAt(146, 354));

    list.scrollToEnd(0);
    EXPECT_THAT(items[9]->windowPosition(), IsAt(146, 146));
    // With the tenth button at 146 the fifth stands at 646, above the box's top at 400. The list
    // brings it down by 292, just until it fits: 400 - 46 = 354.
    list.scrollToShow(items[4]->boundingBox(), 0.5);
    player.wait(0.6);
    EXPECT_THAT(items[4]->windowPosition(), IsAt(146, 354));
    EXPECT_FALSE(list.isBusy());
}

}  // namespace
}  // namespace test
