#pragma once

#include "bake/job.h"
#include "bake/script.h"

namespace bake::sound {

/// The job that makes a sound recipe's MP3 file. A wrong name is reported whether or not it has to run.
Job soundJob(const Recipe& recipe, const Script& script);

}  // namespace bake::sound
