#pragma once

// The tap file of a headless level play: one step per line, a vehicle id, a word or "ui PATH" (a
// widget to press), "#" starts a comment. Header-only so the tests can read files with the
// executable's own code.
#include "framework/EventManager.h"
#include "framework/StringTool.h"
#include "gameplay/GamePlayEvent.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::app {

// The words a tap file may hold besides vehicle ids, each with what it does to the level in play.
using TapWordTable = std::map<std::string, std::function<void()>, std::less<>>;

// The boosters, as the level's booster slots use them: paid with an item or coins, else the shop opens.
inline const TapWordTable& TapWords() {
    static const TapWordTable words{
        {"undo", [] { EventManager::Send(GamePlayEvent::UnDo{}); }},
        {"shuffle", [] { EventManager::Send(GamePlayEvent::Shuffle{}); }},
        {"exchange", [] { EventManager::Send(GamePlayEvent::Exchange{}); }},
        {"expansion", [] { EventManager::Send(GamePlayEvent::Expansion{}); }},
    };
    return words;
}

struct TapStep {
    int line = 0;             // in the file, from 1
    std::int32_t vehicle = 0; // the vehicle to tap; 0 for a word or a widget
    std::string word;         // a key of TapWords
    std::string uiPath;       // a widget to press: "Window/child/button"
};

// "ui PATH": press the widget at PATH.
inline constexpr std::string_view TAP_UI_WORD = "ui";

// A tap file that cannot be read or holds a line that is neither an id nor a word.
class TapScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The steps of `text`; `source` names it in errors.
inline std::vector<TapStep> ParseTapScript(std::string_view text, const std::string& source,
                                           const TapWordTable& words = TapWords()) {
    std::vector<TapStep> steps;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = line.substr(0, line.find('#'));
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);

        TapStep step;
        step.line = lineNumber;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), step.vehicle);
        if (error == std::errc() && rest == line.data() + line.size() && step.vehicle > 0) {
            steps.push_back(step);
            continue;
        }
        if (line == TAP_UI_WORD || (line.starts_with(TAP_UI_WORD) && (line[2] == ' ' || line[2] == '\t'))) {
            std::string_view path = line.substr(TAP_UI_WORD.size());
            path.remove_prefix(std::min(path.find_first_not_of(" \t"), path.size()));
            if (path.empty() || path.front() == '/' || path.back() == '/' ||
                path.find("//") != std::string_view::npos)
                throw TapScriptError(source + ":" + std::to_string(lineNumber) +
                                     ": 'ui' needs the path of a widget (\"Window/child/button\")");
            step.vehicle = 0;
            step.uiPath = std::string(path);
            steps.push_back(std::move(step));
            continue;
        }
        if (!words.contains(line)) {
            std::string known;
            for (const auto& [word, action] : words)
                known += (known.empty() ? "" : ", ") + word;
            throw TapScriptError(source + ":" + std::to_string(lineNumber) + ": '" +
                                 StringTool::PrintablePrefix(line) +
                                 "' is not a vehicle id (a whole number above 0)" +
                                 (known.empty() ? std::string() : ", a word (" + known + ")") +
                                 " or 'ui PATH'");
        }
        step.vehicle = 0;
        step.word = std::string(line);
        steps.push_back(std::move(step));
    }
    return steps;
}

inline std::vector<TapStep> ReadTapScript(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    if (!std::filesystem::is_regular_file(file, error) || !in)
        throw TapScriptError("cannot read the tap file " + file.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw TapScriptError("cannot read the tap file " + file.string());
    return ParseTapScript(text, file.string());
}

} // namespace merrowin::app
