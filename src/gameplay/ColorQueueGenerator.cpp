#include "gameplay/ColorQueueGenerator.h"

#include "framework/FixedSeedRandom.h"
#include "gameplay/LevelConfigError.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace merrowin {

namespace {

constexpr const char* COLOR_COUNT_ERROR = "颜色个数配置不对";
constexpr const char* BLOCK_WEIGHT_ERROR = "配置颜色序列权重是错误的";
constexpr const char* REMAINDER_ERROR = "inter error";

int32_t Draw(size_t count) {
    return FixedSeedRandom::GetRandom(0, static_cast<int32_t>(count));
}

// Colour to vehicles still to be given it, in the order the colours were first picked.
class PickedColors {
public:
    void Add(int32_t colour, int32_t count) {
        const auto found = Find(colour);
        if (found == mCounts.end())
            mCounts.emplace_back(colour, count);
        else
            found->second += count;
    }
    // Takes one vehicle from the colour; a colour with none left drops out.
    void TakeOne(int32_t colour) {
        const auto found = Find(colour);
        if (--found->second == 0) mCounts.erase(found);
    }
    size_t Size() const { return mCounts.size(); }
    std::vector<int32_t> Keys() const {
        std::vector<int32_t> keys;
        keys.reserve(mCounts.size());
        for (const auto& entry : mCounts)
            keys.push_back(entry.first);
        return keys;
    }

private:
    std::vector<std::pair<int32_t, int32_t>>::iterator Find(int32_t colour) {
        return std::ranges::find(mCounts, colour, &std::pair<int32_t, int32_t>::first);
    }
    std::vector<std::pair<int32_t, int32_t>> mCounts;
};

} // namespace

ColorQueueGenerator::ColorQueueGenerator() : ColorGroup{{1, {1, 2, 3, 4}}, {2, {5, 6, 7}}, {3, {8, 9, 10}}} {}

void ColorQueueGenerator::Generator(int32_t totalCount, const Tab_Levelconfig& levelConfig) {
    const int32_t row = levelConfig.Id;
    ColorQueue.clear();
    const auto baseWeights = ParseLevelRowItemList(levelConfig.ColorBaseWeights, "ColorBaseWeights", row);
    if (baseWeights.size() != ColorGroup.size()) throw LevelConfigError(COLOR_COUNT_ERROR);
    if (std::ranges::any_of(baseWeights, [](const auto& pair) { return pair.size() < 2; }))
        throw LevelConfigError::InRow(COLOR_COUNT_ERROR, row);

    // Which colours of each group the level uses; each gets one vehicle for a start.
    PickedColors picked;
    std::map<int32_t, std::vector<int32_t>> chosen;
    std::map<int32_t, int32_t> colourCounts;
    int32_t shareSum = 0;
    for (const auto& [group, colours] : ColorGroup) {
        const auto& pair = baseWeights[static_cast<size_t>(group - 1)];
        colourCounts[group] = pair[0];
        std::vector<int32_t> candidates = colours;
        std::vector<int32_t>& groupChosen = chosen[group];
        for (int32_t n = 0; n < pair[0]; ++n) {
            // More colours asked for than the group has.
            if (candidates.empty()) throw LevelConfigError::InRow(COLOR_COUNT_ERROR, row);
            const auto taken = candidates.begin() + Draw(candidates.size());
            picked.Add(*taken, 1);
            groupChosen.push_back(*taken);
            candidates.erase(taken);
        }
        shareSum += pair[1];
    }

    // The other vehicles are split between the groups in use by their shares.
    const int32_t rest = totalCount - static_cast<int32_t>(picked.Size());
    int32_t assigned = 0;
    std::vector<std::pair<int32_t, int32_t>> groupCount;
    for (const auto& [group, colours] : ColorGroup) {
        const int32_t colourCount = colourCounts[group];
        if (colourCount == 0) continue;
        if (shareSum == 0) throw LevelConfigError::InRow(COLOR_COUNT_ERROR, row);
        const int32_t share = baseWeights[static_cast<size_t>(group - 1)][1];
        const auto q =
            static_cast<int32_t>(std::floor(static_cast<float>(share * rest) / static_cast<float>(shareSum)));
        const bool last = group == static_cast<int32_t>(ColorGroup.size());
        const int32_t count = last || q + assigned > rest ? rest - assigned : q;
        groupCount.emplace_back(group, count);
        assigned += count;
    }
    if (assigned != rest) {
        const int32_t remainder = rest - assigned;
        if (remainder < 0) throw LevelConfigError(REMAINDER_ERROR);
        // At most one more per group: a larger remainder would leave vehicles without a colour.
        if (remainder > static_cast<int32_t>(groupCount.size()))
            throw LevelConfigError::InRow(REMAINDER_ERROR, row);
        for (int32_t i = 0; i < remainder; ++i)
            ++groupCount[static_cast<size_t>(i)].second;
    }

    // Each group spreads its vehicles over its colours: 80% evenly, the rest at random.
    for (const auto& [group, count] : groupCount) {
        const std::vector<int32_t>& colours = chosen[group];
        const auto size = static_cast<int32_t>(colours.size());
        const auto even = static_cast<int32_t>(
            std::floor(static_cast<float>(count) * 0.8f / static_cast<float>(colourCounts[group])));
        for (int32_t colour : colours)
            picked.Add(colour, even);
        int32_t left = count - size * even;
        if (left > size) {
            for (int32_t colour : colours)
                picked.Add(colour, 1);
            left -= size;
        }
        for (; left > 0; --left) {
            // A negative colour count with vehicles to spread: there is no colour to give them.
            if (colours.empty()) throw LevelConfigError::InRow(COLOR_COUNT_ERROR, row);
            picked.Add(colours[static_cast<size_t>(Draw(colours.size()))], 1);
        }
    }

    const auto blockWeights = ParseLevelRowList(levelConfig.CarColorWeights, "CarColorWeights", row);
    for (size_t i = 0; i < blockWeights.size(); ++i)
        if (blockWeights[i] != 0 && i >= picked.Size()) throw LevelConfigError(BLOCK_WEIGHT_ERROR);

    // Blocks of different colours, each from a fresh shuffle of the colours still to be given.
    for (int32_t left = totalCount; left > 0;) {
        std::vector<int32_t> keys = picked.Keys();
        const int32_t blockIndex = FixedSeedRandom::GetFixedRandomWithWeight(blockWeights);
        FixedSeedRandom::FixedShuffle(keys, static_cast<int32_t>(keys.size()));
        const int32_t n = std::min({static_cast<int32_t>(keys.size()), blockIndex + 1, left});
        if (n < 1) {
            // No block length could be drawn, or the colours ran out before the vehicles.
            if (blockIndex < 0) throw LevelConfigError::InRow(BLOCK_WEIGHT_ERROR, row);
            break;
        }
        for (int32_t i = 0; i < n; ++i) {
            ColorQueue.push_back(keys[static_cast<size_t>(i)]);
            picked.TakeOne(keys[static_cast<size_t>(i)]);
        }
        left -= n;
    }

    if (static_cast<int32_t>(ColorQueue.size()) != totalCount)
        throw LevelConfigError("Generator queue error ! " + std::to_string(ColorQueue.size()) + ", " +
                               std::to_string(totalCount));
}

} // namespace merrowin
