#pragma once

#include "drive/harness.h"

namespace drive {

/// Carries out one line of the driver's language and returns the answer, one line of JSON.
std::string runCommand(Harness& harness, const std::string& line);

}  // namespace drive
