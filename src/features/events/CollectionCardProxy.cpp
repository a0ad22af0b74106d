#include "features/events/CollectionCardProxy.h"

#include "engine/Facade.h"
#include "engine/Log.h"
#include "features/events/CollectionCardVo.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "services/GameLogManager.h"
#include "services/VantorelLog.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <stdexcept>

namespace merrowin {
namespace {

constexpr int32_t GUARANTEED_PACK = 30005;
constexpr int STARS = 6;

// The album's length, from the default global row whatever the campaign: 0 without one.
int64_t AlbumSeconds() {
    try {
        const Tab_Globalconfig* config = TableManager::GetKeyValueGlobalconfig();
        return config ? config->PackActivityLimittimeEvent1 : 0;
    } catch (const std::out_of_range&) {
        return 0;
    }
}

template <class Rows, class Visit> void ForEachRow(const Rows* rows, Visit&& visit) {
    if (!rows) return;
    for (const auto& row : *rows)
        visit(row);
}

int StarIndex(const Tab_PackItemConfig& row) {
    return std::clamp(row.CardStar, 1, STARS) - 1;
}

// One entry of a pack's card table, cycled by the state's pack number; six zeros when unusable.
std::vector<int32_t> Entry(const std::string& text, int32_t count) {
    std::vector<std::vector<int32_t>> entries;
    try {
        entries = StringTool::ParseItemList(text);
    } catch (const ItemListFormatError& e) {
        engine::Log::Error(std::string("pack_collect_config: ") + e.what());
    }
    if (entries.empty()) return std::vector<int32_t>(STARS, 0);
    const auto n = static_cast<int32_t>(entries.size());
    return entries[static_cast<std::size_t>(((count - 1) % n + n) % n)];
}

} // namespace

CollectionCardProxy* CollectionCardProxy::Instance() {
    engine::Facade* facade = engine::Facade::TryInstance();
    return facade ? facade->RetrieveProxy<CollectionCardProxy>(NAME) : nullptr;
}

void CollectionCardProxy::Init() {
    UpdateUnlockTime();
}

CollectionCardVo* CollectionCardProxy::GetActivityVo() {
    UserProxy* user = UserProxy::Instance();
    return user ? &user->GetUserData().collectionCardVo : nullptr;
}

const CollectionCardVo* CollectionCardProxy::GetActivityVo() const {
    const UserProxy* user = UserProxy::Instance();
    return user ? &user->GetUserData().collectionCardVo : nullptr;
}

void CollectionCardProxy::Save() {
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

void CollectionCardProxy::UpdateUnlockTime() {
    CollectionCardVo* vo = GetActivityVo();
    const UserProxy* user = UserProxy::Instance();
    if (!vo || !user || vo->unlockTime != 0) return;
    if (user->CurLevel() < UnlockHelper::GetCollectionCardUnlockLevel()) return;
    vo->unlockTime = TimeTool::GetCurTimeStamp();
    Save();
}

int64_t CollectionCardProxy::GetRemainingSeconds() const {
    const CollectionCardVo* vo = GetActivityVo();
    if (!vo || vo->unlockTime == 0) return 0;
    return std::max<int64_t>(0, vo->unlockTime + AlbumSeconds() - TimeTool::GetCurTimeStamp());
}

bool CollectionCardProxy::IsUnlock() const {
    return UnlockHelper::IsCollectionCardUnlocked() && GetRemainingSeconds() > 0;
}

int32_t CollectionCardProxy::GetActivityID() const {
    const CollectionCardVo* vo = GetActivityVo();
    return vo ? vo->activityID : 1;
}

int32_t CollectionCardProxy::GetActivityRound() const {
    const CollectionCardVo* vo = GetActivityVo();
    return vo ? vo->round : 1;
}

int32_t CollectionCardProxy::StarNum() const {
    const CollectionCardVo* vo = GetActivityVo();
    return vo ? vo->starNum : 0;
}

void CollectionCardProxy::SetStarNum(int32_t value) {
    CollectionCardVo* vo = GetActivityVo();
    if (!vo) return;
    vo->starNum = value;
    Save();
}

void CollectionCardProxy::SetRewardID(int32_t id) {
    CollectionCardVo* vo = GetActivityVo();
    if (!vo) return;
    vo->getReward[id] += 1;
    Save();
}

std::map<int32_t, CardInfoVo*> CollectionCardProxy::GetChapterCards(int32_t chapterID) {
    std::map<int32_t, CardInfoVo*> cards;
    CollectionCardVo* vo = GetActivityVo();
    if (!vo) return cards;
    for (auto& [id, card] : vo->collectionCard) {
        const Tab_PackItemConfig* row = TableManager::GetPackItemConfigByID(id);
        if (row && row->PackActivityId == vo->activityID && row->ChapterId == chapterID) cards[id] = &card;
    }
    return cards;
}

int32_t CollectionCardProxy::GetChapterMaxCard(int32_t chapterID) const {
    return static_cast<int32_t>(GetChapterCardRows(chapterID).size());
}

std::vector<const Tab_PackItemConfig*> CollectionCardProxy::GetChapterCardRows(int32_t chapterID) const {
    std::vector<const Tab_PackItemConfig*> rows;
    const int32_t activity = GetActivityID();
    ForEachRow(TableManager::GetPackItemConfig(), [&](const Tab_PackItemConfig& row) {
        if (row.PackActivityId == activity && row.ChapterId == chapterID) rows.push_back(&row);
    });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->CardPos < b->CardPos; });
    return rows;
}

