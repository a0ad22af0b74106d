#pragma once

#include "engine/Lifetime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIView.h"
#include "framework/AnimationParam.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class CanvasGroup;
class FontText;
class Image;
} // namespace engine

class DecorateBuilding;

// The star tip over a building that can be restored now: its cost, its icon and the star the spent
// stars fly to. A pooled template.
class DecorateStarNeedPop final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Decorate/prefab_decorate_star_tip.prefab";
    static constexpr int POOL_CAPACITY = 2;

    engine::WeakRef<engine::FontText> txtStarNum;
    engine::WeakRef<engine::Image> icon, starImage;
    engine::WeakRef<engine::Button> button;

    void SetStarNum(int32_t buildingId, const std::string& layer, int order,
                    std::function<void(DecorateBuilding&)> click, DecorateBuilding& building);
    void SetSortingOrder(const std::string& layer, int order);
    // The tap on the tip, as its button does it.
    void Click();

protected:
    void OnBind() override;

private:
    engine::WeakRef<DecorateBuilding> mBuilding;
    std::function<void(DecorateBuilding&)> mOnClick;
};

// A sparkle point of a building: where a star sparkle plays after its build animation.
struct DecorateBuildingStarEffect {
    engine::WeakRef<engine::GameObject> point;
    float scale = 100.0f;
    float radius = 0.5f;
    float duration = 1.0f;
};

// One building of a scene: restored (its picture at the last frame of its build animation) or absent,
// with its star tip while it can be restored now.
class DecorateBuilding final : public engine::UIView {
public:
    static constexpr const char* buildingAnimationName = "buildlding"; // spelled so in the animation data
    static constexpr float BUILD_SECONDS = 0.9f;                       // length of the build animation
    static constexpr const char* SPARKLE_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_decorate_star.prefab";

    int32_t buildingId = 0;
    // The drawn building, standing in for its skeleton: shown and at full size when restored.
    engine::WeakRef<engine::GameObject> skeleton;
    engine::WeakRef<engine::GameObject> attachPoint;
    std::vector<DecorateBuildingStarEffect> starEffects;
    std::function<void(DecorateBuilding&)> OnClick;
    std::function<void(int32_t)> OnBuildCompleted;

    void Init(bool completed, bool waitingBuilding, bool showTips);
    void ShowBuildingTips();
    void HideBuildingTips();
    DecorateStarNeedPop* Tip() const { return mDecorateTip.Get(); }
    // Sorting layer and order of the first canvas on the building or its nine nearest ancestors.
    std::pair<std::string, int> GetSortingOrder() const;
    void UpdateTipRenderSorting(const std::string& layer, int order);
    glm::vec3 GetAttachPoint() const;
    glm::vec3 GetTipStarPosition() const;
    // The build animation after the stars have landed: touch locked until it ends, then the window
    // hears "decorate_completed_one_building" with the tip's star position.
    void StartBuilding(const glm::vec3& starPosition);
    // The build animation alone (the replay).
    void PlayBuilding(std::function<void()> completedCallback);
    void PlayStarEffect();
    bool IsShown() const;
    bool IsBuilding() const { return mBuilding; }
    // Cancels the build animation and the sparkles; gives back a held touch lock.
    void StopAll();

protected:
    void OnBind() override;
    void OnDestroy() override { StopAll(); }

private:
    void ShowSkeleton(bool shown, float progress);
    engine::Tween BuildTween(std::function<void()> completed);

    engine::WeakRef<DecorateStarNeedPop> mDecorateTip;
    engine::LifetimeScope mAnimation; // the build tween and sparkle returns
    bool mBuilding = false;
    bool mHoldsLock = false;
};

// A group of the replay schedule: building ids with the second their build animation starts.
struct DecorateTimelineNode {
    int32_t buildingId = 0;
    float startAt = 0.0f;
};
struct DecorateTimeline {
    std::vector<DecorateTimelineNode> nodes;
};

// The replay schedule of a scene, read from the template's "timeline" node: one child per group, one
// text child per building named by its id, holding its start second.
class DecorateTimelineBehaviour {
public:
    std::vector<DecorateTimeline> timeline;
    std::vector<std::string> buildingInfos;
    std::vector<engine::WeakRef<DecorateBuilding>> buildings;

