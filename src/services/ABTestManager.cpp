/*
 * Decides which A/B-test group the player is in and answers the game's questions about it. A start
 * loads the stored experiments first, then walks the table and adds those the player qualifies for
 * by registration time. A new group comes from hashing salt and user id into a bucket and finding
 * the bucket's section among the group rates. The queries then search the list of running
 * experiments by name. The player's record should be in place before Init, because registration
 * time and user id are read from it.
 */
#include "services/ABTestManager.h"

#include "engine/Log.h"
#include "engine/save/JsonRecord.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <cstdio>
#include <openssl/evp.h>
#include <stdexcept>

namespace merrowin {
namespace {

// Null while there is no UserProxy; callers then use registration time 0, an empty user id or the
// answer false.
const UserData* PlayerRecord() {
    const UserProxy* user = UserProxy::Instance();
    return user ? &user->GetUserData() : nullptr;
}

std::string Md5UpperHex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    std::string hex;
    // Two hex digits and the terminator; the 16 bytes of an MD5 give 32 characters.
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", digest[i]);
        hex += pair;
    }
    return hex;
}

} // namespace

ABTestManager::ABTestManager()
    : mTestDataSettings(engine::SaveSettings::Encrypted("/TestData", engine::SavePasswords::TestData())) {}

void ABTestManager::Init() {
    // A start reads the groups of this data folder only: none held over from an earlier run in the
    // same process (a test's, or a player's before a reset).
    mProcessingABTests.clear();
    ++mRevision;
    // Loading must come first: the table pass skips names already in the list, which is how a
    // stored group and window survive a restart.
    LoadABTests();
    ParseConfigGenerateAllTests();
}

void ABTestManager::LoadABTests() {
    try {
        auto stored = engine::SaveFile::Load(SAVE_ABTEST_KEY, mTestDataSettings);
        if (!stored) return;
        // Filled apart from the live list, so a record error halfway through leaves the running
        // experiments untouched.
        std::vector<ABTestParam> tests;
        engine::MergeFromJson(*stored, tests);
        mProcessingABTests = std::move(tests);
        ++mRevision;
    } catch (const engine::SaveFileError& e) {
        engine::Log::Error(std::string("A/B-test groups not loaded: ") + e.what());
    } catch (const engine::RecordError& e) {
        // Put aside before the table pass, which may save a new list under the same key.
        engine::SaveFile::KeepAside(mTestDataSettings);
        engine::Log::Error(std::string("A/B-test groups not loaded: ") + e.what());
    }
}

void ABTestManager::ParseConfigGenerateAllTests() {
    const auto* rows = TableManager::GetAbtest();
    if (!rows) return;
    const int64_t now = TimeTool::GetCurTimeStamp();
    for (const Tab_Abtest& row : *rows) {
        // Any other platform text, an empty one included, lets the row through.
        if (row.Platform == "ios" || row.Platform == "amazon") continue;
        int64_t start = 0;
        int64_t end = 0;
        try {
            start = TimeTool::ConvertDateStringToTimeStampForABTest(row.StartTime);
            end = TimeTool::ConvertDateStringToTimeStampForABTest(row.EndTime);
        } catch (const DateFormatError& e) {
            // One mistyped row must not cost the player every experiment after it.
            engine::Log::Error("A/B test " + row.ABTestName + " skipped: " + e.what());
            continue;
        }
        const UserData* record = PlayerRecord();
        const int64_t registered = record ? record->regTimeStamp : 0;
        // Both ends count as inside. With no player record the time is 0, so a window starting
        // later than 0 turns the player away.
        if (registered < start || registered > end) continue;

        // A running experiment is never regrouped here. An expired one leaves the list in memory,
        // and this row still gives out nothing in this pass.
        if (const ABTestParam* running = FindParam(row.ABTestName)) {
            if (IsABTestOutofDate(running->startTime, running->endTime))
                RemoveOutofDateABTest(row.ABTestName);
            continue;
        }
        int64_t windowStart = now;
        // The window normally runs from now for PersistTime seconds: at 1000 with 600 it is 1000
        // to 1600. With ImmediateClose at 1 the table's dates are used instead, so a row dated 900
        // to 1200 keeps exactly those ends at 1000 and is skipped at 1300.
        int64_t windowEnd = now + row.PersistTime;
        if (row.ImmediateClose == 1) {
            if (now < start || now > end) continue;
            windowStart = start;
            windowEnd = end;
        }
        AddNewABTest(row.ABTestName, row.Salt, row.GroupRate, windowStart, windowEnd);
    }
}

