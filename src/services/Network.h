#pragma once

#include "services/Encrypter.h"

#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace merrowin {

// The client side of a game server the game does not have: it wraps a request's data in the common
// envelope, but nothing sends. Kept so that a server can be added without a new protocol.
class Network {
public:
    // A step of the frame loop's general form (Scheduler::Add): true once it has ended.
    using Step = std::function<bool()>;
    using ResponseAction =
        std::function<void(const nlohmann::ordered_json&, const std::optional<std::string>&)>;

    static const Encrypter& encrypter();

    static void InitNetwork() {}
    static void HandleError(const std::string&) {}

    // {"apiVersion": 2, "debug": 0, "content": the enciphered one-line inner object around `data`}.
    static nlohmann::ordered_json FillCommonProcotolData(const nlohmann::ordered_json& data);
    static std::string MakeEncodedData(const nlohmann::ordered_json& data);
    // The inner object's one-line text, as it is enciphered.
    static std::string InnerText(const nlohmann::ordered_json& data);

    // Interprets a server answer; calls back only for an answer with "content" and without "error".
    static void ResponseHandle(const std::string& responseStr, const ResponseAction& responseAction);

    // No request is made and the callback is never called: each yields once and ends.
    static Step SendPost(const std::string& url, const nlohmann::ordered_json& data,
                         ResponseAction callbackAction);
    static Step SendPreCheckPost();
};

// The server paths that need no session.
class SessionHelper {
public:
    static constexpr std::array<const char*, 7> ignoreSessionUrl = {
        "/api/login",     "/api/login_all", "/api/native_login",  "/api/bi/log_event",
        "/api/log_error", "/api/version",   "/api/pre_check_user"};

    static bool IsIgnoreSessionUrl(std::string_view url);
};

} // namespace merrowin
