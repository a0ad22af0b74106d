#include "shell/LoadingPage.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/CommonUtils.h"
#include "framework/InitEntry.h"
#include "services/GameLogManager.h"
#include "shell/GameEntry.h"
#include "shell/GameFacade.h"

#include <algorithm>
#include <locale>

namespace merrowin {

void LoadingPage::Awake() {
    // Numbers are written and read with a dot, whatever the device's language.
    std::locale::global(std::locale::classic());
}

void LoadingPage::Start() {
    // The boot ends frames later; by then the page may be gone.
    InitEntry::Init(Token().Guard([this] { GameFacade::Instance().Launch(*this); }));
}

void LoadingPage::UpdateProgressValue(float finalProgress) {
    mFinalProgressVal = std::max(mFinalProgressVal, finalProgress);
}

void LoadingPage::ShowStartupError(std::string message) {
    engine::Log::Error("start-up stopped: " + message);
    mStartupError = std::move(message);
}

void LoadingPage::Update() {
    if (mProgressCompleted) return;
    mCurrentProgress += engine::Engine::Current().GetTime().DeltaTime();
    mCurrentProgress = std::clamp(mCurrentProgress, 0.0f, mFinalProgressVal);
    mBarFillAmount = mCurrentProgress;
    if (mCurrentProgress >= 1.0f) {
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
