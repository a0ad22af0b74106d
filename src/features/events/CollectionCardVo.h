#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace merrowin {

// One owned card of the album.
struct CardInfoVo {
    int32_t cardID = 0; // the card row id
    bool isNew = true;  // not seen in the album yet

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("cardID", self.cardID);
        visit("isNew", self.isNew);
    }
};

// The card album's record, saved inside the player record.
struct CollectionCardVo {
    int32_t activityID = 1;                       // compared with the PackActivityId of the album's rows
    int32_t starNum = 0;                          // star balance, kept across rounds
    std::map<int32_t, CardInfoVo> collectionCard; // owned cards of the round by row id
    int32_t round = 1;                            // 1 and 2 hand out packs; 3 and above: over
    std::map<int32_t, int32_t> getReward;         // claim counts by chapter-table row id
    std::map<int32_t, std::map<int32_t, int32_t>> packState; // pack id -> state id -> next pack number
    int64_t unlockTime = 0;                    // unix seconds at which the album unlocked; 0: not yet
    bool helpPop = false;                      // the help window has been seen
    int32_t lastCardNum = 0;                   // owned cards when the album page last animated its bar
    bool unlockPop = false;                    // the introduction has been shown on the home page
    std::map<int32_t, int32_t> openPackNum;    // packs opened this round by pack id
    std::vector<std::vector<int32_t>> rewards; // pending packs, [packId, count], the first opens next
    std::vector<int32_t> finishChapter;        // completed chapters whose window is still to show
    bool isNewRound = false;                   // the next pack window shows the new-round banner

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("activityID", self.activityID);
        visit("starNum", self.starNum);
        visit("collectionCard", self.collectionCard);
        visit("round", self.round);
        visit("getReward", self.getReward);
        visit("packState", self.packState);
        visit("unlockTime", self.unlockTime);
        visit("helpPop", self.helpPop);
        visit("lastCardNum", self.lastCardNum);
        visit("unlockPop", self.unlockPop);
        visit("openPackNum", self.openPackNum);
        visit("rewards", self.rewards);
        visit("finishChapter", self.finishChapter);
        visit("isNewRound", self.isNewRound);
    }
};

} // namespace merrowin
