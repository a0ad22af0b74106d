#pragma once

#include "engine/Mediator.h"
#include "platform/AdService.h"
#include "platform/StoreService.h"
#include "ui/framework/UIWindowBase.h"

#include <functional>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// The sandbox store's confirm sheet: the player pays, has the card declined or cancels. Every way out
// answers the purchase exactly once, so the store never waits for ever.
class StoreSandboxSheet : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.StoreSandboxSheet";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Shop/StoreSandboxSheet.prefab";
    using Answer = std::function<void(platform::SandboxOutcome)>;

    StoreSandboxSheet() { uiType = UIType::PopUp; } // above the purchase wait window

    engine::WeakRef<engine::FontText> productText, priceText;
    engine::WeakRef<engine::Image> buyBtn, declineBtn, cancelBtn;

    // args: [platform::StoreProduct, Answer].
    void OnRefresh(const UIArgs& args) override;
    void OnBackPressed() override {
        Choose(platform::SandboxOutcome::Failed(platform::StoreFailureReason::UserCancelled));
    }
    void OnClose() override;
    void Choose(platform::SandboxOutcome outcome);

protected:
    void OnBind() override;

private:
    Answer mAnswer;
};

// A placeholder ad: a full screen with a countdown; a rewarded one pays only when watched to the end.
class AdPlaceholderScreen : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.AdPlaceholderScreen";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Shop/AdPlaceholderScreen.prefab";
    static constexpr int REWARDED_SECONDS = 5;
    static constexpr int INTERSTITIAL_SECONDS = 3;
    using Done = std::function<void(platform::AdScreenResult)>;

    AdPlaceholderScreen() {
        uiType = UIType::PopUp;
        fullScreen = true;
    }

    engine::WeakRef<engine::FontText> titleText, countdownText;
    engine::WeakRef<engine::Image> closeBtn;
    int RemainingSeconds() const { return mRemaining; }

    // args: [platform::AdInfo, Done].
    void OnRefresh(const UIArgs& args) override;
    void OnBackPressed() override { Finish(); }
    void OnClose() override;
    // Counts down, shows "Done!" for a second, then closes itself as watched.
    // Counts down, shows "Done!" for a second, then closes itself as watched.
    void Tick();
    // Closes the ad: watched when the countdown is over, else closed early.
    void Finish();

protected:
    void OnBind() override;

private:
    void ShowCountdown();

    Done mDone;
    int mRemaining = 0;
    engine::Subscription mTimer;
};

class StoreSandboxSheetMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "StoreSandboxSheetMediator";
    explicit StoreSandboxSheetMediator(StoreSandboxSheet& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

class AdPlaceholderScreenMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "AdPlaceholderScreenMediator";
    explicit AdPlaceholderScreenMediator(AdPlaceholderScreen& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

// In a game with a window: purchases ask the sheet, ads show the placeholder screen.
void InstallSandboxScreens();

} // namespace merrowin
