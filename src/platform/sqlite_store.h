#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "engine/services.h"

struct sqlite3;

namespace platform {

/// Keeps all values in memory and writes the changed ones to an SQLite file on `flush`. No trouble with
/// the file stops the game: a damaged one, or one whose table has another shape, is set aside, and what
/// cannot be written stays in memory and is tried again with the next flush.
class SqliteStore : public engine::Store {
public:
    /// The file and its folder are made when they are not there. An empty path keeps nothing.
    explicit SqliteStore(std::filesystem::path file);

    std::optional<int> find(std::string_view key) const override;
    void set(const std::string& key, int value) override;
    void flush() override;

private:
    /// These return an SQLite result code.
    int connect(const std::string& name, int flags);
    int open();
    /// Whether the file holds our table, or nothing yet, and nothing else that goes by its name.
    int checkShape();
    int readAll();
    int writeChanged();
    int execute(const char* statements);

    void readWithoutWriting();
    void setAside();
    void warnOnce(int result);

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::map<std::string, int, std::less<>> values_;
    std::set<std::string> changed_;
    bool warned_ = false;
};

}  // namespace platform
