/*
 * Runs actions and timers on nodes frame by frame and checks where the nodes end and which
 * callbacks were heard. Sixty frames make one second, so the frame counts place a check before, at
 * or after the end of an action. note() gives a callback that adds its word to heard, whose
 * contents and order the tests compare. The last test swaps scenes and follows which of them gets
 * its callbacks and taps.
 */
#include "engine/empty_stage.h"

namespace test {
namespace {

using testing::ElementsAre;
using Actions = EmptyStage;

TEST_F(Actions, MovesAddUpAndFollowAPlacement) {
    Node& node = layer.add<Node>(0);
    node.run(moveTo(0.5, {0, 60}, Ease::BackInOut));
    node.run(moveBy(1, {100, 0}, Ease::BackOut));
    node.run(jumpBy(0.7, {}, 20, 2));
    frames(20);
    node.setPosition(node.position() + Vec2{5, 5});
    frames(40);
    // moveTo adds its 60 upwards instead of setting the position, moveBy adds 100, the jump ends
    // where it began and the placement adds 5 and 5.
    EXPECT_THAT(node.position(), IsAt(105, 65));
}

TEST_F(Actions, AToActionTakesItsStartWhenItsTurnComes) {
    Node& node = layer.add<Node>(0);
    node.run(sequence(delay(1), spawn(moveTo(1, {200, 0}), scaleTo(1, 3), fadeOut(1), rotateTo(1, 10))));
    frames(30);
    node.setPosition({100, 0}).setScale(2).setOpacity(100).setRotation(350);
    // Ends 1.5 seconds in, halfway through the spawned second. Counting from the values set at 0.5
    // seconds, x is halfway from 100 to 200 and rotation halfway from 350 to 370, which is the
    // same direction as 10.
    frames(60);
    EXPECT_THAT(node.position(), IsAt(150, 0));
    EXPECT_THAT(node.scale(), IsAt(2.5, 2.5));
    EXPECT_NEAR(node.opacity(), 50, 1);
    EXPECT_NEAR(node.rotation(), 360, 0.01) << "the short way round";
}

TEST_F(Actions, LongScriptsAndTimersDoNotDrift) {
    int beats = 0;
    int ticks = 0;
    // One round takes 0.02 seconds, so 3000 take 60 seconds or 3600 frames. Time left over within
    // a frame must carry into the next step, or the last beat would come late.
    layer.run(repeat(3000, sequence(delay(0.013), delay(0.007), call([&] { ++beats; }))));
    layer.every(0.1, [&] { ++ticks; });
    frames(3599);
    EXPECT_EQ(beats, 2999);
    EXPECT_EQ(ticks, 599);
    frames(1);
    EXPECT_EQ(beats, 3000);
    EXPECT_EQ(ticks, 600);
}

TEST_F(Actions, ZeroLengthActionsWorkAndAnEndlessOneRunsOnceAFrame) {
    int rounds = 0;
    Node& node = layer.add<Node>(0);
    // A round takes no time, so if rounds followed each other within a frame, the first frame
    // would not end.
    node.run(forever(moveBy(0, {1, 0}), call([&] { ++rounds; })));
    node.run(sequence(repeat(0, call(note("never"))), repeat(2, call(note("twice"))), fadeOut(0)));
    frames(10);
    EXPECT_EQ(rounds, 10);
    EXPECT_THAT(node.position(), IsAt(10, 0));
    EXPECT_THAT(heard, ElementsAre("twice", "twice"));
    EXPECT_EQ(node.opacity(), 0);
}

TEST_F(Actions, ANodeRemovedInsideItsOwnCallbackEndsThereWithAllBelowIt) {
    Node& doomed = layer.add<Node>(0);
    const auto alive = weak(doomed);
    // The second beat is due at once, so it would be heard if the script went on after the
    // removal.
    doomed.run(script({{0, [&] { doomed.removeFromParent(); }}, {0, note("next beat")}}));
    doomed.everyFrame(note("timer"));
    doomed.add<Node>(0).everyFrame(note("child"));
    layer.add<Node>(0).after(0, note("sibling"));
    frames(2);
    EXPECT_THAT(heard, ElementsAre("sibling"));
    EXPECT_TRUE(alive.expired());
}

TEST_F(Actions, StoppingFromInsideACallbackSparesTimersAndNewActions) {
    layer.after(0.1, note("timer"));
    layer.run(script({{0,
                       [&] {
                           layer.stopAllActions();
                           // Started while the script is still running: each must survive the stop
                           // and add its 1, giving x = 50.
                           for (int i = 0; i < 50; ++i) layer.run(moveBy(0, {1, 0}));
                       }},
                      {0, note("stopped")}}));
    frames(10);
    EXPECT_THAT(heard, ElementsAre("timer"));
    EXPECT_THAT(layer.position(), IsAt(50, 0));
}

TEST_F(Actions, ANewFadeReplacesALongerOne) {
    layer.setOpacity(0).fade(1, 255);
    frames(6);
    layer.fade(0.2, 0);
    // Runs past the one second of the first fade, which would bring the opacity back to 255 if it
    // were still alive.
    frames(90);
    EXPECT_EQ(layer.opacity(), 0);
}

TEST_F(Actions, DuringAFadeTheOldSceneIsMuteAndTheNewOneWaitsToBeShown) {
    layer.everyFrame(note("old"));
    auto next = std::make_shared<Scene>("Next");
    next->after(0, note("new"));
    addButton(*next, kKnob, {100, 100}, 0, note("pressed"));
    stage().replaceScene(next, {Transition::Kind::Fade, 1});
    // 25 frames are short of the middle of the one-second fade and 40 are past it. The new scene
    // then runs its callbacks, but its button still ignores a tap; after 70 frames the fade is
    // over and the tap counts.
    frames(25);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(player.screen(), "EmptyStage");
    frames(15);
    player.tap(kKnob);
    EXPECT_THAT(heard, ElementsAre("new"));
    frames(30);
    player.tap(kKnob);
    EXPECT_THAT(heard, ElementsAre("new", "pressed"));
}

}  // namespace
}  // namespace test
