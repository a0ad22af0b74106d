#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "features/events/EventWindowKit.h"
#include "features/events/HiddenTreasureVo.h"
#include "ui/framework/UIWindowBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

class HiddenTreasureProxy;

// One block of the dig grid (and one cell of the collection panel). A tap on a grid block asks the
// window to dig it.
class HiddenTreasureBlock final : public engine::UIView {
public:
    engine::WeakRef<engine::Image> blockImg;

    void SetBlockId(int32_t id) { _blockId = id; }
    int32_t GetBlockId() const { return _blockId; }
    // A dug block stays in the grid, invisible.
    void SetBlockVisible(bool visible);
    bool GetBlockVisible() const;
    void SetBlockActive(bool active);
    // Whether a tap sends the dig message (the collection panel's cells do not).
    bool diggable = true;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HiddenTreasureBlock>();
    }

protected:
    void OnBind() override;

private:
    int32_t _blockId = 0;
};

// One gem: in the dig grid under the blocks, or as an outline of the collection panel.
class HiddenTreasureGem final : public engine::UIView {
public:
    engine::WeakRef<engine::Image> bg, frame, icon;
    int32_t gemId = 0;
    int32_t overBlockNum = 0;
    int32_t digOutNum = 0;
    bool bEmpty = false;

    void SetItemIcon(int32_t id);
    // Grid: the placement's rectangle, in cells of side `cell`, the gem turned when it lies.
    void PlaceOnGrid(const PlaceTile& tile, float cell);
    // Collection panel: the outline at its table position, turned by `rotation` degrees.
    void PlaceInCollection(float cell, int32_t column, int32_t row, float rotation, float offsetX,
                           float offsetY);
    // Grid: nothing shows once the gem is found; otherwise all three pictures.
    void SetBlockItemState(bool empty);
    // Collection panel: the outline always, the gem itself once found.
    void SetCollectItemState(bool empty);
    bool IconShown() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HiddenTreasureGem>();
    }

protected:
    void OnBind() override;
};

// One map of the stage in the row of reward boxes.
class HiddenTreasureRewardBox final : public engine::UIView {
public:
    engine::WeakRef<engine::Image> hightLightBg, icon, checking;
    engine::WeakRef<engine::FontText> txt, gateTxt;
    std::vector<std::vector<int32_t>> rewards; // empty once paid
    int32_t boxId = 0;

    void SetRewardState(bool finished);
    void ShowCurRewardState();
    bool Finished() const { return mFinished; }
    bool Highlighted() const;

protected:
    void OnBind() override;

private:
    void ShowRewards();
    bool mFinished = false;
};

