#pragma once

#include <functional>

#include "bake/clause.h"
#include "bake/sound/master.h"

namespace bake::sound {

/// Something that can be played. Where chance has a part, it sounds a little different each time.
using Sound = std::function<Samples(Dice&)>;

/// The sound of a source such as "tone 0.5 440"; empty when the clause names none.
Sound source(const Clause& clause);

/// `sound` after one `| name arguments`.
Sound afterStep(const Sound& sound, const Clause& step, Finish& finish);

}  // namespace bake::sound
