#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"
#include "framework/SkeletonAnimHelper.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class SkeletonData;
class TextGraphic;
} // namespace engine

// The piggy bank's pig with the coins saved in it, on the home page and on the bonus and decoration
// win windows. It shows the count from before the level; after a win it plays the coins dropping in
// (three hits) and then shows the new count. A tap opens the piggy bank's offer.
class GameWinPiggyBankIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinPiggyBankIcon.prefab";
    static constexpr const char* HIT_VFX_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_winstreak_collect_vfx.prefab";
    static constexpr int HIT_VFX_CAPACITY = 3;
    static constexpr const char* WINDOW = "Vantorel.UI.PiggyBankView";
    static constexpr const char* ANIM_NORMAL = "normal";
    static constexpr const char* ANIM_FULL = "full";
    static constexpr const char* ANIM_NORMAL_GET = "normal_get";
    static constexpr const char* ANIM_FULL_GET = "full_get";
    // Without a skeleton nothing reports the drop's end: it is taken as over this long after the
    // last hit.
    static constexpr float NO_SKELETON_GRACE = 0.5f;

    // The pig's animations: lengths and the idle loops.
    static std::shared_ptr<const engine::SkeletonData> PigSkeleton();

    engine::WeakRef<SkeletonAnimHelper> spineHelper;
    engine::WeakRef<engine::Button> btnPiggy;
    engine::WeakRef<engine::TextGraphic> txtCoinNum;
    // Seconds from the start of "normal_get" at which a coin hits the pig; the first three are used.
    std::vector<float> hitDelayList{0.35f, 0.6f, 0.85f};
    engine::WeakRef<engine::GameObject> effectParent;

    // The count from before the level and the idle loop; hidden while the bank is not shown.
    // `nowIsFull` is not read.
    void Init(bool preIsFull, bool nowIsFull);
    // The coins of a win dropping in; only while a level's win is being shown (Game2Win, Win2Home),
    // else `completedCallback` at once and the count left as it is. `completedCallback` runs exactly
    // once: when the drop ends, when another animation replaces it or the icon is hidden, or without
    // a skeleton after the hits.
    void DoAnimation(bool preIsFull, bool nowIsFull, const std::function<void()>& completedCallback);
    void UpdateCoinNum();
    void PlayHitEffect();
    bool PlayAnimationList(const std::shared_ptr<PlaySkeletonAnimationList>& list);

protected:
    void OnBind() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CutDrop();

    bool mClickBound = false;
    // The drop under way: its hits and its wait, and its completion should it be cut short.
    engine::LifetimeScope mDrop;
    std::function<void()> mDropCut;
};

} // namespace merrowin
