/*
 * Builds the start-up screen and drives its bar until the game takes over. Awake builds the view
 * and Start begins the boot. Update then moves the shown progress by the frame time towards a
 * ceiling that UpdateProgressValue raises, and reaching 1 schedules HandOver. The view parts are
 * weak references tested at each use, so the sequence also runs to its end without a layout.
 */
#include "shell/LoadingPage.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasScaler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/InitEntry.h"
#include "framework/PoolManager.h"
#include "services/GameLogManager.h"
#include "shell/GameEntry.h"
#include "shell/GameFacade.h"
#include "ui/framework/ViewportAdjust.h"

#include <algorithm>
#include <locale>

namespace merrowin {

void LoadingPage::Awake() {
    // Numbers are written and read with a dot, whatever the device's language.
    std::locale::global(std::locale::classic());
    BuildView();
}

void LoadingPage::BuildView() {
    if (!AssetLoader::IsExistPath(PREFAB_PATH)) return;
    engine::GameObject* page = PoolManager::Instance()->TakeUIWindow(PREFAB_PATH);
    if (!page) return;
    engine::GameObject& holder = GetGameObject().CreateChild("LoadingCamera");
    auto& camera = holder.AddComponent<engine::Camera>();
    camera.SetSpace(engine::DrawSpace::UI);
    camera.SetDepth(1);
    holder.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(1);
    holder.AddComponent<ViewportAdjust>().isLoadingPage = true;
    page->GetTransform().SetParent(&holder.GetTransform(), false);
    if (!page->GetComponent<engine::Canvas>()) page->AddComponent<engine::Canvas>();
    // A missing child gives null instead of a failure. T cannot be deduced from the path, hence
    // the explicit operator() calls below.
    const auto find = [page]<class T>(const char* path) -> T* {
        engine::Transform* child = page->GetTransform().Find(path);
        return child ? child->GetGameObject().GetComponent<T>() : nullptr;
    };
    mBarFill = find.operator()<engine::Image>("bar/fill");
    mPercent = find.operator()<engine::FontText>("bar/percent");
    mError = find.operator()<engine::FontText>("error");
    ShowProgress();
}

void LoadingPage::ShowProgress() {
    if (engine::Image* fill = mBarFill.Get()) fill->SetFillAmount(mBarFillAmount);
    // Adding 0.5 before the cast rounds to the nearest whole number: 0.375 gives 37.5, then 38,
    // shown as "38%".
    if (engine::FontText* percent = mPercent.Get())
        percent->SetText(std::to_string(static_cast<int>(mBarFillAmount * 100.0f + 0.5f)) + "%");
}

void LoadingPage::Start() {
    // The boot ends frames later; by then the page may be gone.
    InitEntry::Init(Token().Guard([this] { GameFacade::Instance().Launch(*this); }));
}

void LoadingPage::UpdateProgressValue(float finalProgress) {
    // The ceiling starts at 0 and never falls, which also keeps the bounds of the clamp in Update
    // in order.
    mFinalProgressVal = std::max(mFinalProgressVal, finalProgress);
}

void LoadingPage::ShowStartupError(std::string message) {
    // Logged first, because the next line moves the message away.
    engine::Log::Error("start-up stopped: " + message);
    mStartupError = std::move(message);
    if (engine::FontText* error = mError.Get()) {
        error->SetText(mStartupError);
        error->GetGameObject().SetActive(true);
    }
}

void LoadingPage::Update() {
    if (mProgressCompleted) return;
    mCurrentProgress += engine::Engine::Current().GetTime().DeltaTime();
    // With 0.5 reported, 0.49 plus a frame of 0.03 is cut back to 0.5, and the bar waits there
    // until more is reported.
    mCurrentProgress = std::clamp(mCurrentProgress, 0.0f, mFinalProgressVal);
    mBarFillAmount = mCurrentProgress;
    ShowProgress();
    if (mCurrentProgress >= 1.0f) {
        // Set before the delayed call, so later updates return early and HandOver is scheduled
        // only once.
        mProgressCompleted = true;
        CommonUtils::DelayFrame(1, [this] { HandOver(); }).AddTo(*this);
    }
}

void LoadingPage::HandOver() {
    GameLogManager::Instance().SendGuideLog("NewRegister");
    // None while the application quits.
    if (GameEntry* entry = GameEntry::Instance()) entry->MainSceneLoad();
    if (engine::GameObject* canvas = mCanvas.Get()) canvas->Destroy();
}

} // namespace merrowin
