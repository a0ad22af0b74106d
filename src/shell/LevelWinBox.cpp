/*
 * Turns configured number lists and a step or level count into progress values, without shared
 * state. ParseLadder builds the ladder that StepAt walks, and CheckConfig runs the same parse for
 * its messages and verdict. StepAt reads the last entry, so callers must rule out an empty ladder
 * first.
 */
#include "shell/LevelWinBox.h"

#include "engine/Log.h"
#include "framework/StringTool.h"

#include <exception>

namespace merrowin::LevelWinBox {

std::vector<LevelWinEntry> ParseLadder(std::string_view text, std::vector<std::string>* problems) {
    const auto report = [problems](std::string what) {
        if (problems) problems->push_back(std::move(what));
    };
    std::vector<std::vector<int32_t>> rows;
    try {
        rows = StringTool::ParseItemList(text);
    } catch (const std::exception& error) {
        // Text that cannot be parsed yields this one message and no entries at all, unlike a bad
        // row, which costs only itself.
        report(error.what());
        return {};
    }
    std::vector<LevelWinEntry> ladder;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<int32_t>& row = rows[i];
        if (row.size() != 3) {
            // The index counts rows of the text, so it still fits after earlier rows were dropped.
            report("entry " + std::to_string(i) + " has " + std::to_string(row.size()) +
                   " numbers, not [need, itemId, count]");
            continue;
        }
        if (row[0] < 1) {
            report("entry " + std::to_string(i) + " needs " + std::to_string(row[0]) +
                   " steps, not at least 1");
            continue;
        }
        ladder.push_back({row[0], row[1], row[2]});
    }
    if (ladder.empty()) report("no entry with a need of at least 1");
    return ladder;
}

bool CheckConfig(std::string_view text) {
    std::vector<std::string> problems;
    const bool valid = !ParseLadder(text, &problems).empty();
    for (const std::string& problem : problems) engine::Log::Error("globalconfig LevelWinReward: " + problem);
    return valid;
}

LevelWinBoxStep StepAt(const std::vector<LevelWinEntry>& ladder, int32_t steps) {
    int64_t rest = steps;
    for (const LevelWinEntry& entry : ladder) {
        rest -= entry.need;
        // Zero belongs to this entry, as a full box. With needs 3 and 5, step 3 gives 3 of 3 and
        // step 4 gives 1 of 5.
        if (rest <= 0) return {static_cast<int32_t>(rest + entry.need), entry};
    }
    // Past the ladder the last entry cycles; rest >= 1 here.
    const LevelWinEntry& last = ladder.back();
    if (rest > last.need) {
        rest %= last.need;
        // A remainder of 0 means a box just filled: with needs 3 and 5, step 18 leaves 10, which
        // becomes 5 of 5, not 0.
        if (rest == 0) rest = last.need;
    }
    return {static_cast<int32_t>(rest), last};
}

FeaturePreview PreviewAt(const std::vector<std::vector<int32_t>>& pairs, int32_t curLevel) {
    int32_t base = 1;
    for (const std::vector<int32_t>& pair : pairs) {
        if (pair.size() < 2) continue;
        // With pairs [7, 10] and [8, 20], level 15 gives feature 8, span 10, reached 5; level 10
        // still gives feature 7, 9 of 9.
        if (pair[1] >= curLevel) return {pair[0], pair[1] - base, curLevel - base};
        base = pair[1];
    }
    return {};
}

std::string Fraction(int32_t a, int32_t b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

} // namespace merrowin::LevelWinBox
