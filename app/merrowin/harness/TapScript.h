#pragma once

// The tap file of a headless level play: one step per line, "#" starts a comment. Every step is a
// press at a point of the screen, made through the game's input path as a finger's: a vehicle id
// (the vehicle's on-screen centre), a booster word (its slot's button), "ui PATH" (a widget's
// centre), "guide" (where the tutorial hand points) or "at X Y" (a point in logical pixels). Header-only so
// the tests can read files with the executable's own code.
#include "framework/StringTool.h"
#include "shell/ItemType.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::app {

// The words a tap file may hold besides vehicle ids: the boosters, each a press of its slot on the
// level screen's booster bar.
using TapWordTable = std::map<std::string, ItemType, std::less<>>;

inline const TapWordTable& TapWords() {
    static const TapWordTable words{
        {"undo", ItemType::Undo},
        {"shuffle", ItemType::Shuffle},
        {"exchange", ItemType::Exchange},
        {"expansion", ItemType::Expansion},
    };
    return words;
}

struct TapStep {
    int line = 0;                // in the file, from 1
    std::int32_t vehicle = 0;    // the vehicle to tap; 0 for anything else
    std::string word;            // a key of TapWords
    std::string uiPath;          // a widget to press: "Window/child/button"
    bool guide = false;          // press where the tutorial hand points
    std::optional<glm::vec2> at; // a point to press, logical pixels from the top-left
};

// "ui PATH": press the widget at PATH.
inline constexpr std::string_view TAP_UI_WORD = "ui";
// "guide": press where the tutorial hand points.
inline constexpr std::string_view TAP_GUIDE_WORD = "guide";
// "at X Y": press the logical point (X, Y) of the 540 x 960 screen, origin at the top-left.
inline constexpr std::string_view TAP_AT_WORD = "at";
inline constexpr float TAP_SCREEN_WIDTH = 540.0f, TAP_SCREEN_HEIGHT = 960.0f;

namespace detail {

// "X Y" as two numbers on the logical screen; none when it is not.
inline std::optional<glm::vec2> ParsePoint(std::string_view text) {
    glm::vec2 point{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 2; ++i) {
        while (at < end && (*at == ' ' || *at == '\t'))
            ++at;
        const auto [rest, error] = std::from_chars(at, end, point[i]);
        if (error != std::errc() || rest == at) return std::nullopt;
        at = rest;
    }
    if (at != end) return std::nullopt;
    if (!(point.x >= 0 && point.x <= TAP_SCREEN_WIDTH && point.y >= 0 && point.y <= TAP_SCREEN_HEIGHT))
        return std::nullopt;
    return point;
}

// The line starts with `word` and a blank, or is `word`.
inline bool StartsWithWord(std::string_view line, std::string_view word) {
    return line == word || (line.starts_with(word) && line.size() > word.size() &&
                            (line[word.size()] == ' ' || line[word.size()] == '\t'));
}

} // namespace detail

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
        if (line == TAP_GUIDE_WORD) {
            step.vehicle = 0;
            step.guide = true;
            steps.push_back(std::move(step));
            continue;
        }
        if (detail::StartsWithWord(line, TAP_AT_WORD)) {
            step.vehicle = 0;
            step.at = detail::ParsePoint(line.substr(TAP_AT_WORD.size()));
            if (!step.at)
                throw TapScriptError(source + ":" + std::to_string(lineNumber) +
                                     ": 'at' needs a point X Y of the 540 x 960 screen (from the top-left)");
            steps.push_back(std::move(step));
            continue;
        }
        if (detail::StartsWithWord(line, TAP_UI_WORD)) {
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
                                 ", 'ui PATH', 'guide' or 'at X Y'");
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
