/*
 * Decides whether the rate prompt may be offered and runs the store's review flow. Init loads the
 * saved values over the defaults and subscribes handlers that update them and, except for the win
 * count, save them again. CheckRateOpen reads the resulting flag together with the player's state.
 * The review flow stands apart from this: a request stores the ticket the store returns, and the
 * launch uses it up.
 */
#include "services/RateController.h"

#include "engine/Log.h"
#include "engine/save/SaveFile.h"
#include "framework/EventManager.h"
#include "framework/TimeTool.h"
#include "shell/GameEvents.h"
#include "shell/UserProxy.h"

#include <string>

namespace merrowin {

namespace {

// The stored value of `key` when it is there and of the wanted kind; a value of another kind is
// reported and leaves the field as it was.
template <class T, class IsKind> void LoadValue(const char* key, T& field, IsKind isKind) {
    if (!engine::SaveFile::KeyExists(key)) return;
    const std::optional<nlohmann::json> stored = engine::SaveFile::Load(key);
    if (!stored) return;
    if (!isKind(*stored)) {
        engine::Log::Warning(std::string("rate-us value \"") + key + "\" ignored: " + stored->dump());
        return;
    }
    field = stored->get<T>();
}

} // namespace

void RateController::Init() {
    mCurWinCountInGameSession = 0;
    // Callbacks guarded before this point go dead, so a late store answer cannot fill mReviewInfo
    // again after the reset.
    mAlive.Kill();
    mReviewInfo.reset();
    // A key that is not saved leaves its field at the first-start value.
    mLastOpenRateTime = 0;
    mCurCloseCount = 0;
    mNeedCheck = true;
    LoadData();
    // Has to follow the load, as it judges the saved count: 3 closes leave the prompt available, 4
    // switch it off. Closes counted during a run are therefore weighed at the next Init.
    if (mCurCloseCount > 3) mNeedCheck = false;

    // The old subscriptions end before new ones are made; otherwise a second Init would count one
    // close twice.
    mSubscriptions.Dispose();
    mSubscriptions = engine::CompositeDisposable();
    mSubscriptions.Add(
        EventManager::Register<GameEvents::RateClose>().Subscribe([this](const GameEvents::RateClose&) {
            if (!mNeedCheck) return;
            ++mCurCloseCount;
            SaveData();
        }));
    mSubscriptions.Add(EventManager::Register<GameEvents::RecordRateOpen>().Subscribe(
        [this](const GameEvents::RecordRateOpen&) {
            if (!mNeedCheck) return;
            mLastOpenRateTime = TimeTool::GetCurTimeStamp();
            SaveData();
        }));
    mSubscriptions.Add(EventManager::Register<GameEvents::RecordRateWinCount>().Subscribe(
        [this](const GameEvents::RecordRateWinCount&) { ++mCurWinCountInGameSession; }));
    mSubscriptions.Add(EventManager::Register<GameEvents::RecordHasRate>().Subscribe(
        [this](const GameEvents::RecordHasRate&) {
            mNeedCheck = false;
            SaveData();
        }));
}

// When the answer is true the callback has not run; it waits in the member for whoever handles the
// closing of the prompt. Without a UserProxy the prompt is not due, so the callback runs here.
bool RateController::CheckRateOpen(std::function<void()> callback) {
    mAfterRateCloseCallback = std::move(callback);
    const UserProxy* user = UserProxy::Instance();
    if (mNeedCheck && user && !user->PopRate() && user->CurLevel() == 5) return true;
    if (mAfterRateCloseCallback) mAfterRateCloseCallback();
    return false;
}

void RateController::OpenGoogleInAppReview() {
    GetReviewInfo();
}

void RateController::PreparePlayerReivewInfo() {
    GetReviewInfo();
}

void RateController::GetReviewInfo() {
    platform::Platform::Review().RequestReviewFlow(
        mAlive.Token().Guard([this](const std::optional<platform::ReviewInfo>& info) {
            // An empty answer is stored as well, so a failed request also clears a ticket left
            // from before, and nothing is launched.
            mReviewInfo = info;
            if (info) StartupReview();
        }));
}

void RateController::StartupReview() {
    if (!mReviewInfo) return;
    // A ticket serves one launch: it is dropped when the flow reports back, whatever the result.
    platform::Platform::Review().LaunchReviewFlow(
        *mReviewInfo, mAlive.Token().Guard([this](bool) { mReviewInfo.reset(); }));
}

void RateController::LoadData() {
    try {
        LoadValues();
    } catch (const engine::SaveFileError& error) {
        // The load ends at the failing key: values read before it stay, and the later ones keep
        // what they held.
        engine::Log::Error(std::string("rate-us values not loaded: ") + error.what());
    }
}

void RateController::LoadValues() {
    LoadValue(LAST_OPEN_RATE_TIME, mLastOpenRateTime,
              [](const nlohmann::json& v) { return v.is_number_integer(); });
    LoadValue(CUR_CLOSE_COUNT, mCurCloseCount, [](const nlohmann::json& v) { return v.is_number_integer(); });
    LoadValue(RECORD_HAS_RATE, mNeedCheck, [](const nlohmann::json& v) { return v.is_boolean(); });
}

void RateController::SaveData() const {
    engine::SaveFile::Save(LAST_OPEN_RATE_TIME, mLastOpenRateTime);
    engine::SaveFile::Save(CUR_CLOSE_COUNT, mCurCloseCount);
    engine::SaveFile::Save(RECORD_HAS_RATE, mNeedCheck);
}

} // namespace merrowin
