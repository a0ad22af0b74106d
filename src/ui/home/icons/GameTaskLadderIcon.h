#pragma once

#include "framework/AnimationParam.h"
#include "shell/RewardDataWrapper.h"
#include "ui/home/icons/GameWinCollectIcon.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class TextGraphic;
} // namespace engine

class CommonItem1;
class PaidTaskLadderProxy;

// What the two task-ladder icons share: the bar of the task shown with its "p/need" and reward, the
// round's countdown, the reward box's bubble, and after a win the collect flight, the "+n" label and the
// fill task by task that pays every task it completes. The event proxies only count; the icon pays.
//
// A task is paid only while it is unclaimed, and the shown count moves past it as it is paid, so a fill
// cut short (the page closed) and played again, or a count past the last task, never pays twice.
class GameTaskLadderIcon : public GameWinCollectIcon {
public:
    static constexpr const char* COLLECT_VFX_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_winstreak_collect_vfx.prefab";
    static constexpr int VFX_POOL_CAPACITY = 5;
    static constexpr float FLOAT_LABEL_DELAY = 0.5f;
    static constexpr float MIN_END_WAIT = 0.2f;

    // One stretch of the bar's fill: from `start` to `end` of the task being filled.
    using Segment = std::pair<float, float>;

    engine::WeakRef<engine::Button> btnStart;
    engine::WeakRef<engine::TextGraphic> txtTimer;
    engine::WeakRef<engine::GameObject> timerRoot;
    engine::WeakRef<engine::TextGraphic> txtProgress;
    engine::WeakRef<engine::Image> progress;
    AnimationParam progressParam{{}, 1.6f}; // Duration: bar lengths a second
    engine::WeakRef<engine::RectTransform> rewardRect;
    engine::WeakRef<CommonItem1> commonItem1;
    engine::WeakRef<engine::Button> btnRewardBox;
    engine::WeakRef<engine::GameObject> coinFlag;
    engine::WeakRef<engine::GameObject> itemFlag;
    engine::WeakRef<engine::RectTransform> hitEffectPoint;
    engine::WeakRef<engine::RectTransform> rewardVfxPoint;
    bool mActive = false;
    bool waitOpenPack = false;
    std::function<void()> packOnCompleted;

    // `hitCallback` runs once when the token lands; `completedCallback` once at the very end, parked
    // while a card pack the icon granted is being opened. Either may be empty.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);
    // The card-pack flow has ended: a parked completion runs now.
    void CollectionCardFinish();

    // The fill from the shown task's bar `c` to the current one's `e`, whole tasks between.
    static std::vector<Segment> Segments(int32_t task0, float c, int32_t task1, float e);
    // The reward's picture in its own proportions, `scale` of the reward slot's picture size: the art's
    // pictures come in many sizes, so the icon's scales of a box, a coin or an item hold whatever size
    // the picture was drawn at.
    static void FitRewardIcon(engine::Image* icon, float scale);
    static constexpr float REWARD_ICON_SIZE = 84.0f;

    // How long the end of the fill waits for the reward floats: none without floats, else at least
    // MIN_END_WAIT.
    static float EndWait(int32_t toastCount, float floatDelay, float floatDuration, int64_t elapsedSeconds);

protected:
    GameTaskLadderIcon() = default;

    virtual PaidTaskLadderProxy* Ladder() const = 0;
    // 1: the task pays a reward box.
    virtual int32_t PackCharge(int32_t taskId) const = 0;
    virtual const char* TaskVfxPath() const = 0;
    // Shows the paid rewards rising from the screen point.
    virtual void FloatRewards(const ItemList& rewards, glm::vec2 screenPos) = 0;
    virtual void AfterClaim() {}

    // The parts both icons have, after the icon's own; `barPath` is where the task bar stands.
    void BindLadder(std::string_view barPath);
    void BindButtons();
    // Badge hidden, label empty.
    void InitLabel();
    void InitProgressShow();
    void UpdateTaskRewardShow(int32_t taskId);
    void DoProgressAnimation(std::function<void()> onCompleted);
    void ShowRewardBox();
    void OnDisable() override;

private:
    struct Fill;
    void PlaySegment(const std::shared_ptr<Fill>& fill);
    void EndSegment(const std::shared_ptr<Fill>& fill);
    void PayTask(const std::shared_ptr<Fill>& fill, int32_t taskId);
    void FinishFill(const std::shared_ptr<Fill>& fill);
    void TakeVfx(const engine::RectTransform* at, const char* path);
    glm::vec2 ScreenPointOf(const engine::RectTransform& rect, float raise) const;
    void SetProgressText(int32_t p, int32_t need);
};

} // namespace merrowin
