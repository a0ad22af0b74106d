#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"
#include "features/daily/PassActivityVo.h"
#include "shell/RewardDataWrapper.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
class Sprite;
} // namespace engine

struct Tab_PassNew;

// One reward of a pass task: the free or the gold one. Shows the reward as coins, a box or an item,
// its claimed and locked states, and hands claims and taps back to its row.
class PassNewItemNode final : public engine::UIView {
public:
    // (task id, free node, the button's object)
    using NodeAction = std::function<void(int32_t, bool, engine::GameObject&)>;

    engine::WeakRef<engine::GameObject> coinRewardObj, boxRewardObj, itemRewardObj, claimedMask, claimTickObj,
        lockObj, currentMask;
    engine::WeakRef<engine::FontText> txtCoinCount, txtItemCount;
    engine::WeakRef<engine::Image> boxImage, itemImage, btnClaim, btnTips;
    bool mFree = true;
    int32_t mTaskId = 0, mCurTaskId = 0;
    NodeAction OnClaim, OnTips;

    void SetTaskId(int32_t taskId, int32_t currentTaskId, bool free);
    // The reward's look; throws std::runtime_error ("cannot find item N") for a single item the item
    // table lacks.
    void SetRewardShow(const Tab_PassNew& row);
    // The composed picture of a pack holding two kinds of items; null for any other set.
    static const engine::Sprite* GetPackImage(const ItemList& items);
    // The sprite name GetPackImage looks up; empty when no picture fits.
    static std::string PackImageName(const ItemList& items);
    void OnClickClaim();

    bool IsClaimable() const;

protected:
    void OnBind() override;
};

// One task row of the pass list: its number on the track, its progress and its two reward nodes.
class PassNewItem final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/PassNew/prefab_pass_new_item.prefab";
    static constexpr const char* CLAIM_SOUND = "Assets/Game/GameRes/Audios/sound_pass_getitem.mp3";
    static constexpr const char* FREE_POS = "prefab_new_pass_free";
    static constexpr const char* GOLD_POS = "prefab_new_pass_pay";

    engine::WeakRef<PassNewItemNode> freeNode, goldNode;
    engine::WeakRef<engine::GameObject> currentLine, lockMask, firstStar;
    engine::WeakRef<engine::Image> progressImage, stageBg;
    engine::WeakRef<engine::FontText> txtTaskId;
    int32_t mTaskId = 0, mCurrentTaskId = 0;

    void SetTaskId(int32_t taskId, int32_t currentTaskId);
    void Refresh() { SetTaskId(mTaskId, mCurrentTaskId); }
    void OnClaim(int32_t taskId, bool free, engine::GameObject& rect);
    void OnTips(int32_t taskId, bool free, engine::GameObject& rect);
    static void OpenBuyPass();

    // Grants held back for the floating items to play first; they are granted at once when the row
    // goes away before their time.
    size_t PendingGrants() const;

protected:
    void OnBind() override;
    void OnDestroy() override;

private:
    struct Grant {
        PassOwedGrant owed;    // the items and their tag
        bool recorded = false; // owed in the pass record until given
        bool done = false;
    };
    static void Give(Grant& grant);

    std::vector<std::shared_ptr<Grant>> mPending;
};

// The screen point above a widget's world position, `raise` world units higher; the pass windows place
// their bubbles and floating items there.
glm::vec2 PassScreenPointAbove(const engine::GameObject& rect, float raise);
// Where a bubble points at a widget: the middle of its top edge.
glm::vec2 PassBubblePoint(const engine::GameObject& rect);

} // namespace merrowin
