#pragma once

#include "engine/save/SaveSettings.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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

// The player's A/B-test groups. Each experiment of the A/B-test table gives the player a group from a hash
// of its salt and the user id, so a player always lands in the same group, and no server is asked. The
// running experiments, with group and window, are kept in their own enciphered file; a running
// experiment keeps its group and window even when its table row changes.
class ABTestManager : public Singleton<ABTestManager> {
public:
    static constexpr const char* SAVE_ABTEST_KEY = "mkeo.wskhlu.bzh";

    const std::vector<ABTestParam>& ProcessingABTests() const { return mProcessingABTests; }

    // Loads the stored groups, then gives out the experiments of the table.
    void Init() override;
    // The stored list replaces the running one when the file holds it. A file that cannot be read is
    // logged and kept aside, and the list stays as it is.
    void LoadABTests();
    // One pass over the table in its order. A row whose dates do not read is logged and skipped.
    void ParseConfigGenerateAllTests();
    // Drops every experiment whose window no longer holds now, saving once per dropped entry.
    void CheckOutofDataABTests();
    void SaveABTests() const;

    // The group of the running experiment `abTestName` + "_android", or -1.
    int32_t GetGroupId(const std::string& abTestName) const;
    const ABTestParam* FindParam(const std::string& abTestName) const;
    // "-1" when nothing runs, else every running experiment as "name_group", joined with ",".
    std::string GetActiveABTestGroupTag() const;
    // Whether the player's registration time lies in [startTime, endTime] (table texts).
    bool IsRegTimeInAbTestDate(const std::string& startTime, const std::string& endTime) const;
    static bool IsABTestOutofDate(int64_t startTimeStamp, int64_t endTimeStamp);
    // Removes the last running entry of that name; not saved.
    void RemoveOutofDateABTest(const std::string& abTestName);
    void AddNewABTest(const std::string& abTestName, const std::string& salt,
                      const std::vector<int32_t>& groupRates, int64_t startTime, int64_t endTime);
    // Every running experiment moves to the group (debug console).
    void ChangeABTest(int32_t groupId);

    // The player's bucket 0..99: from the MD5 of salt + user id.
    static int32_t GenerateGroupNumIn100(const std::string& salt, const std::string& userId);
    // Group i holds the half-open section [r0 + ... + r(i-1), r0 + ... + ri).
    static std::vector<std::pair<int32_t, int32_t>>
    GenerateGroupSections(const std::vector<int32_t>& groupRates);
    // The first group whose section holds the bucket; 0 when none does.
    static int32_t GenerateFinalGroupIdByGroupRate(int32_t groupNumIn100,
                                                   const std::vector<int32_t>& groupRates);

    // Changes whenever a group may have changed, so answers derived from the groups can be cached.
    uint64_t Revision() const { return mRevision; }

    bool IsInAbTest20250218Group1() const { return GetGroupId("qz_leveldiffcontrol_abtest_20250218") == 1; }
    bool IsInAbTestAdsConfigGroup1() const;
    bool IsInAbTest20250417Group1() const { return false; }
    bool IsInAbTest20250512Group1() const;
    bool IsInAbTest20250624Group1() const { return GetGroupId("qz_adscontrol_abtest_20250624") == 1; }
    bool IsInAbTest20250707Group1() const { return GetGroupId("qz_rvcontrol_abtest_20250707") == 1; }
    bool IsInAbTest20251021Group1() const { return GetGroupId("qz_level_abtest_20251021") == 1; }
    // The level experiments run only for players of an "adroas" install campaign (any letter case).
    bool IsInAbTest20260226Group1() const { return IsInCampaignLevelTest("qz_level_abtest_20260226", 1); }
    bool IsInAbTest20260316Group1() const { return GetGroupId("qz_level_abtest_20260316") == 1; }
    bool IsInAbTest20260330Group1() const { return IsInCampaignLevelTest("qz_level_abtest_20260330", 1); }
    bool IsInAbTest20260330Group2() const { return IsInCampaignLevelTest("qz_level_abtest_20260330", 2); }
    bool IsInAbTest20260330Group3() const { return IsInCampaignLevelTest("qz_level_abtest_20260330", 3); }
    bool IsInAbTest20260330Group4() const { return IsInCampaignLevelTest("qz_level_abtest_20260330", 4); }
    bool IsInAbTest20260330Group5() const { return IsInCampaignLevelTest("qz_level_abtest_20260330", 5); }
    bool IsInAbTest20260330Group6() const { return IsInCampaignLevelTest("qz_level_abtest_20260330", 6); }
    bool IsInAbTest20260330Group7() const { return IsInCampaignLevelTest("qz_level_abtest_20260330", 7); }
    bool IsInAbTest20260330Group1To7() const;
    bool IsInAbTest20260520Group1() const { return GetGroupId("qz_level_abtest_20260520") == 1; }
    bool IsInAbTest20260624Group1() const { return GetGroupId("qz_level_abtest_20260624") == 1; }
    bool IsInAbTest20260624Group2() const { return GetGroupId("qz_level_abtest_20260624") == 2; }

private:
    friend class Singleton<ABTestManager>;
    ABTestManager();

    static bool CampaignHasAdRoas();
    bool IsInCampaignLevelTest(const std::string& abTestName, int32_t group) const;

    engine::SaveSettings mTestDataSettings;
    std::vector<ABTestParam> mProcessingABTests;
    uint64_t mRevision = 0;
};

} // namespace merrowin
