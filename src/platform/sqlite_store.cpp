#include "platform/sqlite_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <sqlite3.h>

#include "engine/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Those of the file itself and of the side files that SQLite keeps beside it.
constexpr std::array<const char*, 4> kEndings{"", "-journal", "-wal", "-shm"};

/// The header of the log of writes, which changes when the log starts over.
constexpr size_t kLogHeaderBytes = 32;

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

/// Every file that SQLite opens goes through here. Nothing may wait: a pipe at the place of the file or
/// of a side file would hold the game in `open`, or in the first read, for ever. So nothing is opened in
/// a way that waits, and a pipe or a socket is refused as a file that cannot be opened.
int openWithoutWaiting(const char* path, int flags, int mode) {
    const int descriptor = ::open(path, flags | O_NONBLOCK, mode);
    struct stat about {};
    if (descriptor >= 0 &&
        (fstat(descriptor, &about) != 0 || S_ISFIFO(about.st_mode) || S_ISSOCK(about.st_mode))) {
        ::close(descriptor);
        errno = ENXIO;
        return -1;
    }
    return descriptor;
}

void guardOpening() {
    [[maybe_unused]] static const int kGuarded = [] {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        return files->xSetSystemCall(files, "open",
                                     reinterpret_cast<sqlite3_syscall_ptr>(openWithoutWaiting));
    }();
}

/// All that a plain file holds, "" when there is none, and nothing when it cannot be read at once.
std::optional<std::string> contentOfPlainFile(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    struct stat about {};
    bool whole = fstat(descriptor, &about) == 0 && S_ISREG(about.st_mode);
    std::string content;
    std::array<char, 1 << 16> buffer{};
    for (ssize_t got = 1; whole && got != 0;) {
        got = ::read(descriptor, buffer.data(), buffer.size());
        if (got > 0) content.append(buffer.data(), static_cast<size_t>(got));
        whole = got >= 0 || errno == EINTR;
    }
    ::close(descriptor);
    return whole ? std::optional(content) : std::nullopt;
}

bool write(const fs::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary);
    out << content;
    return out.flush().good();
}

/// A folder of its own under the system's temporary one, removed when this ends.
class PrivateFolder {
public:
    PrivateFolder() {
        std::error_code error;
        std::string name = (fs::temp_directory_path(error) / "glimmerwoodia-XXXXXX").string();
        if (!error && mkdtemp(name.data()) != nullptr) path_ = name;
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }

    /// Empty when none could be made.
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

SqliteStore::SqliteStore(fs::path file) : file_(std::move(file)), database_(nullptr, sqlite3_close) {
    if (file_.empty()) return;
    guardOpening();
    if (!attach(kBusyMilliseconds)) readWithoutWriting();
}

SqliteStore::~SqliteStore() {
    flush();
}

bool SqliteStore::attach(int waitMilliseconds) {
    setAsideWhatIsNoPlainFile();
    Values saved;
    int result = open(saved, waitMilliseconds);
    if (meansDamage(result)) {
        setAside();
        saved.clear();
        result = open(saved, waitMilliseconds);
    }
    if (result != SQLITE_OK) {
        database_.reset();
        warnOnce(result);
        return false;
    }
    takeIn(std::move(saved));
    return true;
}

int SqliteStore::connect(const std::string& name, int flags, int waitMilliseconds) {
    database_.reset();
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK) return result;
    // Closing must not rewrite a file that turns out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return sqlite3_busy_timeout(database, waitMilliseconds);
}

int SqliteStore::open(Values& saved, int waitMilliseconds) {
    std::error_code ignored;
    fs::create_directories(file_.parent_path(), ignored);
    int result = connect(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, waitMilliseconds);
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
    if (result == SQLITE_OK) result = readAll(saved);
    if (result == SQLITE_OK) {
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        result = sqlite3_busy_timeout(database_.get(), kBusyMilliseconds);
    }
    return result;
}

