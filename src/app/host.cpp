#include "app/host.h"

#include <atomic>
#include <sstream>

#include "app/globals.h"
#include "engine/log.h"

namespace game {
namespace {

Host* currentHost = nullptr;
bool reportedBadScale = false;
std::atomic<int> callsUnderway = 0;

/// Counts the calls that are in the host's hands.
struct Underway {
    Underway() { ++callsUnderway; }
    Underway(const Underway&) = delete;
    Underway& operator=(const Underway&) = delete;
    ~Underway() { --callsUnderway; }
};

void callHost(const std::string& method, const Host::Argument& argument = {}) {
    const Underway underway;
    if (currentHost != nullptr) currentHost->call(method, argument);
}

}  // namespace

void setHost(Host* host) {
    currentHost = host;
}

std::string describe(const Host::Argument& argument) {
    if (const auto* number = std::get_if<int>(&argument)) return " " + std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&argument)) return " " + *text;
    return "";
}

bool isCallingHost() {
    return callsUnderway > 0;
}

void AdmobHelper::getScale_View() {
    const Underway underway;
    const auto answer = currentHost != nullptr ? currentHost->ask("getScaleLevel") : std::nullopt;
    if (!answer) return;
    // A banner only takes a strip off the bottom. A scale above 1 would push the buttons out of the
    // window, and one near nothing would squash each screen into a strip, for the whole session.
    if (*answer >= kSmallestBannerScale && *answer <= 1) {
        scale_view = *answer;
    } else if (!reportedBadScale) {
        // Once, because the answer is asked for again on every frame.
        reportedBadScale = true;
        std::ostringstream text;
        text << "the host's banner scale of " << *answer << " is passed over";
        engine::logWarning(text.str());
    }
}

void AdmobHelper::isDataConnection() {
    callHost("isDataConnection");
}

void AdmobHelper::exitDialog() {
    callHost("extiDialog");
}

void AdmobHelper::game1_link() {
    callHost("Game_1_clicked");
}

void AdmobHelper::game2_link() {
    callHost("Game_2_clicked");
}

void AdmobHelper::game3_link() {
    callHost("Game_3_clicked");
}

void AdmobHelper::moreGames() {
    callHost("moreGames");
}

void AdmobHelper::shareApp() {
    callHost("shareApp");
}

void AdmobHelper::showRatingBarDialog() {
    callHost("showRatingBarDialog");
}

void AdmobHelper::Hide_RectAngleBannerAd() {
    callHost("hide_RectAngle_BannerAd");
}

void AdmobHelper::showAdFullScreen() {
    callHost("showFullAd");
}

void AdmobHelper::hint_rewarded() {
    callHost("callRewardedVideo");
}

void AdmobHelper::keybackNativeAdDialog() {
    callHost("keybackNativeAdDialog");
}

void AdmobHelper::Show_RectAngleBannerAd(rectangleBannerPostion position) {
    callHost("show_RectAngle_BannerAd", static_cast<int>(position));
}

void AdmobHelper::SET_GAME_SCREEN_NAME(const std::string& text) {
    callHost("SET_GAME_SCREEN_NAME", text);
}

void AdmobHelper::SET_GAME_ANALITICS_METHOD(const std::string& text) {
    callHost("SET_GAME_ANALITICS_METHOD", text);
}

}  // namespace game
