// Whatever a finger carries, on any screen, stays where it can be seen and touched again, however far beyond
// the window the finger goes.

#include "animal/care_player.h"
#include "support/random_player.h"

namespace test {
namespace {

using game::Screen;

struct Carrying {
    const char* name;
    Stop stop;
    /// Picks the thing up, and leaves the finger down.
    std::function<void(CarePlayer&)> pickUp;
    /// Whether all of it stays in view, or a fingertip's width of it.
    bool isWhole;
    /// Where it can be carried without doing any work.
    Vec2 clear{384, 600};
};

void PrintTo(const Carrying& carrying, std::ostream* out) {
    *out << carrying.name;
}

void downOn(CarePlayer& player, const std::string& picture) {
    player.down(player.find(picture).centre());
}

void pickTool(CarePlayer& player, const std::string& button, double flight) {
    player.tap(button);
    player.wait(flight);
    player.down({384, 600});
}

const std::vector<Carrying> kCarried{
    {"PuzzlePiece", {Screen::Puzzle_View}, [](auto& p) { downOn(p, "*_pice_1_use.png"); }, true},
    {"ShadowObject", {Screen::Room_Shadow_View}, [](auto& p) { downOn(p, "*_Puzzle_Part_1.png"); }, true},
    {"Cloth",
     {Screen::Room_Cleaning},
     [](auto& p) {
         p.wait(1.1);
         downOn(p, "*_cloth 1.png");
     },
     true},
    {"SpaTool", {Screen::HairSpa}, [](auto& p) { pickTool(p, "*HairSpa_button_1.png", 1.5); }, false},
    {"NailTool",
     {Screen::NailDecoration},
     [](auto& p) { pickTool(p, "*Nail_Spa_MainTool_1.png", 0.6); },
     false},
    {"AnimalTool",
     {Screen::Animal_Spa_View, 1},
     [](auto& p) {
         p.pickTool();
         p.down({700, 900});
     },
     false,
     {700, 900}},
    {"Chisel", {Screen::Girl_Ring_Maker_GoldBarCut}, [](auto& p) { downOn(p, "*_Khilo_1.png"); }, false},
};

class NothingCarried : public testing::TestWithParam<Carrying> {};

/// A picture that keeps up with the finger, and the boxes of those by the same name that stay put.
struct Follower {
    std::string picture;
    std::vector<Rect> others;

    std::vector<Seen> in(const Player& player) const {
        std::vector<Seen> seen = player.findAll(picture);
        std::erase_if(seen, [this](const Seen& each) { return std::ranges::count(others, each.box) > 0; });
        return seen;
    }
};

/// Those that keep up with a small move of the finger.
std::vector<Follower> followers(Player& player, Vec2 finger) {
    constexpr Vec2 kNudge{9, 7};
    player.move(finger + kNudge);
    const std::vector<Seen> before = player.look();
    player.move(finger + kNudge * 2);
    const std::vector<Seen> after = player.look();
    std::vector<Follower> moved;
    for (const Seen& seen : after) {
        const bool kept = std::ranges::any_of(before, [&](const Seen& was) {
            return was.picture == seen.picture &&
                   (was.box.centre() + kNudge - seen.box.centre()).length() < 0.01;
        });
        if (!kept) continue;
        Follower follower{seen.picture, {}};
        for (const Seen& other : after) {
            if (other.picture == seen.picture && other.box != seen.box) follower.others.push_back(other.box);
        }
        moved.push_back(follower);
    }
    return moved;
}

TEST_P(NothingCarried, LeavesTheWindow) {
    constexpr float kFingertip = 48;
    CarePlayer player;
    RandomPlayer(player, 1).jumpTo(GetParam().stop);
    GetParam().pickUp(player);
    player.slideTo(GetParam().clear);
    const std::vector<Follower> carried = followers(player, GetParam().clear);
    ASSERT_FALSE(carried.empty());

    for (const Vec2 away : std::vector<Vec2>{
             {-400, 500}, {1200, 500}, {384, -400}, {384, 1500}, {-300, -300}, {1100, 1400}, {-300, 1400}}) {
        player.slideTo(away, 60);
        player.wait(0.3);  // A tool may be busy with a picture of another size.
        for (const Follower& follower : carried) {
            const std::vector<Seen> seen = follower.in(player);
            ASSERT_FALSE(seen.empty()) << follower.picture << " lost beyond " << away.x << ", " << away.y;
            const Rect box = seen.back().box;
            const Vec2 inView = box.overlap(engine::kWindow).size();
            const Vec2 least = GetParam().isWhole ? box.size() : Vec2{kFingertip, kFingertip};
            EXPECT_GE(inView.x, least.x - 0.01) << follower.picture << " beyond " << away.x << ", " << away.y;
            EXPECT_GE(inView.y, least.y - 0.01) << follower.picture << " beyond " << away.x << ", " << away.y;
        }
    }
    player.up();
}

INSTANTIATE_TEST_SUITE_P(OnAnyScreen, NothingCarried, testing::ValuesIn(kCarried),
                         [](const testing::TestParamInfo<Carrying>& each) {
                             return std::string(each.param.name);
                         });

}  // namespace
}  // namespace test
