#pragma once

#include "gameplay/ICommand.h"
#include "ui/framework/UIManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace merrowin {

class GamePlayVehicle;

// Replaces the passengers still to come with a fresh sequence that fits the vehicles still in play: the
// visible passengers walk back to the line starts, the queues are regenerated from every vehicle that
// still needs passengers (some parked vehicles served first), and the new passengers walk in. Serves the
// shuffle booster and the revival after full slots. No boarding check starts and no full-slot loss is
// declared while it runs; touch input is locked throughout.
class ShufflePassengerCommand final : public ICommand {
public:
    ShufflePassengerCommand(GamePlayVehicle& gamePlay, int32_t vehicleRunAwayCount, bool revive);

    void Execute() override;
    bool IsCompleted() override { return mCompleted; }
    void Update() override {}
    // 1 for a revival, 0 for the booster; nothing depends on it.
    int32_t VehicleRunAwayCount() const { return mVehicleRunAwayCount; }

    // Parked vehicles served first by the booster: 80 % of the occupied slots, rounded, at most 4.
    static int32_t ServedFirstCount(int32_t occupiedSlots);
    // The same for the revival-th normal revival of the level, by the [percent, cap] pairs of the
    // configuration (the last pair for every later one); half the time rounded up, else down.
    static int32_t ReviveServedFirstCount(int32_t occupiedSlots, int32_t revival,
                                          const std::vector<std::vector<int32_t>>& percentCaps);

private:
    void RecyclePassengers(std::function<void()> completion);
    void FillPassengerObjects();
    void ShuffleCompleted();

    bool mCompleted = false;
    std::optional<ScopedTouchLock> mTouchLock;
    int32_t mVehicleRunAwayCount;
    GamePlayVehicle& mGamePlay;
    bool mRevive;
};

} // namespace merrowin
