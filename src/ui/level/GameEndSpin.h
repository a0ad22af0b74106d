#pragma once

#include "engine/Lifetime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIView.h"
#include "framework/AnimationParam.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class TextGraphic;
} // namespace engine

// The coin spin of the win window after a hard or challenge level: an arrow sweeps back and forth over
// a row of coin slots; the ad button stops it, and after the ad the slot under it is paid through the
// shared reward window.
class GameEndSpin final : public engine::UIView {
public:
    static constexpr const char* RV_POS = "prefab_win_game_rv";
    // Where the arrow starts, uniform in [min, max); a fresh GUID-seeded generator by default.
    using StartSource = std::function<double(double min, double max)>;

    engine::WeakRef<engine::Button> btnRv;
    engine::WeakRef<engine::TextGraphic> txtCoinInRvButton;
    std::vector<engine::WeakRef<engine::GameObject>> spinElements;
    engine::WeakRef<engine::GameObject> spinArrowParent;
    AnimationParam animParam{engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}),
                             1.2f};
    engine::WeakRef<engine::GameObject> rvTicket, rvIcon;
    std::vector<int32_t> mRewards;
    // Ascending local x borders: slot i spans (border i, border i + 1].
    std::vector<float> spineElementXPos;
    std::function<void()> mOnRvCompletedCallback;

    // Shows the spin and starts the sweep.
    void Init(std::function<void()> rvCompletedCallback);
    int32_t GetSpinIndex() const;
    int32_t GetReward() const;
    // The ad's end: pays the slot under the arrow, hides the spin and tells the window.
    void RvCompleted();
    // The ad button.
    void OnRvPressed();
    // Ticket or video icon by the tickets the player holds.
    void RefreshRvIcons();

    // The slot of an arrow at x over the borders, limited to the slots that have a reward.
    static int32_t SpinIndexAt(const std::vector<float>& borders, float x, size_t rewardCount);
    // The first leg's time: d scaled by the start's distance from the first border.
    static float FirstLegDuration(const std::vector<float>& borders, float start, float d);

    static void SetStartSource(StartSource source);
    bool IsSweeping() const { return mSweep.IsActive(); }

protected:
    void OnBind() override;
    void OnDisable() override { StopSweep(); }

private:
    void StopSweep();
    float ArrowX() const;
    void ShowRewardUnderArrow();

    engine::Tween mSweep;
    static inline StartSource mStartSource;
};

} // namespace merrowin
