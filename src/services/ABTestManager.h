#pragma once

#include "engine/save/SaveSettings.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace merrowin {

// One running experiment of the player: its full name (ending in "_android"), the group and the
// window (unix seconds, both ends included).
struct ABTestParam {
    std::string abTestName;
    int32_t groupId = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;

    std::string ToString() const { return abTestName + "_" + std::to_string(groupId); }

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("abTestName", self.abTestName);
        visit("groupId", self.groupId);
        visit("startTime", self.startTime);
        visit("endTime", self.endTime);
    }
};

// The player's A/B-test groups, kept in their own enciphered file. The assignment of new experiments
// from the table comes with the experiments themselves; this holds, loads and answers the groups.
class ABTestManager : public Singleton<ABTestManager> {
public:
    static constexpr const char* SAVE_ABTEST_KEY = "mkeo.wskhlu.bzh";

    const std::vector<ABTestParam>& ProcessingABTests() const { return mProcessingABTests; }

    // The stored list replaces the running one when the file holds it. A file that cannot be read is
    // logged and kept aside, and the list stays as it is.
    void LoadABTests();
    void SaveABTests() const;

    // The group of the running experiment `abTestName` + "_android", or -1.
    int32_t GetGroupId(const std::string& abTestName) const;
    const ABTestParam* FindParam(const std::string& abTestName) const;
    // Every running experiment moves to the group (debug console).
    void ChangeABTest(int32_t groupId);

    // Changes whenever a group may have changed, so answers derived from the groups can be cached.
    uint64_t Revision() const { return mRevision; }

    // Loads the player's groups.
    void Init() override { LoadABTests(); }
    // Drops every experiment whose window no longer holds now; saves when one was dropped.
    void CheckOutofDataABTests();

    bool IsInAbTest20251021Group1() const { return GetGroupId("qz_level_abtest_20251021") == 1; }
    bool IsInAbTest20250624Group1() const { return GetGroupId("qz_adscontrol_abtest_20250624") == 1; }
    // The level experiments run only for players of an "adroas" install campaign.
    bool IsInAbTest20260226Group1() const { return IsInCampaignLevelTest("qz_level_abtest_20260226", 1); }
    bool IsInAbTest20260330Group4() const { return IsInCampaignLevelTest("qz_level_abtest_20260330", 4); }
    bool IsInAbTest20260330Group5() const { return IsInCampaignLevelTest("qz_level_abtest_20260330", 5); }
    bool IsInAbTest20260330Group6() const { return IsInCampaignLevelTest("qz_level_abtest_20260330", 6); }
    bool IsInAbTest20260330Group7() const { return IsInCampaignLevelTest("qz_level_abtest_20260330", 7); }
    bool IsInAbTest20260520Group1() const { return GetGroupId("qz_level_abtest_20260520") == 1; }
    bool IsInAbTest20260624Group1() const { return GetGroupId("qz_level_abtest_20260624") == 1; }
    bool IsInAbTest20260624Group2() const { return GetGroupId("qz_level_abtest_20260624") == 2; }
    // Group 2 of "qz_level_abtest_20260330" for players who came through an "AdROAS" campaign (in any
    // letter case).
    bool IsInAbTest20260330Group2() const { return IsInCampaignLevelTest("qz_level_abtest_20260330", 2); }

private:
    friend class Singleton<ABTestManager>;
    bool IsInCampaignLevelTest(const std::string& abTestName, int32_t group) const;
    ABTestManager();

    engine::SaveSettings mTestDataSettings;
    std::vector<ABTestParam> mProcessingABTests;
    uint64_t mRevision = 0;
};

} // namespace merrowin