    // All delays start together; with no node the callback runs at once.
    void Play(std::function<void()> completedCallback, engine::LifetimeScope& owner);
    // Authoring aid: every building's id and build length.
    void Fetch();
};

// One decoration scene: its buildings, the star tips over the ones that can be restored now, and the
// tap that spends stars, flies them in and builds.
class DecorateView final : public engine::UIView {
public:
    static constexpr const char* TEMPLATE_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Decorate/prefab_element_decorate_{0}.prefab";
    static constexpr const char* STAR_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Decorate/prefab_decorate_star_sm.prefab";
    static constexpr const char* HIT_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_decorate_collect_vfx.prefab";
    static constexpr const char* USE_STAR_SOUND = "Assets/Game/GameRes/Audios/sound_decorate_use_star.mp3";
    static constexpr int STAR_CAPACITY = 5;

    engine::WeakRef<engine::GameObject> root;
    std::vector<engine::WeakRef<DecorateBuilding>> mBuildings;
    std::vector<int32_t> mWaitingBuilding;
    int32_t sceneId = 0;
    bool inputEnabled = true;
    DecorateTimelineBehaviour schedule;

    static std::string TemplatePath(int32_t sceneId);
    // A scene from the pool (capacity 1), its view bound; null when the template is missing.
    static DecorateView* Take(int32_t sceneId);
    // Back to the pool, every animation and flight of it cancelled.
    void Recycle();

    void Init(bool showTips);
    void InitLikeOneImageRealTime();
    void InitLikeOneImage();
    void FadeOut(float duration, const engine::AnimationCurve& curve);
    void ShowBuildingTips();
    void HideWaitingBuildingTips();
    void HideBuildingTips();
    void ShowWaitingTips();
    DecorateBuilding* GetWaitingBuilding(int32_t buildingIdIfWaiting) const;
    DecorateBuilding* FindBuilding(int32_t buildingId) const;
    void OnClickBuilding(DecorateBuilding& building);
    void Replay();
    bool IsReplaying() const { return mReplaying; }
    // Cancels star flights, builds and the replay; gives back the touch locks they hold.
    void StopAll();
    // Every building's drawn picture (the skeletons), for fades.
    std::vector<engine::Image*> SkeletonImages() const;

protected:
    void OnBind() override;
    void OnDestroy() override { StopAll(); }

private:
    static bool IsRestored(int32_t buildingId);
    void PlayStarFly(DecorateBuilding& building, int32_t starCount, const glm::vec3& target,
                     std::function<void()> completed);
    void Lock();
    void Unlock();

    engine::LifetimeScope mFlights; // star flights, their delays and the replay
    int mLocks = 0;
    bool mReplaying = false;
};

// The scene host of the decoration window: one scene view at a time, with the round's timer.
class DecorateBgView final : public engine::UIView {
public:
    engine::WeakRef<engine::GameObject> decorateBgRoot, decorateBg1, decorateBg2, decorateAttach;
    engine::WeakRef<engine::FontText> txtDecorateTimer;
    engine::WeakRef<DecorateView> mDecorateView;
    float decorateOffsetYInHomePage = 200.0f;
    float decorateOffsetYInDecorating = -50.0f;
    float decorateScaledInHomePage = 0.75f;

    DecorateView* GetDecorateView() const { return mDecorateView.Get(); }
    void ShowDecorateBg(bool show, bool showDecorateBg);
    void UpdateTimer();
    void ShowDecorateView(int32_t sceneId, bool showTips);
    DecorateView* CreateDecorate(int32_t sceneId, float scale, float offsetY);
    void RecycleDecorate();
    void ChangeDecorateBySceneId(int32_t sceneId);
    void Replay();
    void DoDecorateBigger();
    void DoDecorateSmaller();

protected:
    void OnBind() override;

private:
    engine::LifetimeScope mTweens;
};

// Places a pooled scene under `parent`, stretched over it at scale `scale` and vertical offset `offsetY`,
// its pictures opaque; shared by the windows that show read-only copies.
DecorateView* CreateDecorateUnder(engine::GameObject& parent, int32_t sceneId, float scale, float offsetY);

} // namespace merrowin
