#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/WebRequest.h"

namespace merrowin {

// One file to download.
struct DownLoadFileTask {
    std::string url;
    std::string targetPath;
    std::function<void()> downFailCallBack;
    std::function<void()> downCompletedCallBack;
    float downloadProgress = 0;
    // When set, the file is kept only if its SHA-256 (hex, any case) matches.
    std::string expectedHash;
};

// A task being downloaded.
struct DownLoadWorker {
    std::shared_ptr<DownLoadFileTask> task;
    std::unique_ptr<engine::WebRequest> request;
};

} // namespace merrowin
