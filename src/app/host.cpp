#include "app/host.h"

#include <atomic>

#include "app/globals.h"

namespace game {
namespace {

Host* currentHost = nullptr;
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
    // A scale of nothing would shrink every screen out of sight for good.
    if (answer && std::isfinite(*answer) && *answer > 0) scale_view = *answer;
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
