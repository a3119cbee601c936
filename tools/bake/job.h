#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A fault in a source. The message starts with the file (and line) to mend.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& where, const std::string& reason)
        : std::runtime_error(where + ": " + reason) {}
};

/// One file to be baked. Jobs run side by side, so `make` may only read what they share.
struct Job {
    std::string output;  ///< The asset's name.
    std::string origin;  ///< "file:line" of its recipe.
    std::string inputs;  ///< Everything the result depends on; the job reruns when this changes.
    std::function<void(const fs::path&)> make;
};

/// Brings `folder` up to date: runs the jobs whose inputs changed and deletes what no job makes any
/// more. `version` stands for the baker's own code. Returns the number of jobs run.
int runJobs(const std::vector<Job>& jobs, const fs::path& folder, const std::string& version);

std::string readFile(const fs::path& file);

/// The files below `folder` with that extension, sorted.
std::vector<fs::path> findFiles(const fs::path& folder, const std::string& extension);

/// A short stand-in for a long text, for use in `Job::inputs`.
std::string digest(const std::string& text);

}  // namespace bake