void ABTestManager::SaveABTests() const {
    engine::SaveFile::Save(SAVE_ABTEST_KEY, engine::ToJson(mProcessingABTests), mTestDataSettings);
}

// Returns the first match as a pointer into the list; adding or removing an experiment can
// invalidate it, so it must not be kept.
const ABTestParam* ABTestManager::FindParam(const std::string& abTestName) const {
    for (const auto& test : mProcessingABTests)
        if (test.abTestName == abTestName) return &test;
    return nullptr;
}

std::string ABTestManager::GetActiveABTestGroupTag() const {
    if (mProcessingABTests.empty()) return "-1";
    std::string tag;
    // Group 1 of "a" and group 0 of "b" give "a_1,b_0".
    for (const auto& test : mProcessingABTests)
        tag += (tag.empty() ? "" : ",") + test.ToString();
    return tag;
}

// A DateFormatError is not caught here, unlike in the table pass, and reaches the caller.
bool ABTestManager::IsRegTimeInAbTestDate(const std::string& startTime, const std::string& endTime) const {
    const UserData* record = PlayerRecord();
    const int64_t registered = record ? record->regTimeStamp : 0;
    return TimeTool::ConvertDateStringToTimeStampForABTest(startTime) <= registered &&
           registered <= TimeTool::ConvertDateStringToTimeStampForABTest(endTime);
}

bool ABTestManager::IsABTestOutofDate(int64_t startTimeStamp, int64_t endTimeStamp) {
    const int64_t now = TimeTool::GetCurTimeStamp();
    // An experiment still runs in the very second of its end time.
    return now < startTimeStamp || now > endTimeStamp;
}

void ABTestManager::RemoveOutofDateABTest(const std::string& abTestName) {
    for (auto it = mProcessingABTests.rbegin(); it != mProcessingABTests.rend(); ++it) {
        if (it->abTestName != abTestName) continue;
        // A reverse iterator's base() lies one element further on, so the step comes first: for a
        // match at index 2 of three entries, base() is the end and next(it).base() is index 2.
        mProcessingABTests.erase(std::next(it).base());
        ++mRevision;
        return;
    }
}

// Does not look for an existing entry of the same name; the table pass has done so before calling.
// The list is saved at once, so the group holds from the next start on.
void ABTestManager::AddNewABTest(const std::string& abTestName, const std::string& salt,
                                 const std::vector<int32_t>& groupRates, int64_t startTime, int64_t endTime) {
    const UserData* record = PlayerRecord();
    const int32_t bucket = GenerateGroupNumIn100(salt, record ? record->userId : std::string());
    mProcessingABTests.push_back(
        {abTestName, GenerateFinalGroupIdByGroupRate(bucket, groupRates), startTime, endTime});
    ++mRevision;
    SaveABTests();
}

// Takes the last two decimal digits of the number in the first six hex digits. "0000FF" is 255 and
// gives 55; a one-digit number such as 7 gives 0. Six digits reach at most 16777215, which fits an
// unsigned long. Changing any step would put players into other groups for newly added
// experiments.
int32_t ABTestManager::GenerateGroupNumIn100(const std::string& salt, const std::string& userId) {
    const std::string hex = Md5UpperHex(salt + userId);
    const std::string decimal = std::to_string(std::stoul(hex.substr(0, 6), nullptr, 16));
    if (decimal.size() < 2) return 0;
    return std::stoi(decimal.substr(decimal.size() - 2)) % 100;
}

