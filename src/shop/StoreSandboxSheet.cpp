/*
 * Shows the sandbox store's purchase prompt and the placeholder ad, and turns what the player does
 * into one callback. InstallSandboxScreens registers an opener with each platform service; the
 * opener shows the window and hands it the product or ad, together with the callback, through
 * Refresh. Each window keeps that callback as its pending state, and the mediators route button
 * presses to Choose or Finish. Both take the callback out of its member before closing the window,
 * so an OnClose during that close finds nothing left to answer.
 */
#include "shop/StoreSandboxSheet.h"

#include "engine/GameObject.h"
#include "engine/Reactive.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/VantorelAPIExtension.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

namespace merrowin {
namespace {

// Ties the press subscription to the owner's game object. A missing button is skipped, which
// leaves that way out unbound.
void Bind(engine::Image* button, engine::GameObject& owner, std::function<void()> press) {
    if (!button) return;
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(button)
        .Subscribe([press = std::move(press)](const engine::Unit&) { press(); })
        .AddTo(owner);
}

} // namespace

void StoreSandboxSheet::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    productText = &Child<engine::FontText>("uiRoot/productText");
    priceText = &Child<engine::FontText>("uiRoot/priceText");
    buyBtn = &Child<engine::Image>("uiRoot/buyBtn");
    declineBtn = &Child<engine::Image>("uiRoot/declineBtn");
    cancelBtn = &Child<engine::Image>("uiRoot/cancelBtn");
}

// Arguments are matched by position and exact type: any_cast on a pointer gives null for another
// type, so a wrong argument counts as an absent one.
void StoreSandboxSheet::OnRefresh(const UIArgs& args) {
    // A sheet still open for an earlier purchase gives that one up first.
    if (mAnswer) Choose(platform::SandboxOutcome::Failed(platform::StoreFailureReason::UserCancelled));
    const auto* product = args.size() > 0 ? std::any_cast<platform::StoreProduct>(&args[0]) : nullptr;
    const auto* answer = args.size() > 1 ? std::any_cast<Answer>(&args[1]) : nullptr;
    mAnswer = answer ? *answer : Answer{};
    if (engine::FontText* text = productText.Get())
        text->SetText(product ? product->definitionId : std::string());
    // A product without a localized price, like no product at all, shows the translated test
    // price.
    if (engine::FontText* text = priceText.Get())
        text->SetText(product && !product->metadata.localizedPriceString.empty()
                          ? product->metadata.localizedPriceString
                          : I18N::T("UI_SANDBOX_STORE_TEST_PRICE"));
}

// Empties mAnswer before anything else and calls the answer last, from a local. The callback may
// therefore start another purchase on this sheet without its new answer being overwritten here.
void StoreSandboxSheet::Choose(platform::SandboxOutcome outcome) {
    Answer answer = std::move(mAnswer);
    mAnswer = {};
    if (UIManager* ui = UIManager::TryInstance(); ui && ui->GetIsExits(this)) ui->CloseUIWindow(this, false);
    if (answer) answer(outcome);
}

void StoreSandboxSheet::OnClose() {
    UIWindowBase::OnClose();
    // Closed some other way: the purchase is cancelled rather than left waiting.
    if (mAnswer) {
        Answer answer = std::move(mAnswer);
        mAnswer = {};
        answer(platform::SandboxOutcome::Failed(platform::StoreFailureReason::UserCancelled));
    }
}

void AdPlaceholderScreen::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    titleText = &Child<engine::FontText>("uiRoot/titleText");
    countdownText = &Child<engine::FontText>("uiRoot/countdownText");
    closeBtn = &Child<engine::Image>("uiRoot/closeBtn");
}

// A callback still pending belongs to the previous ad, so it must be finished before mRemaining is
// reset: its result is judged by its own countdown.
void AdPlaceholderScreen::OnRefresh(const UIArgs& args) {
    if (mDone) Finish();
    const auto* ad = args.size() > 0 ? std::any_cast<platform::AdInfo>(&args[0]) : nullptr;
    const auto* done = args.size() > 1 ? std::any_cast<Done>(&args[1]) : nullptr;
    mDone = done ? *done : Done{};
    bool rewarded = ad && ad->format == platform::AdFormat::Rewarded;
    // Anything but a rewarded ad, a missing one included, gets the shorter interstitial time.
    mRemaining = rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS;
    if (engine::FontText* text = titleText.Get())
        text->SetText(I18N::T(rewarded ? "UI_SANDBOX_AD_REWARDED" : "UI_SANDBOX_AD_INTERSTITIAL"));
    // Shows the full count at once, as the first tick comes a second later.
    ShowCountdown();
    mTimer = engine::Interval(1.0f).Subscribe(Token().Guard([this](std::int64_t) { Tick(); }));
}

