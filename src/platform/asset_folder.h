#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace platform {

/// The folder of baked assets, and the record of what could not be loaded from it.
class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::string pathOf(const std::string& name) const { return folder_ / name; }

    /// Logs the name, the first time only.
    void reportBad(const std::string& name);

    /// Also told of each bad asset, once.
    std::function<void(const std::string&)> onBad;

private:
    std::filesystem::path folder_;
    std::set<std::string> reported_;
};

}  // namespace platform
