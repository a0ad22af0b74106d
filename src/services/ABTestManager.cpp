#include "services/ABTestManager.h"

#include "engine/Log.h"
#include "engine/save/JsonRecord.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"
#include "framework/StringTool.h"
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

int32_t ABTestManager::GetGroupId(const std::string& abTestName) const {
    const ABTestParam* test = FindParam(abTestName + "_android");
    return test ? test->groupId : -1;
}

bool ABTestManager::IsInAbTest20260330Group2() const {
    const UserProxy* user = UserProxy::Instance();
    return GetGroupId("qz_level_abtest_20260330") == 2 && user &&
           StringTool::ContainsIgnoreCase(user->Campaign(), "AdROAS");
}

void ABTestManager::ChangeABTest(int32_t groupId) {
    for (auto& test : mProcessingABTests)
        test.groupId = groupId;
    ++mRevision;
    SaveABTests();
}

} // namespace merrowin
