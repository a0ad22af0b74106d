#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "features/races/LeaderboardServerVo.h"
#include "features/races/UITabNavigation.h"
#include "ui/framework/UIWindowBase.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
class LoopListView;
} // namespace engine

class CommonItem1;

// The player's gain since the list was last shown, floating up from the score: "+n" on the player's
// own row only, and only when the score grew.
void ShowLeaderboardGain(engine::FontText* txtScoreFloat, bool isSelf, int32_t score, int32_t last);

// The shared look of a participant: avatar, frame, badge and name, the player's from the profile.
struct LeaderboardLooks {
    engine::WeakRef<engine::Image> avatar, avatarFrame, avatarBadge;
    engine::WeakRef<engine::FontText> txtName;
    void Show(const LeaderboardPlayer& player, bool isSelf);
};

// One place of the weekly podium (1 to 3).
class UIWeeklyRanking123 final : public engine::UIView {
public:
    LeaderboardLooks looks;
    engine::WeakRef<engine::FontText> txtScore, txtScoreFloat;
    engine::WeakRef<engine::Image> btnReward;
    engine::WeakRef<engine::GameObject> selfSelected;
    int32_t mRankIndex = 0;

    void SetData(const LeaderboardPlayer* player, int32_t rankIndex);
    void ShowRewardBubble();

protected:
    void OnBind() override;
};

// A weekly row from place 4 on.
class UILeaderboardRankItem final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Leaderboard/prefab_leaderboard_weekly_item.prefab";
    std::array<engine::WeakRef<engine::GameObject>, 3> rank; // medals of places 1 to 3
    engine::WeakRef<engine::FontText> txtRank, txtScore, txtScoreFloat;
    engine::WeakRef<engine::GameObject> selfRankBg;
    LeaderboardLooks looks;

    void SetData(const LeaderboardPlayer& player, bool isWeek);

protected:
    void OnBind() override;
};

// An all-time row.
class UILeaderboardTotalRankItem final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Leaderboard/prefab_leaderboard_item.prefab";
    std::array<engine::WeakRef<engine::GameObject>, 3> rankFlag;
    std::array<engine::WeakRef<engine::GameObject>, 4> rankItemBg, scoreBg;
    engine::WeakRef<engine::FontText> txtRank, txtScore, txtScoreFloat;
    engine::WeakRef<engine::GameObject> selfRankBg, selfScoreBg;
    LeaderboardLooks looks;

    void SetData(const LeaderboardPlayer& player, bool isWeek);
    // The place shown as "{rank}+".
    void ForceSelfRankShow(int32_t rank);

protected:
    void OnBind() override;
};

// The marker circling while the new week's board is fetched.
class UIWeeklyLoading final : public engine::UIView {
public:
    engine::WeakRef<engine::GameObject> searchGrass, centerPoint;
    float speed = 45.0f; // degrees a second
    void Update() override;

protected:
    void OnBind() override;
};

// The weekly board: the podium, the list from place 4, the settlement bar.
class UILeaderboardWeekly final : public engine::UIView {
public:
    static constexpr const char* ROW_TEMPLATE = "prefab_leaderboard_item_1";
    static constexpr const char* EMPTY_TEMPLATE = "prefab_leaderboard_item_empty";

    std::array<engine::WeakRef<UIWeeklyRanking123>, 3> rank123;
    engine::WeakRef<engine::Image> btnTip, btnSettlement;
    engine::WeakRef<engine::LoopListView> listView;
    engine::WeakRef<engine::GameObject> settlementObj;
    engine::WeakRef<engine::FontText> txtSettlement;
    engine::WeakRef<UIWeeklyLoading> loading;
    std::vector<LeaderboardPlayer> mPlayers;
    bool mInitilized = false;
    bool mEmptyFill = false;

    void SetData(const std::vector<LeaderboardPlayer>& players);
    void UpdateSettlement(bool need);
    void ShowLoading(bool shown);

protected:
    void OnBind() override;

private:
    engine::GameObject* RowAt(engine::LoopListView& list, int index);
    void SetListBottom(float offset);
};

// The all-time board: the first 100 places and the player's own place pinned below when further down.
class UILeaderboardTotal final : public engine::UIView {
public:
    static constexpr int32_t MAX_TOTAL_SHOW = 100;
    engine::WeakRef<engine::LoopListView> listView;
    engine::WeakRef<UILeaderboardTotalRankItem> selfRankItem;
    std::vector<LeaderboardPlayer> mPlayers;
    bool mInitilized = false;

    void SetData(const std::vector<LeaderboardPlayer>& players);

protected:
    void OnBind() override;

private:
    engine::GameObject* RowAt(engine::LoopListView& list, int index);
};

