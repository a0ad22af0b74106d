#pragma once

#include "features/events/CollectionCardWindow.h"

#include <array>
#include <cstdint>
#include <vector>

namespace merrowin {

namespace engine {
class LoopListView;
} // namespace engine

// One chapter tile of the album page: name, picture, new cards, progress and reward, or its finished
// mark; a tap opens the chapter's page.
class UICollectionCardGroupItem final : public engine::UIView {
public:
    engine::WeakRef<engine::Image> groupBg, groupIcon, btnGroup, rewardImage;
    engine::WeakRef<engine::FontText> groupName, redPointNum, rewardNum;
    engine::WeakRef<engine::GameObject> redPoint, finishShow, progressShow;
    engine::WeakRef<engine::Slider> sliderShow;
    int32_t chapterConfigID = 0;

    void initData(int32_t inChapterConfigID);
    void OnPress();

protected:
    void OnBind() override;

private:
    bool mClickBound = false;
};

// The album page on the fifth home tab: the chapters in lines of three, the time left, the overall
// progress and the album reward of the round. Opening it resumes an interrupted reward sequence.
class UICollectionCardView final : public CollectionCardWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UICollectionCardView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/CollectionCard/UICollectionCardView.prefab";
    static constexpr const char* LINE_TEMPLATE = "prefab_collection_card_group_line";

    UICollectionCardView() {
        uiType = UIType::Normal;
        fullScreen = true;
    }

    engine::WeakRef<engine::GameObject> lockShow, collectionShow;
    engine::WeakRef<engine::GameObject> albumTop; // the time left and the buttons: hidden with the album
    engine::WeakRef<engine::Image> btnHelp, btnStarReward, btnFinalReward, btnFinalReward2, topBg;
    engine::WeakRef<engine::LoopListView> listView;
    engine::WeakRef<engine::FontText> txtTimer, sliderNum, coinRewardNum, txtTitle, lockContent;
    engine::WeakRef<engine::Slider> sliderShow;
    std::vector<engine::WeakRef<engine::GameObject>> finalRewardShows;
    const std::array<glm::vec2, 3> finalRewardPos{{{-258, -595}, {6, -595}, {284, -595}}};
    const std::array<glm::vec2, 3> finalRewardPos2{{{-135, -595}, {6, -595}, {148, -595}}};
    bool listViewInit = false;
    std::vector<int32_t> groupCardInfo;

    void NotchScreenAdpater() override;
    void OnBackPressed() override {}
    void OnOpen() override;
    void OnClose() override;

    void InitShow();
    void SetTimer();
    void InitGroupData();
    // The album reward of the round as a bubble: everything, or without coins and badges.
    void ShowRewardBubble(engine::GameObject& button, bool withoutCoinsAndBadges);

protected:
    void OnBind() override;

private:
    engine::GameObject* OnGetItemByIndex(engine::LoopListView& list, int index);
};

// How the album works, shown once on the first visit.
class UICollectionCardHelpView final : public CollectionCardWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UICollectionCardHelpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/CollectionCard/UICollectionCardHelpView.prefab";

    engine::WeakRef<engine::Image> btnClose, avatar, avatarFrame, avatarBadge;
    engine::WeakRef<engine::FontText> txtName, txtLevel;

    void OnOpen() override;
    void OnCloseButton();

protected:
    void OnBind() override;
};

// The album's lock page. Nothing opens it.
class UICollectionCardLockView final : public CollectionCardWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UICollectionCardLockView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/CollectionCard/UICollectionCardLockView.prefab";

    void NotchScreenAdpater() override;
    void OnBackPressed() override {}

protected:
    void OnBind() override;
};

class UICollectionCardViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UICollectionCardViewMediator";
    explicit UICollectionCardViewMediator(UICollectionCardView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

class UICollectionCardHelpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UICollectionCardHelpViewMediator";
    explicit UICollectionCardHelpViewMediator(UICollectionCardHelpView& view)
        : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

class UICollectionCardLockViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UICollectionCardLockViewMediator";
    explicit UICollectionCardLockViewMediator(UICollectionCardLockView& view)
        : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
};

} // namespace merrowin
