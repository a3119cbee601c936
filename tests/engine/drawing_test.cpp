/*
 * Draws small scenes, reads the pixels back through player.snapshot() and checks boxes, blending,
 * erasing, scene changes, particles and the sharing of pictures. Several tests draw the same thing
 * in two ways and count the pixels that differ; some also ask for a visible change, since two
 * empty pictures would agree as well. Erasing is mostly shown with red over green: the red look is
 * kept in a texture, the layer below turns green, and erased spots let the green through.
 */
#include "common/reveal_painting.h"
#include "engine/empty_stage.h"

namespace test {
namespace {

using Drawing = EmptyStage;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};

MATCHER_P3(Is, r, g, b, "") {
    *result_listener << "it is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    // The differences are added up, so 250, 5, 0 does not pass for 255, 0, 0: 5 and 5 make 10.
    return std::abs(arg.r - r) + std::abs(arg.g - g) + std::abs(arg.b - b) < 8;
}

TEST_F(Drawing, BoxesFollowAnchorScaleMirroringAndRotation) {
    Node& node = layer.add<Node>(0).setSize({100, 20}).setAnchor({0, 0}).setPosition({300, 300});
    // Mirrored about the anchor at x = 300, the width of 100 doubled to 200 lies on the left, from
    // 100 to 300.
    EXPECT_EQ(node.setScale({-2, 1}).boundingBox(), (Rect{100, 300, 300, 320}));
    // The centre is 50 right of the anchor and 10 above it; a clockwise quarter turn makes that 10
    // right and 50 below, so 310, 250.
    EXPECT_THAT(node.setScale(1).setRotation(90).boundingBox().centre(), IsAt(310, 250)) << "clockwise";
    EXPECT_EQ(node.setScale(0).boundingBox(), (Rect{300, 300, 300, 300}));

    // With the anchor on the top edge, halving the height raises the bottom from 0 to 512.
    layer.setAnchor({0.5, 1}).setScale({1, 0.5});
    EXPECT_EQ(layer.boundingBox(), (Rect{0, 512, 768, 1024}));
}

TEST_F(Drawing, ChildrenInheritVisibilityAndClippingButNotOpacity) {
    auto& faint = layer.add<ColourLayer>(0, kRed, 0);
    faint.add<ColourLayer>(0, kGreen, 255).setSize({100, 100});
    // The lower order puts it behind the green one, so it shows from x = 100 to 200, where an
    // opacity of 128 over black gives a red of 128.
    faint.add<ColourLayer>(-1, kRed, 128).setSize({200, 100});
    auto& view = layer.add<ScrollView>(0, Axis::Vertical, Vec2{100, 100}, false);
    view.setPosition({300, 300});
    view.content().add<ColourLayer>(0, kGreen, 255);
    auto pixels = player.snapshot();
    EXPECT_THAT(pixels.at({50, 50}), Is(0, 255, 0));
    EXPECT_THAT(pixels.at({150, 50}), Is(128, 0, 0));
    // The window reaches from 300 to 400; the green layer goes on beyond it and must be cut off
    // between 398 and 402.
    EXPECT_THAT(pixels.at({398, 398}), Is(0, 255, 0));
    EXPECT_THAT(pixels.at({402, 398}), Is(0, 0, 0));

    faint.setVisible(false);
    EXPECT_THAT(player.snapshot().at({50, 50}), Is(0, 0, 0));
}

TEST_F(Drawing, AStrokeErasesAnUnbrokenTrailWithoutADarkFringeAndSurvivesAResize) {
    auto& look = layer.add<ColourLayer>(0, kRed, 255);
    game::RevealPainting painting(layer);
    // The mask keeps the red look as it is now, so the new colour must come afterwards to show
    // where the stroke erases.
    painting.setMask({&look});
    look.setColour(kGreen);
    painting.stroke({600, 700}, {100, 700}, 2);
    player.callback(game::NativeCallback::notifyScreenSizeChanged, 1536, 2048);

    const auto pixels = player.snapshot();
    EXPECT_EQ(pixels.width, 1536);
    for (float x = 100; x <= 600; x += 7) EXPECT_THAT(pixels.at({x, 700}), Is(0, 255, 0)) << x;
    // 324 is where the stroke would be if the picture were flipped: 1024 - 700.
    EXPECT_THAT(pixels.at({350, 324}), Is(255, 0, 0)) << "not upside down";
    int inBetween = 0;
    for (float y = 700; y < 760; y += 0.5) {
        const Tint pixel = pixels.at({350, y});
        // On the soft rim red gives way to green, so their sum stays near 255; a dark fringe would
        // lower it.
        EXPECT_NEAR(pixel.r + pixel.g, 255, 6) << y;
        if (pixel.r > 20 && pixel.g > 20) ++inBetween;
    }
    // Shows that the samples crossed the rim, without which the check of the sum would prove
    // little.
    EXPECT_GT(inBetween, 0);

    // Takes the rest of the mask away, so that even a point the stroke did not touch turns green.
    painting.finish();
    EXPECT_THAT(player.snapshot().at({350, 324}), Is(0, 255, 0));
}

TEST_F(Drawing, LeavingOutWhatIsHiddenOrClearChangesNoPixel) {
    std::vector<Sprite*> sprites;
    for (const char* picture :
         {"MainScreen_bg.jpg", "popup.png", "GlimmerwoodiaHair_Spa_spa_Hair_1.png", "black_bg.png",
          "MainScreen_char_3.png", "Animal_5_LevelScreen.png", "GlimmerwoodiaMakeUp_MainPanel.png"}) {
        sprites.push_back(&addSprite(layer, picture, {randomBetween(200, 500), randomBetween(300, 700)}));
        // The size already counts the new sprite, so the second, fourth and sixth are mirrored.
        sprites.back()->setScale(
            {randomBetween(0.6, 1.4) * (sprites.size() % 2 == 0 ? -1.0F : 1.0F), randomBetween(0.6, 1.4)});
    }
    // What lies behind this one now shows through it and must still be drawn.
    sprites[4]->setOpacity(200);
    // 621 by 828 is about 0.81 of 768 by 1024, so edges can fall between pixels.
    player.callback(game::NativeCallback::notifyScreenSizeChanged, 621, 828);
    const auto culled = player.snapshot();
    // A picture that is turned, however slightly, is drawn whole and hides nothing.
    for (Sprite* sprite : sprites) sprite->setRotation(1e-6F);
    const auto whole = player.snapshot();
    int wrong = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i) {
        if (std::abs(whole.pixels[i].g - culled.pixels[i].g) > 12) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Drawing, WhatAPaintedSnapshotHidesOrLeavesClearIsLeftOutWithoutChangingAPixel) {
    const auto differences = [](const drive::Snapshot& a, const drive::Snapshot& b) {
        int count = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            const Tint p = a.pixels[i];
            const Tint q = b.pixels[i];
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 12) ++count;
        }
        return count;
    };
    Sprite& back = addSprite(layer, "MainScreen_bg.jpg", {384, 512});
    Sprite& girl = addSprite(layer, "MainScreen_char_3.png", {384, 0}, 1);
    girl.setAnchor({0.5, 0});
    game::RevealPainting painting(layer);
    painting.setMask({&back, &girl}, {100, 0, 700, 900});
    // The mask has been taken already. These two changes make the picture below differ from it, so
    // that erased spots can be told from the rest.
    back.setColour(kGreen);
    girl.setFlippedX(true);
    painting.stroke({200, 300}, {500, 420}, 3);
    painting.dab({600, 800}, 4, 2);
    layer.add<ColourLayer>(5, kRed, 90).setSize({300, 200}).setPosition({50, 600});
    const auto culled = player.snapshot();

    // A node that is turned, however slightly, is drawn whole and hides nothing.
    Node* snapshot = nullptr;
    // The painting's snapshot is the RenderTexture among the layer's children. It is remembered so
    // that it alone can be turned back below.
    for (const auto& child : layer.children()) {
        child->setRotation(1e-6F);
        if (dynamic_cast<RenderTexture*>(child.get()) != nullptr) snapshot = child.get();
    }
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(differences(culled, player.snapshot()), 0);

    painting.stroke({150, 150}, {650, 150}, 4);
    // Unturned, it has parts left out again, and the choice of those parts must now take in the
    // stroke made just before.
    snapshot->setRotation(0);
    const auto erasedMore = player.snapshot();
    EXPECT_GT(differences(erasedMore, culled), 1000) << "the new stroke shows";
    snapshot->setRotation(1e-6F);
    EXPECT_EQ(differences(erasedMore, player.snapshot()), 0);
}