std::vector<int32_t> CollectionCardProxy::GetChapterConfigIDs() const {
    std::vector<int32_t> ids;
    const int32_t activity = GetActivityID();
    ForEachRow(TableManager::GetPackChapterConfig(), [&](const Tab_PackChapterConfig& row) {
        if (row.PackActivityId == activity && row.RewardType == REWARD_CHAPTER) ids.push_back(row.Id);
    });
    return ids;
}

const Tab_PackChapterConfig* CollectionCardProxy::GetAlbumRewardConfig(int32_t round) const {
    const Tab_PackChapterConfig* found = nullptr;
    const int32_t activity = GetActivityID();
    ForEachRow(TableManager::GetPackChapterConfig(), [&](const Tab_PackChapterConfig& row) {
        if (row.PackActivityId == activity && row.RewardType == REWARD_ALBUM && row.RewardValue == round)
            found = &row;
    });
    return found;
}

const Tab_PackChapterConfig* CollectionCardProxy::GetStarRewardConfig(int32_t tier) const {
    const Tab_PackChapterConfig* found = nullptr;
    const int32_t activity = GetActivityID();
    ForEachRow(TableManager::GetPackChapterConfig(), [&](const Tab_PackChapterConfig& row) {
        if (!found && row.PackActivityId == activity && row.RewardType == REWARD_STARS &&
            row.RewardValue == tier)
            found = &row;
    });
    return found;
}

