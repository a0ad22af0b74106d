#pragma once

#include "engine/Proxy.h"

#include <array>
#include <cstdint>
#include <vector>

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

    // The album's activity id (the album has one: 1).
    int32_t ActivityID() const { return 1; }
    // Packs of this item opened in the round; the counts come with the pack opening.
    int32_t GetOpenPackNum(int32_t itemID) const {
        (void)itemID;
        return 0;
    }
    // Owned cards by star, 1 to 6; the cards come with the album.
    std::array<int32_t, 6> GetCardStarNum() const { return {}; }

    // The badge chapters the profile shows, and whether one is earned; the chapters come with the album.
    virtual std::vector<int32_t> GetBadgeShowNum() const { return {}; }
    virtual bool GetBadgeIsUnlock(int32_t id) const {
        (void)id;
        return false;
    }

    // An owned card of the current album is still marked new; the cards come with the album.
    bool IsHaveNewCard() const { return false; }

    // The level flow reports here; the unlock time comes with the album.
    void UpdateUnlockTime() {}

private:
    const CollectionCardVo* GetActivityVo() const;
};

} // namespace merrowin
