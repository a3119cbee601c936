/*
 * Puts saved progress through kills, damaged files, a full disk, things that are no plain file and
 * a rival program, then opens the file again to see what is left. The fixture gives each test a
 * new folder, a path inside it and a record of the warnings. Work that is to be killed, or that
 * might hang, runs in a forked child, which tells the parent how it went through a pipe or its
 * exit status. The parent waits for the child to be gone before it opens the file itself. The last
 * tests run a whole game on the same file.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <random>

#include <sqlite3.h>

#include "app/globals.h"
#include "app/native_callbacks.h"
#include "app/store_keys.h"
#include "platform/sqlite_store.h"
#include "support/player.h"
#include "support/warnings.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using game::NativeCallback;
using platform::SqliteStore;
using testing::ElementsAre;
using testing::HasSubstr;

class Store : public testing::Test {
protected:
    // Writes 601 keys so that the file is long enough for the damage done later, which halves it
    // or overwrites 2000 bytes from offset 8192. The quotes in the keys would break a statement
    // put together from plain text.
    void saveProgress() const {
        SqliteStore store(file);
        for (int i = 0; i < 600; ++i) store.set(numbered("key with 'quotes' [%d]", i), i);
        store.set("progress", 7);
        store.flush();
    }

    // Must stay above `file`, whose initialiser calls `folder.path()`: members are initialised in
    // the order of their declaration.
    TempFolder folder;
    // The parent folder does not exist when a test begins, so a store opened here has to make it
    // first.
    fs::path file = folder.path() / "not yet there" / "progress.sqlite";
    Warnings warnings;
};

// A file that cannot be opened gives an empty string, not an error.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Reports a number through the pipe.
void report(int pipe, int number) {
    // `_exit` ends the child at once, without running exit handlers or writing out buffers copied
    // from the parent. An int is far below the size up to which pipe writes are atomic, so the
    // reader gets whole numbers.
    if (write(pipe, &number, sizeof number) < 0) _exit(1);
}

/// Runs `work` in a child process, which reports each number that it has saved through the pipe, kills it
/// at a random moment, and hands `check` the number reported last; round after round, on the same file.
void killRepeatedly(const fs::path& file, int rounds, void (*work)(const fs::path&, int),
                    const std::function<void(int)>& check) {
    // The seed is fixed, so the delays are the same in each run, though where a kill lands still
    // depends on the scheduler.
    std::minstd_rand dice(1);
    // Kept from round to round: a child killed before its first report leaves the number of an
    // earlier round, which must still hold because the file is the same.
    int reported = 0;
    // A failed ASSERT inside `check` returns from that callback only, so the loop has to look for
    // the failure itself.
    for (int round = 0; round < rounds && !testing::Test::HasFatalFailure(); ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            work(file, ends[1]);
            _exit(0);
        }
        // While the parent keeps its own copy of the writing end, the draining loop below would
        // never see the end of the pipe and would block.
        close(ends[1]);
        // Most kills land among the writes; the rest while the file is being made or opened.
        if (round % 5 != 0) {
            // Waits until the child has opened the store and saved once. In rounds 0, 5, 10 and so
            // on this is skipped, and the kill comes 0 to 1999 microseconds after the fork.
            ASSERT_GT(read(ends[0], &reported, sizeof reported), 0);
        }
        usleep(dice() % 2000);
        kill(child, SIGKILL);
        // Once the child is reaped it can write nothing more and its locks are gone, so `check`
        // sees a file at rest.
        waitpid(child, nullptr, 0);
        // Takes up the reports still waiting in the pipe, so that `reported` ends as the last one
        // sent. At the end of the pipe `read` returns 0 and leaves the number as it is.
        while (read(ends[0], &reported, sizeof reported) > 0) {
        }
        close(ends[0]);
        check(reported);
    }
}

/// Counts up under two keys for ever.
void countUntilKilled(const fs::path& file, int pipe) {
    SqliteStore store(file);
    // Goes on from what the last child left; a missing key reads as 0, so the first count is 1.
    for (int n = store.getInt("a") + 1;; ++n) {
        store.set("a", n);
        store.set("b", n);
        store.flush();
        // Sent only after the flush has returned, so a number that the parent has read must be in
        // the file.
        report(pipe, n);
    }
}

TEST_F(Store, KilledFiveHundredTimesInMidWriteItLosesNoFlushedKey) {
    killRepeatedly(file, 500, countUntilKilled, [this](int reported) {
        const SqliteStore store(file);
        // May be ahead of the report: a child killed between flush and report leaves, say, 42 in
        // the file with 41 reported.
        ASSERT_GE(store.getInt("a"), reported);
        ASSERT_EQ(store.getInt("a"), store.getInt("b")) << "a flush is all or nothing";
    });
    EXPECT_THAT(warnings.lines, ElementsAre());
}

/// Each category of the make-up and the necklace scenes in turn, as rewards free them.
std::vector<std::string> rewardRow(int category) {
    // Gives 20 keys, ten from each scene. The 1 passed for the necklace is the level that
    // `rewardUntilKilled` sets, so these are the keys its reward should free.
    std::vector<std::string> row;
    for (int item = 1; item <= 10; ++item) {
        row.push_back(game::key::makeUpItem(category, item));
        row.push_back(game::key::necklaceItem(1, category, item));
    }
    return row;
}

/// Watches one rewarded video after another, in a jewellery visit that went through the make-up scene.
void rewardUntilKilled(const fs::path& file, int pipe) {
    SqliteStore store(file);
    game::Is_Makeup_View = game::Is_GirlNeckless_View = true;
    game::Girl_NecklessDesign_Level_No = 1;
    for (int category = 1;; ++category) {
        // The first key stands for the whole row, so a new child goes on at the first category not
        // yet freed.
        if (store.find(rewardRow(category).front())) continue;
        game::MakeUp_MainTool_clicked = game::Girl_NecklessDesign_MainTool_clicked = category;
        // No flush follows here: the report claims that this call has saved the row by the time it
        // returns.
        game::unlockCurrentCategory(store);
        report(pipe, category);
    }
}

TEST_F(Store, KilledWhileARewardIsSavedItFreesTheWholeRowOrNothing) {
    killRepeatedly(file, 150, rewardUntilKilled, [this](int reported) {
        const SqliteStore store(file);
        // Goes on past the reported categories while a row's first key is there, to catch a reward
        // saved but not yet reported. With 3 reported, rows 1 to 3 must be full, and row 4 is
        // looked at only if its first key exists.
        for (int category = 1; category <= reported || store.find(rewardRow(category).front()); ++category) {
            int freed = 0;
            for (const std::string& key : rewardRow(category)) freed += store.getInt(key);
            ASSERT_TRUE(freed == 0 || freed == 20) << freed << " of category " << category;
            ASSERT_TRUE(category > reported || freed == 20) << "category " << category << " was reported";
        }
    });
    EXPECT_THAT(warnings.lines, ElementsAre());
}

/// The size of what the log of writes has grown to.
uintmax_t logSize(const fs::path& file) {
    std::error_code none;
    // Without a log this returns the largest uintmax_t and does not throw, so the check for growth
    // below would fail and not pass by chance.
    return fs::file_size(file.string() + "-wal", none);
}

TEST_F(Store, SavingWhatItAlreadyHoldsWritesNothing) {
    // Stays open through the measuring, since SQLite normally removes the log when the last
    // connection closes.
    SqliteStore store(file);
    store.set("rated", 1);
    store.flush();
    const uintmax_t before = logSize(file);
    for (int i = 0; i < 100; ++i) {
        store.set("rated", 1);
        store.flush();
    }
    EXPECT_EQ(logSize(file), before);
    // A changed value must make the log grow, which shows that the equal sizes before were no
    // blindness of the measure.
    store.set("rated", 0);
    store.flush();
    EXPECT_GT(logSize(file), before);
    // The default of 7 tells a saved 0 from a missing key.
    EXPECT_EQ(SqliteStore(file).getInt("rated", 7), 0);
}

/// Makes a file of saved progress that is not ours: it can be read but would refuse to be written.
std::function<void(const fs::path&)> foreign(const std::string& statements) {
    // Holds its own copy of the statements, so the function can outlive the string it was made
    // from.
    return [statements](const fs::path& file) {
        // An old log left beside the new file could be taken by SQLite as belonging to it.
        for (const char* end : {"", "-wal", "-shm"}) fs::remove(file.string() + end);
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        ASSERT_EQ(sqlite3_exec(database, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << statements;
        sqlite3_close(database);
    };
}

// Reads the whole file, lets `damage` edit the bytes and writes them back over the emptied file,
// so the result may also be shorter.
std::function<void(const fs::path&)> bytewise(const std::function<void(std::string&)>& damage) {
    return [damage](const fs::path& file) {
        std::string bytes = contentOf(file);
        damage(bytes);
        std::ofstream(file, std::ios::binary) << bytes;
    };
}

TEST_F(Store, ADamagedOrForeignFileIsSetAsideUntouchedAndTheStoreWorksAgain) {
    const std::string row = "INSERT INTO store VALUES ('progress', 7);";
    // The first three spoil the bytes. The others are sound databases with a `store` of another
    // shape: one column more, a check that lets 7 in but refuses 5, a view, and a trigger that
    // aborts each insert.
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
    // Counts on through all cases because the folder is not emptied between them: the third
    // damaged file goes to `.damaged-3`, beside the first two.
    int number = 0;
    for (const auto& damage : damages) {
        saveProgress();
        damage(file);
        // Taken after the damage and before a store opens the file, to compare with what is set
        // aside.
        const std::string bytes = contentOf(file);
        warnings.lines.clear();
        {
            SqliteStore store(file);
            // Nothing is rescued from the damaged file, even where its 7 could still be read.
            EXPECT_EQ(store.find("progress"), std::nullopt);
            store.set("fresh", ++number);
            store.flush();
        }
        const std::string aside = file.string() + numbered(".damaged-%d", number);
        // Compared inside EXPECT_TRUE so that a failure does not print the whole binary content.
        EXPECT_TRUE(contentOf(aside) == bytes);
        EXPECT_EQ(SqliteStore(file).getInt("fresh"), number);
        EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr(aside)));
    }
}

TEST_F(Store, WithNowhereToWriteItSaysSoOnceAndRemembers) {
    // A plain file under the folder's name stops the folder from being made, even for root, whom
    // permission bits would not stop.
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
        // Growing a file past the limit raises SIGXFSZ, which by default ends the process.
        // Ignored, it lets the write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 0. The hard one stays, since without it an ordinary user
        // could not raise the limit again in the destructor.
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
    // Two flushes failed, but the warning comes once.
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("cannot be saved")));
    store.set("c", 1);
    store.flush();
    // `a` was refused earlier and not set again, so the flush for `c` must have carried it along.
    EXPECT_TRUE(SqliteStore(file).getBool("a"));
}

TEST_F(Store, WhatWasSetWhileItCouldNotBeOpenedIsSavedWhenItClosesOnceThereIsRoom) {
    // Optional so that the store can be opened inside the full-disk scope and closed after it.
    std::optional<SqliteStore> store;
    {
        const FullDisk full;
        store.emplace(file);
        store->set("freed", 1);
        store->flush();
    }
    // No set or flush comes between the return of room and this, so closing alone has to open the
    // file and save.
    store.reset();
    EXPECT_EQ(SqliteStore(file).find("freed"), 1);
}

TEST_F(Store, StartedOnAFullDiskItStillKnowsTheOldProgress) {
    saveProgress();
    int progress = 0;
    {
        const FullDisk full;
        progress = SqliteStore(file).getInt("progress");
    }
    // Checked out here because the limit holds for the whole process, test output sent to a file
    // included.
    EXPECT_EQ(progress, 7);
    EXPECT_EQ(SqliteStore(file).getInt("progress"), 7);
}

/// Runs `work` in a child process and says whether it ended within ten seconds, and not by `_exit(1)`.
bool endsInTime(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    // Polls every 10 ms, about a thousand times. The sum of the sleeps is counted, not the clock,
    // so the real wait can be a little longer.
    for (auto waited = std::chrono::milliseconds(0); waited < std::chrono::seconds(10);
         waited += std::chrono::milliseconds(10)) {
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        usleep(10'000);
    }
    // A child stuck on a file would stay for ever, so it is killed and reaped.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

TEST_F(Store, WhatIsNoPlainFileAtItsPlaceOrASideFilesIsSetAsideAndNeverHoldsItUp) {
    struct Case {
        const char* side;
        void (*make)(const std::string& place);
    };
    // Opening a fifo normally blocks until someone opens its other end, so a store that simply
    // opened it would hang.
    const auto fifo = [](const std::string& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); };
    const auto directory = [](const std::string& place) { fs::create_directory(place); };
    for (const Case& c : {Case{"", fifo},
                          {"-journal", fifo},
                          {"-wal", fifo},
                          {"-shm", fifo},
                          {"", directory},
                          {"-journal", directory}}) {
        const bool isMain = std::string_view(c.side).empty();
        fs::remove_all(file.parent_path());
        // With an odd side file the main file holds real progress, and the 7 must survive. In the
        // main case there is none to keep.
        if (!isMain) saveProgress();
        fs::create_directories(file.parent_path());
        const std::string place = file.string() + c.side;
        c.make(place);
        const fs::file_type odd = fs::status(place).type();

        const bool ended = endsInTime([this] {
            SqliteStore store(file);
            store.set("fresh", 1);
            store.flush();
        });
        if (!ended) {
            ADD_FAILURE() << "held up by " << place;
            // A store opened here in the parent could hang just as the child did, with nothing to
            // stop it.
            continue;
        }
        const SqliteStore store(file);
        EXPECT_EQ(store.getInt("progress"), isMain ? 0 : 7) << place;
        EXPECT_EQ(store.getInt("fresh"), 1) << place;
        // The number goes before the side ending, as in `progress.sqlite.damaged-1-journal`. It is
        // 1 in each case because the folder is emptied first.
        EXPECT_EQ(fs::status(file.string() + ".damaged-1" + c.side).type(), odd) << place;
    }
}

TEST_F(Store, WhatIsNoPlainFileAndCannotBeSetAsideIsLeftAloneAndTheStorePlaysOnFromMemory) {
    // So long a name that the one to set it aside under is too long for the folder.
    file = file.parent_path() / std::string(246, 'p');
    // With the usual limit of 255 bytes for a name, 246 and the 8 of `-journal` make 254 and fit,
    // while 246 and the 10 of `.damaged-1` make 256 and do not.
    for (const char* side : {"", "-journal"}) {
        const bool isMain = std::string_view(side).empty();
        fs::remove_all(file.parent_path());
        if (!isMain) saveProgress();
        fs::create_directories(file.parent_path());
        const std::string place = file.string() + side;
        ASSERT_EQ(mkfifo(place.c_str(), 0600), 0);

        const bool ended = endsInTime([this, isMain] {
            SqliteStore store(file);
            store.set("fresh", 1);
            store.flush();
            const bool playsOn = store.getInt("progress") == (isMain ? 0 : 7) && store.getInt("fresh") == 1;
            // Judged inside the child, whose memory alone holds what the store remembers and the
            // warning it gave. The exit status carries the verdict out.
            if (!playsOn || warnings.lines.size() != 1) _exit(1);
        });
        EXPECT_TRUE(ended) << place;
        EXPECT_EQ(fs::status(place).type(), fs::file_type::fifo) << place;
    }
}

TEST_F(Store, AGameStartedOnAFullDiskSavesWhatTheChildDidOnceThereIsRoom) {
    std::optional<Player> player;
    {
        const FullDisk full;
        player.emplace(drive::Options{file.parent_path()});
        player->callback(NativeCallback::AppRated);
        player->wait(1.4);
        player->tap("Sound-On.png");
    }
    player->wait(1.1);
    player->tap("VFX-On.png");
    player.reset();
    // The keys below cover what a first start writes, what was done while the disk was full, and
    // the one change made after.
    const SqliteStore saved(file);
    EXPECT_EQ(saved.getInt(game::key::kFirstRunDone), 1);
    EXPECT_EQ(saved.find(game::key::kRated), 1);
    EXPECT_EQ(saved.find(game::key::kMusicOn), 0);
    EXPECT_EQ(saved.find(game::key::kEffectsOn), 0);
    EXPECT_EQ(saved.find(game::key::animalLevelOpen(6, 1)), 1);
    EXPECT_EQ(saved.find(game::key::animalLevelOpen(6, 3)), 0);
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("cannot be saved")));
}

/// Another program that has the file to itself, and what it saves still in the log, until it lets go.
class Holder {
public:
    // Returns only when the child has reported the outcome of its statements, so by then the lock
    // is held and the rows are in the log.
    Holder(const fs::path& file, const std::string& statements) {
        std::array<int, 2> toChild{}, fromChild{};
        EXPECT_EQ(::pipe(toChild.data()), 0);
        EXPECT_EQ(::pipe(fromChild.data()), 0);
        child_ = fork();
        if (child_ == 0) {
            // With its own copy of the writing end open, the child would never see the pipe end
            // and would wait for ever.
            close(toChild[1]);
            sqlite3* database = nullptr;
            sqlite3_open(file.c_str(), &database);
            // Exclusive locking comes before WAL, so SQLite keeps the log's index in its own
            // memory and no other connection can share it.
            const std::string all =
                "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;" + statements;
            report(fromChild[1], sqlite3_exec(database, all.c_str(), nullptr, nullptr, nullptr));
            char nothing = 0;
            // No byte is ever sent: the read returns when the parent closes its end, in `letGo` or
            // by dying.
            static_cast<void>(read(toChild[0], &nothing, 1));
            sqlite3_close(database);
            _exit(0);
        }
        close(toChild[0]);
        // Lets the read below return 0, and not block, if the child dies before it reports.
        close(fromChild[1]);
        letGo_ = toChild[1];
        int result = -1;
        EXPECT_GT(read(fromChild[0], &result, sizeof result), 0);
        EXPECT_EQ(result, SQLITE_OK) << statements;
        close(fromChild[0]);
    }
    // Two copies would close the same descriptor and wait for the same child twice.
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder() { letGo(); }

    void letGo() {
        // Makes a second call harmless, as when the destructor runs after a test has already let
        // go.
        if (letGo_ < 0) return;
        close(letGo_);
        letGo_ = -1;
        // Returns only after the child has closed the database, so the file is free for others
        // from here on.
        waitpid(child_, nullptr, 0);
    }

private:
    pid_t child_ = -1;
    // The writing end whose closing is the signal to the child; negative once that is done.
    int letGo_ = -1;
};

TEST_F(Store, ProgressThatAnotherProgramHoldsIsWhatTheChildSeesAndIsNeverWrittenOver) {
    // With no temporary folder the held progress cannot be read at all, and the game starts as if new. So
    // it does when the file itself holds the table but all that is in it is still in the log.
    struct Case {
        bool canRead;
        bool tableInFile;
    };
    for (const auto& [canRead, tableInFile] : {Case{true, false}, {false, false}, {false, true}}) {
        SCOPED_TRACE(testing::Message() << "readable " << canRead << ", table in the file " << tableInFile);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        // The checkpoint, where asked for, moves the empty table into the file itself; the rows
        // inserted after it stay in the log.
        Holder holder(file, "CREATE TABLE " +
                                std::string("store (key TEXT PRIMARY KEY, value INTEGER NOT NULL) "
                                            "WITHOUT ROWID;") +
                                (tableInFile ? "PRAGMA wal_checkpoint;" : "") +
                                "INSERT INTO store VALUES ('temp', 1), ('IS_BackGround_Sound', 0), "
                                "('IS_VFX_Sound', 1), ('Animal_6_Level_No_1_OPEN', 1), "
                                "('Animal_6_Level_No_2_OPEN', 1), ('Animal_6_Level_No_3_OPEN', 0);");
        // Copied, because the pointer from `getenv` may not outlast the `setenv` below.
        const std::string temporary = getenv("TMPDIR") != nullptr ? getenv("TMPDIR") : "";
        if (!canRead) setenv("TMPDIR", (folder.path() / "nowhere").c_str(), 1);
        std::optional<Player> player(std::in_place, drive::Options{file.parent_path()});
        // Put back as soon as the game has started, so only the opening of its store goes without
        // a temporary folder.
        setenv("TMPDIR", temporary.c_str(), 1);
        if (temporary.empty()) unsetenv("TMPDIR");

        player->wait(1.4);
        // The held rows have music off. A game that cannot read them starts with music on and
        // marks a first run.
        EXPECT_EQ(player->sees("Sound-Off.png"), canRead);
        EXPECT_EQ(player->audio().isMusicAudible(), !canRead);
        EXPECT_EQ(player->count("store temp 1"), canRead ? 0 : 1);
        player->callback(NativeCallback::AppRated);
        holder.letGo();
        player->tap("VFX-On.png");
        player.reset();

        const SqliteStore saved(file);
        // Still off, though in the unreadable cases the game played with music on: its first-run
        // values must not replace the held rows. Only what the child did, the rating and the
        // effects switch, is added to them.
        EXPECT_EQ(saved.find(game::key::kMusicOn), 0);
        EXPECT_EQ(saved.find(game::key::animalLevelOpen(6, 2)), 1);
        EXPECT_EQ(saved.find(game::key::kRated), 1);
        EXPECT_EQ(saved.find(game::key::kEffectsOn), 0);
    }
}

}  // namespace
}  // namespace test
