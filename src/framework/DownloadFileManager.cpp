/*
 * Moves tasks from a waiting queue to running workers and on to a finished file or back to the
 * queue. Update drives it all: it polls the workers, settles those that have ended through Accept
 * or Fail, then fills the free places. CheckEnd follows each settled worker and reports the end of
 * the batch once no worker is left. The interrupted flag stops new starts only, so running
 * downloads are still polled and settled.
 */
#include "framework/DownloadFileManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/BundleFamily.h"

namespace merrowin {
namespace {

// The partial file sits in the target's own folder, so the final rename stays within one
// directory: "a.bin" is fetched as "a.bin.download".
std::filesystem::path PartialFileOf(const std::string& targetPath) { return targetPath + ".download"; }

// Sizes are compared first because std::equal reads as many characters of b as a has. The casts
// keep negative char values away from tolower, where they are undefined.
bool SameHash(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

DownloadFileManager::DownloadFileManager(engine::WebClient& web)
    : mWeb(web), mFrames(engine::EnginePhase::Update, [this](engine::Engine&) { Update(); }) {
    mFrames.Ensure();
}

DownloadFileManager& DownloadFileManager::Instance() {
    static DownloadFileManager instance(engine::WebClient::Default());
    return instance;
}

// The queue gives a task up when it starts, while the progress list keeps it until Reset, so
// finished tasks still count in the average.
void DownloadFileManager::AddTask(std::shared_ptr<DownLoadFileTask> task) {
    taskQueues.push_back(task);
    taskProgressDic.push_back(std::move(task));
    mFrames.Ensure();
}

// Replaces the waiting tasks but extends the progress list, so tasks already running or done stay
// in the average.
void DownloadFileManager::InitTaskQueue(std::deque<std::shared_ptr<DownLoadFileTask>> tasks) {
    taskQueues = std::move(tasks);
    taskProgressDic.insert(taskProgressDic.end(), taskQueues.begin(), taskQueues.end());
    mFrames.Ensure();
}

void DownloadFileManager::Reset() {
    interrupted = false;
    failCount = 0;
    taskProgressDic.clear();
    taskQueues.clear();
}

void DownloadFileManager::Pause() { interrupted = true; }

// Failed tasks are already back in the queue, so clearing the flag and the count is enough for the
// next Update to start them.
void DownloadFileManager::RetryWhenFailed() {
    interrupted = false;
    failCount = 0;
    mFrames.Ensure();
}

void DownloadFileManager::Update() {
    // The index moves on only past a worker that is still running; a settled one is erased, which
    // brings the next worker to the same index.
    for (std::size_t index = 0; index < downLoadWorkers.size();) {
        DownLoadWorker& worker = downLoadWorkers[index];
        const bool finished = worker.request->IsDone();
        const engine::WebResult result = worker.request->Result();
        if (finished && (result == engine::WebResult::ConnectionError || result == engine::WebResult::ProtocolError)) {
            Fail(index, worker.request->Error());
            continue;
        }
        DownLoadFileTask& task = *worker.task;
        // A retried task keeps its best value: after failing at 0.6 it stays there until the new
        // attempt gets further.
        task.downloadProgress = std::max(task.downloadProgress, worker.request->DownloadProgress());
        ReportProgress();
        if (!finished) {
            ++index;
            continue;
        }
        if (std::string reason; !Accept(task, reason)) {
            Fail(index, reason);
            continue;
        }
        // This copy keeps the task alive once erase has destroyed its worker. The callback runs
        // before CheckEnd, so a task it adds holds back the completed report.
        const auto done = worker.task;
        downLoadWorkers.erase(downLoadWorkers.begin() + static_cast<std::ptrdiff_t>(index));
        if (done->downCompletedCallBack) done->downCompletedCallBack();
        CheckEnd();
    }
    if (interrupted) return;
    while (!taskQueues.empty() && static_cast<int>(downLoadWorkers.size()) < MaxParallelQuantity) {
        auto task = std::move(taskQueues.front());
        taskQueues.pop_front();
        StartWorker(std::move(task));
    }
}

void DownloadFileManager::StartWorker(std::shared_ptr<DownLoadFileTask> task) {
    const std::filesystem::path partial = PartialFileOf(task->targetPath);
    std::error_code ec;
    std::filesystem::create_directories(partial.parent_path(), ec);
    // A leftover from an earlier attempt is removed before the new request is given the path.
    std::filesystem::remove(partial, ec);
    auto request = mWeb.GetToFile(task->url, partial, REQUEST_TIMEOUT_SECONDS);
    downLoadWorkers.push_back({std::move(task), std::move(request)});
}

bool DownloadFileManager::Accept(const DownLoadFileTask& task, std::string& reason) const {
    const std::filesystem::path partial = PartialFileOf(task.targetPath);
    std::error_code ec;
    // The hash is checked on the partial file, before the rename, so a mismatch leaves an existing
    // target untouched.
    if (!task.expectedHash.empty() && !SameHash(FileSha256(partial.string()), task.expectedHash)) {
        std::filesystem::remove(partial, ec);
        reason = "hash does not match the bundle list";
        return false;
    }
    std::filesystem::rename(partial, task.targetPath, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        reason = "cannot store the file: " + ec.message();
        return false;
    }
    return true;
}

void DownloadFileManager::Fail(std::size_t index, const std::string& reason) {
    DownLoadWorker worker = std::move(downLoadWorkers[index]);
    downLoadWorkers.erase(downLoadWorkers.begin() + static_cast<std::ptrdiff_t>(index));
    engine::Log::Error("download [" + worker.task->url + "] error : " + reason);
    if (worker.task->downFailCallBack) worker.task->downFailCallBack();
    worker.request.reset();
    std::error_code ec;
    std::filesystem::remove(PartialFileOf(worker.task->targetPath), ec);
    taskQueues.push_back(std::move(worker.task));
    // Failures of all tasks share one count, and a success does not lower it. The requeue and this
    // flag must both precede CheckEnd: with an empty queue and no flag, a failed last worker would
    // be reported as completed.
    if (++failCount >= FAIL_COUNT) interrupted = true;
    CheckEnd();
}

// Each task weighs the same whatever its size: progress of 1, 0.5 and 0 reports 0.5.
void DownloadFileManager::ReportProgress() {
    if (!onDownloadProgress || taskProgressDic.empty()) return;
    float sum = 0;
    for (const auto& task : taskProgressDic) sum += task->downloadProgress;
    onDownloadProgress(sum / static_cast<float>(taskProgressDic.size()));
}

void DownloadFileManager::CheckEnd() {
    if (!downLoadWorkers.empty()) return;
    if (interrupted) {
        if (onDownloadFail) onDownloadFail();
    } else if (taskQueues.empty()) {
        if (onDownloadCompleted) onDownloadCompleted();
    }
}

} // namespace merrowin
