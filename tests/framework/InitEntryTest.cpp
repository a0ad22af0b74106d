/*
 * Starts InitEntry::Init with a recording IBootServices and compares the recorded steps, in order,
 * with an expected list. The fake's asset poll answers from assetsReady, so a test decides when
 * the boot may go on, and the frames of a TestEngine carry it forward. Poll, services and game
 * logic append to one vector, so a wrong order or a repeated step shows in a single comparison.
 */
#include "framework/InitEntry.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;

namespace {

// Records what the boot brings up; the asset manager reports done when the test says so.
class RecordingBootServices : public IBootServices {
public:
    std::vector<std::string> steps;
    bool assetsReady = false;

    std::function<bool()> InitializeAssetManager() override {
        steps.push_back("assets started");
        // The poll holds this, so the services must outlive a boot that is still waiting. It
        // records the true answer alone; waiting frames leave no entry.
        return [this] {
            if (assetsReady) steps.push_back("assets done");
            return assetsReady;
        };
    }
    void InitAudioManager() override { steps.push_back("audio"); }
    void InitAdsManager() override { steps.push_back("ads"); }
    void InitLogSDK() override { steps.push_back("analytics"); }
};

class InitEntryTest : public ::testing::Test {
protected:
    engine::TestEngine engine;
    RecordingBootServices services;
};

} // namespace

TEST_F(InitEntryTest, GameLogicRunsOnlyAfterTheAssetManagerAndTheServicesAreUp) {
    InitEntry::Init([this] { services.steps.push_back("game logic"); }, services);
    EXPECT_EQ(services.steps, std::vector<std::string>{"assets started"});
    engine.Frames(3);
    EXPECT_EQ(services.steps, std::vector<std::string>{"assets started"});

    services.assetsReady = true;
    engine.Frame();
    EXPECT_EQ(services.steps, (std::vector<std::string>{"assets started", "assets done", "audio", "ads",
                                                        "analytics", "game logic"}));
    engine.Frames(3);
    // A further poll or a second run of the game logic would have made it seven.
    EXPECT_EQ(services.steps.size(), 6u);
}

TEST_F(InitEntryTest, WithoutGameLogicTheBootStillCompletes) {
    services.assetsReady = true;
    InitEntry::Init(nullptr, services);
    engine.Frame();
    EXPECT_EQ(services.steps,
              (std::vector<std::string>{"assets started", "assets done", "audio", "ads", "analytics"}));
}

TEST_F(InitEntryTest, AnEngineShutDownMidBootStopsIt) {
    {
        // The boot starts under this engine and gets one frame from it. The closing brace ends
        // that engine before the assets are ready.
        engine::TestEngine inner;
        InitEntry::Init([this] { services.steps.push_back("game logic"); }, services);
        inner.Frame();
    }
    services.assetsReady = true;
    engine.Frames(2);
    EXPECT_EQ(services.steps, std::vector<std::string>{"assets started"});
}
