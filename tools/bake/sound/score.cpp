/*
 * Parses a tune into notes with a beat and a pitch, then plays it by resampling one instrument
 * sound. Chords are simply notes that share a beat, and nothing cuts a note off when the next
 * begins.
 */
#include "bake/sound/score.h"

#include <map>
#include <regex>

#include "bake/script.h"

namespace bake::sound {
namespace {

int semitonesAboveC5(const std::string& note) {
    static const std::regex kNote("[A-G][#b]?[0-8]");
    if (!std::regex_match(note, kNote)) throw std::invalid_argument("'" + note + "' is not a note like F#5");
    // The position in the string is the number of semitones above C, with blanks for the black
    // keys. F#5 gives 5 + 1 + 0 = 6, and A4 gives 9 - 12 = -3.
    const auto letter = static_cast<int>(std::string("C D EF G A B").find(note.front()));
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    return letter + accidental + 12 * (note.back() - '5');
}

}  // namespace

Score::Score(const std::vector<std::string>& words) {
    int beat = 0;
    int bars = 0;
    int beatsPerBar = 0;
    for (std::string word : words) {
        const bool endsBar = word.ends_with(',');
        if (endsBar) word.pop_back();
        if (word != ".") {
            for (const std::string& note : splitOutsideBrackets(word, '/')) {
                notes_.push_back({beat, semitonesAboveC5(note)});
            }
        }
        ++beat;
        if (!endsBar) continue;
        // The first comma sets the length. With 4 beats to a bar, the third comma must come at
        // beat 12. A last bar without a comma is not checked.
        if (++bars == 1) beatsPerBar = beat;
        if (beat != bars * beatsPerBar) {
            throw std::invalid_argument("bar " + std::to_string(bars) + " is not as long as the first");
        }
    }
}

Samples Score::play(const Samples& instrument, double secondsPerBeat) const {
    std::map<int, Samples> tuned;
    Samples result;
    for (const Note& note : notes_) {
        // Each pitch is resampled once and reused for its later notes.
        Samples& sound = tuned[note.semitones];
        if (sound.empty()) sound = atSpeed(instrument, Curve({interval(note.semitones)}));
        mixInto(result, sound, note.beat * secondsPerBeat);
    }
    return result;
}

}  // namespace bake::sound
