#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace merrowin::engine {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError };

// One HTTP GET, polled once per frame by its owner. Destroying it aborts it.
class WebRequest {
public:
    virtual ~WebRequest() = default;
    virtual bool IsDone() const = 0;
    virtual WebResult Result() const = 0;
    // 0..1 of the body received.
    virtual float DownloadProgress() const = 0;
    // Why it failed ("" on success).
    virtual const std::string& Error() const = 0;
    // The body of a request into memory.
    virtual const std::string& Text() const = 0;
};

// The engine's web requests.
class WebClient {
public:
    virtual ~WebClient() = default;
    // The body into memory.
    virtual std::unique_ptr<WebRequest> Get(const std::string& url, float timeoutSeconds) = 0;
    // The body into `file`; a request that does not succeed leaves no file behind.
    virtual std::unique_ptr<WebRequest> GetToFile(const std::string& url, const std::filesystem::path& file,
                                                  float timeoutSeconds) = 0;

    // The game's client: this build has no network access, so it is OfflineWebClient.
    static WebClient& Default();
};

// Refuses every request: each is done at once with a connection error.
class OfflineWebClient final : public WebClient {
public:
    std::unique_ptr<WebRequest> Get(const std::string& url, float timeoutSeconds) override;
    std::unique_ptr<WebRequest> GetToFile(const std::string& url, const std::filesystem::path& file,
                                          float timeoutSeconds) override;
};

} // namespace merrowin::engine
