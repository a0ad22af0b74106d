/*
 * Answers each web request with one that is finished and failed from the start, so a caller that
 * polls sees the connection error on its first look and nothing is ever sent.
 */
#include "engine/assets/WebRequest.h"

namespace merrowin::engine {
namespace {

class RefusedRequest final : public WebRequest {
public:
    bool IsDone() const override { return true; }
    WebResult Result() const override { return WebResult::ConnectionError; }
    float DownloadProgress() const override { return 0; }
    const std::string& Error() const override { return mError; }
    const std::string& Text() const override { return mText; }

private:
    std::string mError = "no network access in this build";
    std::string mText;
};

} // namespace

WebClient& WebClient::Default() {
    // Built on the first call and shared by every caller afterwards.
    static OfflineWebClient client;
    return client;
}

std::unique_ptr<WebRequest> OfflineWebClient::Get(const std::string&, float) {
    return std::make_unique<RefusedRequest>();
}

// The target path is ignored, so no file is created or changed.
std::unique_ptr<WebRequest> OfflineWebClient::GetToFile(const std::string&, const std::filesystem::path&, float) {
    return std::make_unique<RefusedRequest>();
}

} // namespace merrowin::engine
