#pragma once

#include "features/events/KeyChallengeVo.h"
#include "features/events/TaskLadderProxy.h"

#include <cstdint>

namespace merrowin {

// The key challenge (activity 11): every vehicle of a won main level is a key (two under the x2
// booster), and the keys of a round climb the key-challenge ladder. The home page's icon pays the
// tasks reached.
class KeyChallengeProxy : public PaidTaskLadderProxy {
public:
    static constexpr const char* NAME = "KeyChallengeProxy";
    static constexpr const char* EVENT_NAME = "key_challenge";
    static constexpr int32_t ACTIVITY_ID = 11;

    KeyChallengeProxy() : PaidTaskLadderProxy(ACTIVITY_ID, NAME, EVENT_NAME) {}

    // The registered proxy; null before registration.
    static KeyChallengeProxy* Instance() { return RegisteredOrNull<KeyChallengeProxy>(NAME); }

    KeyChallengeVo* GetActivityVo() override;
    bool IsUnlock() override;
    // Locked: a teaser once the show level is reached; completed: while a reached task is unpaid.
    bool IsShowIcon() override;

protected:
    std::vector<LadderTask> LadderTasks() const override;
    std::optional<LadderTask> FindTask(int32_t taskId) const override;
};

} // namespace merrowin
