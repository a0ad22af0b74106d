#pragma once

#include "engine/Lifetime.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class GameObject;
}
class GameViewPorvantaUI;
class ScopedTouchLock;
struct WinningStreakAnimationParam;

// The short animations over the level screen: a key or a light rising from a leaving vehicle, a
// granted booster flying into its slot, the colour-exchange burst and the winning streak's free
// booster cards. Every pooled object, tween, delayed step and touch lock of them belongs to the level
// screen's opening: Cancel (the screen closing) stops them all, returns the pooled objects and gives
// the locks back.
class HudFlights {
public:
    static constexpr const char* KEY_PATH =
        "Assets/Game/GameRes/Prefabs/UI/KeyChallenge/prefab_keychallenge_key.prefab";
    static constexpr int KEY_CAPACITY = 3;
    static constexpr const char* LIGHT_PATH =
        "Assets/Game/GameRes/Prefabs/UI/SuperMover/prefab_super_mover_light.prefab";
    static constexpr int LIGHT_CAPACITY = 3;
    static constexpr const char* ITEM_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Common/prefab_common_item_1.prefab";
    static constexpr int ITEM_CAPACITY = 5;
    static constexpr const char* EXCHANGE_VFX_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_item_exchange.prefab";
    static constexpr int EXCHANGE_VFX_CAPACITY = 2;
    static constexpr float ITEM_FLIGHT_DELAY = 0.25f;
    static constexpr int PATH_SAMPLES = 10;

    explicit HudFlights(GameViewPorvantaUI& hud);
    ~HudFlights();
    HudFlights(const HudFlights&) = delete;
    HudFlights& operator=(const HudFlights&) = delete;

    // Only while the key challenge runs unfinished.
    void PlayCollectKey(const glm::vec3& vehicleWorldPos);
    // Only while the key challenge does not run unfinished and the player races in a running super mover.
    void PlayCollectLight(const glm::vec3& vehicleWorldPos, int32_t seatCount);
    // The booster (2-5) flies to its slot; anything else to the world origin.
    void FlyGuideItem(int32_t itemType);
    void PlayExchangeVfx();
    // The free-once cards of a winning streak: nothing in a daily challenge.
    void ShowFreeOnceRewardEffect();

    void Cancel();
    // Pooled objects out now, and touch locks held now.
    int FlightsOut() const;
    int LocksHeld() const { return static_cast<int>(mLocks.size()); }

private:
    engine::GameObject* Place(const char* path, int capacity, const glm::vec3& worldStart);
    void Return(engine::GameObject& object);
    void Rise(engine::GameObject& object);
    int Lock();
    void Unlock(int lock);
    void After(float seconds, std::function<void()> action);
    void FlyCard(engine::GameObject& card, int slot, const glm::vec3& endOffset, float pathDelay,
                 std::function<void()> onEnd);
    glm::vec3 SlotWorldPos(int slot) const;
    // `lock` is the card effect's touch lock, given back when the Shuffle slot refreshes.
    void TwoCardFlight(const WinningStreakAnimationParam& p, int lock);
    void OneCardFlight(const WinningStreakAnimationParam& p, int lock);
    void RefreshSlot(int slot);

    GameViewPorvantaUI& mHud;
    engine::LifetimeScope mScope;
    std::map<int, std::unique_ptr<ScopedTouchLock>> mLocks;
    int mNextLock = 0;
    // What each pooled object out now was taken from.
    std::vector<std::pair<std::string, engine::WeakRef<engine::GameObject>>> mOut;
};

} // namespace merrowin
