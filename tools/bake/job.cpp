/*
 * Runs only the jobs whose result is out of date, judged by a ledger of input digests kept between
 * bakes. `runJobs` checks the names, deletes stale files, sorts out the due jobs and shares them
 * among threads. The ledger is written before the work and again after it, and the threads share
 * it and the list of failures under one mutex.
 */
#include "bake/job.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace bake {
namespace {

/// Asset name -> digest of the inputs it was last baked from.
using Ledger = std::map<std::string, std::string>;

/// Stands for the digest of a file that is still to be baked, so that it is cleared away like any other.
constexpr const char* kUnfinished = "unfinished";

// The ledger lies beside the folder, not in it: "out/art" gets "out/art.ledger".
fs::path ledgerFile(const fs::path& folder) {
    return folder.string() + ".ledger";
}

Ledger readLedger(const fs::path& folder) {
    Ledger ledger;
    std::ifstream in(ledgerFile(folder));
    // The digest comes first because it holds no spaces, which leaves the rest of the line to a
    // name that may. With no ledger file the result is empty, and each job is due.
    for (std::string sum, name; in >> sum && std::getline(in >> std::ws, name);) ledger[name] = sum;
    return ledger;
}

void writeLedger(const fs::path& folder, const Ledger& ledger) {
    std::ofstream out(ledgerFile(folder));
    for (const auto& [name, sum] : ledger) out << sum << ' ' << name << '\n';
}

// The pointers lead into `jobs`, so that vector must stay unchanged while the index is in use.
std::map<std::string, const Job*> indexByOutput(const std::vector<Job>& jobs) {
    std::map<std::string, const Job*> index;
    for (const Job& job : jobs) {
        if (job.output.find('/') != std::string::npos) {
            throw SourceError(job.origin, "an asset's name cannot hold a slash: " + job.output);
        }
        // `emplace` leaves an existing entry alone, so on a clash `other` is the earlier job,
        // which the message names.
        const auto [other, isNew] = index.emplace(job.output, &job);
        if (!isNew) throw SourceError(job.origin, job.output + " is also made by " + other->second->origin);
    }
    return index;
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    // Threads draw the next index from this counter, so each is handed out once and a long job
    // does not hold up the others. It is declared before the workers because their destructors
    // join them, and it must last until then.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    // `hardware_concurrency` may return 0 when the number is not known, hence the minimum of one.
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

int runJobs(const std::vector<Job>& jobs, const fs::path& folder, const std::string& version) {
    // This comes first, so that a clash of names is reported before a file is deleted or written.
    const auto index = indexByOutput(jobs);
    fs::create_directories(folder);

    Ledger old = readLedger(folder);
    // Only files named in the ledger are removed, so others in the folder are left alone.
    for (const auto& [name, sum] : old) {
        if (!index.contains(name)) fs::remove(folder / name);
    }

    Ledger ledger;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        // A new version changes each digest and so reruns everything. A baked file that was
        // deleted is made again even if its inputs are the same.
        if (old[job.output] == digest(version + job.inputs) && fs::exists(folder / job.output)) {
            ledger[job.output] = old[job.output];
        } else {
            ledger[job.output] = kUnfinished;
            due.push_back(&job);
        }
    }
    // Written now as well, so that a bake that is interrupted never vouches for a half-made file.
    writeLedger(folder, ledger);

    std::mutex mutex;
    std::string failures;
    inParallel(due.size(), [&](size_t i) {
        const Job& job = *due[i];
        try {
            // The slow part runs without the lock. The digest is recorded only once `make` has
            // returned, so a failed job stays unfinished and is due again next time.
            job.make(folder / job.output);
            const std::scoped_lock lock(mutex);
            ledger[job.output] = digest(version + job.inputs);
        } catch (const std::exception& error) {
            // An exception that left a thread would end the program, so it is noted here and the
            // remaining jobs carry on.
            const std::scoped_lock lock(mutex);
            failures += "\n" + job.origin + ": " + job.output + ": " + error.what();
        }
    });
    writeLedger(folder, ledger);
    // The ledger is already saved, so jobs that succeeded are not repeated. `substr` drops the
    // leading line break.
    if (!failures.empty()) throw std::runtime_error(failures.substr(1));
    return static_cast<int>(due.size());
}

std::string readFile(const fs::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(file.string(), "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> findFiles(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory order is unspecified, and sorting makes the result the same from run to run.
    std::ranges::sort(files);
    return files;
}

std::string digest(const std::string& text) {
    return std::to_string(std::hash<std::string>{}(text));
}

}  // namespace bake