TEST_F(Drawing, AStrokeLeavesTheSamePixelsAsAStampOfTheWholeBrushAtEachStep) {
    // With dabs above 0 the brush stamps that many times at from; with 0 it is drawn along the
    // line from from to to.
    struct Stroke {
        Vec2 from, to;
        float scale;
        int dabs;
    };
    // Brushes of a whole size are enlarged ahead, others smoothed as they stamp.
    const std::vector<Stroke> strokes{{{120, 500}, {650, 560}, 5, 0},
                                      {{400, 200}, {380, 900}, 2, 0},
                                      {{600, 300}, {600, 300}, 3, 6},
                                      {{200, 800}, {201.5, 760}, 4, 0},
                                      {{700, 150}, {300, 100}, 2.5, 0}};
    for (const char* brush : {"fire.png", "Animal_Surgery_fire.png"}) {
        auto& room = layer.add<Layer>(0);
        auto& look = room.add<ColourLayer>(0, kRed, 255);
        game::RevealPainting painting(room, brush);
        painting.setMask({&look});
        look.setColour(kGreen);
        for (const Stroke& stroke : strokes) {
            if (stroke.dabs > 0) {
                painting.dab(stroke.from, stroke.dabs, stroke.scale);
            } else {
                painting.stroke(stroke.from, stroke.to, stroke.scale);
            }
        }
        const auto rings = player.snapshot();
        painting.finish();

        // The reference: the same look and strokes again, with the stamps staged one by one.
        auto& plain = room.add<RenderTexture>(3);
        look.setColour(kRed);
        plain.stage(look);
        plain.commit();
        // Comes after the commit, so that the texture holds the red look.
        look.setColour(kGreen);
        Sprite stamp(brush);
        stamp.setBlend(Blend::Erase);
        for (const Stroke& stroke : strokes) {
            // Scale 5 uses the picture enlarged 5 times and drawn at scale 1; scale 2.5 uses the
            // plain picture drawn at 2.5.
            const bool isWhole = stroke.scale == std::round(stroke.scale);
            stamp.setPicture(brush, isWhole ? static_cast<int>(stroke.scale) : 1);
            stamp.setScale(isWhole ? 1 : stroke.scale);
            const float length = (stroke.to - stroke.from).length();
            // One stamp for each unit of length begun: the stroke that goes 1.5 across and 40 down
            // is 40.03 long and gets 41 stamps.
            const int stamps = stroke.dabs > 0 ? stroke.dabs : static_cast<int>(std::ceil(length));
            for (int i = 0; i < stamps; ++i) {
                // Dabs stay in place and have a length of 0, so their share is fixed instead of
                // divided by it.
                const float share = stroke.dabs > 0 ? 0 : static_cast<float>(i) / length;
                stamp.setPosition(stroke.from + (stroke.to - stroke.from) * share);
                plain.stage(stamp);
            }
            plain.commit();
        }
        const auto whole = player.snapshot();
        int different = 0;
        for (size_t i = 0; i < whole.pixels.size(); ++i) {
            const Tint p = whole.pixels[i];
            const Tint q = rings.pixels[i];
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) > 2) ++different;
        }
        EXPECT_EQ(different, 0) << brush;
        // The middle of the first stroke, which must have been erased; two untouched pictures
        // would also show no difference.
        EXPECT_THAT(whole.at({385, 530}), Is(0, 255, 0)) << brush;
        // Clears the layer, so that the next brush is compared without the marks of this one.
        room.removeFromParent();
        frames(1);
    }
}

