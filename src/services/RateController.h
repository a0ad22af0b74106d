#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "framework/Singleton.h"
#include "platform/PlatformServices.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace merrowin {

// When to ask the player for a store review, and the store's two-step review flow. Three values survive
// restarts; the session's win count starts afresh with every run.
class RateController : public Singleton<RateController> {
public:
    static constexpr const char* LAST_OPEN_RATE_TIME = "last.open.rate.time";
    static constexpr const char* CUR_CLOSE_COUNT = "cur.close.count";
    // Holds whether the prompt may still be offered, despite its name.
    static constexpr const char* RECORD_HAS_RATE = "record.has.rate";

    // Loads the saved values and listens to the rate-us events; once, by the main scene.
    void Init() override;

    // True when the prompt is due (may still be offered, not up-voted in this run, main level exactly 5);
    // otherwise runs `callback` (when given) at once and answers false. Keeps `callback` either way.
    bool CheckRateOpen(std::function<void()> callback);
    const std::function<void()>& AfterRateCloseCallback() const { return mAfterRateCloseCallback; }

    // Both start the review flow: ask the store for a ticket, then launch the prompt with it.
    void OpenGoogleInAppReview();
    void PreparePlayerReivewInfo();

    void LoadData();
    void SaveData() const;

    int64_t LastOpenRateTime() const { return mLastOpenRateTime; }
    int32_t CurCloseCount() const { return mCurCloseCount; }
    int32_t CurWinCountInGameSession() const { return mCurWinCountInGameSession; }
    bool NeedCheck() const { return mNeedCheck; }
    bool HasReviewInfo() const { return mReviewInfo.has_value(); }

private:
    friend class Singleton<RateController>;
    RateController() = default;

    void LoadValues();
    void GetReviewInfo();
    void StartupReview();

    int64_t mLastOpenRateTime = 0;
    int32_t mCurCloseCount = 0;
    int32_t mCurWinCountInGameSession = 0;
    bool mNeedCheck = true;
    std::function<void()> mAfterRateCloseCallback;
    // The review service is asked for at each step rather than kept: the one in force may be replaced.
    std::optional<platform::ReviewInfo> mReviewInfo;
    engine::CompositeDisposable mSubscriptions;
    // Review answers that arrive after a new Init belong to the old run's flow and are dropped.
    engine::LivenessFlag mAlive;
};

} // namespace merrowin
