#pragma once

#include "engine/Mediator.h"
#include "features/races/TrophyRushPlayerItem.h"
#include "features/races/TrophyRushServerVo.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
class LoopListView;
} // namespace engine

// What the ranking and reward windows share: the list of the 50 participants copied at opening, the
// countdown, and the player's row pinned to the top or bottom while it scrolls out of view.
class TrophyRushListWindow : public UIWindowBase {
public:
    static constexpr const char* ROW_TEMPLATE = "prefab_trophy_rush_ranking_item";
    static constexpr const char* SELF_ROW_TEMPLATE = "prefab_trophy_rush_ranking_item_self";

    engine::WeakRef<engine::LoopListView> listView;
    engine::WeakRef<engine::FontText> txtTimer;
    engine::WeakRef<TrophyRushPlayerItem> selfTop, selfBottom;
    bool listViewInit = false;
    std::vector<TrophyRushPlayer> mPlayers;
    int32_t mSelfIndex = -1;

    struct Pinned {
        bool top = false;
        bool bottom = false;
        bool operator==(const Pinned&) const = default;
    };
    // Which pinned row a shown row of that top edge and height needs in a viewport of that height
    // (y up from the viewport's top edge).
    static Pinned PinnedFor(float rowTopY, float rowHeight, float viewHeight);

    void UpdateTimer();
    void Update() override;
    void NotchScreenAdpater() override;
    // The shown row of a list position, or null.
    TrophyRushPlayerItem* ShownRow(int index) const;
    int FirstShownIndex() const;

protected:
    void BindList();
    // Copies nothing: fills the pinned rows and the list from mPlayers and mSelfIndex, scrolled so that
    // the player's row is the fourth from the top.
    void ShowList();
    virtual int32_t ScoreOf(size_t index) const = 0;

private:
    engine::GameObject* RowAt(engine::LoopListView& list, int index);
};

// The ranking of a running round, with the multipliers a win in a row earns.
class TrophyRushView final : public TrophyRushListWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.TrophyRushView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TrophyRush/TrophyRushView.prefab";

    TrophyRushView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, btnHelp;
    engine::WeakRef<TrophyRushScoreMul> scoreMul;
    std::map<int32_t, int32_t> mRankingScore; // list position -> trophies at opening

    void OnOpen() override;
    void OnCloseButton();
    void OnHelpButton();
    void UpdateUserProfile();
    // The profile window closed: on a first visit the help follows.
    void OnWindowClosed(const std::string& typeName);

protected:
    void OnBind() override;
    int32_t ScoreOf(size_t index) const override;

private:
    void OpenHelpOnce();
};

class TrophyRushViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "TrophyRushViewMediator";
    explicit TrophyRushViewMediator(TrophyRushView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

// The final ranking of a finished round and its claim button.
class TrophyRushRewardView final : public TrophyRushListWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.TrophyRushRewardView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TrophyRush/TrophyRushRewardView.prefab";

    TrophyRushRewardView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnRewards, selfRankingBox;
    engine::WeakRef<engine::FontText> txtSelfRanking;

    void OnOpen() override;
    void OnRewardsButton();

protected:
    void OnBind() override;
    int32_t ScoreOf(size_t index) const override;
};

class TrophyRushRewardViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "TrophyRushRewardViewMediator";
    explicit TrophyRushRewardViewMediator(TrophyRushRewardView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// The invitation of a round not yet joined: joining happens at the first win, so both buttons close.
class TrophyRushSignUpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.TrophyRushSignUpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TrophyRush/TrophyRushSignUpView.prefab";

    TrophyRushSignUpView() { uiType = UIType::PopUp; }
    engine::WeakRef<engine::Image> btnClose, btnContinue;

protected:
    void OnBind() override;
};

class TrophyRushSignUpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "TrophyRushSignUpViewMediator";
    explicit TrophyRushSignUpViewMediator(TrophyRushSignUpView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// How the trophy rush goes.
class TrophyRushHelpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.TrophyRushHelpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TrophyRush/TrophyRushHelpView.prefab";

    TrophyRushHelpView() { uiType = UIType::PopUp; }
    engine::WeakRef<engine::Image> btnClose;

protected:
    void OnBind() override;
};

class TrophyRushHelpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "TrophyRushHelpViewMediator";
    explicit TrophyRushHelpViewMediator(TrophyRushHelpView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// The countdown of the round: its time left, or "finished".
std::string TrophyRushTimerText();

} // namespace merrowin
