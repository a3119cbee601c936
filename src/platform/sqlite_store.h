#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "engine/services.h"

struct sqlite3;

namespace platform {

/// Keeps all values in memory and writes the changed ones to an SQLite file on `flush`. No trouble with
/// the file stops the game: a damaged one, one whose table has another shape, or anything at its place
/// that is no plain file, is set aside; what cannot be written stays in memory and is tried again with
/// the next flush, and so is a file that could not be opened at all.
class SqliteStore : public engine::Store {
public:
    /// The file and its folder are made when they are not there. An empty path keeps nothing.
    explicit SqliteStore(std::filesystem::path file);
    SqliteStore(SqliteStore&&) = default;
    SqliteStore& operator=(SqliteStore&&) = default;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;
    /// Tries once more to save what is still unsaved.
    ~SqliteStore() override;

    std::optional<int> find(std::string_view key) const override;
    void set(const std::string& key, int value) override;
    void setInitial(const std::string& key, int value) override;
    void flush() override;

private:
    using Values = std::map<std::string, int, std::less<>>;

    /// How long to wait for a second copy of the game that is saving just now.
    static constexpr int kBusyMilliseconds = 200;

    /// Opens the file for good and takes in what it holds. Whether that worked.
    bool attach(int waitMilliseconds);
    /// These return an SQLite result code. The wait is for a file that another connection is writing.
    int connect(const std::string& name, int flags, int waitMilliseconds = kBusyMilliseconds);
    int open(Values& saved, int waitMilliseconds);
    /// Whether the file holds our table, or nothing yet, and nothing else that goes by its name.
    int checkShape();
    int readAll(Values& into);
    int readCopy(Values& into);
    int writeChanged();
    int execute(const char* statements);

    void readWithoutWriting();
    void takeIn(Values saved);
    void setAsideWhatIsNoPlainFile();
    void setAside();
    /// A name for the file and its side files to be set aside under that none of them has yet.
    std::string asideName() const;
    void warnOnce(int result);

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    Values values_;
    std::set<std::string> changed_;
    /// Those of `changed_` that were set by `setInitial` while `knowsSaved_` was false.
    std::set<std::string> initial_;
    /// Whether `values_` started from what the file holds, or there was nothing to read.
    bool knowsSaved_ = true;
    bool warned_ = false;
};

}  // namespace platform
