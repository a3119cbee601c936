/*
 * Sends text commands to a drive::Harness and checks the JSON that runCommand() answers with. The
 * commands of the first test share one harness, so each finds the game as the earlier ones left
 * it. The second test compares snapshots of two separate games.
 */
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "support/player.h"

namespace test {
namespace {

using Json = nlohmann::json;

TEST(Driver, AnswersInTheAgreedForm) {
    const TempFolder folder;
    drive::Harness harness;
    // Parsing throws if an answer is not valid JSON, so every call checks that as well.
    const auto run = [&](const std::string& line) { return Json::parse(drive::runCommand(harness, line)); };
    EXPECT_EQ(run("wait 1.5")["events"][0], "store PuzzleView_NO 1");
    EXPECT_EQ(run("back"), Json::parse(R"({"screen": "Mainscreen", "events": ["host extiDialog"]})"));
    EXPECT_EQ(run("host AppRated")["events"], Json::array({"store Rate_Once 1"}));

    const Json nodes = run("look")["nodes"];
    EXPECT_EQ(nodes.front(),
              Json::parse(R"({"picture": "MainScreen_bg.jpg", "box": [0, 0, 768, 1024], "opacity": 255})"));
    EXPECT_EQ(nodes.back()["picture"], "Multi_Button.png");
    EXPECT_EQ(nodes.back()["enabled"], true);

    // The blanks show that the path is the whole rest of the line, not just its next word.
    const std::string file = folder.path() / "with a blank.png";
    EXPECT_FALSE(run("shot " + file).contains("error"));
    EXPECT_GT(std::filesystem::file_size(file), 100000);

    for (const char* bad :
         {"", "fly", "down 384", "down 384 150 1", "down nan 150", "wait -1", "wait soon", "banner 0",
          "host Nobody", "host notifyScreenSizeChanged", "back now", "shot /nowhere/x.png", "\xff"}) {
        const Json answer = run(bad);
        EXPECT_TRUE(answer.contains("error")) << bad;
        EXPECT_EQ(answer["events"], Json::array()) << bad;
    }
    // The press must still work after all the bad lines above.
    EXPECT_EQ(run("down 384 150")["events"][0], "sound tap_sound.mp3");
    run("up");
    EXPECT_EQ(run("wait 0.5")["screen"], "Main_Level_Screen");
}

TEST(Driver, TheSameSeedShowsTheSamePicturesWhateverRanBefore) {
    std::vector<drive::Snapshot> shots;
    for (int game = 0; game < 2; ++game) {
        // Lives for one round only, so the second game starts where another has already run and
        // ended.
        drive::Harness harness;
        harness.wait(2);  // The title screen's sparkles are out by now.
        shots.push_back(harness.snapshot());
    }
    EXPECT_EQ(difference(shots[0], shots[1]), 0);
}

}  // namespace
}  // namespace test
