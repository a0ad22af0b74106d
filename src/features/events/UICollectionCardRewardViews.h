#pragma once

#include "features/events/CollectionCardWindow.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace merrowin {

class CommonItem1;
struct CardInfoVo;
struct Tab_PackChapterConfig;

// Celebrates each completed chapter of the queue in turn and pays its reward; a tap flies the reward
// away and goes on to the next chapter, the album-completed window, the next pack or the end.
// Refresh([queue, chapters]) or Refresh([queue, chapters, close action]).
class UICollectionCardChapterCompletedView final : public CollectionCardWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UICollectionCardChapterCompletedView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/CollectionCard/UICollectionCardChapterCompletedView.prefab";

    engine::WeakRef<engine::Image> btnClose, groupBg, groupIcon, rewardImage, flyItemRewardImage;
    engine::WeakRef<engine::GameObject> completeShow, finishShow, progressShow, flyItem, rewardText,
        rewardEffect1, rewardEffect2, tapText, flyTarget;
    engine::WeakRef<engine::FontText> groupName, rewardNum, flyItemRewardNum;
    engine::WeakRef<engine::Slider> sliderShow;

    int32_t chapterConfigID = 0;
    int32_t chapterMaxCard = 0;

    void OnClose() override;
    void OnTap();

protected:
    void OnBind() override;
    void OnRefresh(const UIArgs& args) override;

private:
    void ShowFirstChapter();
    // The reveal that the chapter-complete animation plays: reward, bar and hint.
    void Reveal();

    CollectionCardSequence mSequence;
};

// The album reward of the round as a chest: paid once per round, opened by the first tap (the round
// ends), collected by the second.
class UICollectionCardAllCompletedView final : public CollectionCardWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UICollectionCardAllCompletedView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/CollectionCard/UICollectionCardAllCompletedView.prefab";
    static constexpr int REWARD_ITEMS = 5;
    static constexpr glm::vec2 CHEST_START{0.0f, -490.0f};

    engine::WeakRef<engine::Image> btnClose, chest, topIcon;
    engine::WeakRef<engine::GameObject> topOpenText, topCloseText, rewardNode, treasureEffect, ribbonEffect,
        itemFlyEndTrans;
    std::array<engine::WeakRef<CommonItem1>, REWARD_ITEMS> rewardItems;

    bool tapToOpen = true;
    const glm::vec2 badgePos{0.0f, 322.0f};
    const std::array<glm::vec2, REWARD_ITEMS> rewardItemPos{
        {{-268, 18}, {16, 18}, {295, 18}, {-130, -248}, {148, -248}}};
    const std::array<glm::vec2, REWARD_ITEMS> rewardItemPos2{
        {{-268, 238}, {16, 238}, {295, 238}, {-130, -28}, {148, -28}}};

    // The entries shown (the badge taken out).
    const CardItemList& Shown() const { return mShown; }

    void OnClose() override;
    void OnTap();

protected:
    void OnBind() override;
    void OnRefresh(const UIArgs& args) override;

private:
    void OpenChest();
    void Collect();

    CollectionCardSequence mSequence;
    CardItemList mShown;
    int32_t mRoundShown = 1;
};

// Introduces the album: at its unlock (no lists) and at the start of round 2 (with the queue).
class UICollectionCardIntroduceView final : public CollectionCardWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UICollectionCardIntroduceView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/CollectionCard/UICollectionCardIntroduceView.prefab";

    engine::WeakRef<engine::Image> btnClose, btnContinue;
    engine::WeakRef<engine::FontText> txtTimer, txtTitle, txtContent;

    void OnOpen() override;
    // However the window closes (its buttons or the back key), a sequence it was handed ends here
    // unless its buttons went on to the next window; the packs left stay queued in the record.
    void OnClose() override;
    void SetTimer();
    void OnContinue();
    bool HasLists() const { return mHasLists; }

protected:
    void OnBind() override;
    void OnRefresh(const UIArgs& args) override;

private:
    bool mHasLists = false;
    CollectionCardSequence mSequence; // with the close action the album-completed window of round 1 hands on
};

class UICollectionCardChapterCompletedViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UICollectionCardChapterCompletedViewMediator";
    explicit UICollectionCardChapterCompletedViewMediator(UICollectionCardChapterCompletedView& view)
        : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

class UICollectionCardAllCompletedViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UICollectionCardAllCompletedViewMediator";
    explicit UICollectionCardAllCompletedViewMediator(UICollectionCardAllCompletedView& view)
        : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

class UICollectionCardIntroduceViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UICollectionCardIntroduceViewMediator";
    explicit UICollectionCardIntroduceViewMediator(UICollectionCardIntroduceView& view)
        : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
