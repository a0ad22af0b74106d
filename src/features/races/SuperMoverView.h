/*
 * Declares the windows of the super mover, the row they share and the mediators that connect them
 * to notifications and buttons. Each window looks up its widgets in OnBind, fills them in OnOpen
 * and leaves button wiring to its mediator's OnRegister. The windows with a timer share one
 * mediator template, which calls their public UpdateTimer. Widgets are held by weak reference, so
 * every use has to check that the widget still exists.
 */
#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/ui/UIView.h"
#include "features/races/RaceWindowParts.h"
#include "features/races/SuperMoverServerVo.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
// Names are enough here, since the windows hold these types only inside weak references; the
// source file includes the full headers.
class FontText;
class Image;
class LoopListView;
} // namespace engine

// One entry of a super mover ranking: place, looks, name, points, and first place's reward box.
class SuperMoverPlayerItem final : public engine::UIView {
public:
    // Prefab names by which the list creates its rows; a new name has to match an item the list
    // knows.
    static constexpr const char* SELF_TEMPLATE = "prefab_super_mover_ranking_item_self";
    static constexpr const char* OTHER_TEMPLATE = "prefab_super_mover_ranking_item";

    engine::WeakRef<engine::Image> rankingImage, avatar, avatarFrame, avatarBadge, btnRewardBox, imageBox;
    engine::WeakRef<engine::FontText> txtRanking, txtName, txtScore;
    // A copy, so the row does not depend on the window's player list staying in place.
    SuperMoverPlayer mPlayer;
    int32_t mRanking = 0;

    // `ranking` counts from 1, so callers pass the row index plus one; 1 alone brings up the
    // picture and the reward box.
    void SetPlayer(const SuperMoverPlayer& player, int32_t ranking, int32_t score);
    // These two are public for the ranking window, which calls them when the player's profile
    // changes.
    void UpdateUserName(const std::string& name);
    void UpdateAvatar(int32_t avatarId, int32_t frameId, int32_t badgeId);
    // The first-place reward in a bubble over the box.
    void OnRewardBox();

protected:
    // Runs when the list attaches the item to its object, and so before SetPlayer, which needs the
    // references found here.
    void OnBind() override;
};

// The sign-up window with the round timer; joining grants the start gift.
class SuperMoverSignUpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.SuperMoverSignUpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/SuperMover/SuperMoverSignUpView.prefab";

    SuperMoverSignUpView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, btnContinue;
    engine::WeakRef<engine::FontText> txtTimer;

    void OnOpen() override;
    void UpdateTimer();
    void OnCloseButton();
    // Leads on to the search window only if the sign-up took hold; closes this one regardless.
    void OnContinueButton();

protected:
    void OnBind() override;
};

// Refreshes a window's timer every second while it is active.
template <class W> class SuperMoverTimerMediator : public engine::Mediator {
public:
    // The view is kept by the base as a plain mediator view; HandleNotification turns it back into
    // W and skips the tick if that fails. W must offer UpdateTimer() and GetGameObject().
    SuperMoverTimerMediator(const std::string& name, W& view) : engine::Mediator(name, &view) {}
    // Virtual, so a mediator with more interests overrides both this and HandleNotification, and
    // must then serve the timer itself.
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
};

class SuperMoverSignUpViewMediator final : public SuperMoverTimerMediator<SuperMoverSignUpView> {
public:
    static constexpr const char* NAME = "SuperMoverSignUpViewMediator";
    explicit SuperMoverSignUpViewMediator(SuperMoverSignUpView& view) : SuperMoverTimerMediator(NAME, view) {}
    void OnRegister() override;
};

// The short search for rivals after the sign-up; then the ranking (and the help in the first round).
class SuperMoverLoadingView final : public RaceSearchWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.SuperMoverLoadingView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/SuperMover/SuperMoverLoadingView.prefab";

protected:
    // Called by the base window when its search ends; this class adds only what opens next.
    void OnSearchDone() override;
};

// Has no interests or buttons of its own; it only ties the window to a mediator name.
class SuperMoverLoadingViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "SuperMoverLoadingViewMediator";
    explicit SuperMoverLoadingViewMediator(SuperMoverLoadingView& view) : engine::Mediator(NAME, &view) {}
};

// The ranking of the running round, as it stood when the window opened.
class SuperMoverView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.SuperMoverView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/SuperMover/SuperMoverView.prefab";

    SuperMoverView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, btnHelp;
    engine::WeakRef<engine::LoopListView> list;
    engine::WeakRef<engine::FontText> txtTimer;
    engine::WeakRef<engine::GameObject> topPanel;
    // Set at the first fill and kept across openings, so the list gets its callbacks once.
    bool mListBound = false;
    // The field as copied in OnOpen; the row index into it plus one is the place shown.
    std::vector<SuperMoverPlayer> mPlayers;
    // Score by row index, rebuilt with mPlayers at each opening; the two must stay in step.
    std::map<int32_t, int32_t> mRankingScore;
    // Index into mPlayers, or -1 when the player has no entry; it holds good only for the copy
    // taken at the same opening.
    int32_t mSelfIndex = 0;

    void OnOpen() override;
    void NotchScreenAdpater() override;
    void UpdateTimer();
    void UpdateUserProfile();
    void OnCloseButton();
    void OnHelpButton();

protected:
    void OnBind() override;
};

// Adds profile changes to the timer, so a new name or avatar shows on the player's row while the
// window is open.
class SuperMoverViewMediator final : public SuperMoverTimerMediator<SuperMoverView> {
public:
    static constexpr const char* NAME = "SuperMoverViewMediator";
    explicit SuperMoverViewMediator(SuperMoverView& view) : SuperMoverTimerMediator(NAME, view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

// The end of a round: the final ranking, and the button that settles it.
class SuperMoverRewardView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.SuperMoverRewardView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/SuperMover/SuperMoverRewardView.prefab";

    SuperMoverRewardView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, btnHelp, btnRewards;
    engine::WeakRef<engine::LoopListView> list;
    engine::WeakRef<engine::FontText> txtTimer, txtButton;
    engine::WeakRef<engine::GameObject> winShow, loseShow, topPanel;
    // Same use as in the running ranking: one binding for the life of the window.
    bool mListBound = false;
    // Copied at opening without a new sort, and the scores are read straight from it.
    std::vector<SuperMoverPlayer> mPlayers;
    // 0 means the round is won; any other value, -1 included, shows the lose panel.
    int32_t mSelfIndex = 0;

    void OnOpen() override;
    void NotchScreenAdpater() override;
    void UpdateTimer();
    // The one way in this window to settle the round; the close button leaves it unsettled.
    void OnRewardsButton();
    void OnCloseButton();
    void OnHelpButton();

protected:
    void OnBind() override;
};

class SuperMoverRewardViewMediator final : public SuperMoverTimerMediator<SuperMoverRewardView> {
public:
    static constexpr const char* NAME = "SuperMoverRewardViewMediator";
    explicit SuperMoverRewardViewMediator(SuperMoverRewardView& view) : SuperMoverTimerMediator(NAME, view) {}
    void OnRegister() override;
};

// How the super mover goes.
class SuperMoverHelpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.SuperMoverHelpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/SuperMover/SuperMoverHelpView.prefab";

    SuperMoverHelpView() { uiType = UIType::PopUp; }
    engine::WeakRef<engine::Image> btnClose;

protected:
    void OnBind() override;
};

// Needs no timer, so it derives from the plain mediator and only binds the close button.
class SuperMoverHelpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "SuperMoverHelpViewMediator";
    explicit SuperMoverHelpViewMediator(SuperMoverHelpView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
