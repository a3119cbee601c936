/*
 * Passes events from the host's threads to the frame thread through atomic flags. Posting only
 * marks a flag, and for a size stores the numbers first; the frame thread later takes the flags
 * and acts on them in a fixed order, not the order of arrival. Nothing is recorded until the
 * mailbox has been opened.
 */
#include "app/native_callbacks.h"

#include <array>
#include <atomic>
#include <cstdint>

#include "app/game_application.h"
#include "app/globals.h"
#include "app/store_keys.h"

namespace game {
namespace {

// Must follow the order of NativeCallback, because an index here is cast straight to the enum and
// the enum indexes the flags.
constexpr std::array<std::string_view, 8> kNamesInOrder{
    "notifyScreenSizeChanged", "AppRated",          "KeybackCalled",   "callCppMethod",
    "IsBannerAdLoaded",        "LevelScreenCalled", "NextLevelCalled", "TimerStart"};

// The mailbox holds one flag a callback, so a host that repeats itself faster than the frames come
// costs neither memory nor time, and of the sizes only the latest counts. It is nothing but atomics,
// which need no lock and outlive the process's exit.
std::atomic<bool> mailboxOpen = false;
std::array<std::atomic<bool>, kNamesInOrder.size()> waiting{};
std::atomic<uint64_t> latestSize = 0;

// Both numbers share one atomic, so a reader never gets the width of one size with the height of
// another. The inner casts to uint32_t keep a negative height from spilling ones into the width's
// half.
uint64_t packed(int width, int height) {
    return static_cast<uint64_t>(static_cast<uint32_t>(width)) << 32U | static_cast<uint32_t>(height);
}

std::atomic<bool>& flagOf(NativeCallback callback) {
    return waiting.at(static_cast<size_t>(callback));
}

}  // namespace

std::optional<NativeCallback> nativeCallbackNamed(std::string_view name) {
    for (size_t i = 0; i < kNamesInOrder.size(); ++i) {
        if (kNamesInOrder[i] == name) return static_cast<NativeCallback>(i);
    }
    return std::nullopt;
}

void postCallback(NativeCallback callback, int width, int height) {
    if (!mailboxOpen) return;
    // Stored before the flag is raised, so whoever takes the flag finds this size or a later one.
    if (callback == NativeCallback::notifyScreenSizeChanged) latestSize = packed(width, height);
    flagOf(callback) = true;
}

void acceptCallbacks(bool accept) {
    mailboxOpen = accept;
    for (auto& flag : waiting) flag = false;
}

void unlockCurrentCategory(engine::Store& store) {
    constexpr int kAnimalItems = 8;
    constexpr int kMostBeautyItems = 10;
    std::vector<std::string> row;
    if (Animal_View_OPEN) {
        for (int item = 1; item <= kAnimalItems; ++item) {
            row.push_back(key::animalItem(Char_No, Animal_DressUp_View_MainTool_clicked, item));
        }
    } else {
        // Separate ifs, because several of these scenes can be marked open at once; each then adds
        // its own ten keys. With makeup and nails open, the row has 20.
        for (int item = 1; item <= kMostBeautyItems; ++item) {
            if (Is_Makeup_View) row.push_back(key::makeUpItem(MakeUp_MainTool_clicked, item));
            if (Is_NailDecoration_View) row.push_back(key::nailItem(NailDecoration_MainTool_clicked, item));
            if (Is_Dressup_View) row.push_back(key::dressUpItem(Dressup_MainTool_clicked, item));
            if (Is_GirlNeckless_View) {
                row.push_back(key::necklaceItem(Girl_NecklessDesign_Level_No,
                                                Girl_NecklessDesign_MainTool_clicked, item));
            }
            if (Is_GirlRingBoxDecoration_View) {
                row.push_back(key::ringBoxItem(Girl_RingBoxDecoration_MainTool_clicked, item));
            }
            if (Is_GirlRingDecoration_View)
                row.push_back(key::ringItem(Girl_RingDecoration_MainTool_clicked, item));
            if (Is_GirlShoesDecoration_View) {
                row.push_back(key::shoeItem(Girl_ShoesDecoration_MainTool_clicked, item));
            }
        }
    }
    saveTogether(store, row, true);
}

void runPostedCallbacks(GameApplication& application) {
    // Lowers the flag before the work is done, so a callback posted meanwhile raises it again and
    // is handled in the next run.
    const auto take = [](NativeCallback callback) { return flagOf(callback).exchange(false); };
    if (take(NativeCallback::notifyScreenSizeChanged)) {
        const uint64_t size = latestSize;
        application.screenSizeChanged(static_cast<int32_t>(size >> 32U),
                                      static_cast<int32_t>(size & UINT32_MAX));
    }
    if (take(NativeCallback::AppRated)) save(key::kRated, true);
    if (take(NativeCallback::KeybackCalled)) Is_keyBackClicked = true;
    if (take(NativeCallback::callCppMethod)) unlockCurrentCategory(engine::services().store);
    // The others change nothing.
}

}  // namespace game
