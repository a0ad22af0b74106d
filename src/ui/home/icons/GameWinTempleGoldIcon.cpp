/*
 * Splits the refresh in two: ReadState gathers everything from the proxy and the unlock check into
 * a State, and Show draws from that State alone. UpdateShow joins them, and a caller may also give
 * Show a State of its own. Taps do not use the State; they ask the proxy again.
 */
#include "ui/home/icons/GameWinTempleGoldIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/races/TempleGoldProxy.h"
#include "shell/UnlockHelper.h"
#include "ui/framework/I18N.h"

#include <string>

namespace merrowin {
namespace {

// The race's current streak; a proxy that does not keep one yet (its rules still to come) reports none.
template <class P> int32_t CurrentStreak(const P& proxy) {
    // Decided at compile time for each proxy type: a callable member is tried first, then a plain
    // one. Branches not taken are discarded, so a type with neither still compiles.
    if constexpr (requires { proxy.CurWinStreak(); })
        return proxy.CurWinStreak();
    else if constexpr (requires { proxy.CurWinStreak; })
        return proxy.CurWinStreak;
    else
        return 0;
}

} // namespace

void GameWinTempleGoldIcon::OnBind() {
    btnTempleGold = &Child<engine::Button>("btnTempleGold");
    lockObj = &Child("lockObj");
    unlockObj = &Child("unlockObj");
    redPoint = &Child("unlockObj/redPoint");
    failTag = &Child("unlockObj/failTag");
    txtTimer = &Child<engine::TextGraphic>("timer/txtTimer");
}

void GameWinTempleGoldIcon::Start() {
    BindTap(btnTempleGold.Get(), [] {
        const TempleGoldProxy* proxy = TempleGoldProxy::Instance();
        if (!proxy) return;
        // Failure is tested first, so a player who signed up and failed gets the fail window.
        OpenWindow(proxy->IsFailed ? FAIL_WINDOW : proxy->IsSignUp() ? WINDOW : SIGNUP_WINDOW);
    });
}

void GameWinTempleGoldIcon::Init() {
    UpdateShow();
}

GameWinTempleGoldIcon::State GameWinTempleGoldIcon::ReadState() {
    State state;
    TempleGoldProxy* proxy = TempleGoldProxy::Instance();
    state.shown = proxy && proxy->IsShowIcon();
    // Past this line the proxy is known to exist. A hidden icon returns with the other fields at
    // their defaults, which Show does not read.
    if (!state.shown) return state;
    state.unlocked = UnlockHelper::IsTempleGoldUnlock();
    state.redPoint = proxy->ShowRedPoint();
    state.failed = proxy->IsFailed;
    state.signedUp = proxy->IsSignUp();
    state.remainingSeconds = proxy->GetRemainingSeconds();
    state.winStreak = CurrentStreak(*proxy);
    return state;
}

void GameWinTempleGoldIcon::UpdateShow() {
    Show(ReadState());
}

void GameWinTempleGoldIcon::Show(const State& state) {
    SetShown(&GetGameObject(), state.shown);
    if (!state.shown) return;
    SetShown(lockObj.Get(), !state.unlocked);
    SetShown(unlockObj.Get(), state.unlocked);
    SetShown(redPoint.Get(), state.redPoint);
    SetShown(failTag.Get(), state.failed);
    if (!state.unlocked) return;
    // The order matters: at 0 seconds a signed-up player on a streak of 3 sees the finished text,
    // and with time left "3/8". A failed or not signed-up player gets the countdown.
    if (state.remainingSeconds == 0)
        SetLabel(txtTimer.Get(), I18N::T("UI_ACTIVITY_FINISHED"));
    else if (state.signedUp && !state.failed)
        SetLabel(txtTimer.Get(), std::to_string(state.winStreak) + "/" + std::to_string(WIN_STREAK_GOAL));
    else
        SetLabel(txtTimer.Get(), FormatTimer(state.remainingSeconds));
}

} // namespace merrowin
