#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/CurrentEngineSystem.h"
#include "engine/assets/WebRequest.h"
#include "framework/DownLoadFileTask.h"

namespace merrowin {

// Runs file downloads, up to MaxParallelQuantity at once, polled once per frame. A failed task goes
// back to the end of the queue; the FAIL_COUNT-th failure since the last reset or retry stops new
// downloads, and onDownloadFail runs once the running ones have ended.
//
// Each file is downloaded next to its target and only moved there when complete (and, for a task
// with an expected hash, when the hash matches), so a target is never a partial or foreign file.
class DownloadFileManager {
public:
    static constexpr int FAIL_COUNT = 3;
    static constexpr float REQUEST_TIMEOUT_SECONDS = 20;

    explicit DownloadFileManager(engine::WebClient& web);
    // The one the bundle layer uses, on the game's web client.
    static DownloadFileManager& Instance();

    void AddTask(std::shared_ptr<DownLoadFileTask> task);
    void InitTaskQueue(std::deque<std::shared_ptr<DownLoadFileTask>> tasks);
    // Running workers go on.
    void Reset();
    void Pause();
    void RetryWhenFailed();

    // One frame of polling (the engine calls it in its Update phase).
    void Update();

    int MaxParallelQuantity = 6;
    std::function<void()> onDownloadCompleted;
    std::function<void()> onDownloadFail;
    std::function<void(float)> onDownloadProgress;

    int FailCount() const { return failCount; }
    bool Interrupted() const { return interrupted; }
    std::size_t RunningCount() const { return downLoadWorkers.size(); }
    std::size_t WaitingCount() const { return taskQueues.size(); }

private:
    void StartWorker(std::shared_ptr<DownLoadFileTask> task);
    // Moves a finished download into place; false (and a reason) when it must not be kept.
    bool Accept(const DownLoadFileTask& task, std::string& reason) const;
    void Fail(std::size_t index, const std::string& reason);
    void ReportProgress();
    void CheckEnd();

    engine::WebClient& mWeb;
    std::deque<std::shared_ptr<DownLoadFileTask>> taskQueues;
    std::vector<std::shared_ptr<DownLoadFileTask>> taskProgressDic;
    std::vector<DownLoadWorker> downLoadWorkers;
    int failCount = 0;
    bool interrupted = false;
    engine::CurrentEngineSystem mFrames;
};

} // namespace merrowin
