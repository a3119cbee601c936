#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Warning };
using LogSink = std::function<void(LogLevel, const std::string&)>;

/// For developers; dropped unless a sink is set.
void logDebug(const std::string& line);
/// Something is wrong and the game plays on; goes to standard error unless a sink is set.
void logWarning(const std::string& line);

/// An empty sink restores the default.
void setLogSink(LogSink sink);

}  // namespace engine
