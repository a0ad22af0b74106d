#include "services/ABTestManager.h"

#include "engine/Log.h"
#include "engine/save/JsonRecord.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "shell/UserProxy.h"

namespace merrowin {

ABTestManager::ABTestManager()
    : mTestDataSettings(engine::SaveSettings::Encrypted("/TestData", engine::SavePasswords::TestData())) {}

void ABTestManager::LoadABTests() {
    try {
        auto stored = engine::SaveFile::Load(SAVE_ABTEST_KEY, mTestDataSettings);
        if (!stored) return;
        std::vector<ABTestParam> tests;
        engine::MergeFromJson(*stored, tests);
        mProcessingABTests = std::move(tests);
        ++mRevision;
    } catch (const engine::SaveFileError& e) {
        engine::Log::Error(std::string("A/B-test groups not loaded: ") + e.what());
    } catch (const engine::RecordError& e) {
        engine::SaveFile::KeepAside(mTestDataSettings);
        engine::Log::Error(std::string("A/B-test groups not loaded: ") + e.what());
    }
}

void ABTestManager::SaveABTests() const {
    engine::SaveFile::Save(SAVE_ABTEST_KEY, engine::ToJson(mProcessingABTests), mTestDataSettings);
}

const ABTestParam* ABTestManager::FindParam(const std::string& abTestName) const {
    for (const auto& test : mProcessingABTests)
        if (test.abTestName == abTestName) return &test;
    return nullptr;
}

bool ABTestManager::IsInCampaignLevelTest(const std::string& abTestName, int32_t group) const {
    const UserProxy* user = UserProxy::Instance();
    return user && StringTool::ContainsIgnoreCase(user->Campaign(), "adroas") && GetGroupId(abTestName) == group;
}

int32_t ABTestManager::GetGroupId(const std::string& abTestName) const {
    const ABTestParam* test = FindParam(abTestName + "_android");
    return test ? test->groupId : -1;
}

void ABTestManager::CheckOutofDataABTests() {
    const int64_t now = TimeTool::GetCurTimeStamp();
    const auto expired = std::erase_if(mProcessingABTests, [now](const ABTestParam& test) {
        return now < test.startTime || test.endTime < now;
    });
    if (expired == 0) return;
    ++mRevision;
    SaveABTests();
}

void ABTestManager::ChangeABTest(int32_t groupId) {
    for (auto& test : mProcessingABTests)
        test.groupId = groupId;
    ++mRevision;
    SaveABTests();
}

} // namespace merrowin
