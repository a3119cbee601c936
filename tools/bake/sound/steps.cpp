/*
 * Maps the names in a formula to functions that make or change samples. Arguments are parsed while
 * the formula is read and stored in the returned callables, which do the rendering later. A step
 * is first looked up among the plain effects, then among those that need the dice or place the
 * sound in time, and last among the settings that only write to the finish. The callables hold
 * copies of the sounds they wrap, so they can outlive the reader.
 */
#include "bake/sound/steps.h"

#include <map>

#include "bake/script.h"
#include "bake/sound/effects.h"
#include "bake/sound/score.h"
#include "bake/sound/sources.h"

namespace bake::sound {
namespace {

using Effect = std::function<Samples(const Samples&)>;
using std::placeholders::_1;

Curve curve(const Clause& clause, size_t index) {
    return Curve::parse(clause.word(index));
}

/// The steps that need nothing but the samples; empty for any other.
Effect effect(const Clause& step) {
    static const std::map<std::string, Pass> kFilters = {
        {"lowpass", Pass::Low}, {"band", Pass::Band}, {"highpass", Pass::High}};
    const std::string& name = step.name();
    // The arguments of a bind are evaluated here, so a malformed curve throws at reading time and
    // not when the sound is rendered.
    if (kFilters.contains(name))
        return std::bind(filtered, _1, kFilters.at(name), curve(step, 0), step.number(1, 0.7));
    if (name == "mouth") return std::bind(mouthed, _1, step.word(0), step.number(1, 1));
    if (name == "level") return std::bind(levelled, _1, curve(step, 0));
    if (name == "strike") return std::bind(struck, _1, step.number(0, 0.002));
    if (name == "fade") return std::bind(faded, _1, step.number(0), step.number(1, step.number(0)));
    if (name == "tremolo") return std::bind(withTremolo, _1, step.number(0), step.number(1));
    if (name == "vibrato") return std::bind(withVibrato, _1, step.number(0), step.number(1));
    if (name == "speed") return std::bind(atSpeed, _1, curve(step, 0));
    if (name == "room") return std::bind(inRoom, _1, step.number(0), step.number(1));
    if (name == "play") {
        // A comma after the beat lets the notes begin on the next line.
        const double beat = toNumber(splitOutsideBrackets(step.word(0), ',').front());
        // The words after the beat are the notes. The score is parsed once and copied into the
        // effect, so a wrong note is also reported while reading.
        const Score score({step.arguments().begin() + 1, step.arguments().end()});
        return std::bind(&Score::play, score, _1, beat);
    }
    // An empty function tests as false, which tells afterStep to look further.
    return {};
}

/// `count` times, `gap` seconds apart, at a speed that moves along the curve from one to the next.
Sound repeated(const Sound& sound, size_t count, double gap, const Curve& speed) {
    return [=](Dice& dice) {
        Samples result;
        for (size_t i = 0; i < count; ++i) {
            // The last round gets the curve's last point: 4 rounds along "1>2" run at 1, 1.33,
            // 1.67 and 2. A single round would divide by zero without the lower limit of 1, and
            // gets the first point.
            const Curve steady({speed.at(i, std::max<size_t>(count - 1, 1))});
            // The sound is rendered anew in each round, so chance can vary it.
            mixInto(result, atSpeed(sound(dice), steady), static_cast<double>(i) * gap);
        }
        return result;
    };
}

/// `count` times within `seconds`, each at a chance moment, level and pitch. Each has a slot of its own
/// to fall into, which avoids clumps and holes.
Sound scattered(const Sound& sound, int count, double seconds, double semitones) {
    return [=](Dice& dice) {
        Samples result;
        for (int i = 0; i < count; ++i) {
            // Speed, start and gain are drawn in this order, before the sound takes its own
            // chances. Another order would change the sounds that are baked.
            const Curve speed({interval(dice.between(-semitones, semitones))});
            // With 4 sounds in 2 seconds, the second starts between 0.5 and 1. Only the starts are
            // kept within `seconds`; the last sound may ring on beyond.
            const double start = dice.between(i, i + 1) * seconds / count;
            const double gain = dice.between(0.35, 1);
            mixInto(result, atSpeed(sound(dice), speed), start, gain);
        }
        return result;
    };
}

Sound delayed(const Sound& sound, double seconds) {
    return [=](Dice& dice) {
        Samples result;
        mixInto(result, sound(dice), seconds);
        return result;
    };
}

}  // namespace

// A tone and speech take no dice: a bind ignores the surplus argument when it is called. For an
// unknown name the result is empty, and the formula reader then tries the text as a macro.
Sound source(const Clause& clause) {
    const std::string& name = clause.name();
    if (name == "noise") return std::bind(noise, clause.number(0), _1);
    if (name == "tone") return std::bind(tone, clause.number(0), curve(clause, 1));
    if (name == "buzz") return std::bind(buzz, clause.number(0), curve(clause, 1), clause.number(2, 0), _1);
    if (name == "say")
        return std::bind(speech, unquote(clause.word(0)), curve(clause, 1), clause.number(2, 1));
    return {};
}

Sound afterStep(const Sound& sound, const Clause& step, Finish& finish) {
    if (const Effect change = effect(step)) return [=](Dice& dice) { return change(sound(dice)); };

    const std::string& name = step.name();
    // A function, so that only the steps that need a count read one. Fractions are dropped, and a
    // negative number becomes 0, which gives an empty sound, rather than wrapping to a huge
    // unsigned count.
    const auto count = [&] { return std::max(0, static_cast<int>(step.number(0))); };
    if (name == "after") return delayed(sound, step.number(0));
    if (name == "scatter") return scattered(sound, count(), step.number(1), step.number(2, 0));
    if (name == "repeat") {
        return repeated(sound, count(), step.number(1),
                        step.arguments().size() > 2 ? curve(step, 2) : Curve({1}));
    }
    if (name == "flutter") {
        // Flutter draws from the dice, which a plain effect is not given, so it is handled here.
        // The sound takes its chances first, then the flutter.
        return [sound, hertz = step.number(0), depth = step.number(1)](Dice& dice) {
            return withFlutter(sound(dice), hertz, depth, dice);
        };
    }
    if (name == "loop") {
        // The finish belongs to the whole formula. A loop or quieter step inside brackets or a
        // macro therefore still applies to the entire file, and the one read last wins.
        finish.loop = step.number(0);
    } else if (name == "quieter") {
        finish.quieter = step.number(0);
    } else {
        throw std::invalid_argument("there is no step called '" + name + "'");
    }
    return sound;
}

}  // namespace bake::sound
