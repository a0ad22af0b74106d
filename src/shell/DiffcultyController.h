#pragma once

#include "engine/Disposable.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <map>

namespace merrowin {

// Losses per main level, kept in the default save file under LOSE_COUNT_KEY.
class DiffcultyController : public Singleton<DiffcultyController> {
public:
    static constexpr const char* LOSE_COUNT_KEY = "cur.level.lose.count.key";

    // Loads the counts and listens for level wins and losses.
    void Init() override;
    // Adds to the level's count and saves every count.
    void AddLevelLoseCount(int32_t level, int32_t addCount);
    int32_t GetLoseCountByLevel(int32_t level) const;
    // Forgets the level's count; written with the next save.
    void RemoveLoseCountWhenLevelWin(int32_t level);
    // A stored map that cannot be read is logged and kept aside, and the counts start empty.
    void LoadLoseCount();
    void SaveLoseCount() const;

private:
    friend class Singleton<DiffcultyController>;
    DiffcultyController() = default;

    std::map<int32_t, int32_t> mLevelLoseCountDict;
    engine::CompositeDisposable mSubscriptions;
};

} // namespace merrowin
