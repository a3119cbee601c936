#include "app/native_callbacks.h"

#include <array>
#include <mutex>
#include <vector>

#include "app/game_application.h"
#include "app/globals.h"
#include "app/store_keys.h"

namespace game {
namespace {

struct Posted {
    NativeCallback callback;
    int width, height;
};

std::mutex mailboxMutex;
std::vector<Posted> mailbox;
bool mailboxOpen = false;

/// A reward frees the whole category that the player is looking at, not just the item that was tapped.
void unlockCurrentCategory() {
    constexpr int kAnimalItems = 8;
    constexpr int kMostBeautyItems = 10;
    if (Animal_View_OPEN) {
        for (int item = 1; item <= kAnimalItems; ++item) {
            save(key::animalItem(Char_No, Animal_DressUp_View_MainTool_clicked, item), true);
        }
        return;
    }
    for (int item = 1; item <= kMostBeautyItems; ++item) {
        if (Is_Makeup_View) save(key::makeUpItem(MakeUp_MainTool_clicked, item), true);
        if (Is_NailDecoration_View) save(key::nailItem(NailDecoration_MainTool_clicked, item), true);
        if (Is_Dressup_View) save(key::dressUpItem(Dressup_MainTool_clicked, item), true);
        if (Is_GirlNeckless_View) {
            save(key::necklaceItem(Girl_NecklessDesign_Level_No, Girl_NecklessDesign_MainTool_clicked, item),
                 true);
        }
        if (Is_GirlRingBoxDecoration_View) {
            save(key::ringBoxItem(Girl_RingBoxDecoration_MainTool_clicked, item), true);
        }
        if (Is_GirlRingDecoration_View) save(key::ringItem(Girl_RingDecoration_MainTool_clicked, item), true);
        if (Is_GirlShoesDecoration_View)
            save(key::shoeItem(Girl_ShoesDecoration_MainTool_clicked, item), true);
    }
}

}  // namespace

std::optional<NativeCallback> nativeCallbackNamed(std::string_view name) {
    static constexpr std::array<std::string_view, 8> kNamesInOrder{
        "notifyScreenSizeChanged", "AppRated",          "KeybackCalled",   "callCppMethod",
        "IsBannerAdLoaded",        "LevelScreenCalled", "NextLevelCalled", "TimerStart"};
    for (size_t i = 0; i < kNamesInOrder.size(); ++i) {
        if (kNamesInOrder[i] == name) return static_cast<NativeCallback>(i);
    }
    return std::nullopt;
}

void postCallback(NativeCallback callback, int width, int height) {
    const std::scoped_lock lock(mailboxMutex);
    if (mailboxOpen) mailbox.push_back({callback, width, height});
}

void acceptCallbacks(bool accept) {
    const std::scoped_lock lock(mailboxMutex);
    mailboxOpen = accept;
    mailbox.clear();
}

void runPostedCallbacks(GameApplication& application) {
    std::vector<Posted> waiting;
    {
        const std::scoped_lock lock(mailboxMutex);
        waiting.swap(mailbox);
    }
    for (const auto& [callback, width, height] : waiting) {
        switch (callback) {
            case NativeCallback::notifyScreenSizeChanged: application.screenSizeChanged(width, height); break;
            case NativeCallback::AppRated: save(key::kRated, true); break;
            case NativeCallback::KeybackCalled: Is_keyBackClicked = true; break;
            case NativeCallback::callCppMethod: unlockCurrentCategory(); break;
            default: break;
        }
    }
}

}  // namespace game
