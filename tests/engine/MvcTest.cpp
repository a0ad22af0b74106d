/*
 * Checks how a Facade routes named notifications to commands and mediators and how it keeps its
 * registries of commands, mediators and proxies. SendNotification runs the observers of a name
 * before it returns, so a test can send and then compare the journal at once. The helper mediator
 * and command write to that journal through gJournal, which has to point at a live vector whenever
 * one of them is registered, called or removed. The last test leaves the fixture aside and follows
 * the creation of a facade within an engine.
 */
#include "engine/Mvc.h"

#include "engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::engine;
using ::testing::ElementsAre;

namespace {

// A global because the facade creates the commands itself, which leaves no way to pass them a
// journal. It is null between tests.
std::vector<std::string>* gJournal = nullptr;

class ListeningMediator : public Mediator {
public:
    ListeningMediator(std::string name, std::vector<std::string> interests, Component* view = nullptr)
        : Mediator(std::move(name), view), mInterests(std::move(interests)) {}
    std::vector<std::string> ListNotificationInterests() const override { return mInterests; }
    void HandleNotification(const INotification& n) override {
        // The name is recorded before onHandle runs, so whatever the hook causes appears after it
        // in the journal.
        gJournal->push_back(GetMediatorName() + ":" + n.GetName());
        if (onHandle) onHandle(n);
    }
    void OnRegister() override { gJournal->push_back(GetMediatorName() + ".OnRegister"); }
    void OnRemove() override { gJournal->push_back(GetMediatorName() + ".OnRemove"); }
    std::function<void(const INotification&)> onHandle;

private:
    std::vector<std::string> mInterests;
};

// Tells a fresh object from a reused one: the serial grows with each construction, while mRuns
// belongs to the object. One instance run twice would report runs=2 under the same serial.
class CountingCommand : public SimpleCommand {
public:
    static inline int sCreated = 0;
    CountingCommand() { mSerial = ++sCreated; }
    void Execute(const INotification& n) override {
        mRuns++;
        // Null when the notification has no int body, which is then written as "none".
        const int* body = n.BodyAs<int>();
        gJournal->push_back("command#" + std::to_string(mSerial) + " runs=" + std::to_string(mRuns) +
                            " body=" + (body ? std::to_string(*body) : "none"));
    }

private:
    int mSerial = 0;
    int mRuns = 0;
};

class MvcTest : public ::testing::Test {
protected:
    MvcTest() {
        gJournal = &journal;
        // The counter is static and would otherwise carry serials over from an earlier test, and
        // the expected "command#1" would fail.
        CountingCommand::sCreated = 0;
    }
    ~MvcTest() override { gJournal = nullptr; }
    std::vector<std::string> journal;
    TestEngine engine;
    // Must stay below engine: members are initialised in declaration order, and the facade belongs
    // to the current engine.
    Facade& facade = Facade::Instance();
};

} // namespace

TEST_F(MvcTest, EachDeliveryRunsAFreshCommand) {
    facade.RegisterCommand<CountingCommand>("level_completed");
    facade.SendNotification("level_completed", 3);
    facade.SendNotification("level_completed");
    // Serial 1 appears at the first delivery, so registering the command built no object.
    EXPECT_THAT(journal, ElementsAre("command#1 runs=1 body=3", "command#2 runs=1 body=none"));
}

TEST_F(MvcTest, DeliversToCommandAndInterestedMediatorsInRegistrationOrder) {
    facade.RegisterMediator(std::make_unique<ListeningMediator>("A", std::vector<std::string>{"one", "two"}));
    facade.RegisterCommand<CountingCommand>("one");
    facade.RegisterMediator(std::make_unique<ListeningMediator>("B", std::vector<std::string>{"one"}));
    // Drops the OnRegister entries, leaving only deliveries to compare.
    journal.clear();
    facade.SendNotification("one");
    facade.SendNotification("two");
    // The command stands between A and B because it was registered between them; commands get no
    // priority over mediators.
    EXPECT_THAT(journal, ElementsAre("A:one", "command#1 runs=1 body=none", "B:one", "A:two"));
}

TEST_F(MvcTest, UnobservedNameDoesNothing) {
    facade.RegisterMediator(std::make_unique<ListeningMediator>("A", std::vector<std::string>{"one"}));
    journal.clear();
    EXPECT_NO_THROW(facade.SendNotification("nobody.listens", std::string("body")));
    EXPECT_TRUE(journal.empty());
}