void SqliteStore::readWithoutWriting() {
    std::error_code error;
    const uintmax_t fileSize = fs::file_size(file_, error);
    const bool noFile = error == std::errc::no_such_file_or_directory || (!error && fileSize == 0);
    const uintmax_t logSize = fs::file_size(file_.string() + "-wal", error);
    const bool noLog = error == std::errc::no_such_file_or_directory || (!error && logSize == 0);
    if (noFile && noLog) return;

    // An ordinary reader writes an index of the log. One that has the file to itself does not, which
    // serves on a full disk.
    Values saved;
    bool hasRead = connect(file_, SQLITE_OPEN_READWRITE) == SQLITE_OK &&
                   execute("PRAGMA locking_mode = EXCLUSIVE") == SQLITE_OK && readAll(saved) == SQLITE_OK;
    // Another program may have it to itself, or the disk may be read-only.
    if (!hasRead) hasRead = readCopy(saved) == SQLITE_OK;
    knowsSaved_ = hasRead;
    // Left to the last, as this leaves out the log and whatever was saved in it.
    if (!hasRead &&
        connect(uriOf(file_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK) {
        hasRead = readAll(saved) == SQLITE_OK;
        knowsSaved_ = hasRead && noLog;
    }
    database_.reset();
    if (hasRead) values_ = std::move(saved);
}

int SqliteStore::readCopy(Values& into) {
    const PrivateFolder folder;
    if (folder.path().empty()) return SQLITE_CANTOPEN;
    const fs::path copy = folder.path() / file_.filename();
    const fs::path log = file_.string() + "-wal";
    // Once the other program has put all of the log into the file, its next write starts the log over,
    // and a file and a log read before and after that do not belong together: read them again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto logBefore = contentOfPlainFile(log);
        const auto fileContent = contentOfPlainFile(file_);
        const auto logContent = contentOfPlainFile(log);
        if (!logBefore || !fileContent || !logContent) return SQLITE_CANTOPEN;
        if (logBefore->substr(0, kLogHeaderBytes) != logContent->substr(0, kLogHeaderBytes)) continue;
        if (!write(copy, *fileContent) || !write(copy.string() + "-wal", *logContent)) return SQLITE_CANTOPEN;
        int result = connect(copy, SQLITE_OPEN_READWRITE);
        if (result == SQLITE_OK) result = readAll(into);
        database_.reset();
        return result;
    }
    return SQLITE_BUSY;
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

int SqliteStore::readAll(Values& into) {
    const Statement check = prepare(database_.get(), "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_.get());
    if (textOf(check, 0) != "ok") return SQLITE_CORRUPT;

    const Statement rows = prepare(database_.get(), "SELECT key, value FROM store");
    if (!rows) return sqlite3_errcode(database_.get());
    int result = sqlite3_step(rows.get());
    for (; result == SQLITE_ROW; result = sqlite3_step(rows.get())) {
        into[textOf(rows, 0)] = sqlite3_column_int(rows.get(), 1);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void SqliteStore::takeIn(Values saved) {
    // What this session has set wins, but for a value that a new store starts with, set before the file
    // could be read: the file knows better.
    std::set<std::string> toWrite;
    for (const std::string& key : changed_) {
        const int value = values_.at(key);
        const auto [entry, isNew] = saved.try_emplace(key, value);
        if (isNew || (!initial_.contains(key) && entry->second != value)) {
            entry->second = value;
            toWrite.insert(key);
        }
    }
    values_ = std::move(saved);
    changed_ = std::move(toWrite);
    initial_.clear();
    knowsSaved_ = true;
}

void SqliteStore::setAsideWhatIsNoPlainFile() {
    std::error_code error;
    for (const char* ending : kEndings) {
        const std::string place = file_.string() + ending;
        const fs::file_type type = fs::status(place, error).type();
        if (type == fs::file_type::not_found || type == fs::file_type::regular) continue;
        const std::string aside = asideName() + ending;
        fs::rename(place, aside, error);
        if (error) continue;
        engine::logWarning(place + " is no plain file; it is kept as " + aside +
                           (place == file_ ? " and the game starts afresh" : ""));
    }
}

void SqliteStore::setAside() {
    database_.reset();
    std::error_code error;
    const std::string aside = asideName();
    fs::rename(file_, aside, error);
    if (error) return;
    for (const char* companion : {"-wal", "-shm"})
        fs::rename(file_.string() + companion, aside + companion, error);
    engine::logWarning("the saved progress was damaged; it is kept as " + aside +
                       " and the game starts afresh");
}

std::string SqliteStore::asideName() const {
    std::error_code error;
    for (int n = 1;; ++n) {
        std::string aside = file_.string() + ".damaged-" + std::to_string(n);
        bool taken = false;
        for (const char* ending : kEndings)
            taken = taken || fs::exists(fs::symlink_status(aside + ending, error));
        if (!taken) return aside;
    }
}

std::optional<int> SqliteStore::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry != values_.end() ? std::optional(entry->second) : std::nullopt;
}

void SqliteStore::set(const std::string& key, int value) {
    initial_.erase(key);
    // A host that says the same thing again and again must not cost a write each time.
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    changed_.insert(key);
}

void SqliteStore::setInitial(const std::string& key, int value) {
    set(key, value);
    if (!knowsSaved_ && changed_.contains(key)) initial_.insert(key);
}

void SqliteStore::flush() {
    if (file_.empty() || changed_.empty()) return;
    // A file that could not be opened at the start, say on a full disk, is tried again; one that another
    // program holds is not waited for, as it is tried again with every flush.
    if (!database_ && !attach(0)) return;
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
