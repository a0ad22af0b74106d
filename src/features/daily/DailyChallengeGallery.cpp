/*
 * Fills the daily challenge and login models with sample records taken from JSON arguments, then
 * has the given page draw them. Each function writes the model first and refreshes the view last,
 * because the refresh calls are not handed the records. When the model's instance is null, the
 * function returns and leaves the view as it was. The caller must pass the view type that the
 * function casts to, as the casts are not checked.
 */
#include "features/daily/DailyChallengeGallery.h"

#include "features/daily/DailyChallengeProxy.h"
#include "features/daily/DayLoginView.h"
#include "features/daily/UIDailyChallengeLevelInfoView.h"
#include "features/daily/UIDailyChallengeSideViews.h"
#include "features/daily/UIDailyChallengeView.h"
#include "framework/TimeTool.h"
#include "shell/UserProxy.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace merrowin {
namespace {

// A missing key or a non-array gives an empty list, and elements that are not integers are
// skipped. Callers also use it for lists that are not days, such as reward thresholds and
// year-months, so range checks are left to them.
std::vector<int32_t> Days(const nlohmann::json& args, const char* key) {
    std::vector<int32_t> days;
    if (!args.contains(key) || !args[key].is_array()) return days;
    for (const nlohmann::json& d : args[key])
        if (d.is_number_integer()) days.push_back(d.get<int32_t>());
    return days;
}

} // namespace

void DailyChallengeGallery::ShowCalendar(engine::UIView& view, const nlohmann::json& args) {
    auto& page = static_cast<UIDailyChallengeView&>(view);
    DailyChallengeProxy* model = DailyChallengeProxy::Instance();
    if (!model) return;
    // Year and month share one number: 202506 splits into 2025 and 6.
    const int32_t shown = args.value("month", DailyChallengeTodayYearMonth());
    const int32_t y = shown / 100, m = shown % 100;
    if (m < 1 || m > 12) return;
    const int32_t days = TimeTool::GetDays(y, m);
    model->year = y;
    model->month = m;
    for (int32_t d : Days(args, "started"))
        if (d >= 1 && d <= days) {
            // OnLevelStart and OnLevelCompleted take no date, so the day is put into the model
            // before each call.
            model->day = d;
            model->OnLevelStart();
        }
    for (int32_t d : Days(args, "finished"))
        if (d >= 1 && d <= days) {
            model->day = d;
            model->OnLevelCompleted();
        }
    for (int32_t threshold : Days(args, "claimed"))
        model->SetRewardFlag(y, m, threshold);
    // Cleared after the replay but before the `won` day below, so whatever that last completion
    // sets is still there when the page opens.
    model->startLevel = false;
    model->finishLevel = false;
    const int32_t won = args.value("won", 0);
    if (won >= 1 && won <= days) {
        model->day = won;
        model->OnLevelCompleted();
        page.OnOpen();
        return;
    }
    // With no valid `won` day, the page is pointed at the month directly and only its grid is
    // rebuilt, without OnOpen.
    page.year = y;
    page.month = m;
    page.InitGridCell();
}

void DailyChallengeGallery::ShowDayLogin(engine::UIView& view, const nlohmann::json& args) {
    UserProxy* user = UserProxy::Instance();
    if (!user) return;
    // Days outside 1 to 7 are pulled to the nearest end: 0 becomes 1 and 9 becomes 7.
    user->SetCurDayLoginIndex(std::clamp(args.value("day", 1), 1, 7));
    // A claimed day is recorded as opened right now, an unclaimed one as time 0.
    user->SetLastOpenDayLoginTime(args.value("claimed", false) ? TimeTool::GetCurTimeStamp() : 0);
    auto& window = static_cast<DayLoginView&>(view);
    window.OnOpen();
}

void DailyChallengeGallery::ShowLevelInfo(engine::UIView& view, const nlohmann::json& args) {
    DailyChallengeProxy* model = DailyChallengeProxy::Instance();
    if (!model) return;
    // The date is packed as year, month, day: 20250604 gives 2025, then 202506 % 100 = 6, then 4.
    const int32_t date = args.value("date", 20250604);
    model->year = date / 10000;
    model->month = date / 100 % 100;
    model->day = date % 100;
    static_cast<UIDailyChallengeLevelInfoView&>(view).OnOpen();
}

void DailyChallengeGallery::ShowCollection(engine::UIView& view, const nlohmann::json& args) {
    DailyChallengeProxy* model = DailyChallengeProxy::Instance();
    if (!model) return;
    // Here "finished" lists year-months such as 202505, not days. An entry whose month is outside
    // 1 to 12 is skipped and the rest still count.
    for (int32_t yearMonth : Days(args, "finished")) {
        const int32_t y = yearMonth / 100, m = yearMonth % 100;
        if (m < 1 || m > 12) continue;
        model->year = y;
        model->month = m;
        model->FinishMonth(TimeTool::GetDays(y, m));
    }
    model->finishLevel = false;
    // Built again from the new records once the rows given back have left, a frame later.
    auto& window = static_cast<UIDailyChallengeCollectionView&>(view);
    window.OnClose();
    // The lambda holds the window by reference, so the window must still exist when the delay runs
    // out.
    window.Delay(0.05f, [&window] { window.OnOpen(); });
}

} // namespace merrowin