TEST_F(Drawing, AnEnlargedBrushErasesWhatTheSmoothedOneWould) {
    auto& look = layer.add<ColourLayer>(0, kRed, 255);
    auto& painted = layer.add<RenderTexture>(1);
    // Leaves red where the stamp did not erase and lets green through where it did, so the red
    // value tells how much was erased.
    const auto erased = [&](Sprite& stamp) {
        painted.clear();
        look.setColour(kRed);
        painted.stage(look);
        stamp.setBlend(Blend::Erase).setPosition({300, 400});
        painted.stage(stamp);
        painted.commit();
        look.setColour(kGreen);
        return player.snapshot();
    };
    for (const char* brush : {"fire.png", "Animal_Surgery_fire.png"}) {
        for (const int factor : {2, 5}) {
            Sprite smoothed(brush);
            smoothed.setScale(static_cast<float>(factor));
            Sprite enlarged(brush);
            enlarged.setPicture(brush, factor);
            // The factor counts towards the sprite's size, so both stamps cover the same box
            // although the second has no scale set.
            EXPECT_EQ(enlarged.boundingBox(), smoothed.boundingBox());

            const auto expected = erased(smoothed);
            const auto pixels = erased(enlarged);
            int different = 0;
            int cleared = 0;
            for (size_t i = 0; i < pixels.pixels.size(); ++i) {
                if (std::abs(pixels.pixels[i].r - expected.pixels[i].r) > 2) ++different;
                if (pixels.pixels[i].r < 3) ++cleared;
            }
            EXPECT_EQ(different, 0) << brush << " " << factor;
            // The area grows with the square of the factor: more than 200 pixels for 2 and more
            // than 1250 for 5.
            EXPECT_GT(cleared, 50 * factor * factor) << brush << " " << factor;
        }
    }
}

