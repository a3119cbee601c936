#pragma once

#include "engine/particles.h"

namespace platform {

/// Reads an XML property list; null when it is missing, malformed or describes nothing to show.
std::shared_ptr<const engine::ParticleDesign> readParticleFile(const std::string& path);

}  // namespace platform
