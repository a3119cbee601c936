#pragma once

#include <string>

#include "bake/job.h"
#include "bake/script.h"
#include "bake/sheets.h"

namespace bake {

/// The job that draws a picture recipe. Every layer is looked up now, so a wrong name is reported
/// whether or not the job has to run.
Job pictureJob(const Recipe& recipe, const Script& script, const Sheets& sheets);

}  // namespace bake
