#pragma once

#include <string>
#include <vector>

#include "bake/sound/samples.h"

namespace bake::sound {

/// Notes in time, written one word to a beat: "E5 . G5 . C6 ., B5 . . A5 F#5 .". A dot lets the last
/// note ring on, "C4/G4" is a chord and a comma ends a bar.
class Score {
public:
    /// Throws at a word that is no note, and at a bar that is not as long as the first.
    explicit Score(const std::vector<std::string>& words);

    /// Plays the notes on an instrument, which is the sound of a C5.
    Samples play(const Samples& instrument, double secondsPerBeat) const;

private:
    struct Note {
        int beat;
        int semitones;  ///< Above C5.
    };

    std::vector<Note> notes_;
};

}  // namespace bake::sound
