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

    bool IsInAbTest20250624Group1() const { return GetGroupId("qz_adscontrol_abtest_20250624") == 1; }
    bool IsInAbTest20260520Group1() const { return GetGroupId("qz_level_abtest_20260520") == 1; }
    bool IsInAbTest20260624Group1() const { return GetGroupId("qz_level_abtest_20260624") == 1; }
    bool IsInAbTest20260624Group2() const { return GetGroupId("qz_level_abtest_20260624") == 2; }
    // Group 2 of "qz_level_abtest_20260330" for players who came through an "AdROAS" campaign (in any
    // letter case).
    bool IsInAbTest20260330Group2() const;

private:
    friend class Singleton<ABTestManager>;
    ABTestManager();

    engine::SaveSettings mTestDataSettings;
    std::vector<ABTestParam> mProcessingABTests;
    uint64_t mRevision = 0;
};

} // namespace merrowin
