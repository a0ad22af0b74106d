#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

// One entry of the level box's ladder: `need` won levels fill the box, which then pays `count` of
// `itemId`. The last entry repeats for ever.
struct LevelWinEntry {
    int32_t need = 0;
    int32_t itemId = 0;
    int32_t count = 0;

    std::vector<int32_t> AsList() const { return {need, itemId, count}; }
    bool operator==(const LevelWinEntry&) const = default;
};

// Where one box step lands: the position in its entry (1 … need) and the entry.
struct LevelWinBoxStep {
    int32_t progress = 0;
    LevelWinEntry entry;

    bool Full() const { return progress == entry.need; }
};

// The progress of the preview of the next game feature: `reached` of `span` levels towards the
// feature; featureId -1 when no feature lies ahead.
struct FeaturePreview {
    int32_t featureId = -1;
    int32_t span = 0;
    int32_t reached = 0;
};

namespace LevelWinBox {

// The ladder of the level box from its configuration text. An entry that is not three numbers with a
// need of at least 1 is left out and described in `problems` (when given), so a bad row never divides
// by zero; no valid entry leaves the ladder empty, and the window then shows its stars.
std::vector<LevelWinEntry> ParseLadder(std::string_view text, std::vector<std::string>* problems = nullptr);

// Reports each problem of the configured ladder as an error naming its setting; at load, so a bad
// setting is seen before any win. Returns whether the ladder has a valid entry.
bool CheckConfig(std::string_view text);

// The box after `steps` steps (steps >= 1) on a non-empty ladder.
LevelWinBoxStep StepAt(const std::vector<LevelWinEntry>& ladder, int32_t steps);

// The preview at `curLevel` from the [featureId, level] pairs in ascending level order: the first pair
// whose level is at least curLevel, counted from the level of the pair before it (or 1).
FeaturePreview PreviewAt(const std::vector<std::vector<int32_t>>& pairs, int32_t curLevel);

// "a/b".
std::string Fraction(int32_t a, int32_t b);

} // namespace LevelWinBox

} // namespace merrowin