void CollectionCardProxy::OpenCardPack(int32_t packID, std::vector<int32_t>& newGetCardIDs,
                                       std::vector<int32_t>& oldGetCardIDs, int32_t& starNum) {
    newGetCardIDs.clear();
    oldGetCardIDs.clear();
    starNum = 0;
    CollectionCardVo* vo = GetActivityVo();
    if (!vo) return;
    vo->openPackNum[packID] += 1;

    std::array<std::vector<const Tab_PackItemConfig*>, STARS> owned, missing;
    ForEachRow(TableManager::GetPackItemConfig(), [&](const Tab_PackItemConfig& row) {
        if (row.PackActivityId != vo->activityID) return;
        (vo->collectionCard.contains(row.Id) ? owned : missing)[StarIndex(row)].push_back(&row);
    });

    int32_t score = 0;
    const Tab_Globalconfig* global = TableHelper::GetKeyValueGlobalconfig();
    for (const auto& [id, card] : vo->collectionCard) {
        const Tab_PackItemConfig* row = TableManager::GetPackItemConfigByID(id);
        const auto star = static_cast<std::size_t>(row ? StarIndex(*row) : 0);
        if (global && star < global->PackActivityCardScore.size())
            score += global->PackActivityCardScore[star];
    }

    std::map<int32_t, int32_t>& states = vo->packState[packID];
    const Tab_PackCollectConfig* chosen = nullptr;
    ForEachRow(TableManager::GetPackCollectConfig(), [&](const Tab_PackCollectConfig& row) {
        if (chosen || row.PackActivityId != vo->activityID || row.PackId != packID) return;
        if (row.CurCollectionState.size() < 2 || score < row.CurCollectionState[0] ||
            score > row.CurCollectionState[1])
            return;
        const int32_t count = states.try_emplace(row.CurStateId, 1).first->second;
        const int32_t low = row.PackOpenNum.empty() ? 1 : row.PackOpenNum[0];
        const int32_t high = row.PackOpenNum.size() < 2 ? 0 : row.PackOpenNum[1];
        if (count >= low && (high < 1 || count <= high)) chosen = &row;
    });

    std::array<int32_t, STARS> newByStar{};
    if (!chosen) {
        VantorelLog::LogError("find pack config == null");
        return;
    }
    VantorelLog::Log("find pack config:", chosen->Id);
    const int32_t count = states[chosen->CurStateId];
    states[chosen->CurStateId] = count + 1;
    std::vector<int32_t> giveNew = Entry(chosen->CardOpenNew, count);
    const std::vector<int32_t> giveOld = Entry(chosen->CardOpenOld, count);

    auto addCard = [&](const Tab_PackItemConfig& row) {
        newGetCardIDs.push_back(row.Id);
        vo->collectionCard[row.Id] = CardInfoVo{row.Id, true};
        newByStar[static_cast<std::size_t>(StarIndex(row))] += 1;
    };
    for (std::size_t i = 0; i < giveNew.size() && i < STARS; ++i) {
        std::vector<const Tab_PackItemConfig*>& pool = missing[i];
        if (pool.empty()) continue;
        int32_t given = 0;
        while (given < giveNew[i] && !pool.empty()) {
            const auto pick =
                static_cast<std::size_t>(CommonUtils::GetRandom(0, static_cast<int32_t>(pool.size())));
            addCard(*pool[pick]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
            ++given;
        }
        giveNew[i] -= given;
    }

    if (packID == GUARANTEED_PACK && newGetCardIDs.empty()) {
        const Tab_PackItemConfig* first = nullptr;
        ForEachRow(TableManager::GetPackItemConfig(), [&](const Tab_PackItemConfig& row) {
            if (!first && !vo->collectionCard.contains(row.Id)) first = &row;
        });
        if (first) {
            addCard(*first);
            const auto above = std::find_if(giveNew.begin(), giveNew.end(), [](int32_t n) { return n > 0; });
            if (above != giveNew.end()) *above -= 1;
        }
    }

    for (std::size_t i = 0; i < giveOld.size() && i < STARS; ++i) {
        std::vector<const Tab_PackItemConfig*>& pool = owned[i];
        const int32_t k = giveOld[i] + (i < giveNew.size() && giveNew[i] > 0 ? giveNew[i] : 0);
        if (pool.empty() || k < 1) continue;
        // Drawn without repetition only while the player owns more cards of the star than asked.
        const bool distinct = static_cast<std::size_t>(k) < pool.size();
        for (int32_t n = 0; n < k; ++n) {
            const auto pick =
                static_cast<std::size_t>(CommonUtils::GetRandom(0, static_cast<int32_t>(pool.size())));
            oldGetCardIDs.push_back(pool[pick]->Id);
            starNum += pool[pick]->CardStar;
            if (distinct) pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }

    SetStarNum(vo->starNum + starNum);
    GameLogManager::Instance().SendOpenCardPackLog(packID, newByStar, starNum);
    Save();
}

bool CollectionCardProxy::IsHaveNewCard() const {
    const CollectionCardVo* vo = GetActivityVo();
    if (!vo) return false;
    return std::any_of(vo->collectionCard.begin(), vo->collectionCard.end(), [vo](const auto& entry) {
        const Tab_PackItemConfig* row = TableManager::GetPackItemConfigByID(entry.first);
        return entry.second.isNew && row && row->PackActivityId == vo->activityID;
    });
}

std::vector<int32_t> CollectionCardProxy::GetChapterFinishConfigID() {
    std::vector<int32_t> ids;
    const CollectionCardVo* vo = GetActivityVo();
    if (!vo) return ids;
    for (const int32_t id : GetChapterConfigIDs()) {
        const Tab_PackChapterConfig* row = TableManager::GetPackChapterConfigByID(id);
        const int32_t chapter = row->RewardValue;
        if (static_cast<int32_t>(GetChapterCards(chapter).size()) == GetChapterMaxCard(chapter) &&
            !vo->getReward.contains(id))
            ids.push_back(id);
    }
    return ids;
}

bool CollectionCardProxy::GetAllCardFinish() const {
    const CollectionCardVo* vo = GetActivityVo();
    const auto* rows = TableManager::GetPackItemConfig();
    return vo && rows && vo->collectionCard.size() == rows->size();
}

std::vector<int32_t> CollectionCardProxy::GetBadgeShowNum() const {
    // Only this album's badge rows: the claims are keyed by row id, so another album's row cannot be
    // told earned here.
    std::vector<int32_t> ids;
    const int32_t activity = GetActivityID();
    ForEachRow(TableManager::GetPackChapterConfig(), [&](const Tab_PackChapterConfig& row) {
        if (row.RewardType == REWARD_ALBUM && row.RewardValue == 1 && row.PackActivityId == activity)
            ids.push_back(row.Id);
    });
    return ids;
}

bool CollectionCardProxy::GetBadgeIsUnlock(int32_t activityID) const {
    const CollectionCardVo* vo = GetActivityVo();
    bool anyBadge = false;
    ForEachRow(TableManager::GetPackChapterConfig(), [&](const Tab_PackChapterConfig& row) {
        anyBadge = anyBadge || (row.RewardType == REWARD_ALBUM && row.RewardValue == 1);
    });
    return anyBadge && vo && vo->getReward.contains(activityID);
}

void CollectionCardProxy::AllCardFinish() {
    CollectionCardVo* vo = GetActivityVo();
    if (!vo) return;
    ForEachRow(TableManager::GetPackChapterConfig(), [&](const Tab_PackChapterConfig& row) {
        if (row.RewardType == REWARD_CHAPTER) vo->getReward.erase(row.Id);
    });
    vo->collectionCard.clear();
    vo->round += 1;
    vo->lastCardNum = 0;
    vo->openPackNum.clear();
    vo->packState.clear();
    Save();
}

void CollectionCardProxy::ClearNewFlag() {
    CollectionCardVo* vo = GetActivityVo();
    if (!vo) return;
    for (auto& [id, card] : vo->collectionCard)
        card.isNew = false;
    Save();
}

int32_t CollectionCardProxy::GetOpenPackNum(int32_t itemID) const {
    const CollectionCardVo* vo = GetActivityVo();
    if (!vo) return 0;
    const auto found = vo->openPackNum.find(itemID);
    return found == vo->openPackNum.end() ? 0 : found->second;
}

std::array<int32_t, 6> CollectionCardProxy::GetCardStarNum() const {
    std::array<int32_t, 6> stars{};
    const CollectionCardVo* vo = GetActivityVo();
    if (!vo) return stars;
    for (const auto& [id, card] : vo->collectionCard)
        if (const Tab_PackItemConfig* row = TableManager::GetPackItemConfigByID(id))
            if (row->CardStar >= 1 && row->CardStar <= STARS)
                stars[static_cast<std::size_t>(row->CardStar - 1)] += 1;
    return stars;
}

} // namespace merrowin
