/*
 * Wraps a request's data in two layers of JSON and unwraps answers built the same way. Outgoing
 * data goes into an inner object with identity and version fields, whose text is enciphered into
 * the content field of an envelope; ResponseHandle runs the other way and hands the content object
 * to the callback. Both directions use the same encrypter. The two senders touch neither path and
 * only return a step that ends at its second call.
 */
#include "services/Network.h"

#include "engine/Log.h"
#include "services/BasePlatform.h"
#include "shell/GlobalInfo.h"
#include "shell/UserProxy.h"

#include <algorithm>

namespace merrowin {

namespace {

// The flag lives in the closure, so each returned step counts for itself: the first call answers
// false, the second and any later one true.
Network::Step YieldOnce() {
    return [yielded = false]() mutable {
        if (yielded) return true;
        yielded = true;
        return false;
    };
}

} // namespace

const Encrypter& Network::encrypter() {
    static const Encrypter instance;
    return instance;
}

std::string Network::InnerText(const nlohmann::ordered_json& data) {
    const UserProxy* user = UserProxy::Instance();
    const std::string version = std::to_string(GlobalInfo::versionNum);
    nlohmann::ordered_json inner;
    inner["userId"] = user ? user->UserId() : std::string();
    inner["clientId"] = BasePlatform::Instance().GetDeviceId();
    inner["version"] = version;
    inner["gameVersion"] = version;
    inner["deployPlatform"] = BasePlatform::Instance().GetPlatformName();
    inner["data"] = data;
    // The compact form escapes control characters inside strings, so the text is one line.
    return inner.dump();
}

nlohmann::ordered_json Network::FillCommonProcotolData(const nlohmann::ordered_json& data) {
    nlohmann::ordered_json envelope;
    envelope["apiVersion"] = 2;
    envelope["debug"] = 0;
    envelope["content"] = encrypter().Encrypt(InnerText(data));
    return envelope;
}

std::string Network::MakeEncodedData(const nlohmann::ordered_json& data) {
    return FillCommonProcotolData(data).dump();
}

void Network::ResponseHandle(const std::string& responseStr, const ResponseAction& responseAction) {
    // Parsing with exceptions off turns bad text into a discarded value, which fails the object
    // test just as an array or a number does.
    const nlohmann::ordered_json response = nlohmann::ordered_json::parse(responseStr, nullptr, false);
    if (!response.is_object()) {
        engine::Log::Warning("server answer is not a JSON object");
        return;
    }
    if (!response.contains("content") || response.contains("error")) return;
    // The content comes back as it went: enciphered text of a JSON object. An object sent plain is
    // taken as it is.
    nlohmann::ordered_json content = response["content"];
    if (content.is_string()) {
        const std::optional<std::string> text = encrypter().Decrypt(content.get<std::string>());
        // A failed decryption leaves null and a failed parse a discarded value; the object check
        // below catches both.
        content = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
    }
    if (!content.is_object()) {
        engine::Log::Warning("server answer has no readable content");
        return;
    }
    // An error beside the content ended the call above, but one inside it still reaches the
    // callback as text: "busy" arrives as busy, the number 5 as "5".
    std::optional<std::string> error;
    if (const auto found = content.find("error"); found != content.end())
        error = found->is_string() ? found->get<std::string>() : found->dump();
    if (responseAction) responseAction(content, error);
}

Network::Step Network::SendPost(const std::string&, const nlohmann::ordered_json&, ResponseAction) {
    return YieldOnce();
}

Network::Step Network::SendPreCheckPost() {
    return YieldOnce();
}

bool SessionHelper::IsIgnoreSessionUrl(std::string_view url) {
    // Only the ending has to match, so a full address with its host counts too, while a query
    // string after the path prevents the match.
    return std::any_of(ignoreSessionUrl.begin(), ignoreSessionUrl.end(),
                       [url](const char* path) { return url.ends_with(path); });
}

} // namespace merrowin
