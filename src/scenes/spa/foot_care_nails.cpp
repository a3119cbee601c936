// Foot care's nail string and nail cutter. Brought to a big toe, each works its way along that foot by
// itself.

#include <span>

#include "scenes/spa/foot_care.h"

namespace game {
namespace {

/// From the big toe outwards, one foot after the other.
constexpr std::array<Vec2, 10> kNails{{
    {334, 441.5},
    {292, 432.5},
    {266, 446},
    {240.5, 466},
    {217, 498},
    {434, 449},
    {475, 432.5},
    {503.5, 446.5},
    {530, 467},
    {553.5, 498.5},
}};
// Turns a foot number into an index: foot 0 owns entries 0 to 4 of the nail lists and foot 1 owns
// 5 to 9, so the big toes sit at 0 and 5.
constexpr size_t kToesPerFoot = 5;

constexpr std::array<Vec2, 16> kFirstFiling{{
    {366, 356.5},
    {373, 387.5},
    {348.5, 391},
    {341, 363},
    {328, 373.5},
    {304.5, 371.5},
    {304, 353},
    {299, 383.5},
    {278, 381.5},
    {280.5, 371},
    {273.5, 404},
    {253.5, 402.5},
    {257, 394},
    {250.5, 428},
    {233.5, 435},
    {232.5, 422},
}};
constexpr std::array<Vec2, 16> kSecondFiling{{
    {451.5, 361},
    {447.5, 393.5},
    {469.5, 392.5},
    {472, 366.5},
    {485.5, 362},
    {510.5, 371},
    {514, 355},
    {517.5, 380},
    {535.5, 381.5},
    {536.5, 374.5},
    {544, 400},
    {566, 401.5},
    {561, 390.5},
    {564, 427},
    {582, 435},
    {581, 419.5},
}};
constexpr std::array<Vec2, 5> kFirstCutting{
    {{330.5, 372.5}, {290, 370.5}, {264, 382.5}, {238.5, 408}, {214.5, 433.5}}};
constexpr std::array<Vec2, 5> kSecondCutting{
    {{436.5, 385.5}, {476, 376}, {508, 389.5}, {533, 408.5}, {555.5, 444}}};

/// A second to each point but the first, and one more to `end`.
Action along(std::span<const Vec2> path, float firstMoveSeconds, Vec2 end) {
    std::vector<Action> moves;
    // The list is empty just for the first point, which picks firstMoveSeconds. Five points with a
    // first move of 0.5 take 0.5 + 4 seconds, and the move to `end` makes it 5.5.
    for (const Vec2 point : path) moves.push_back(moveTo(moves.empty() ? firstMoveSeconds : 1, point));
    moves.push_back(moveTo(1, end));
    return sequence(std::move(moves));
}

}  // namespace

// What differs between filing and cutting, so that startPass and spawnClippings can serve both.
// Paths and spawns are indexed by foot, and the number of paths is also the number of passes.
struct FootSpa::NailRoutine {
    Tool tool;
    std::array<std::span<const Vec2>, 2> paths;
    float firstMoveSeconds;
    float secondsPerToe;
    Vec2 restBetweenFeet;
    Vec2 exit;  ///< Its y counts from where the tool is when the second pass starts.
    float handBackSeconds;
    const char* particles;
    const char* sound;
    float spawnSeconds;
    std::array<int, 2> spawns;  ///< The step ends with the last of them, not with the path.
    void (FootSpa::*spawn)();
    void (FootSpa::*handBack)();
};

// The first pass takes 1 second to the first point, 15 for the other points and 1 to the resting
// place, which gives the 17 of handBackSeconds. Five toes at 3.2 seconds share 16 of them. A path
// of another length needs both numbers changed with it.
const FootSpa::NailRoutine FootSpa::kFiling{.tool = NailString,
                                            .paths = {kFirstFiling, kSecondFiling},
                                            .firstMoveSeconds = 1,
                                            .secondsPerToe = 3.2,
                                            .restBetweenFeet = {658.5, 755},
                                            .exit = {1520, 40},
                                            .handBackSeconds = 17,
                                            .particles = "eyebrow.plist",
                                            .sound = "nail filer.mp3",
                                            .spawnSeconds = 2.5,
                                            .spawns = {6, 7},
                                            .spawn = &FootSpa::Create_Nail_string_particle,
                                            .handBack = &FootSpa::Nail_strait_again};

// One point and one second for each toe. The first pass lasts 5.5 seconds, so the cutter has come
// to rest when it is handed back at 6.
const FootSpa::NailRoutine FootSpa::kCutting{.tool = NailCutter,
                                             .paths = {kFirstCutting, kSecondCutting},
                                             .firstMoveSeconds = 0.5,
                                             .secondsPerToe = 1,
                                             .restBetweenFeet = {635, 719},
                                             .exit = {1500, 0},
                                             .handBackSeconds = 6,
                                             .particles = "NailCut.plist",
                                             .sound = "nail cutter.mp3",
                                             .spawnSeconds = 1,
                                             .spawns = {4, 5},
                                             .spawn = &FootSpa::Create_Nail_CUT_particle,
                                             .handBack = &FootSpa::Nail_CUT_again};

void FootSpa::createNails() {
    for (size_t i = 0; i < kNails.size(); ++i) {
        const auto add = [&](const char* pattern) { return &room_.add(numbered(pattern, i + 1), kNails[i]); };
        nailTips_.push_back(add("GlimmerwoodiaFoot_Spa_Nail_Tip_%d.png"));
        nails_.push_back(add("GlimmerwoodiaFoot_Spa_Nail_%d.png"));
        nailRidges_.push_back(add("GlimmerwoodiaFoot_Spa_Nail_Ridges_%d.png"));
    }
}

void FootSpa::fileNails() {
    startPass(kFiling, sprite(NailString), nailRidges_);
}

void FootSpa::cutNails() {
    // The probe is shrunk before the test, so it is the smaller probe that has to meet the nail. A
    // touch that starts no pass leaves here and does not set the blades going.
    if (!startPass(kCutting, room_.probe.setScale(0.4), nailTips_)) return;
    const std::vector<std::string> snip{"GlimmerwoodiaFoot_Spa_Nail_cutter_OPEN.png",
                                        "GlimmerwoodiaFoot_Spa_Nail_cutter_Close.png"};
    sprite(NailCutter).run(repeat(kToesPerFoot, animate(snip, 0.5)));
}

void FootSpa::Nail_strait_again() {
    tools_.resumeTool(NailString);
}

void FootSpa::Nail_CUT_again() {
    tools_.resumeTool(NailCutter);
}

void FootSpa::Create_Nail_string_particle() {
    spawnClippings(kFiling);
}

void FootSpa::Create_Nail_CUT_particle() {
    spawnClippings(kCutting);
}

// Starts the next foot if `reach` meets its big toe, and returns whether it did. From there
// actions and timers do the rest: the tool travels, the flaws fade and the spawner counts the pass
// down.
bool FootSpa::startPass(const NailRoutine& routine, const Node& reach, const std::vector<Sprite*>& flaws) {
    const size_t foot = nailProgress_.passesStarted;
    // The count is tested first: after two passes `foot` is 2, and index 10 would lie past the
    // last nail.
    if (foot == routine.paths.size() || !Probe_Meets(reach, *nails_[foot * kToesPerFoot])) return false;
    // Raising the count makes the next touch look for the other foot, or for none. The callback
    // keeps a reference to the routine, which works because kFiling and kCutting are static
    // members and outlast the screen.
    nailProgress_ = {.passesStarted = foot + 1,
                     .spawnsLeft = routine.spawns[foot],
                     .spawner = every(routine.spawnSeconds, [this, &routine] { (this->*routine.spawn)(); })};
    hideHint();

    Sprite& tool = sprite(routine.tool);
    // The exit height follows the tool: a nail string at y 300 leaves for {1520, 340}.
    const Vec2 end = foot == 0 ? routine.restBetweenFeet : routine.exit + Vec2{0, tool.position().y};
    tool.run(along(routine.paths[foot], routine.firstMoveSeconds, end));
    // Each nail loses its flaw as the tool comes by.
    float arrival = routine.firstMoveSeconds;
    // For the second foot this takes flaws 5 to 9. When filing, they begin to fade after 1, 4.2,
    // 7.4, 10.6 and 13.8 seconds, each for 1.6.
    for (Sprite* flaw : std::span(flaws).subspan(foot * kToesPerFoot, kToesPerFoot)) {
        flaw->run(sequence(delay(arrival), fadeOut(routine.secondsPerToe / 2)));
        arrival += routine.secondsPerToe;
    }
    // Between the feet the finger loses the tool, so that dragging cannot disturb the path, and a
    // timer gives it back. After the second foot, spawnClippings ends the step instead.
    if (foot == 0) {
        tools_.dropTool();
        after(routine.handBackSeconds, [this, &routine] { (this->*routine.handBack)(); });
        showHint(kNails[kToesPerFoot], routine.handBackSeconds);
    }
    return true;
}

void FootSpa::spawnClippings(const NailRoutine& routine) {
    Sprite& tool = sprite(routine.tool);
    addBurst(*this, routine.particles, tool.position() + Vec2{-40, 120}, kEffectZ).setScale({0.35, 0.7});
    const bool lastOfPass = --nailProgress_.spawnsLeft == 0;
    // Stopped after either foot: a spawner left running would take the count below 0, and the test
    // for the last spawn would not hold again.
    if (lastOfPass) stop(nailProgress_.spawner);
    // The tool is not sent back: its path leads out of the window.
    if (lastOfPass && nailProgress_.passesStarted == routine.paths.size()) endStep();
    // Kept as the tool's sound, so that lifting the finger cuts it short.
    Effect_sound = playEffect(routine.sound);
}

}  // namespace game
