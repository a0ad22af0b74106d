#pragma once

#include "engine/Proxy.h"

#include <cstdint>

namespace merrowin {

struct CollectionCardVo;

// The card album. Its rules come with the album; this answers whether it runs and in which round.
class CollectionCardProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "CollectionCardProxy";
    CollectionCardProxy() : engine::Proxy(NAME) {}

    // The registered proxy, or null.
    static CollectionCardProxy* Instance();

    // Once, by the main scene.
    void Init() {}
    // Once a second.
    void Tick() {}

    // Unlocked by level and the album's time since unlocking not yet over.
    bool IsUnlock() const;
    // Seconds the album stays open; 0 before it unlocked.
    int64_t GetRemainingSeconds() const;
    // 1 and 2 hand out card packs; 3 and above: the album is over.
    int32_t GetActivityRound() const;

    // The level flow reports here; the unlock time comes with the album.
    void UpdateUnlockTime() {}

private:
    const CollectionCardVo* GetActivityVo() const;
};

} // namespace merrowin
