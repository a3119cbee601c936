/*
 * Builds the title screen: the unfolded settings panel, the title in the chosen language, the
 * characters and the ways to play, to change language and to reach another game. The play button
 * is a plain sprite, tested for hits by hand.
 */
#include "shell/title_screen.h"

#include "shell/language.h"
#include "shell/shell_buttons.h"
#include "shell/title_panel.h"

namespace game {
namespace {

constexpr Vec2 kBottomMiddle{0.5, 0};

// One round lasts 2 + 1 + 1 = 4 seconds and leaves the sprite at 0.9 of its size, so whoever
// repeats it must scale back to 1.
Action crouchAndHop() {
    return sequence(delay(2), scaleTo(1, 0.9), jumpBy(1, {}, 20, 2));
}

}  // namespace

Mainscreen::Mainscreen() {
    auto& panel = addChild(Baby_setting_panel::create(), kButtonZ);
    Mainscreen_setting = weak(panel);
    // The panel starts folded, so a press on its settings button opens it, tap sound included.
    panel.panel_clicked(Baby_setting_panel::Settings);

    setUpScreen(*this, "MainScreen_bg.jpg");
    IS_LANG_CHANGED();
    addCharacters();
    addPlayButton();
    addButton(*this, "Multi_Button.png", {698.48, 111.66}, 500, [this] { MultiLang_clicked(); });
    addOtherGameButton(*this, {688, 759}, [this] { MoreGame_clicked(); });
    onBackKey(AdmobHelper::exitDialog);
}

std::vector<std::string> Mainscreen::firstPictures(const std::string& systemLanguage) {
    return {"MainScreen_bg.jpg",
            "MainScreen_char_1.png",
            "MainScreen_char_2.png",
            "MainScreen_char_3.png",
            systemTitlePicture(systemLanguage),
            "Play_Button.png",
            "Multi_Button.png",
            "Setting-Button.png",
            "More.png",
            "Share-Button.png"};
}

void Mainscreen::IS_LANG_CHANGED() {
    Sprite& title = addSprite(*this, languageTitlePicture(), {384, 700});
    // A language without a title picture leaves the screen with no title instead of an empty
    // sprite.
    if (title.hasPicture()) {
        title.setAnchor(kBottomMiddle).run(forever(crouchAndHop(), scaleTo(1, 1)));
    } else {
        title.removeFromParent();
    }
}

void Mainscreen::addCharacters() {
    addSprite(*this, "MainScreen_char_1.png", {198, 0}, 1).setAnchor(kBottomMiddle);
    addSprite(*this, "MainScreen_char_2.png", {594, 0}, 1).setAnchor(kBottomMiddle);
    addSprite(*this, "MainScreen_char_3.png", {384, 0}, 2).setAnchor(kBottomMiddle);
}

void Mainscreen::addPlayButton() {
    Sprite& play = addSprite(*this, "Play_Button.png", {384, 150}, kButtonZ);
    // 720 degrees are two full turns, so each round ends upright.
    play.run(forever(crouchAndHop(), rotateBy(1, 720), scaleTo(1, 1)));
    onTouchDown(*this, [&play](Vec2 point) {
        // The box is asked for at the touch, so it follows the button as it shrinks and hops.
        if (!play.boundingBox().contains(point)) return;
        playEffect("tap_sound.mp3");
        goTo(Screen::Main_Level_Screen, kFade);
    });
}

void Mainscreen::MultiLang_clicked() {
    playEffect("tap.mp3");
    addChild(LanguageSelection::create(), kPopupZ);
}

void Mainscreen::MoreGame_clicked() {
    openOtherGame();
}

}  // namespace game
