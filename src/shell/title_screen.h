#pragma once

#include "common/screen_setup.h"

namespace game {

/// The title screen: the three friends, the play button, and the settings.
class Mainscreen : public Layer {
public:
    Mainscreen();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<Mainscreen>("Mainscreen"); }

    /// See `titlePictures`.
    static std::vector<std::string> firstPictures(const std::string& systemLanguage);

private:
    void IS_LANG_CHANGED();
    void addCharacters();
    void addPlayButton();
    void MultiLang_clicked();
    void MoreGame_clicked();
};

}  // namespace game
