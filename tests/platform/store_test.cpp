#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include <sqlite3.h>

#include "platform/sqlite_store.h"
#include "support/player.h"
#include "support/warnings.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using platform::SqliteStore;
using testing::ElementsAre;
using testing::HasSubstr;

class Store : public testing::Test {
protected:
    void saveProgress() const {
        SqliteStore store(file);
        for (int i = 0; i < 600; ++i) store.set(numbered("key with 'quotes' [%d]", i), i);
        store.set("progress", 7);
        store.flush();
    }

    TempFolder folder;
    fs::path file = folder.path() / "not yet there" / "progress.sqlite";
    Warnings warnings;
};

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Counts up under two keys for ever, and reports each number through the pipe once it is flushed.
[[noreturn]] void countUntilKilled(const fs::path& file, int pipe) {
    SqliteStore store(file);
    for (int n = store.getInt("a") + 1;; ++n) {
        store.set("a", n);
        store.set("b", n);
        store.flush();
        if (write(pipe, &n, sizeof n) < 0) _exit(1);
    }
}

TEST_F(Store, KilledFiveHundredTimesInMidWriteItLosesNoFlushedKey) {
    std::minstd_rand dice(1);
    int reported = 0;
    for (int round = 0; round < 500; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        if (child == 0) countUntilKilled(file, ends[1]);
        close(ends[1]);
        // Most kills land among the writes; the rest while the file is being made or opened.
        if (round % 5 != 0) {
            ASSERT_GT(read(ends[0], &reported, sizeof reported), 0);
        }
        usleep(dice() % 2000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &reported, sizeof reported) > 0) {
        }
        close(ends[0]);

        const SqliteStore store(file);
        ASSERT_GE(store.getInt("a"), reported);
        ASSERT_EQ(store.getInt("a"), store.getInt("b")) << "a flush is all or nothing";
    }
    EXPECT_THAT(warnings.lines, ElementsAre());
}

/// Makes a file of saved progress that is not ours: it can be read but would refuse to be written.
std::function<void(const fs::path&)> foreign(const std::string& statements) {
    return [statements](const fs::path& file) {
        for (const char* end : {"", "-wal", "-shm"}) fs::remove(file.string() + end);
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        ASSERT_EQ(sqlite3_exec(database, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << statements;
        sqlite3_close(database);
    };
}

std::function<void(const fs::path&)> bytewise(const std::function<void(std::string&)>& damage) {
    return [damage](const fs::path& file) {
        std::string bytes = contentOf(file);
        damage(bytes);
        std::ofstream(file, std::ios::binary) << bytes;
    };
}

TEST_F(Store, ADamagedOrForeignFileIsSetAsideUntouchedAndTheStoreWorksAgain) {
    const std::string row = "INSERT INTO store VALUES ('progress', 7);";
    const std::vector<std::function<void(const fs::path&)>> damages{
        bytewise([](std::string& bytes) {
            bytes = "this is no database, but it is long enough to be taken for one";
        }),
        bytewise([](std::string& bytes) { bytes.resize(bytes.size() / 2); }),
        bytewise([](std::string& bytes) { bytes.replace(8192, 2000, 2000, '\x5a'); }),
        foreign("CREATE TABLE store (key TEXT PRIMARY KEY, value INTEGER NOT NULL, since TEXT);"
                "INSERT INTO store VALUES ('progress', 7, 'today');"),
        foreign("CREATE TABLE store (key TEXT PRIMARY KEY, value INTEGER NOT NULL CHECK (value > 5)) WITHOUT "
                "ROWID;" +
                row),
        foreign("CREATE TABLE kept (key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                "INSERT INTO kept VALUES ('progress', 7); CREATE VIEW store AS SELECT * FROM kept;"),
        foreign("CREATE TABLE store (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;" + row +
                "CREATE TRIGGER keep BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'kept'); END;"),
    };
    int number = 0;
    for (const auto& damage : damages) {
        saveProgress();
        damage(file);
        const std::string bytes = contentOf(file);
        warnings.lines.clear();
        {
            SqliteStore store(file);
            EXPECT_EQ(store.find("progress"), std::nullopt);
            store.set("fresh", ++number);
            store.flush();
        }
        const std::string aside = file.string() + numbered(".damaged-%d", number);
        EXPECT_TRUE(contentOf(aside) == bytes);
        EXPECT_EQ(SqliteStore(file).getInt("fresh"), number);
        EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr(aside)));
    }
}

TEST_F(Store, WithNowhereToWriteItSaysSoOnceAndRemembers) {
    std::ofstream(file.parent_path()) << "a file where the folder should be";
    SqliteStore store(file);
    for (int n = 1; n <= 3; ++n) {
        store.set("n", n);
        store.flush();
    }
    EXPECT_EQ(store.getInt("n"), 3);
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("cannot be saved")));
}

/// While it lives, no file can grow.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

TEST_F(Store, WhatAFullDiskRefusedIsSavedOnceThereIsRoom) {
    SqliteStore store(file);
    {
        const FullDisk full;
        for (const char* key : {"a", "b"}) {
            store.set(key, 1);
            store.flush();
        }
    }
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("cannot be saved")));
    store.set("c", 1);
    store.flush();
    EXPECT_TRUE(SqliteStore(file).getBool("a"));
}

TEST_F(Store, StartedOnAFullDiskItStillKnowsTheOldProgress) {
    saveProgress();
    int progress = 0;
    {
        const FullDisk full;
        progress = SqliteStore(file).getInt("progress");
    }
    EXPECT_EQ(progress, 7);
    EXPECT_EQ(SqliteStore(file).getInt("progress"), 7);
}

}  // namespace
}  // namespace test
