#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/home/page/HomePageUI.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class FontText;
class Image;
class Slider;
} // namespace engine

class DecorateBgView;
class StarBarUI;

// The full-screen decoration window: the current scene with its star tips, and around it the top bar
// (scene name, round timer, star counter), the right column (replay) and the bottom bar (reward box and
// progress, scene arrows, home and back).
class DecorateUIView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.DecorateUIView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Decorate/DecorateUIView.prefab";
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_decorate.spriteatlas";
    static constexpr const char* FLY_TO_PROGRESS_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_decorate_building_completed.prefab";
    static constexpr const char* COMPLETED_PARTICLE_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_decorate_completed_particle.prefab";
    static constexpr const char* SUITE_COMPLETE_SOUND =
        "Assets/Game/GameRes/Audios/sound_decorate_suite_complete.mp3";
    static constexpr const char* ITEM_COMPLETE_SOUND =
        "Assets/Game/GameRes/Audios/sound_decorate_item_complete.mp3";
    static constexpr float FILL_SECONDS = 0.25f;
    static constexpr float FILL_WAIT_SECONDS = 0.5f;

    engine::WeakRef<engine::Image> btnArrowLeft, btnArrowRight;
    engine::WeakRef<engine::Button> btnHome, btnBack, btnReplay, btnRewardBox, btnReview;
    engine::WeakRef<StarBarUI> starBar;
    engine::WeakRef<engine::FontText> txtCurSceneName, txtCurSceneNameReplay, txtTimer, txtProgress,
        txtCompleted;
    engine::WeakRef<engine::GameObject> progressRoot, completedRoot, completedNode;
    engine::WeakRef<engine::Slider> rewardProgress;
    engine::WeakRef<engine::Image> rewardBox;
    engine::WeakRef<engine::GameObject> rightRoot, topRoot, bottomRoot;
    HomePageNodeAnimationParam rightParam{{160, 0}, {0, 0}, 0.3f, {}};
    HomePageNodeAnimationParam topParam{{0, 260}, {0, 0}, 0.3f, {}};
    HomePageNodeAnimationParam topOutParam{{0, 260}, {0, 0}, 0.25f, {}};
    HomePageNodeAnimationParam bottomParam{{0, -360}, {0, 0}, 0.3f, {}};
    HomePageNodeAnimationParam bottomOutParam{{0, -360}, {0, 0}, 0.25f, {}};
    engine::WeakRef<DecorateBgView> decorateBgView;
    engine::WeakRef<engine::GameObject> mEffectObj;

    DecorateUIView() { fullScreen = true; }

    int32_t CurSceneId() const { return mCurSceneId; }
    void SetCurSceneId(int32_t id) { mCurSceneId = id; }
    int32_t CurRewardId() const { return mCurRewardId; }
    void StartReplay() { mReplaying = true; }
    void ReplayCompleted() { mReplaying = false; }
    bool IsReplaying() const { return mReplaying; }

    void FreshUI(int32_t sceneId, bool replay);
    void UpdateTimer();
    void UpdateStarNum();
    void InitUIAnimation();
    void SetUIClosed() { InitUIAnimation(); }
    void DoUIOpenAnimation(std::function<void()> completed);
    void DoUICloseAnimation(std::function<void()> completed);
    // The restored building's glow flies from its tip to the progress text, then the bar fills.
    void DoFlyToProgress(const glm::vec3& startPos);
    void DoFill();
    void PlayCompletedEffect();
    void ClearEffect();
    glm::vec3 GetStarWorldPos() const;
    void Exit();
    // The first restoration's guide: bubble, mask and the hand on building 1003 when it waits.
    void StartBuildGuide();
    void EndBuildGuide();
    // The restored building the window waits on before its fly to the progress bar.
    void OnBuildingCompleted(const glm::vec3& position);

    void OnBackPressed() override;
    void OnOpen() override;
    void OnClose() override;

protected:
    void OnBind() override;

private:
    void Lock();
    void Unlock();
    void Slide(float rightX, float topY, const HomePageNodeAnimationParam& top, float bottomY,
               const HomePageNodeAnimationParam& bottom, std::function<void()> completed);
    void SlideTo(engine::GameObject* node, int axis, float value, const HomePageNodeAnimationParam& param,
                 std::vector<engine::Tween>& tweens);

    engine::LifetimeScope mScope; // every tween and wait of this opening
    int mLocks = 0;
    int32_t mCurSceneId = 0;
    int32_t mCurRewardId = 0;
    bool mReplaying = false;
};

class DecorateUIViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "DecorateViewMediator";
    explicit DecorateUIViewMediator(DecorateUIView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;

    void OnRewardBox();
    void OnArrowLeft();
    void OnArrowRight();
    void OnReplay();
    void OnBack();

private:
    DecorateUIView* Window() const { return ViewAs<DecorateUIView>(); }
};

} // namespace merrowin
