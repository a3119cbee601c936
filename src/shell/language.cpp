/*
 * Chooses the title picture by language and runs the popup that changes the language. Languages
 * are numbered from 1, and that number selects pictures, grid places and the stored choice. The
 * popup's buttons all report to one method, which closes it or saves the choice and reopens the
 * title screen.
 */
#include "shell/language.h"

#include <array>
#include <map>

namespace game {
namespace {

constexpr int kLanguages = 11;
constexpr int kEnglish = 3;
// The buttons' tags. A language's is its number less one.
constexpr int kCloseTag = 420;
// Matches no branch of Button_TouchMethod, so a tap on the backdrop does nothing.
constexpr int kBackdropTag = 1000;

/// Hindi (6) and Italian (7) are shown only when chosen.
int languageOf(const std::string& systemLanguage) {
    static const std::map<std::string, int> kByCode{{"ar", 1}, {"zh", 2}, {"fr", 4},  {"de", 5},
                                                    {"ja", 8}, {"ko", 9}, {"ru", 10}, {"es", 11}};
    const auto found = kByCode.find(systemLanguage);
    // Any code not in the map falls back to English.
    return found != kByCode.end() ? found->second : kEnglish;
}

// Fills rows of three from the top: language 8 gets column 7 % 3 = 1 and row 7 / 3 = 2, so (380,
// 400).
Vec2 placeOf(int language) {
    constexpr std::array<float, 3> kColumns{180, 380, 580};
    constexpr std::array<float, 4> kRows{740, 570, 400, 235};
    return {kColumns[(language - 1) % 3], kRows[(language - 1) / 3]};
}

}  // namespace

std::string languageTitlePicture() {
    // A stored number outside 1 to 11 counts as no choice, and the system's language decides.
    const int chosen = store().getInt(key::kLanguage);
    return numbered("Language_title_%d.png",
                    chosen >= 1 && chosen <= kLanguages ? chosen : languageOf(services().language));
}

std::string systemTitlePicture(const std::string& systemLanguage) {
    return numbered("Language_title_%d.png", languageOf(systemLanguage));
}

LanguageSelection::LanguageSelection() {
    addBoard();
    addCloseButton();
    for (int language = 1; language <= kLanguages; ++language) addLanguageButton(language);
    startBannerScaling(*this, 1);
}

void LanguageSelection::addBoard() {
    Button& backdrop =
        addButton(*this, "black_bg.png", kCentre, 0, [this] { Button_TouchMethod(kBackdropTag); });
    const Vec2 middle = backdrop.size() / 2;
    // Slides in from 500 to the left in one second, which is when the language buttons appear; the
    // close button follows a second later.
    addSprite(backdrop, "popup.png", middle - Vec2{500, 0}).run(moveTo(1, middle));
}

void LanguageSelection::addCloseButton() {
    Button& close =
        addButton(*this, "PopUp_Close.png", {670, 860}, kButtonZ, [this] { Button_TouchMethod(kCloseTag); });
    close.setAnchor({0.5, 1}).setVisible(false);
    close.run(sequence(delay(2), show()));
    close.run(forever(scaleTo(1, 0.9), scaleTo(1, 0.8)));
}

void LanguageSelection::addLanguageButton(int language) {
    Button& button = addButton(*this, numbered("Language_%d.png", language), placeOf(language), 0,
                               [this, language] { Button_TouchMethod(language - 1); });
    button.setScale(0.7).setVisible(false);
    button.run(sequence(delay(1), show()));
    button.run(forever(scaleTo(1, 0.7), scaleTo(1, 0.6)));
}

void LanguageSelection::Button_TouchMethod(int tag) {
    if (tag == kCloseTag) {
        playEffect("click.mp3");
        removeFromParent();
    } else if (tag >= 0 && tag < kLanguages) {
        // Saved before the scene changes, so that the new title screen can read it.
        save(key::kLanguage, tag + 1);
        goTo(Screen::Mainscreen, kCut);
    }
}

}  // namespace game
