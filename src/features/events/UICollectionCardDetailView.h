/*
 * Declares a window that lays one album chapter out on six card slots, with paging and a reward
 * bubble, and the mediator that attaches to it. OnBind and OnRefresh are the window's entry
 * points, while the public methods redraw the page, turn it or show the bubble. The widgets are
 * held by weak reference, so each needs a check before use.
 */
#pragma once

#include "features/events/CollectionCardWindow.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace merrowin {

// Forward declarations are enough because this header holds these types by pointer or weak
// reference; a source that touches their members has to include their headers.
class UICollectionCardShowItem;
struct CardInfoVo;
struct Tab_PackChapterConfig;

// One chapter as a page of cards with its progress and reward; pages through every chapter of the
// album, wrapping at both ends. Refresh([chapter row id]).
class UICollectionCardDetailView final : public CollectionCardWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UICollectionCardDetailView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/CollectionCard/UICollectionCardDetailView.prefab";
    static constexpr int CARD_SLOTS = 6;

    engine::WeakRef<engine::Image> btnClose, btnNextPage, btnPrevPage, groupTitleBG, groupBG, btnRewardShow,
        rewardImage;
    engine::WeakRef<engine::FontText> pageNumText, sliderNum, groupName, rewardNum;
    engine::WeakRef<engine::Slider> sliderShow;
    engine::WeakRef<engine::GameObject> finishShow, progressShow;
    std::array<engine::WeakRef<UICollectionCardShowItem>, CARD_SLOTS> cardItems;

    int32_t chapterConfigID = 0;
    int curPageNum = 0;
    std::map<int32_t, CardInfoVo*> chapterCards;
    // Null until a chapter row is chosen, so test it before reading the row.
    const Tab_PackChapterConfig* packChapterConfig = nullptr;
    int32_t chapterMaxCard = 0;
    std::vector<int32_t> groupCardInfo;

    void RefreshShowInfo();
    void NextPage();
    void PrevPage();
    void ShowRewardBubble();

protected:
    void OnBind() override;
    void OnRefresh(const UIArgs& args) override;
};

class UICollectionCardDetailViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UICollectionCardDetailViewMediator";
    explicit UICollectionCardDetailViewMediator(UICollectionCardDetailView& view)
        : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