TEST_F(MvcTest, DeliveryIsSynchronousAndNested) {
    // A command that sends another notification sees its effects before its own send returns.
    class Startup : public SimpleCommand {
        void Execute(const INotification&) override {
            // Runs InitProxies to its end before returning. If sends were queued, the next line
            // would find no proxy and record "proxy missing".
            SendNotification("init.proxies");
            gJournal->push_back(GetFacade().HasProxy("UserProxy") ? "proxy ready" : "proxy missing");
        }
    };
    class InitProxies : public SimpleCommand {
        void Execute(const INotification&) override {
            GetFacade().RegisterProxy(std::make_unique<Proxy>("UserProxy"));
        }
    };
    facade.RegisterCommand<Startup>("start.up");
    facade.RegisterCommand<InitProxies>("init.proxies");
    facade.SendNotification("start.up");
    EXPECT_THAT(journal, ElementsAre("proxy ready"));
}

TEST_F(MvcTest, MediatorRegistryKeepsTheFirstOfAName) {
    EXPECT_TRUE(
        facade.RegisterMediator(std::make_unique<ListeningMediator>("M", std::vector<std::string>{"x"})));
    EXPECT_FALSE(
        facade.RegisterMediator(std::make_unique<ListeningMediator>("M", std::vector<std::string>{"x"})));
    // One "M:x" shows that the refused second mediator does not listen either, and the single
    // OnRegister that it was never told of a registration.
    facade.SendNotification("x");
    EXPECT_THAT(journal, ElementsAre("M.OnRegister", "M:x"));
    EXPECT_TRUE(facade.HasMediator("M"));
    EXPECT_NE(facade.RetrieveMediator<ListeningMediator>("M"), nullptr);

    EXPECT_TRUE(facade.RemoveMediator("M"));
    EXPECT_FALSE(facade.RemoveMediator("M"));
    facade.SendNotification("x");
    EXPECT_THAT(journal, ElementsAre("M.OnRegister", "M:x", "M.OnRemove"));
    EXPECT_EQ(facade.RetrieveMediator("M"), nullptr);
}

TEST_F(MvcTest, MediatorRemovedDuringDeliveryIsSkippedAndFreedAfterwards) {
    auto first = std::make_unique<ListeningMediator>("first", std::vector<std::string>{"close.ui"});
    // This closure is stored inside the mediator it removes. Freeing that mediator at once would
    // destroy the closure while it runs, so the object has to live until the delivery is over.
    first->onHandle = [&](const INotification&) {
        facade.RemoveMediator("second");
        facade.RemoveMediator("first"); // itself, while its handler runs
    };
    facade.RegisterMediator(std::move(first));
    facade.RegisterMediator(
        std::make_unique<ListeningMediator>("second", std::vector<std::string>{"close.ui"}));
    journal.clear();
    facade.SendNotification("close.ui");
    // Both OnRemove calls come during the handler, in the order of the removals. There is no
    // "second:close.ui", although second was still registered when the delivery began.
    EXPECT_THAT(journal, ElementsAre("first:close.ui", "second.OnRemove", "first.OnRemove"));
    EXPECT_FALSE(facade.HasMediator("first"));
}

TEST_F(MvcTest, ProxyRegistry) {
    class NamedProxy : public Proxy {
    public:
        using Proxy::Proxy;
        void OnRegister() override { gJournal->push_back(GetProxyName() + ".OnRegister"); }
        void OnRemove() override { gJournal->push_back(GetProxyName() + ".OnRemove"); }
    };
    EXPECT_EQ(facade.RetrieveProxy("UserProxy"), nullptr);
    facade.RegisterProxy(std::make_unique<NamedProxy>("UserProxy"));
    EXPECT_TRUE(facade.HasProxy("UserProxy"));
    EXPECT_NE(facade.RetrieveProxy<NamedProxy>("UserProxy"), nullptr);
    // Asking for a type the stored proxy does not have gives null, just as an unknown name does.
    EXPECT_EQ(facade.RetrieveProxy<ListeningMediator>("UserProxy"), nullptr);
    EXPECT_TRUE(facade.RemoveProxy("UserProxy"));
    EXPECT_FALSE(facade.RemoveProxy("UserProxy"));
    EXPECT_FALSE(facade.HasProxy("UserProxy"));
    EXPECT_THAT(journal, ElementsAre("UserProxy.OnRegister", "UserProxy.OnRemove"));
}

