#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace merrowin::engine {

// Writes whole save files on a thread of its own, so the disk's sync never lands in a frame.
//
// The queue holds at most one pending version per file: a newer version of a file still waiting replaces
// the waiting one in place, so a file's versions reach the disk in the order they were made and the
// queue is bounded by the number of files (and by `capacity`, past which Enqueue waits). Each batch the
// thread takes is written file by file (temporary file, sync, rename) and the folders it touched are
// synced once after the last rename. Failures and warnings are collected for the game's thread to
// report; nothing here logs.
class SaveWriter {
public:
    // Writes one file atomically; throws on failure, returns a warning or nothing. Called on the writer's
    // thread.
    using WriteFunction = std::function<std::string(const std::filesystem::path&, const std::string&)>;
    // Syncs a folder after renames in it; throws on failure. Called on the writer's thread.
    using SyncFunction = std::function<void(const std::filesystem::path&)>;

    SaveWriter(WriteFunction write, SyncFunction syncFolder, std::size_t capacity = 16);
    // Writes what is queued, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Enqueue(std::filesystem::path file, std::string bytes);
    // The files of one batch, queued at once so that the thread takes them together: each is written
    // and renamed in turn and the folder synced once after the last.
    struct Job {
        std::filesystem::path file;
        std::string bytes;
    };
    void Enqueue(std::vector<Job> batch);
    // Returns once everything enqueued before the call is on disk (or has failed).
    void Wait();
    struct Report {
        bool failed; // false: a warning, the file was written
        std::string message;
    };
    // What the writes since the last call reported, oldest first.
    std::vector<Report> TakeReports();

private:
    // Queues one job; the lock is held.
    void EnqueueLocked(std::unique_lock<std::mutex>& lock, Job job);
    void Run();

    WriteFunction mWrite;
    SyncFunction mSyncFolder;
    std::size_t mCapacity;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Job> mQueue;
    std::vector<Report> mReports;
    bool mBusy = false; // a batch taken off the queue is being written
    bool mStopping = false;
    std::thread mThread; // last: starts after everything it reads
};

} // namespace merrowin::engine