// An interstitial starts at 3: the ticks show 2, then 1, then the done text at 0, and the fourth
// tick finishes it. A rewarded ad starts at 5 and finishes on the sixth.
void AdPlaceholderScreen::Tick() {
    if (mRemaining > 0) {
        --mRemaining;
        ShowCountdown();
        return;
    }
    // "Done!" has shown for a second: the ad closes itself, as a watched one does.
    Finish();
}

void AdPlaceholderScreen::ShowCountdown() {
    if (engine::FontText* text = countdownText.Get())
        text->SetText(mRemaining > 0 ? std::to_string(mRemaining) : I18N::T("UI_SANDBOX_AD_DONE"));
}

// Runs for the close button, the back press, the last tick and a close from elsewhere. Closing
// while the done text shows still counts as watched, since mRemaining is already 0; with 1 left it
// is closed early.
void AdPlaceholderScreen::Finish() {
    Done done = std::move(mDone);
    mDone = {};
    mTimer = {};
    if (UIManager* ui = UIManager::TryInstance(); ui && ui->GetIsExits(this)) ui->CloseUIWindow(this, false);
    if (done)
        done(mRemaining == 0 ? platform::AdScreenResult::Watched : platform::AdScreenResult::ClosedEarly);
}

void AdPlaceholderScreen::OnClose() {
    UIWindowBase::OnClose();
    // An empty mDone means Finish has already taken the callback, so there is nothing more to
    // report.
    if (mDone) Finish();
}

void StoreSandboxSheetMediator::OnRegister() {
    StoreSandboxSheet* view = ViewAs<StoreSandboxSheet>();
    if (!view) return;
    // The handlers hold a weak reference, so a press that arrives after the sheet is gone does
    // nothing.
    const engine::WeakRef<StoreSandboxSheet> ref(view);
    // Makes one press handler per outcome, so the three buttons differ only in the outcome they
    // carry.
    auto choose = [ref](platform::SandboxOutcome outcome) {
        return [ref, outcome] {
            if (StoreSandboxSheet* v = ref.Get()) v->Choose(outcome);
        };
    };
    Bind(view->buyBtn.Get(), view->GetGameObject(), choose(platform::SandboxOutcome::Completed()));
    Bind(view->declineBtn.Get(), view->GetGameObject(),
         choose(platform::SandboxOutcome::Failed(platform::StoreFailureReason::PaymentDeclined)));
    Bind(view->cancelBtn.Get(), view->GetGameObject(),
         choose(platform::SandboxOutcome::Failed(platform::StoreFailureReason::UserCancelled)));
}

void AdPlaceholderScreenMediator::OnRegister() {
    AdPlaceholderScreen* view = ViewAs<AdPlaceholderScreen>();
    if (!view) return;
    const engine::WeakRef<AdPlaceholderScreen> ref(view);
    Bind(view->closeBtn.Get(), view->GetGameObject(), [ref] {
        if (AdPlaceholderScreen* v = ref.Get()) v->Finish();
    });
}

void InstallSandboxScreens() {
    platform::SandboxStore::Instance().SetSheet(
        [](const platform::StoreProduct& product, std::function<void(platform::SandboxOutcome)> answer) {
            UIManager* ui = UIManager::TryInstance();
            auto* sheet = ui ? ui->OpenUIWindow<StoreSandboxSheet>({}, true) : nullptr;
            // Without a UI manager or a sheet nobody can choose, so the purchase completes at once
            // instead of waiting for an answer.
            if (sheet == nullptr) {
                answer(platform::SandboxOutcome::Completed());
                return;
            }
            // The callback is wrapped as Answer because OnRefresh looks for exactly that type in
            // the second place.
            sheet->Refresh({product, StoreSandboxSheet::Answer(std::move(answer))});
        });
    platform::AdService::Instance().SetScreen(
        [](const platform::AdInfo& ad, std::function<void(platform::AdScreenResult)> done) {
            UIManager* ui = UIManager::TryInstance();
            auto* screen = ui ? ui->OpenUIWindow<AdPlaceholderScreen>({}, false) : nullptr;
            // As with the sheet, an ad that cannot be shown reports watched at once, so its caller
            // still gets a result.
            if (screen == nullptr) {
                done(platform::AdScreenResult::Watched);
                return;
            }
            screen->Refresh({ad, AdPlaceholderScreen::Done(std::move(done))});
        });
}

} // namespace merrowin
