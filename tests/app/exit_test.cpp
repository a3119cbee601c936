#include <chrono>
#include <fstream>

#include "app/game_application.h"
#include "app/host.h"
#include "app/store_keys.h"
#include "platform/sqlite_store.h"
#include "platform/system.h"
#include "support/player.h"

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

/// Once the game has started, ends the process from the game's own thread between two host calls, as the
/// window system does when the display goes away, and notes when it did.
class LeavingHost : public game::Host {
public:
    explicit LeavingHost(std::filesystem::path stamp) : stamp_(std::move(stamp)) {}

    void call(const std::string& method, const Argument& /*argument*/) override {
        if (method != "isDataConnection") return;
        engine::stage().overlay().after(0.5F, [this] {
            game::save(game::key::kRated, true);
            std::ofstream(stamp_) << Clock::now().time_since_epoch().count();
            std::exit(1);
        });
    }
    std::optional<float> ask(const std::string& /*method*/) override { return std::nullopt; }

private:
    std::filesystem::path stamp_;
};

TEST(ExitOnTheGamesThread, EndsTheProcessAtOnceWithWhatWasSaved) {
    const TempFolder folder;
    const std::filesystem::path stamp = folder.path() / "stamp";
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            LeavingHost host(stamp);
            game::setHost(&host);
            game::appInit().runInWindow(platform::programAssetFolder(), folder.path());
        },
        testing::ExitedWithCode(1), "");
    const auto ended = Clock::now();
    Clock::rep exited = 0;
    ASSERT_TRUE(std::ifstream(stamp) >> exited);
    EXPECT_LT(ended - Clock::time_point(Clock::duration(exited)), std::chrono::seconds(3));

    platform::SqliteStore store(folder.path() / "progress.sqlite");
    EXPECT_EQ(store.getInt(game::key::kFirstRunDone), 1);
    EXPECT_EQ(store.getInt(game::key::kRated), 1);
}

}  // namespace
}  // namespace test