// What the leaderboard page and its lock share: the weekly (0) and all-time (1) tabs and their labels.
class UILeaderboardTabsWindow : public UIWindowBase {
public:
    engine::WeakRef<UITabNavigation> tabWeekly, tabTotal;
    UITabNavigationGroup tabNavigationGroup;
    engine::WeakRef<engine::GameObject> weeklyTxtTransform, totalTxtTransform;

    void OnInit() override;
    void OnBackPressed() override {}

protected:
    void BindTabs(const std::string& prefabPath);
};

// The leaderboard page of the home tab bar: the weekly and all-time boards on two tabs.
class UILeaderboardView final : public UILeaderboardTabsWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UILeaderboardView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Leaderboard/UILeaderboardView.prefab";
    static constexpr float MIN_REFRESH_SECONDS = 2.0f;
    static constexpr float MAX_REFRESH_SECONDS = 4.0f;

    UILeaderboardView() { uiType = UIType::Normal; }

    engine::WeakRef<UILeaderboardWeekly> leaderboardWeekly;
    engine::WeakRef<UILeaderboardTotal> leaderboardTotal;
    engine::WeakRef<engine::FontText> txtTimer;
    engine::WeakRef<engine::GameObject> weeklyLock, timerObj;
    bool mNeedRefreshWeekly =
        false; // kept here for the mediator: from a paid settlement to its reward's close

    void OnOpen() override;
    void OnClose() override;
    void NotchScreenAdpater() override;

    void UpdateTimer();
    void OnWeeklySelected(bool selected);
    void OnTotalSelected(bool selected);
    void OnSettlementButton();
    void OnTipButton();
    // Locks touch, shows the loading, and refills the weekly board 2 to 4 seconds later.
    void RefreshWeekly();
    // Refills the weekly board and its settlement bar at once.
    void FillWeekly();
    bool IsRefreshing() const { return mRefreshing; }

protected:
    void OnBind() override;

private:
    void EndRefresh();

    engine::Subscription mRefresh;
    bool mRefreshing = false;
};

class UILeaderboardViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UILeaderboardViewMediator";
    explicit UILeaderboardViewMediator(UILeaderboardView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

// Pays the weekly reward of places 1 to 3.
class UILeaderboardWellDoneView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UILeaderboardWellDoneView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Leaderboard/UILeaderboardWellDoneView.prefab";
    static constexpr const char* REWARD_POS = "prefab_leaderboard_weekly_well_done";

    UILeaderboardWellDoneView() { uiType = UIType::PopUp; }

    std::array<engine::WeakRef<engine::GameObject>, 3> rankObj;
    std::vector<engine::WeakRef<CommonItem1>> items;
    engine::WeakRef<engine::Image> btnCollect;
    int32_t RankIndex = 0;

    // args[0]: the place, 1 to 3.
    void OnRefresh(const UIArgs& args) override;
    void SetRank(int32_t rankIndex);
    void OnCollectButton();
    // A settled reward is never lost: the back key collects it.
    void OnBackPressed() override { OnCollectButton(); }

protected:
    void OnBind() override;

private:
    bool mCollected = false;
};

class UILeaderboardWellDoneViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UILeaderboardWellDoneViewMediator";
    explicit UILeaderboardWellDoneViewMediator(UILeaderboardWellDoneView& view)
        : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

class UILeaderboardHelpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UILeaderboardHelpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Leaderboard/UILeaderboardHelpView.prefab";
    UILeaderboardHelpView() { uiType = UIType::PopUp; }
    engine::WeakRef<engine::Image> btnClose;

protected:
    void OnBind() override;
};

class UILeaderboardHelpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UILeaderboardHelpViewMediator";
    explicit UILeaderboardHelpViewMediator(UILeaderboardHelpView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// The same two tabs over a lock; nothing in the game opens it.
class UILeaderboardLockView final : public UILeaderboardTabsWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UILeaderboardLockView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Leaderboard/UILeaderboardLockView.prefab";
    UILeaderboardLockView() { uiType = UIType::Normal; }

    void OnOpen() override;

protected:
    void OnBind() override;
};

class UILeaderboardLockViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UILeaderboardLockViewMediator";
    explicit UILeaderboardLockViewMediator(UILeaderboardLockView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification&) override {}
};

// How the gallery shows the leaderboard windows, on the real proxies.
namespace LeaderboardGallery {
// {"score": the player's weekly points (default 3), "tab": 0 weekly or 1 all-time}.
void ShowPage(engine::UIView& view, const nlohmann::json& args);
// {"place": 1 to 3 (default 1)}.
void ShowWellDone(engine::UIView& view, const nlohmann::json& args);
} // namespace LeaderboardGallery

} // namespace merrowin
