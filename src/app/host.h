#pragma once

#include <optional>
#include <string>
#include <variant>

namespace game {

/// Whoever runs the game: a Java activity, the desktop program or the driver. Methods go by their Java
/// names. A host passes over those it does not know, and answers through `postCallback`.
class Host {
public:
    using Argument = std::variant<std::monostate, int, std::string>;

    virtual ~Host() = default;

    virtual void call(const std::string& method, const Argument& argument) = 0;
    /// For a method that returns a float; empty when there is no answer.
    virtual std::optional<float> ask(const std::string& method) = 0;
};

/// Null leaves the game without a host, which it does not mind.
void setHost(Host* host);
/// Whether the game is waiting for the host to come back from one of its methods, on any thread.
bool isCallingHost();

/// The smallest banner scale that is taken. A banner is some 50 to 90 units tall on a 1024-unit screen, and
/// one sized to the screen's width takes at most 15% of its height: a quarter leaves room to spare, and
/// each screen's buttons still where a finger finds them.
inline constexpr float kSmallestBannerScale = 0.75F;

/// Everything that the game asks of its host. No call waits for what the host then shows.
class AdmobHelper {
public:
    enum class rectangleBannerPostion { LoadingOverlay = 1 };

    AdmobHelper() = delete;

    static void isDataConnection();
    /// Leaves the answer, if there is a usable one, in `scale_view`: from `kSmallestBannerScale` to 1.
    static void getScale_View();
    static void exitDialog();
    static void game1_link();
    static void game2_link();
    static void game3_link();
    static void moreGames();
    static void shareApp();
    static void showRatingBarDialog();
    static void Show_RectAngleBannerAd(rectangleBannerPostion position);
    static void Hide_RectAngleBannerAd();
    static void showAdFullScreen();
    static void hint_rewarded();
    static void keybackNativeAdDialog();
    static void SET_GAME_SCREEN_NAME(const std::string& text);
    static void SET_GAME_ANALITICS_METHOD(const std::string& text);
};

/// The argument as text with a blank in front, or nothing; for logs.
std::string describe(const Host::Argument& argument);

}  // namespace game
