#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

// What a robot of a level-counting race (balloon race, level race) does at its stage of the climb.
// Bit 0: follows the player; bit 1: climbs on a timer.
enum class RaceAIBehavior : int32_t { None = 0, FollowPlayer = 1, TimeDt = 2, FollowAndDt = 3 };

// A robot's looks: name from its slot's share of the name table, avatar 1-8, frame 1-3, badge 1, drawn
// in that order.
struct RobotIdentity {
    std::string name;
    int32_t avatarId = 1;
    int32_t avatarFrameId = 1;
    int32_t avatarBadgeId = 1;

    static RobotIdentity Draw(int32_t slot, int32_t robotCount);
};

// Who a participant of a race or board is, as every race's record starts.
struct RaceParticipant {
    std::string userId;
    std::string userName;
    int32_t avatarId = 0;
    int32_t avatarFrameId = 0;
    int32_t avatarBadgeId = 0;

    void SetLooks(RobotIdentity looks);
    void SetAvatar(int32_t avatar, int32_t frame, int32_t badge);
    // The player's id, name and avatar from the player's record.
    void SetFromUser();

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("userId", self.userId);
        visit("userName", self.userName);
        visit("avatarId", self.avatarId);
        visit("avatarFrameId", self.avatarFrameId);
        visit("avatarBadgeId", self.avatarBadgeId);
    }
};

// Behaviour rows of one robot package, drawn without repeating: the package is chosen by weight among
// `packages`; when the field is larger than the package its rows come round again rather than leaving
// robots without one. 0 when there is nothing to draw from.
class RobotPackageDraw {
public:
    RobotPackageDraw(const std::vector<int32_t>& packages, const std::vector<int32_t>& weights);
    int32_t Next();
    bool Empty() const { return mFull.empty(); }

private:
    std::vector<int32_t> mFull;
    std::vector<int32_t> mLeft;
};

// One car of a level-counting race as the behaviour rows see it. The car's fields stay where its race
// keeps them; `easy` and `hard` are its caches of the row's parameter lists, filled on first use.
struct RaceRobotCar {
    int32_t aiId;
    int32_t& progress;
    int64_t& lastUpdateTimeStamp;
    std::vector<std::vector<int32_t>>& easy;
    std::vector<std::vector<int32_t>>& hard;

    // The behaviour of the moment and its stage index; None (index -1) past the last stage or without
    // a behaviour row.
    std::pair<RaceAIBehavior, int32_t> CurrentBehavior(int32_t maxProgress) const;
    // The parameters of the current stage from the hard or the easy list, or null. Past the authored
    // levels the list is a fresh 20 % chance at every call; else the level the car is at decides.
    const std::vector<int32_t>* BehaviorParam(int32_t levelStart, int32_t maxProgress);
    // A following robot is set relative to the player's progress (and may fall back).
    void Follow(int32_t levelStart, int32_t maxProgress, int32_t userProgress);
    // Climbs interval by interval since the last update, at most `budget` levels.
    void TimedSteps(int32_t levelStart, int32_t maxProgress, int32_t budget);
};

} // namespace merrowin
