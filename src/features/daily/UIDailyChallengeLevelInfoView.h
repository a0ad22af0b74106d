#pragma once

#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class GameObject;
class Image;
class LoopListView;
} // namespace engine

// One feature of the challenge level: its icon and its line of text.
class UIDailyChallengeLevelInfoltem final : public engine::UIView {
public:
    engine::WeakRef<engine::Image> itemBG, itemIcon;
    engine::WeakRef<engine::FontText> describe;

    void init(int32_t data, int32_t index);

protected:
    void OnBind() override;
};

// What is special about the chosen challenge day's level, shown when the level starts and from the
// level screen's info button. Closing it hands over to the tutorial, then to the parking tip.
class UIDailyChallengeLevelInfoView : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIDailyChallengeLevelInfoView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/DailyChallenge/UIDailyChallengeLevelInfoView.prefab";
    static constexpr const char* ITEM_TEMPLATE = "prefab_daily_challenge_level_info_item";
    static constexpr float PANEL_EXTRA_HEIGHT = 116.0f;

    UIDailyChallengeLevelInfoView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, panelBG;
    engine::WeakRef<engine::LoopListView> listView;
    bool listViewInit = false;
    std::vector<int32_t> mLevelInfo;

    void OnOpen() override;
    engine::GameObject* OnGetItemByIndex(engine::LoopListView& loopList, int32_t index);
    // The close button: close, then the tutorial's level-entry check, then the parking tip.
    void OnCloseButton();
    // In a daily challenge whose day shows the parking tip: the tip bubble under platform slot 4.
    static void ShowParkingTip();
    // The height the rows take in the list.
    float ContentHeight() const;

protected:
    void OnBind() override;
};

class UIDailyChallengeLevelInfoViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIDailyChallengeLevelInfoViewMediator";
    explicit UIDailyChallengeLevelInfoViewMediator(UIDailyChallengeLevelInfoView& view)
        : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