// The dig: the grid of the current map with its hidden gems, the outlines of the gems to find, the
// stage's reward boxes, the hoes held and the round's countdown. It owns the dig rules and moves the
// event from map to map.
class HiddenTreasureView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.HiddenTreasureView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HiddenTreasure/HiddenTreasureView.prefab";
    static constexpr const char* GEM_ATLAS = "Assets/Game/GameRes/Atlas/atlas_hiddentreasure_gem.spriteatlas";
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_hiddentreasure.spriteatlas";
    static constexpr const char* REWARD_POS = "prefab_hidden_treasure_view";
    static constexpr const char* BUY_POS = "prefab_hidden_treasure_buy";
    static constexpr const char* BUY_RV_POS = "prefab_hidden_treasure_buyRv";
    static constexpr const char* NO_HOE_TIPS = "UI_EVENT_HIDDENTREASURE_TIPS";
    static constexpr int32_t HOE_ITEM_ID = 23;
    static constexpr float SHOVEL_SECONDS = 0.6f;
    static constexpr float SEEK_SECONDS = 1.5f;
    static constexpr float GEM_PANEL_SHOW_DELAY = 0.15f;
    static constexpr int BOX_COUNT = 5;

    HiddenTreasureView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnHelper, btnClose, progress, collectFrame, btnGetTool, completedBtn,
        seekImg;
    engine::WeakRef<engine::FontText> txtTimer, stageTxt, toolNumTxt;
    engine::WeakRef<engine::GameObject> blockPanel, blockGemPanel, collectBg, completeBg, seekBg,
        flyGemParent, fireWorksRoot, shovelRoot, frameFireEffect, centerPoint;
    engine::WeakRef<HiddenTreasureBlock> prefabHiddenTreasureBlock;
    engine::WeakRef<HiddenTreasureGem> gemPrefab;
    std::vector<engine::WeakRef<HiddenTreasureRewardBox>> rewardBoxList;

    float digOutStandTime = 1.5f;
    float floatDuration = 0.35f;
    float flyDuration = 0.75f;
    float playStarEffectTime = 0.5f;
    float playFireEffectTime = 0.5f;
    float showRewardTime = 1.5f;
    // Block size of the dig grid by its side N = 4 … 8.
    std::array<float, 5> blockCellSize{210.0f, 169.0f, 141.5f, 122.0f, 107.2f};
    float speed = 300.0f; // degrees per second of the search animation

    bool bOpenAll = false;
    bool bPlayDigAni = false;

    void OnOpen() override;
    void OnClose() override;
    void NotchScreenAdpater() override;
    void OnCompleteEnterAnim() override;
    void Update() override;

    void UpdateTimer();
    void UpdateHoeText();
    // Shows the current map: boxes, outlines and grid, rebuilt from the saved record.
    void InitView();
    void DigBlock(int32_t blockId, int32_t cost);
    // The map's reward window has closed: on to the next map, or the stage is done.
    void ShowFinishStage(int32_t taskId);
    void RunSeekStage(int32_t next);
    void StartNewStage(int32_t next);
    // The reward of a fully found map, paid once (the record keeps it due until then).
    void ShowMapReward();
    void ShowBoughtHoes(int32_t hoes, const char* rewardPos);
    void OnCloseButton();
    void OnHelpButton();
    void OnGetToolButton();
    void OnCompletedButton();

    // What the grid shows, for the player and for tests.
    std::vector<HiddenTreasureBlock*> Blocks() const;
    std::vector<HiddenTreasureGem*> GridGems() const;
    std::vector<HiddenTreasureGem*> CollectGems() const;
    HiddenTreasureRewardBox* Box(size_t index) const;
    int TouchLocksHeld() const { return mLocks.Count(); }
    // The gem placed over `blockId`, or -1.
    static int32_t GemAt(const std::vector<PlaceTile>& tiles, int32_t mapSide, int32_t blockId);
    // Every block of a placed gem: columns x … x + width - 1 of rows y … y + height - 1.
    static std::vector<int32_t> Footprint(const PlaceTile& tile, int32_t mapSide);

protected:
    void OnBind() override;

private:
    void SetGatesView(int32_t taskId);
    void SetCollectView(int32_t taskId);
    void UpdateBlockView(int32_t taskId);
    void OnAllGemDigOut();
    void FlyGemToCollect(size_t gemIndex);
    bool AllPlacedFound() const;
    int32_t MapSide() const;
    void Lock();
    void Unlock();

    int32_t mMapSide = 4;
    float mCell = 210.0f;
    std::vector<engine::WeakRef<HiddenTreasureBlock>> mBlocks;
    std::vector<engine::WeakRef<HiddenTreasureGem>> mGridGems;
    std::vector<engine::WeakRef<HiddenTreasureGem>> mCollectGems;
    std::vector<engine::WeakRef<HiddenTreasureBlock>> mCollectCells;
    EventWindowKit::TouchLocks mLocks;
    float mSeekLeft = 0.0f;
    engine::LifetimeScope mTimer;  // the countdown while open
    engine::LifetimeScope mDelays; // the dig's timed steps, the gem flights and the search
};

class HiddenTreasureViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "HiddenTreasureViewMediator";
    int32_t digBlockCost = 1;

    explicit HiddenTreasureViewMediator(HiddenTreasureView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
