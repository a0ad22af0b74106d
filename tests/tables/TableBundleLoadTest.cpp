// Loading the table file by asset path, as the start-up chain does.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "support/TableFiles.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace merrowin {
namespace {

constexpr const char* TABLE_PATH = "Assets/Game/GameRes/Texts/TableBytes/MerrowinTable.bytes";

std::string ItemFile(std::int32_t id) {
    TableWriter writer;
    writer.BeginTable("item", 1);
    writer.WriteRow([&] { test::PutInt(writer, 0, id); });
    const auto& bytes = writer.GetBytes();
    return std::string(bytes.begin(), bytes.end());
}

class TableBundleLoad : public testing::Test {
protected:
    void SetUp() override {
        TableManager::Unload();
        engine::AssetBundleManager::Instance().SetAssetRoot(mRoot.Path());
    }
    void TearDown() override {
        engine::AssetBundleManager::Instance().SetAssetRoot({});
        TableManager::Unload();
    }

    // Loads and runs the frame on which the load completes; returns what was reported.
    std::vector<std::string> Load(const char* path) {
        std::vector<std::string> reports;
        TableManager::LoadTableFromBundle(
            path, [&] { reports.push_back("loaded"); },
            [&](const std::string& error) { reports.push_back(error); });
        EXPECT_TRUE(reports.empty()) << "reported before a frame passed";
        mEngine.Frame();
        return reports;
    }

    engine::TestEngine mEngine;
    test::TempDir mRoot;
};

TEST_F(TableBundleLoad, LoadedFileIsInForceWhenTheCallbackRuns) {
    mRoot.Write(TABLE_PATH, ItemFile(7));
    EXPECT_THAT(Load(TABLE_PATH), testing::ElementsAre("loaded"));
    EXPECT_NE(TableManager::GetItemByID(7), nullptr);
}

// A missing table asset used to leave the start-up chain waiting for good with nothing said; a bad
// file raised out of the asset layer's completion. Both now reach the caller, and the log.
TEST_F(TableBundleLoad, MissingOrMalformedFileIsReportedAndChangesNothing) {
    mRoot.Write(TABLE_PATH, ItemFile(7));
    Load(TABLE_PATH);
    mRoot.Write("Assets/Game/GameRes/Texts/TableBytes/Broken.bytes", ItemFile(8).substr(0, 30));
    struct Case {
        const char* path;
        const char* report;
    };
    const std::vector<Case> cases = {
        {"Assets/Game/GameRes/Texts/TableBytes/Missing.bytes",
         "no table file at Assets/Game/GameRes/Texts/TableBytes/Missing.bytes"},
        {"Assets/Game/GameRes/Texts/TableBytes/Broken.bytes", "is malformed: Out of struct bound"},
    };
    for (const Case& c : cases) {
        engine::ScopedLogCapture log;
        const auto reports = Load(c.path);
        ASSERT_EQ(reports.size(), 1u) << c.path;
        EXPECT_THAT(reports[0], testing::HasSubstr(c.report));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.report));
        EXPECT_NE(TableManager::GetItemByID(7), nullptr);
        EXPECT_EQ(TableManager::GetItemByID(8), nullptr);
    }
}

TEST_F(TableBundleLoad, WithoutCallbacksAFailureIsStillLogged) {
    engine::ScopedLogCapture log;
    TableManager::LoadTableFromBundle(TABLE_PATH, nullptr);
    mEngine.Frame();
    EXPECT_TRUE(log.Contains("no table file at"));
    EXPECT_EQ(TableManager::GetItem(), nullptr);
}

} // namespace
} // namespace merrowin
