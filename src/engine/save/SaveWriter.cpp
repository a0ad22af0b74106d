/*
 * Hands save files from the callers' threads to one writer thread. Enqueue puts jobs in a queue
 * under the mutex; Run swaps the whole queue out, writes it with the lock released, then files its
 * reports under the lock. The single condition variable carries all the signals: work arrived,
 * room made, batch finished and stop asked for. Each waiter therefore tests its own predicate, and
 * every signal goes to all of them.
 */
#include "engine/save/SaveWriter.h"

#include <exception>
#include <set>
#include <utility>

namespace merrowin::engine {

// A capacity of 0 becomes 1, since a queue can never be smaller than 0 and Enqueue would wait
// forever.
SaveWriter::SaveWriter(WriteFunction write, SyncFunction syncFolder, std::size_t capacity)
    : mWrite(std::move(write)), mSyncFolder(std::move(syncFolder)), mCapacity(capacity ? capacity : 1),
      mThread([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    mThread.join();
}

void SaveWriter::EnqueueLocked(std::unique_lock<std::mutex>& lock, Job job) {
    for (Job& waiting : mQueue)
        if (waiting.file == job.file) {
            waiting.bytes = std::move(job.bytes);
            return;
        }
    if (mQueue.size() >= mCapacity) {
        mChanged.notify_all(); // the thread takes what is queued, making room
        // The wait lets go of the mutex, so the thread can empty the queue in the middle of a
        // batch larger than the capacity.
        mChanged.wait(lock, [this] { return mQueue.size() < mCapacity; });
    }
    mQueue.push_back(std::move(job));
}

void SaveWriter::Enqueue(std::filesystem::path file, std::string bytes) {
    Enqueue(std::vector<Job>{{std::move(file), std::move(bytes)}});
}

void SaveWriter::Enqueue(std::vector<Job> batch) {
    if (batch.empty()) return;
    std::unique_lock lock(mMutex);
    for (Job& job : batch)
        EnqueueLocked(lock, std::move(job));
    lock.unlock();
    mChanged.notify_all();
}

void SaveWriter::Wait() {
    std::unique_lock lock(mMutex);
    // An empty queue is not enough: Run empties it before it writes, and mBusy covers that time.
    mChanged.wait(lock, [this] { return mQueue.empty() && !mBusy; });
}

std::vector<SaveWriter::Report> SaveWriter::TakeReports() {
    std::lock_guard lock(mMutex);
    return std::exchange(mReports, {});
}

void SaveWriter::Run() {
    std::unique_lock lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [this] { return mStopping || !mQueue.empty(); });
        if (mQueue.empty()) return; // stopping, and nothing is left to write
        std::deque<Job> batch = std::exchange(mQueue, {});
        mBusy = true;
        lock.unlock();
        mChanged.notify_all(); // room in the queue again

        std::vector<Report> reports;
        std::set<std::filesystem::path> folders;
        for (const Job& job : batch) {
            try {
                std::string warning = mWrite(job.file, job.bytes);
                if (!warning.empty()) reports.push_back({false, std::move(warning)});
                // Only folders with a successful write are synced, each once per batch.
                folders.insert(job.file.parent_path());
            } catch (const std::exception& e) {
                reports.push_back({true, e.what()});
            }
        }
        for (const auto& folder : folders) {
            try {
                mSyncFolder(folder);
            } catch (const std::exception& e) {
                reports.push_back({true, e.what()});
            }
        }

        // Reports go in before mBusy is cleared, under the same lock, so whoever returns from Wait
        // finds them in TakeReports.
        lock.lock();
        for (Report& report : reports)
            mReports.push_back(std::move(report));
        mBusy = false;
        mChanged.notify_all();
    }
}

} // namespace merrowin::engine
