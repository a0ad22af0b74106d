/*
 * Sets up the world that the daily challenge tests share: generated tables, a started player, the
 * registered proxy, and shortcuts for local time, wins, presses and closing windows. The
 * constructor loads the tables first, then starts the player, then registers and initialises the
 * proxy that the tests reach through daily. Tests can load other tables later without building the
 * fixture again.
 */
#include "DailyChallengeFixture.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/PointerClickTrigger.h"
#include "framework/TimeTool.h"

namespace merrowin::test {
namespace {

// Days since 1970-01-01 of a Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the year before, which puts the leap day last. For
    // 2025-02-10 y becomes 2024.
    y -= m <= 2;
    // Rounds down for negative years too, where plain division would round towards zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since March 1st: for June 7th, (153 * 3 + 2) / 5 = 92, plus 6, gives 98.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days. For 1970-01-01, 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

} // namespace

nlohmann::json DailyChallengeFixture::CalendarRows(int32_t first, int32_t last) {
    nlohmann::json rows = nlohmann::json::array();
    int32_t id = 1;
    // After month 12 comes January of the next year: 202512 steps to 202601, not 202513.
    for (int32_t ym = first; ym <= last; ym = ym % 100 == 12 ? (ym / 100 + 1) * 100 + 1 : ym + 1) {
        const int days = TimeTool::GetDays(ym / 100, ym % 100);
        for (int d = 1; d <= days; ++d) {
            std::vector<int32_t> codes;
            if (d == 6) codes = {10};
            if (d == 9) codes = {9};
            if (d == 4) codes = {1, 2};
            // Ids run on across months, so in a calendar from June 2025 July 1st has id 31.
            rows.push_back({{"Id", id++}, {"Date", ym * 100 + d}, {"LevelTypeShow", codes}});
        }
    }
    return rows;
}

nlohmann::json DailyChallengeFixture::Tables(int32_t first, int32_t last) {
    nlohmann::json tables = BaseTables();
    nlohmann::json& global = tables["globalconfig"][0];
    global["ChallengeReward1"] = "[[1,100],[2,1]]";
    global["ChallengeReward2"] = "[[1,200],[3,1]]";
    global["ChallengeReward3"] = "[[1,300],[4,1]]";
    global["ChallengeReward4"] = "[[1,500],[5,1]]";
    // A short row (ignored) and the frames of two months.
    global["ChallengeFramreward"] = "[[202506,2,30002],[202507],[202508,4],[202509,5,2,3]]";
    tables["levelconfig_challenge_date"] = CalendarRows(first, last);
    return tables;
}

DailyChallengeFixture::DailyChallengeFixture(int32_t first, int32_t last) {
    LoadTables(Tables(first, last));
    user = &StartUser();
    GameFacade::Instance().RegisterProxy(std::make_unique<DailyChallengeProxy>());
    daily = DailyChallengeProxy::Instance();
    daily->Init();
}

void DailyChallengeFixture::LoadCalendar(const nlohmann::json& rows) {
    nlohmann::json tables = Tables(202506, 202506);
    tables["levelconfig_challenge_date"] = rows;
    LoadTables(tables);
}

int64_t DailyChallengeFixture::LocalStamp(int y, int m, int d, int hour, int minute, int second) const {
    const int64_t local = DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) * 86400 +
                          hour * 3600 + minute * 60 + second;
    // Noon at UTC+8 is 04:00 UTC, hence the subtraction. The offset is read once, for time 0, and
    // used for all dates.
    return local - clock->UtcOffsetSeconds(0);
}

void DailyChallengeFixture::Press(engine::Image* button) {
    // A failed ASSERT leaves Press alone. The calling test goes on.
    ASSERT_NE(button, nullptr);
    // Calls the trigger directly without hit testing, so a hidden or covered button receives the
    // click as well.
    button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
}

void DailyChallengeFixture::CloseWindows(std::initializer_list<const char*> classNames) {
    for (const char* name : classNames)
        ui().CloseUIWindow(std::string_view(name), false);
    ui().ForceUnlockTouch();
}

void DailyChallengeFixture::Finish(int y, int m, int from, int to) {
    for (int d = from; d <= to; ++d) {
        Choose(y, m, d);
        daily->OnLevelCompleted();
    }
    // A raised flag would make the next opened page play the win animation. The chosen day stays
    // at `to`.
    daily->finishLevel = false;
}

} // namespace merrowin::test
