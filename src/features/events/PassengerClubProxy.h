#pragma once

#include "features/events/PassengerClubVo.h"
#include "features/events/TaskLadderProxy.h"

#include <array>
#include <cstdint>

namespace merrowin {

// The passenger club (activity 18): the key challenge's ladder over seats. Each round names a colour;
// the seats of full vehicles of that colour that leave a won main level (twice under the x2 booster)
// climb the passenger-club ladder. The home page's icon pays the tasks reached.
class PassengerClubProxy : public PaidTaskLadderProxy {
public:
    static constexpr const char* NAME = "PassengerClubProxy";
    static constexpr const char* EVENT_NAME = "passenger_club";
    static constexpr int32_t ACTIVITY_ID = 18;
    // The colours of rounds 1, 2, 3, 4, then again from the first.
    static constexpr std::array<int32_t, 4> Species{2, 1, 3, 4};

    PassengerClubProxy() : PaidTaskLadderProxy(ACTIVITY_ID, NAME, EVENT_NAME) {}

    // The registered club, or null outside the game.
    static PassengerClubProxy* Instance() { return RegisteredOrNull<PassengerClubProxy>(NAME); }

    PassengerClubVo* GetActivityVo() override;
    bool IsUnlock() override;
    // Running, or completed with a reached task unpaid; a locked club shows nothing.
    bool IsShowIcon() override;
    // The colour the club counts while its icon shows; -1 otherwise. Virtual for the level tests.
    virtual int32_t TargetSpecie() const;

protected:
    void OnRoundStart() override;
    std::vector<LadderTask> LadderTasks() const override;
    std::optional<LadderTask> FindTask(int32_t taskId) const override;
};

} // namespace merrowin
