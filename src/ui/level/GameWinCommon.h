#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "shell/LevelType.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class INotification;
class GameObject;
class Image;
class TextGraphic;
} // namespace engine

class GameWinPiggyBankIcon;
class ScopedTouchLock;

// What the win windows (main, bonus, decoration) do alike: the logo with its fireworks, the analytics of
// a won level, the next level on the Next button, the Next button itself, and their timed touch locks.
namespace GameWinCommon {

// How long the logo plays before it reports its end.
inline constexpr float LOGO_DURATION = 1.2f;
inline constexpr const char* WIN_SOUND = "Assets/Game/GameRes/Audios/sound_level_win.wav";
inline constexpr const char* BOX_SOUND = "Assets/Game/GameRes/Audios/sound_open_level_box.mp3";
inline constexpr const char* INTER_POS = "gamewin";

// Touch locks that each end after a delay, or all at once with Clear (the closing).
class TouchLocks {
public:
    // Locks touch for `seconds` (a delayed call in `scope`), then runs `then`.
    void Lock(engine::LifetimeScope& scope, float seconds, std::function<void()> then = {});
    // Locks touch until the returned release is called (or Clear comes first).
    std::function<void()> Hold();
    void Clear() { mLocks.clear(); }

private:
    std::vector<std::shared_ptr<ScopedTouchLock>> mLocks;
};

// Shows the logo and the fireworks, grows the logo in, sends the win sound; after LOGO_DURATION runs
// `onComplete`. Everything belongs to `scope`.
void PlayLogo(engine::LifetimeScope& scope, engine::GameObject* logo, engine::GameObject* fireworks,
              std::function<void()> onComplete);

// Only a main or timer win moves CurLevel on, so only those report the level won.
void ReportWin(int32_t curLevel);

// The first win that reaches level 2 asks for the notification permission, once.
void RequestPermissionAtLevelTwo(int32_t curLevel);

// The Continue level: from it on only Continue shows.
int32_t WinPrefabNextLevel();
// The played level's type, Main without a play.
LevelType PlayedLevelType();

// The Next button's label for `curLevel` and its background: red for a hard next level (its row of
// `levelType`), green past the last authored level or without a row. Returns whether red shows.
bool ShowNextLevel(engine::TextGraphic* label, engine::Image* green, engine::Image* red, LevelType levelType,
                   int32_t curLevel);

// Next: the next bonus level after a bonus level (its coins left in the pool become the balance's),
// else the next main level when a heart is there (else the heart window, and the win window stays).
// `closeWindow` closes the win window without animation.
void Next(const std::function<void()>& closeWindow);

// Binds Next to `onNext` and Home and Continue to `onHome`, with the click sound, for the window's life.
void BindButtons(engine::GameObject& window, engine::Button* next, engine::Button* home, engine::Button* go,
                 std::function<void()> onNext, std::function<void()> onHome);

// Whether a notification is the shared reward window's closing (the collection step's other cue).
bool IsRewardWindowClosed(const engine::INotification& notification);

// The piggy bank's drop on the icon, under a touch lock, when its icon shows and `curLevel` is below
// `belowLevel`: `then` follows the animation. Returns false (and runs nothing) otherwise.
bool PlayPiggyBank(GameWinPiggyBankIcon* icon, int32_t curLevel, int32_t belowLevel, TouchLocks& locks,
                   const engine::LifetimeScope& scope, std::function<void()> then);

// Where an object of the window stands in the world (the start of a flight home); zero without one.
glm::vec3 WorldPosition(const engine::GameObject* object);

} // namespace GameWinCommon

// The part the three win windows share: the logo and its fireworks, the content below, the button row
// (Next with its label and backgrounds, Home, Continue), what one opening starts and the banner while
// it shows. Each window adds its own content step and collection step.
class GameWinWindow : public UIWindowBase {
public:
    engine::WeakRef<engine::TextGraphic> nextLevelText;
    engine::WeakRef<engine::Button> nextLevelBtn, btnContinue;
    engine::WeakRef<engine::Image> nextLevelBtnGreenBg, nextLevelBtnRedBg;
    engine::WeakRef<engine::Button> btnHome;
    engine::WeakRef<engine::GameObject> spineRoot, fireWorksRoot;
    engine::WeakRef<engine::GameObject> contentRoot;
    engine::WeakRef<engine::GameObject> mLogoObj;
    bool mDoAnimationCompleted = false;
    float delayShowContent = 0.2f;

    // The logo, then, delayShowContent after its end, the content step.
    virtual void PlayLogoAnimation();
    // The content step: what the win brought, and the buttons.
    virtual void HandleLogic() = 0;
    // The collection step: once per content step.
    virtual void OnCollectStarAnimation() = 0;
    // Only the window's buttons leave it.
    void OnBackPressed() override {}

protected:
    GameWinWindow();

    // The shared children: bgMask, uiRoot, the logo and fireworks, the content and its button row.
    void BindCommon();
    // What the last opening started ends; the banner shows.
    void OnOpen() override;
    // What the opening started ends; the banner is asked to refresh.
    void OnClose() override;
    // Next and Home below the level given, or Continue alone; with Next and Home the piggy bank (when
    // the window has one) shows its state.
    void ShowNextOrContinue(bool nextAndHome, GameWinPiggyBankIcon* piggy);

    // What one opening starts (logo, steps, tweens, locks) ends with the closing or the next opening.
    engine::LifetimeScope mOpenScope;
    GameWinCommon::TouchLocks mLocks;
};

// Binds a win window: Next to OnNext, Home and Continue to OnHome; the shared reward window's closing runs
// the window's collection step. Notifications reach only a window that is shown.
class GameWinWindowMediator : public engine::Mediator {
public:
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;

    virtual void OnNext() = 0;
    virtual void OnHome() = 0;

protected:
    GameWinWindowMediator(std::string name, GameWinWindow& window);
    // The window while it is shown; null otherwise.
    GameWinWindow* ShownWindow() const;
};

} // namespace merrowin
