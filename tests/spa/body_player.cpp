/*
 * Plays the steps that several spas share and checks the pictures, sounds and particles they
 * leave. The order inside `wash` matters: the soap leaves lather, the shower turns it into drops,
 * and the towel takes the drops away. The shower, the towel and the pimple tool are steered
 * through `visit` by pictures found on the screen beforehand.
 */
#include "spa/body_player.h"

namespace test {

void BodyPlayer::visit(const std::vector<Seen>& targets, Vec2 reach) {
    std::vector<Vec2> path{{560, 900}};
    // The finger keeps `reach` away from the target: for a target at (300, 500) and a reach of (0,
    // 150) it goes to (300, 350).
    for (const Seen& target : targets) path.push_back(target.centre() - reach);
    drag(path);
}

void BodyPlayer::wash(Rect skin, size_t bubbles) {
    const std::string lather = "Glimmerwoodiaface_spa_babble.png";
    const std::string drop = "*_drop_Feetspa.png";
    keepShot(screen() + "_0");

    playStep(1, [&] { scribble([&] { return isStepOver(); }, skin); });
    EXPECT_EQ(count("loop Bubble_playing.mp3"), 1);
    const auto spots = findAll(lather);
    ASSERT_EQ(spots.size(), bubbles);

    playStep(2, [&] {
        down({560, 600});
        slideTo(spots[0].centre() - Vec2{0, 150});
        wait(0.6);
        EXPECT_TRUE(isLoopSounding());
        keepShot(screen() + "_mid");
        up();
        EXPECT_FALSE(isLoopSounding());
        visit(spots, {0, 150});
    });
    EXPECT_FALSE(sees(lather));
    // The division rounds down, so 41 bubbles would have to leave 20 drops.
    EXPECT_EQ(findAll(drop).size(), bubbles / 2);

    playStep(3, [&] { visit(spots); });
    EXPECT_EQ(count("loop towel_playing.mp3"), 1);
    EXPECT_FALSE(sees(drop));
}

void BodyPlayer::removePimples(int tool, const std::string& sound) {
    takeEvents();
    pick(tool);
    const auto pimples = findAll("Pimpal.png");
    visit({pimples.at(0)}, {-75, 105});
    keepShot(screen() + "_pimple");
    visit(pimples, {-75, 105});
    EXPECT_TRUE(isStepOver());
    EXPECT_FALSE(sees("Pimpal.png"));
    EXPECT_EQ(count("sound " + sound), 5);
    EXPECT_EQ(count("particles like.plist"), 5);
}

}  // namespace test