std::vector<std::pair<int32_t, int32_t>>
ABTestManager::GenerateGroupSections(const std::vector<int32_t>& groupRates) {
    std::vector<std::pair<int32_t, int32_t>> sections;
    int32_t start = 0;
    for (int32_t rate : groupRates) {
        // Rates 50, 30, 20 give [0, 50), [50, 80) and [80, 100). A rate of 0 gives an empty
        // section that no bucket falls into.
        sections.emplace_back(start, start + rate);
        start += rate;
    }
    return sections;
}

int32_t ABTestManager::GenerateFinalGroupIdByGroupRate(int32_t groupNumIn100,
                                                       const std::vector<int32_t>& groupRates) {
    const auto sections = GenerateGroupSections(groupRates);
    // With those rates bucket 79 falls in group 1 and bucket 80 in group 2. With rates 10 and 10,
    // bucket 50 lies in no section and falls back to group 0.
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (sections[i].first <= groupNumIn100 && groupNumIn100 < sections[i].second)
            return static_cast<int32_t>(i);
    return 0;
}

int32_t ABTestManager::GetGroupId(const std::string& abTestName) const {
    // Callers pass the name without the suffix, whereas FindParam needs it in full. The window is
    // not tested: an entry counts for as long as it is in the list.
    const ABTestParam* test = FindParam(abTestName + "_android");
    return test ? test->groupId : -1;
}

void ABTestManager::CheckOutofDataABTests() {
    // Walks from the back so that an erase shifts only entries already visited; the decrement
    // inside the test lets the unsigned index stop after 0.
    for (std::size_t i = mProcessingABTests.size(); i-- > 0;) {
        if (i >= mProcessingABTests.size()) continue;
        const ABTestParam& test = mProcessingABTests[i];
        if (!IsABTestOutofDate(test.startTime, test.endTime)) continue;
        // The name is copied because the erase destroys or overwrites the entry that `test` refers
        // to.
        RemoveOutofDateABTest(std::string(test.abTestName));
        SaveABTests();
    }
}

// The id is not checked against any group rates, and it is saved, so the forced group outlasts a
// restart.
void ABTestManager::ChangeABTest(int32_t groupId) {
    for (auto& test : mProcessingABTests)
        test.groupId = groupId;
    ++mRevision;
    SaveABTests();
}

bool ABTestManager::CampaignHasAdRoas() {
    const UserData* record = PlayerRecord();
    return record && StringTool::ContainsIgnoreCase(record->campaign, "adroas");
}

bool ABTestManager::IsInCampaignLevelTest(const std::string& abTestName, int32_t group) const {
    return GetGroupId(abTestName) == group && CampaignHasAdRoas();
}

bool ABTestManager::IsInAbTestAdsConfigGroup1() const {
    const UserData* record = PlayerRecord();
    // Compares the whole campaign name, letter case included, unlike CampaignHasAdRoas.
    return GetGroupId("qz_adscontrol_abtest_20250307") == 1 && record &&
           record->campaign == "QZ_AND_WW_VO_AdROAS_D7_250104";
}

bool ABTestManager::IsInAbTest20250512Group1() const {
    // Fetches the entry itself as well as its group, because the window is tested at the moment of
    // the call.
    const ABTestParam* test = FindParam("qz_winstreak_abtest_20250512_android");
    return GetGroupId("qz_winstreak_abtest_20250512") == 1 && test &&
           !IsABTestOutofDate(test->startTime, test->endTime);
}

bool ABTestManager::IsInAbTest20260330Group1To7() const {
    const int32_t group = GetGroupId("qz_level_abtest_20260330");
    // The lower bound also rules out -1, the answer for an experiment that is not running.
    return group >= 1 && group <= 7 && CampaignHasAdRoas();
}

} // namespace merrowin
