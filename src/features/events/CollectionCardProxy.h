#pragma once

#include "engine/Proxy.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace merrowin {

struct CardInfoVo;
struct CollectionCardVo;
struct Tab_PackChapterConfig;
struct Tab_PackItemConfig;

// The card album: its unlock window, rounds, owned cards, claims, star balance and the opening of
// card packs. The album is not a scheduled activity: it opens once per player, when the player first
// stands at its unlock level, and runs for a fixed time from then.
class CollectionCardProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "CollectionCardProxy";
    // Rows of the chapter table by reward type.
    static constexpr int32_t REWARD_ALBUM = 1;
    static constexpr int32_t REWARD_CHAPTER = 2;
    static constexpr int32_t REWARD_STARS = 3;

    CollectionCardProxy() : engine::Proxy(NAME) {}

    // The registered proxy, or null.
    static CollectionCardProxy* Instance();

    // Set by the home page's event icons while a reward they granted holds a card pack; read by the
    // pack window. Not saved.
    bool waitOpenPack = false;

    // Once, by the main scene.
    void Init();
    // Once a second.
    void Tick() {}

    // The album record of the player record (null without a player).
    CollectionCardVo* GetActivityVo();
    const CollectionCardVo* GetActivityVo() const;

    // Stamps the unlock time the first time the player stands at the unlock level.
    void UpdateUnlockTime();
    // Seconds the album stays open; 0 before it unlocked.
    int64_t GetRemainingSeconds() const;
    // Unlocked by level and the album's time since unlocking not yet over.
    bool IsUnlock() const;
    int32_t GetActivityID() const;
    // The album's activity id (kept for the analytics catalogue).
    int32_t ActivityID() const { return GetActivityID(); }
    // 1 and 2 hand out card packs; 3 and above: the album is over.
    int32_t GetActivityRound() const;

    int32_t StarNum() const;
    // Stores the balance and saves.
    void SetStarNum(int32_t value);
    // One more claim of a chapter-table row; saves.
    void SetRewardID(int32_t id);

    // Owned cards of one chapter of this album, by card id; the cards are the record's own.
    std::map<int32_t, CardInfoVo*> GetChapterCards(int32_t chapterID);
    int32_t GetChapterMaxCard(int32_t chapterID) const;
    // Card rows of one chapter of this album, by their place in the chapter.
    std::vector<const Tab_PackItemConfig*> GetChapterCardRows(int32_t chapterID) const;
    // Chapter rows (reward type 2) of this album in table order.
    std::vector<int32_t> GetChapterConfigIDs() const;
    // The album reward row of a round (the last in table order when several), or null.
    const Tab_PackChapterConfig* GetAlbumRewardConfig(int32_t round) const;
    // The first star-exchange row of a tier, or null.
    const Tab_PackChapterConfig* GetStarRewardConfig(int32_t tier) const;

    // Opens one pack: the card rows given as new cards and as duplicates, in draw order, and the stars
    // the duplicates paid.
    void OpenCardPack(int32_t packID, std::vector<int32_t>& newGetCardIDs,
                      std::vector<int32_t>& oldGetCardIDs, int32_t& starNum);

    bool IsHaveNewCard() const;
    // Full chapters not yet rewarded, in table order.
    std::vector<int32_t> GetChapterFinishConfigID();
    // Every card of the card table owned.
    bool GetAllCardFinish() const;
    virtual std::vector<int32_t> GetBadgeShowNum() const;
    virtual bool GetBadgeIsUnlock(int32_t activityID) const;
    // Ends the round: cards, chapter claims and pack counters go; stars and other claims stay.
    void AllCardFinish();
    void ClearNewFlag();
    // Packs of this item opened in the round.
    int32_t GetOpenPackNum(int32_t itemID) const;
    // Owned cards by star, 1 to 6.
    std::array<int32_t, 6> GetCardStarNum() const;

private:
    void Save();
};

} // namespace merrowin
