/*
 * Tests the facade that links names to commands and mediators. A trace set in SetUp() writes down
 * the name of each notification sent, so the tests can check the order of sending apart from who
 * received it. Helper classes count command objects and record what a mediator hears. The last two
 * tests follow the start of the game, first by calling Launch() directly and then by letting the
 * loading page do it.
 */
#include "shell/GameFacade.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Mediator.h"
#include "shell/Commands.h"
#include "shell/LoadingPage.h"
#include "shell/LoadingPageMediator.h"
#include "ui/framework/CommonBubbleItemsMediator.h"
#include "ui/framework/CommonFloatItems.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace merrowin;

namespace {

// Counts its objects: each delivery must make and drop a fresh one.
class CountingCommand : public engine::SimpleCommand {
public:
    // Static, because the facade makes the command objects itself and the test never holds one.
    static inline int made = 0, executed = 0, alive = 0;
    CountingCommand() {
        ++made;
        ++alive;
    }
    ~CountingCommand() override { --alive; }
    void Execute(const engine::INotification&) override {
        ++executed;
        // A second living object here would mean that an earlier delivery had kept its command.
        EXPECT_EQ(alive, 1);
    }
};

class Listener : public engine::Mediator {
public:
    Listener(std::vector<std::string> interests, std::vector<std::string>& heard)
        : engine::Mediator("Listener"), mInterests(std::move(interests)), mHeard(heard) {}
    std::vector<std::string> ListNotificationInterests() const override { return mInterests; }
    void HandleNotification(const engine::INotification& notification) override {
        mHeard.push_back(notification.GetName());
    }

private:
    std::vector<std::string> mInterests;
    std::vector<std::string>& mHeard;
};

class GameFacadeTest : public ::testing::Test {
protected:
    engine::TestEngine engine;
    std::vector<std::string> sent;
    void SetUp() override {
        // The trace captures this fixture, so it must not stay set after the test.
        GameFacade::SetNotificationTrace(
            [this](const engine::INotification& n) { sent.push_back(n.GetName()); });
    }
    // Runs before the fixture's members are destroyed, so a notification sent while the engine
    // shuts down no longer reaches the list.
    void TearDown() override { GameFacade::SetNotificationTrace(nullptr); }
};

} // namespace

TEST_F(GameFacadeTest, OneFacadeWithEveryCommandAndTheAppWideMediatorsFromTheStart) {
    GameFacade& facade = GameFacade::Instance();
    EXPECT_EQ(&GameFacade::Instance(), &facade);
    for (const char* name :
         {Commands::START_UP, Commands::INIT_PROXIES, Commands::START_MAIN_LEVEL, Commands::START_BONUS_LEVEL,
          Commands::LEVEL_COMPLETED, Commands::LEVEL_LOSE, Commands::START_DAILY_CHALLENGE_LEVEL})
        EXPECT_TRUE(facade.HasCommand(name)) << name;
    EXPECT_TRUE(facade.HasMediator(CommonBubbleItemsMediator::NAME));
    EXPECT_TRUE(facade.HasMediator(CommonFloatItemsMediator::NAME));
    // The facade starts without a user; the user proxy has to be registered separately.
    EXPECT_EQ(facade.GetUserProxy(), nullptr);
}

TEST_F(GameFacadeTest, EachDeliveryOfACommandNameRunsAFreshCommand) {
    GameFacade& facade = GameFacade::Instance();
    // The name already has a command from the start. Registering again replaces it, so the
    // counters show only this class at work.
    facade.RegisterCommand<CountingCommand>(Commands::LEVEL_COMPLETED);
    // Reset after registering, so that only objects made for a delivery are counted.
    CountingCommand::made = CountingCommand::executed = 0;
    facade.SendNotification(Commands::LEVEL_COMPLETED);
    facade.SendNotification(Commands::LEVEL_COMPLETED);
    EXPECT_EQ(CountingCommand::made, 2);
    EXPECT_EQ(CountingCommand::executed, 2);
    EXPECT_EQ(CountingCommand::alive, 0);
}

TEST_F(GameFacadeTest, ANameNobodyObservesIsDeliveredToNobody) {
    GameFacade& facade = GameFacade::Instance();
    std::vector<std::string> heard;
    facade.RegisterMediator(
        std::make_unique<Listener>(std::vector<std::string>{"one.second.interval"}, heard));
    EXPECT_NO_THROW(facade.SendNotification("no.such.name"));
    EXPECT_TRUE(heard.empty());
    // The trace still sees the name, so the notification was really sent and only found no
    // observer.
    EXPECT_EQ(sent, std::vector<std::string>{"no.such.name"});
}

TEST_F(GameFacadeTest, LaunchRegistersTheLoadingPageMediatorThenSendsStartUp) {
    auto& page = engine::GameObject::Create("LoadingPage").AddComponent<LoadingPage>();
    GameFacade& facade = GameFacade::Instance();
    facade.Launch(page);
    auto* mediator = facade.RetrieveMediator(LoadingPageMediator::NAME);
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->GetViewComponent(), &page);
    ASSERT_FALSE(sent.empty());
    // Only the first name is checked, as the start-up command may send more.
    EXPECT_EQ(sent.front(), Commands::START_UP);
}

TEST_F(GameFacadeTest, TheLoadingPageBootsAndLaunchesTheGame) {
    engine::GameObject::Create("LoadingPage").AddComponent<LoadingPage>();
    // The test does not call Launch(); the page does that by itself while frames run.
    engine.Frames(2);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), Commands::START_UP);
    EXPECT_NE(GameFacade::Instance().RetrieveMediator(LoadingPageMediator::NAME), nullptr);
}
