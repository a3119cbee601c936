#include "platform/sqlite_store.h"

#include <sqlite3.h>

#include "engine/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// How long to wait for a second copy of the game that is saving just now.
constexpr int kBusyMilliseconds = 200;

Statement prepare(sqlite3* database, const char* text) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, text, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string textOf(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text != nullptr ? text : "";
}

std::string uriOf(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        uri += c == '%' ? "%25" : c == '?' ? "%3F" : c == '#' ? "%23" : std::string(1, c);
    }
    return uri;
}

/// The one table. SQLite keeps its definition as "CREATE TABLE " and this.
constexpr std::string_view kTable = "store (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID";

/// A plain error here means a database of some other shape than ours.
bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

}  // namespace

SqliteStore::SqliteStore(fs::path file) : file_(std::move(file)), database_(nullptr, sqlite3_close) {
    if (file_.empty()) return;
    int result = open();
    if (meansDamage(result)) {
        setAside();
        result = open();
    }
    if (result != SQLITE_OK) {
        warnOnce(result);
        readWithoutWriting();
    }
}

int SqliteStore::connect(const std::string& name, int flags) {
    database_.reset();
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK) return result;
    // Closing must not rewrite a file that turns out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return sqlite3_busy_timeout(database, kBusyMilliseconds);
}

int SqliteStore::open() {
    std::error_code ignored;
    fs::create_directories(file_.parent_path(), ignored);
    int result = connect(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Before anything changes the file, which is to be set aside untouched if it is not ours.
    if (result == SQLITE_OK) result = checkShape();
    // With a write-ahead log, NORMAL makes a commit survive a kill without waiting for the disk, and a
    // power cut can only lose the last commits, never the file.
    if (result == SQLITE_OK) {
        const std::string create =
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT EXISTS " +
            std::string(kTable);
        result = execute(create.c_str());
    }
    if (result == SQLITE_OK) result = readAll();
    if (result == SQLITE_OK) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return result;
}

void SqliteStore::readWithoutWriting() {
    // An ordinary reader writes an index of the log. One that has the file to itself does not, which
    // serves on a full disk; on a read-only one the log has to be left out altogether.
    const bool hasRead = connect(file_, SQLITE_OPEN_READWRITE) == SQLITE_OK &&
                         execute("PRAGMA locking_mode = EXCLUSIVE") == SQLITE_OK && readAll() == SQLITE_OK;
    if (!hasRead &&
        connect(uriOf(file_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK) {
        readAll();
    }
    database_.reset();
}

int SqliteStore::checkShape() {
    // A new file has nothing yet. Another column, a constraint, a trigger, an index or a view under our
    // name would let the values be read but refuse every later write, in every session.
    const Statement objects =
        prepare(database_.get(),
                "SELECT type, sql FROM sqlite_master WHERE name = 'store' COLLATE NOCASE "
                "OR tbl_name = 'store' COLLATE NOCASE");
    if (!objects) return sqlite3_errcode(database_.get());
    int found = 0;
    bool ours = false;
    int result = sqlite3_step(objects.get());
    for (; result == SQLITE_ROW; result = sqlite3_step(objects.get())) {
        ++found;
        ours = textOf(objects, 0) == "table" && textOf(objects, 1) == "CREATE TABLE " + std::string(kTable);
    }
    if (result != SQLITE_DONE) return result;
    return found == 0 || (found == 1 && ours) ? SQLITE_OK : SQLITE_CORRUPT;
}

int SqliteStore::readAll() {
    const Statement check = prepare(database_.get(), "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_.get());
    if (textOf(check, 0) != "ok") return SQLITE_CORRUPT;

    const Statement rows = prepare(database_.get(), "SELECT key, value FROM store");
    if (!rows) return sqlite3_errcode(database_.get());
    int result = sqlite3_step(rows.get());
    for (; result == SQLITE_ROW; result = sqlite3_step(rows.get())) {
        values_[textOf(rows, 0)] = sqlite3_column_int(rows.get(), 1);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void SqliteStore::setAside() {
    database_.reset();
    values_.clear();
    std::error_code error;
    std::string aside;
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n) {
        aside = file_.string() + ".damaged-" + std::to_string(n);
    }
    fs::rename(file_, aside, error);
    if (error) return;
    for (const char* companion : {"-wal", "-shm"})
        fs::rename(file_.string() + companion, aside + companion, error);
    engine::logWarning("the saved progress was damaged; it is kept as " + aside +
                       " and the game starts afresh");
}

std::optional<int> SqliteStore::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry != values_.end() ? std::optional(entry->second) : std::nullopt;
}

void SqliteStore::set(const std::string& key, int value) {
    // A host that says the same thing again and again must not cost a write each time.
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    changed_.insert(key);
}

void SqliteStore::flush() {
    if (!database_ || changed_.empty()) return;
    const int result = writeChanged();
    if (result == SQLITE_OK) {
        changed_.clear();
    } else {
        execute("ROLLBACK");
        warnOnce(result);
    }
}

int SqliteStore::writeChanged() {
    if (const int result = execute("BEGIN IMMEDIATE"); result != SQLITE_OK) return result;
    const Statement write = prepare(database_.get(), "INSERT OR REPLACE INTO store VALUES (?, ?)");
    if (!write) return sqlite3_errcode(database_.get());
    for (const std::string& key : changed_) {
        sqlite3_bind_text(write.get(), 1, key.c_str(), -1, nullptr);
        sqlite3_bind_int(write.get(), 2, values_[key]);
        if (const int result = sqlite3_step(write.get()); result != SQLITE_DONE) return result;
        sqlite3_reset(write.get());
    }
    return execute("COMMIT");
}

int SqliteStore::execute(const char* statements) {
    return sqlite3_exec(database_.get(), statements, nullptr, nullptr, nullptr);
}

void SqliteStore::warnOnce(int result) {
    if (warned_) return;
    warned_ = true;
    engine::logWarning("progress cannot be saved in " + file_.string() + " (" + sqlite3_errstr(result) +
                       "); playing on from memory");
}

}  // namespace platform
