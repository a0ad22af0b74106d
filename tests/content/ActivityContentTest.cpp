// The shipped activity rounds: each runs for a span its countdown can show as a season, not years.
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(ActivityContentTest, EveryRoundLastsBetweenAnHourAndTwoMonths) {
    const auto rows = nlohmann::json::parse(merrowin::test::ReadFile(
        std::filesystem::path(MERROWIN_SOURCE_DIR) / "content/tables/activity.json"));
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const int64_t period = row["Period"].get<int64_t>();
        EXPECT_GE(period, 3600) << row["Name"];
        EXPECT_LE(period, 60 * 86400)
            << row["Name"] << ": its countdown would read " << period / 86400 << "d";
    }
}

} // namespace
