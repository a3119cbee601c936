/*
 * Passes each line, within the logging call itself, to one sink shared by the whole program, or
 * falls back to the default when that is empty.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {
namespace {

LogSink currentSink;

}  // namespace

void logDebug(const std::string& line) {
    if (currentSink) currentSink(LogLevel::Debug, line);
}

void logWarning(const std::string& line) {
    if (currentSink) {
        currentSink(LogLevel::Warning, line);
    } else {
        std::fprintf(stderr, "glimmerwoodia: %s\n", line.c_str());
    }
}

void setLogSink(LogSink sink) {
    currentSink = std::move(sink);
}

}  // namespace engine
