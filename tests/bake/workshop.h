#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "bake/baker.h"

namespace bake {

/// A folder of sources and a folder to bake them into, for the length of one test.
class Workshop {
public:
    Workshop() {
        std::string pattern = fs::temp_directory_path() / "bake-XXXXXX";
        root_ = mkdtemp(pattern.data());
        fs::create_directory(root_ / "sources");
    }
    ~Workshop() { fs::remove_all(root_); }
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    void write(const std::string& name, const std::string& text) const {
        std::ofstream(root_ / "sources" / name) << text;
    }

    /// Returns the number of files made.
    int bake(const std::string& version = "1") const {
        return bakeAll(root_ / "sources", root_ / "baked", version);
    }

    /// The message with which a bake stops; empty if it does not.
    std::string complaint() const {
        try {
            bake();
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    fs::path baked(const std::string& name) const { return root_ / "baked" / name; }

private:
    fs::path root_;
};

}  // namespace bake
