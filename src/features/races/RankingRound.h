#pragma once

#include "engine/Log.h"
#include "features/races/RaceFields.h"
#include "framework/TimeTool.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityVo.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace merrowin {

// The round record of a timed ranking (trophy rush, super mover): whether the player joined, the round
// version, whether the round's final robot step and ranking are done, the robots' difficulty and the
// field, the player first after a sign-up and then reordered by every sort.
template <class Player> struct RankingRoundVo : ActivityVo {
    bool signUp = false;
    int32_t version = 0;
    bool end = false;
    int32_t hardVersion = 0;
    std::vector<Player> players;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("signUp", self.signUp);
        visit("version", self.version);
        visit("end", self.end);
        visit("hardVersion", self.hardVersion);
        visit("players", self.players);
    }
};

// By score, highest first; equal scores by the lower aiId, so the player (0) leads every tie. Sets the
// rankings from 1. Rows are distinct within a field, so the order is total and the sort needs no buffer
// (it runs on the one-second tick).
template <class Player> void SortByScore(std::vector<Player>& players) {
    std::sort(players.begin(), players.end(), [](const Player& a, const Player& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.aiId < b.aiId;
    });
    for (size_t i = 0; i < players.size(); ++i)
        players[i].ranking = static_cast<int32_t>(i) + 1;
}

// A robot's clock at its creation: the latest half-hour mark counted from the round's start.
inline int64_t HalfHourMark(int64_t now, int64_t start) {
    return now - (now - start) % 1800;
}

// Draws from [range[0], range[1]) of a table row's range, or `fallback` without one.
int32_t DrawFromRange(const std::vector<int32_t>* range, int32_t fallback);

// Shared by the timed rankings: the round clock of the activity, the closing of a round with a last
// robot step and ranking, the periodic sort and save while the player takes part, the ranking
// notifications and the profile changes. T names its notifications (RANKING_RISEDOWN, RANKING_CHANGED);
// TE is its RankingRoundVo.
template <class T, class TE> class RankingRoundServerProxy : public ActivityBaseProxy<T, TE> {
    using Base = ActivityBaseProxy<T, TE>;
    using Player = typename decltype(TE::players)::value_type;

public:
    static constexpr int32_t RANKING_INTEVAL = 10;
    static constexpr int32_t SAVE_INTEVAL = 60;

    bool IsCompleted() override { return false; }

    // Starts a round the player must join; the last round's field stays until then; saves.
    void UpdateActivityVo() override {
        ActivityProxyCore::UpdateActivityVo();
        TE& vo = Record();
        vo.signUp = false;
        vo.version += 1;
        vo.end = false;
        Save();
    }

    void Tick() override {
        if (this->mTab == nullptr || this->mVo == nullptr) {
            this->mState = ActivityState::Locked;
            return;
        }
        const int64_t now = TimeTool::GetCurTimeStamp();
        ActivityExclusiveProxy& exclusive = RegisteredProxy<ActivityExclusiveProxy>();
        const int32_t id = this->mId;
        if (!this->IsUnlock()) {
            if (exclusive.IsWaitingStart(id)) exclusive.CompletedActivity(id, now, false);
            this->mState = ActivityState::Locked;
            return;
        }
        TE& vo = Record();
        const int64_t d = now - vo.endAt;
        const int64_t gap = vo.gap != 0 ? vo.gap : this->mTab->Gap;
        const int64_t period = vo.period != 0 ? vo.period : this->mTab->Period;
        if (d < gap && d < 0) {
            this->mState = vo.closed || d < -period ? ActivityState::Closed : ActivityState::Running;
        } else if (d < gap) {
            this->mState = ActivityState::Closed;
            if (!vo.closed) CloseRound(now, gap, true);
        } else {
            if (!vo.closed) CloseRound(now, gap, vo.id != 0);
            if (exclusive.IsWaitingStart(id)) {
                UpdateActivityVo();
                this->mState = ActivityState::Running;
            }
        }
        if (this->mState == ActivityState::Running && vo.signUp) {
            TickAi();
            if (++mRankingDt > RANKING_INTEVAL - 1) Sort();
            if (++mSavingDt >= SAVE_INTEVAL) Save();
        }
    }

    // Ranks the field; the player falling back sends RANKING_RISEDOWN, any change of the player's
    // place RANKING_CHANGED.
    void Sort() {
        mRankingDt = 0;
        TE& vo = Record();
        const std::string& me = RegisteredProxy<UserProxy>().UserId();
        const Player* player = FindByUserId(vo.players, me);
        const int32_t before = player != nullptr ? player->ranking : 0;
        try {
            SortByScore(vo.players);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("ranking not sorted: ") + e.what());
            return;
        }
        player = FindByUserId(vo.players, me);
        const int32_t after = player != nullptr ? player->ranking : 0;
        if (before >= 1 && after > before) this->SendNotification(T::RANKING_RISEDOWN);
        if (before != after) this->SendNotification(T::RANKING_CHANGED);
    }

    void Save() {
        mSavingDt = 0;
        SaveRecord();
    }

    int32_t GetVersion() const { return Record().version; }
    // The version's round is over: it is not the current one, or the current one has ended.
    bool IsCurVersionEnd(int32_t version) const { return version != Record().version || Record().end; }
    std::vector<Player>& GetPlayerList() { return Record().players; }
    const Player* GetPlayerByUserId(const std::string& userId) const {
        return FindByUserId(Record().players, userId);
    }

    void UpdateUserName(const std::string& userId, const std::string& userName) {
        UpdateEntry(userId, [&](Player& p) { p.userName = userName; });
    }
    void UpdateAvatarId(const std::string& userId, int32_t avatarId, int32_t avatarFrameId,
                        int32_t avatarBadgeId) {
        UpdateEntry(userId, [&](Player& p) { p.SetAvatar(avatarId, avatarFrameId, avatarBadgeId); });
    }

protected:
    using Base::Base;

    // The robots play every step due up to now, never past the round's end.
    virtual void TickAi() = 0;
    // Writes the record through the store.
    virtual void SaveRecord() = 0;

    TE& Record() const {
        // Before Init the store's record is read directly, so queries never see a null record.
        if (this->mVo != nullptr) return *static_cast<TE*>(this->mVo);
        return *const_cast<RankingRoundServerProxy*>(this)->GetActivityVo();
    }

    // The round is over: a last robot step and ranking once, the round saved, and the group's turn
    // passed on at the end + gap when asked.
    void CloseRound(int64_t now, int64_t gap, bool passTurn) {
        TE& vo = Record();
        vo.closed = true;
        vo.endAt = std::min(vo.endAt, now);
        this->mState = ActivityState::Closed;
        if (!vo.end) {
            TickAi();
            Sort();
            vo.end = true;
        }
        Save();
        if (passTurn)
            RegisteredProxy<ActivityExclusiveProxy>().CompletedActivity(this->mId, vo.endAt + gap, true);
    }

    int32_t mRankingDt = 0;
    int32_t mSavingDt = 0;

private:
    template <class Change> void UpdateEntry(const std::string& userId, Change&& change) {
        if (this->mState != ActivityState::Running) return;
        Player* entry = FindByUserId(Record().players, userId);
        if (entry == nullptr) return;
        change(*entry);
        Save();
    }
};

} // namespace merrowin