TEST_F(Drawing, TheWipeWaitsAMomentThenSweepsClockwiseFromTwelve) {
    layer.add<ColourLayer>(0, kRed, 255);
    auto next = std::make_shared<Scene>("Next");
    next->add<ColourLayer>(0, kGreen, 255);
    next->after(0, note("new"));
    stage().replaceScene(next, {Transition::Kind::RadialWipe, 1});
    // The old scene stands still for these ten frames. The next one shows the first slice of the
    // sweep just right of twelve, at x = 400 with the middle at 384, and runs the new scene's
    // callback.
    frames(10);
    EXPECT_THAT(player.snapshot().at({400, 1020}), Is(255, 0, 0)) << "it waits while the new pictures load";
    EXPECT_EQ(player.screen(), "EmptyStage");
    EXPECT_THAT(heard, testing::ElementsAre());
    frames(1);
    EXPECT_THAT(player.snapshot().at({400, 1020}), Is(0, 255, 0));
    EXPECT_THAT(heard, testing::ElementsAre("new"));
    // About half of the one-second turn: the right side is green down to x = 400 at the bottom,
    // while the lower left corner and the strip just left of twelve are still red.
    frames(30);
    const auto pixels = player.snapshot();
    EXPECT_THAT(pixels.at({760, 1020}), Is(0, 255, 0));
    EXPECT_THAT(pixels.at({400, 4}), Is(0, 255, 0));
    EXPECT_THAT(pixels.at({4, 4}), Is(255, 0, 0));
    EXPECT_THAT(pixels.at({370, 1020}), Is(255, 0, 0));
}

TEST_F(Drawing, EveryBurstShowsAndThenRemovesItself) {
    const auto empty = player.snapshot();
    // Each burst starts on an empty layer, because the check after the 15 seconds requires that
    // the one before has gone.
    const auto expectBurst = [&](const std::string& file, float x, double leastShown) {
        addBurst(layer, file + ".plist", {x, 400});
        player.wait(0.5);
        EXPECT_GT(difference(empty, player.snapshot()), leastShown) << file;
        player.wait(15);
        EXPECT_TRUE(layer.children().empty()) << file;
    };
    for (const char* file : {"attrection_star", "dress", "ExplodingRing", "like", "Tool_Completion", "yanhua",
                             "ToolCompleteParticle"}) {
        expectBurst(file, 384, 0.002);
    }
    // Each colour of balloon is released at its own place and spreads from there over the whole window.
    for (const auto& [file, x] : {std::pair{"ballon_Red", 100},
                                  {"ballon_Green", 200},
                                  {"ballon_Purple", 300},
                                  {"ballon_Blue", 400}}) {
        expectBurst(file, x, 0.002);
    }
    // Clippings and cut hairs are meant to be small.
    for (const char* file : {"eyebrow", "NailCut", "GlimmerwoodiaNailCut"}) expectBurst(file, 384, 0.0005);
}

TEST_F(Drawing, TheBackgroundSparkleNeverEndsAndStaysFaint) {
    const auto empty = player.snapshot();
    addParticles(layer, "Velmora_bg.plist", {384, 512});
    // Looks after 10, 20 and 30 seconds; a sparkle that had run out by then would show no
    // difference from the empty layer.
    for (int look = 0; look < 3; ++look) {
        player.wait(10);
        const double shown = difference(empty, player.snapshot());
        EXPECT_GT(shown, 0);
        EXPECT_LT(shown, 0.01) << "it lies behind the play";
    }
}

TEST_F(Drawing, PicturesAreSharedAndFreedWithTheLastScreenThatUsesThem) {
    addSprite(layer, "popup.png", {});
    auto next = std::make_shared<Scene>("Next");
    Sprite& sprite = addSprite(*next, "Home_Button.png", {});
    // Weak pointers, so that the test itself keeps neither picture alive.
    const std::weak_ptr<const Texture> dropped = services().assets.picture("Home_Button.png");
    const std::weak_ptr<const Texture> kept = services().assets.picture(kKnob);
    // From here on the next scene shows the knob and has no more use for Home_Button.png.
    sprite.setPicture(kKnob);
    stage().replaceScene(next);
    frames(1);
    EXPECT_TRUE(dropped.expired());
    // A new request must give the texture already in use and not a second one.
    EXPECT_EQ(kept.lock(), services().assets.picture(kKnob));
}

}  // namespace
}  // namespace test
