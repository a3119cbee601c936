#pragma once

#include <optional>

#include "bake/job.h"
#include "bake/sound/samples.h"

namespace bake::sound {

/// How a sound is made ready for its file.
struct Finish {
    std::optional<double> loop;  ///< Its length in seconds. What rings on after that joins the start.
    double quieter = 0;          ///< Decibels below the loudness that effects share.
};

/// Closes the loop, or softens both ends, and sets the loudness.
Samples mastered(Samples samples, const Finish& finish);

/// The level of the loudest fifth of a second, in decibels of full scale. Deep notes count for less, as
/// they do for the ear and for a tablet's speaker.
double loudness(const Samples& samples);

/// The file's header gives its exact length, so that a player can loop it without a gap.
void saveMp3(const Samples& samples, const fs::path& file);

}  // namespace bake::sound
