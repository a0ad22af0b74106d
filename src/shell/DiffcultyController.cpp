/*
 * Counts losses per level in a map that is loaded at Init and then driven by two events: a lost
 * level adds one and saves, a won level drops its entry in memory. Loading builds a separate map
 * and takes it over only when every entry has been read, so a bad file never leaves half of its
 * counts behind.
 */
#include "shell/DiffcultyController.h"

#include "engine/Log.h"
#include "engine/save/SaveFile.h"
#include "framework/EventManager.h"
#include "shell/GameEvents.h"

#include <charconv>
#include <string>

namespace merrowin {

void DiffcultyController::Init() {
    // A start counts from this data folder's losses only: a new player with none saved must not get
    // those of an earlier run in the same process.
    mLevelLoseCountDict.clear();
    if (engine::SaveFile::KeyExists(LOSE_COUNT_KEY)) LoadLoseCount();
    mSubscriptions = engine::CompositeDisposable();
    mSubscriptions.Add(EventManager::Register<GameEvents::GameLose>().Subscribe(
        [this](const GameEvents::GameLose& lose) { AddLevelLoseCount(lose.level, 1); }));
    mSubscriptions.Add(EventManager::Register<GameEvents::GameWin>().Subscribe(
        [this](const GameEvents::GameWin& win) { RemoveLoseCountWhenLevelWin(win.level); }));
}

void DiffcultyController::AddLevelLoseCount(int32_t level, int32_t addCount) {
    // A level without an entry starts from 0 here, so its first loss gives 1.
    mLevelLoseCountDict[level] += addCount;
    SaveLoseCount();
}

int32_t DiffcultyController::GetLoseCountByLevel(int32_t level) const {
    // Looked up with find, so that asking about a level does not add an entry for it.
    const auto found = mLevelLoseCountDict.find(level);
    return found == mLevelLoseCountDict.end() ? 0 : found->second;
}

void DiffcultyController::RemoveLoseCountWhenLevelWin(int32_t level) {
    mLevelLoseCountDict.erase(level);
}

void DiffcultyController::LoadLoseCount() {
    std::map<int32_t, int32_t> counts;
    try {
        const auto stored = engine::SaveFile::Load(LOSE_COUNT_KEY);
        if (stored) {
            if (!stored->is_object()) throw std::runtime_error("not an object of level counts");
            for (const auto& [key, value] : stored->items()) {
                int32_t level = 0;
                const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
                // The whole key has to be a number: for "12a" parsing stops at the "a", short of
                // the end, and the entry is refused. One bad entry rejects the whole map.
                if (error != std::errc() || end != key.data() + key.size() || !value.is_number_integer())
                    throw std::runtime_error("bad entry \"" + key + "\"");
                counts[level] = value.get<int32_t>();
            }
        }
    } catch (const engine::SaveFileError& error) {
        engine::Log::Error(std::string("level loss counts not loaded: ") + error.what());
        return;
    } catch (const std::exception& error) {
        engine::SaveFile::KeepAside();
        engine::Log::Error(std::string("level loss counts not loaded: ") + error.what());
        return;
    }
    mLevelLoseCountDict = std::move(counts);
}

void DiffcultyController::SaveLoseCount() const {
    // Starts as an object so that an empty map is stored as {} and not as null, which
    // LoadLoseCount would refuse. JSON keys are text, so level 12 is written as "12".
    nlohmann::json counts = nlohmann::json::object();
    for (const auto& [level, count] : mLevelLoseCountDict)
        counts[std::to_string(level)] = count;
    engine::SaveFile::Save(LOSE_COUNT_KEY, counts);
}

} // namespace merrowin