TEST_F(MvcTest, RemovedCommandNoLongerRuns) {
    facade.RegisterCommand<CountingCommand>("start_main_level");
    facade.RegisterCommand<CountingCommand>("start_main_level"); // replacing keeps one observer
    facade.SendNotification("start_main_level");
    facade.RemoveCommand("start_main_level");
    EXPECT_FALSE(facade.HasCommand("start_main_level"));
    facade.SendNotification("start_main_level");
    // Two registrations, one send before the removal and one after it. A second observer would
    // have made this 2, and so would a command that survived the removal.
    EXPECT_EQ(CountingCommand::sCreated, 1);
}

TEST_F(MvcTest, TraceSeesEverySendInOrder) {
    std::vector<std::string> names;
    facade.SetTrace([&](const INotification& n) { names.push_back(n.GetName()); });
    class Chain : public SimpleCommand {
        void Execute(const INotification&) override { SendNotification("second"); }
    };
    facade.RegisterCommand<Chain>("first");
    // The trace is called before delivery: "first" is noted ahead of "second", which its own
    // command sends. A name without observers is traced too.
    facade.SendNotification("first");
    facade.SendNotification("unobserved");
    EXPECT_THAT(names, ElementsAre("first", "second", "unobserved"));
}

TEST_F(MvcTest, HandlerErrorReachesTheSender) {
    auto failing = std::make_unique<ListeningMediator>("failing", std::vector<std::string>{"boom"});
    failing->onHandle = [](const INotification&) { throw std::runtime_error("handler failed"); };
    facade.RegisterMediator(std::move(failing));
    // The exception passes through SendNotification to the caller; the facade does not swallow it.
    EXPECT_THROW(facade.SendNotification("boom"), std::runtime_error);
    // The facade is still usable, and a removal after the failed delivery frees at once.
    EXPECT_TRUE(facade.RemoveMediator("failing"));
}

TEST_F(MvcTest, ViewComponentReadsNullOnceDestroyed) {
    class View : public Component {};
    GameObject& window = GameObject::Create("HomePageUI");
    View& view = window.AddComponent<View>();
    // Stands on its own and is not registered, since only its link to the view matters here.
    ListeningMediator mediator("HomePageUIMediator", {}, &view);
    EXPECT_EQ(mediator.ViewAs<View>(), &view);
    EXPECT_EQ(mediator.ViewAs<ListeningMediator>(), nullptr);
    // From here on the view reference must not be used. The mediator notices the destruction and
    // returns null in place of a stale pointer.
    window.DestroyImmediate();
    EXPECT_EQ(mediator.GetViewComponent(), nullptr);
}

namespace {

// Records the order of the initialisation hooks. They are virtual and reach these overrides, so
// they run once the object is constructed and not from the base constructor.
class GameLikeFacade : public Facade {
public:
    static inline int sCreated = 0;
    GameLikeFacade() { ++sCreated; }

protected:
    void InitializeModel() override { gJournal->push_back("model"); }
    void InitializeController() override {
        gJournal->push_back("controller");
        // Initialisation may reach the facade through the global entry point.
        Instance().RegisterCommand<CountingCommand>("start.up");
    }
    void InitializeView() override {
        gJournal->push_back("view");
        RegisterMediator(
            std::make_unique<ListeningMediator>("CommonBubbleItemsMediator", std::vector<std::string>{}));
    }
};

} // namespace

// Does not use MvcTest, whose facade member would already have created a plain Facade in the
// engine. GetInstance uses its factory only if there is no instance yet, so the second call
// returns the first object and sCreated stays at 1.
TEST(Facade, InstanceIsMadeOnceWithItsInitialisationInOrder) {
    std::vector<std::string> journal;
    gJournal = &journal;
    GameLikeFacade::sCreated = 0;
    {
        TestEngine engine;
        // TryInstance only looks and creates nothing, unlike Instance.
        EXPECT_EQ(Facade::TryInstance(), nullptr);
        auto factory = [] { return std::make_unique<GameLikeFacade>(); };
        Facade& first = Facade::GetInstance(factory);
        Facade& second = Facade::GetInstance(factory);
        EXPECT_EQ(&first, &second);
        EXPECT_EQ(&Facade::Instance(), &first);
        EXPECT_EQ(GameLikeFacade::sCreated, 1);
        EXPECT_THAT(journal,
                    ElementsAre("model", "controller", "view", "CommonBubbleItemsMediator.OnRegister"));
        EXPECT_TRUE(first.HasCommand("start.up"));
    }
    {
        TestEngine fresh; // each engine has its own facade
        EXPECT_EQ(Facade::TryInstance(), nullptr);
    }
    // The journal is a local variable, so the global must not keep its address.
    gJournal = nullptr;
}
