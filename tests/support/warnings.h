#pragma once

#include <vector>

#include "engine/log.h"

namespace test {

/// Collects the warnings that are logged while it lives.
struct Warnings {
    Warnings() {
        engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Warning) lines.push_back(line);
        });
    }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    ~Warnings() { engine::setLogSink({}); }

    std::vector<std::string> lines;
};

}  // namespace test
