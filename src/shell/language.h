#pragma once

#include "common/screen_setup.h"

namespace game {

/// The game's title in the chosen language, or else in the system's.
std::string languageTitlePicture();
/// The title that is shown until a language is chosen.
std::string systemTitlePicture(const std::string& systemLanguage);

/// The popup over the title screen in which that language is chosen.
class LanguageSelection : public Layer {
public:
    LanguageSelection();
    static std::shared_ptr<LanguageSelection> create() { return std::make_shared<LanguageSelection>(); }

    /// What every button of the popup does, told apart by its tag.
    void Button_TouchMethod(int tag);

private:
    void addBoard();
    void addCloseButton();
    void addLanguageButton(int language);
};

}  // namespace game
