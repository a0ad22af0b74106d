#pragma once

#include "features/races/RaceWindowParts.h"
#include "features/races/UITempleGoldView.h"
#include "framework/AnimationParam.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

// The invitation: the pot, the round's countdown and the sign-up button.
class UITempleGoldSignupView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UITempleGoldSignupView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TempleGold/UITempleGoldSignupView.prefab";

    UITempleGoldSignupView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, btnSignup;
    engine::WeakRef<engine::FontText> txtTimer, txtPrize;

    void OnOpen() override;
    void UpdateTimer();
    void OnCloseButton();
    // Signs up (saved), then the search.
    void OnSignupButton();

protected:
    void OnBind() override;
};

class UITempleGoldSignupViewMediator final : public TempleGoldTimerMediator<UITempleGoldSignupView> {
public:
    static constexpr const char* NAME = "UITempleSignupViewMediator";
    explicit UITempleGoldSignupViewMediator(UITempleGoldSignupView& view)
        : TempleGoldTimerMediator(NAME, view) {}
    void OnRegister() override;
};

// The short search for the field after signing up; then the start window.
class UITempleGoldLoadingView final : public RaceSearchWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UITempleGoldLoadingView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TempleGold/UITempleGoldLoadingView.prefab";

protected:
    void OnSearchDone() override;
};

class UITempleGoldLoadingViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UITempleGoldLoadingViewMediator";
    explicit UITempleGoldLoadingViewMediator(UITempleGoldLoadingView& view) : engine::Mediator(NAME, &view) {}
};

// A window whose entry plays with the touch locked until its last part is in; closing it mid-entry
// stops the entry and gives the touch back.
class TempleGoldEntryView : public UIWindowBase {
public:
    void OnClose() override { StopEntry(); }
    bool IsEntering() const { return mLocked; }

protected:
    TempleGoldEntryView() { uiType = UIType::PopUp; }
    // Locks the touch and returns the owner of the entry's tweens.
    engine::LivenessToken BeginEntry();
    // Releases the lock once the last part of the entry has come in.
    void EndEntry();
    void StopEntry();

private:
    engine::LifetimeScope mAnimScope;
    bool mLocked = false;
};

// The field presented: the pot, the players counting up and their avatars popping in, the player's
// in the middle.
class UITempleGoldStartView final : public TempleGoldEntryView {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UITempleGoldStartView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TempleGold/UITempleGoldStartView.prefab";
    static constexpr int AVATAR_POOL_CAPACITY = 50;

    engine::WeakRef<engine::Image> btnContinue;
    engine::WeakRef<engine::FontText> txtTotalCoins, txtTotalPlayer;
    engine::WeakRef<engine::GameObject> titleRectTransform, themeRectTransform, playerRectTransform,
        avatarTransform, tapToContinue;
    DelayAnimationParam titleParam{0.0f, {}, 0.3f}, themeParam{0.1f, {}, 0.3f}, playerParam{0.2f, {}, 0.3f},
        playerNumParam{0.3f, {}, 0.8f}, avatarParam{0.35f, {}, 0.25f}, tapContinueParam{1.4f, {}, 0.3f};
    float avatarInterval = 0.05f;
    std::vector<engine::WeakRef<UITempleAvatar>> mAvatarObjects;

    void OnOpen() override;
    void OnClose() override;
    void OnContinueButton();

protected:
    void OnBind() override;
};

class UITempleGoldStartViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UITempleGoldStartViewMediator";
    explicit UITempleGoldStartViewMediator(UITempleGoldStartView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// The eighth win: the share of the pot, the other finishers in two rows, and the claim.
class UITempleGoldWinView final : public TempleGoldEntryView {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UITempleGoldWinView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TempleGold/UITempleGoldWinView.prefab";
    static constexpr const char* WIN_SOUND = "Assets/Game/GameRes/Audios/sound_temple_gold_win.mp3";
    static constexpr const char* REWARD_POS = "reward_temple_gold";
    static constexpr int ROW1_PLACES = 5;
    static constexpr int ROW2_PLACES = 4;

    engine::WeakRef<engine::Image> btnClose, avatar, avatarFrame, avatarBadge;
    engine::WeakRef<engine::FontText> txtTotalCoins, txtRewardCoins, txtDesc;
    engine::WeakRef<engine::GameObject> otherAvatarRoot, otherAvatarRoot2;
    std::vector<engine::WeakRef<engine::Image>> otherAvatar, otherAvatarFrame, otherAvatarBadge;
    std::vector<engine::WeakRef<engine::Image>> otherAvatar2, otherAvatarFrame2, otherAvatarBadge2;
    engine::WeakRef<engine::GameObject> titleRectTransform, themeRectTransform, youWinRectTransform,
        prizeRectTransform, descRectTransform, tapToContinue;
    DelayAnimationParam titleParam{0.0f, {}, 0.3f}, themeParam{0.1f, {}, 0.3f}, youWinParam{0.2f, {}, 0.3f},
        prizeParam{0.3f, {}, 0.3f}, prizeNumParam{0.4f, {}, 0.8f}, descParam{0.4f, {}, 0.3f},
        avatarParam{0.5f, {}, 0.4f}, tapContinueParam{1.1f, {}, 0.3f};

    // Places shown in each row for n other finishers.
    static std::pair<int, int> RowCounts(int32_t others);
    // The place objects of the two rows, shown or hidden.
    std::vector<engine::WeakRef<engine::GameObject>> mPlaces1, mPlaces2;

    void OnOpen() override;
    // Pays the share through the reward window and closes the stage window.
    void OnCloseButton();

protected:
    void OnBind() override;
};

class UITempleGoldWinViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UITempleGoldWinViewMediator";
    explicit UITempleGoldWinViewMediator(UITempleGoldWinView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// The run is over: the pot and the round's countdown; both buttons close it and the stage window.
class UITempleGoldFailView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UITempleGoldFailView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TempleGold/UITempleGoldFailView.prefab";

    UITempleGoldFailView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, btnConfirm;
    engine::WeakRef<engine::FontText> txtTimer, txtPrize;

    void OnOpen() override;
    void UpdateTimer();
    void OnCloseButton();

protected:
    void OnBind() override;
};

class UITempleGoldFailViewMediator final : public TempleGoldTimerMediator<UITempleGoldFailView> {
public:
    static constexpr const char* NAME = "UITempleGoldFailViewMediator";
    explicit UITempleGoldFailViewMediator(UITempleGoldFailView& view) : TempleGoldTimerMediator(NAME, view) {}
    void OnRegister() override;
};

// How temple gold goes.
class UITempleGoldHelpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UITempleGoldHelpView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TempleGold/UITempleGoldHelpView.prefab";

    UITempleGoldHelpView() { uiType = UIType::PopUp; }
    engine::WeakRef<engine::Image> btnClose;
    void OnCloseButton();

protected:
    void OnBind() override;
};

class UITempleGoldHelpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UITempleGoldHelpViewMediator";
    explicit UITempleGoldHelpViewMediator(UITempleGoldHelpView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
