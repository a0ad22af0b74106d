/*
 * Drives click-with-sound streams through a real button and checks what gets played and in what
 * order. SoundLog, registered with the facade, turns a PLAY_SOUND notification into a line of the
 * same log that the handlers append to, so one vector comparison proves count and order together.
 * Click looks up the button's PointerClickTrigger, which the fixture does not add, so a test must
 * wire the stream before it clicks.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Mediator.h"
#include "framework/PointerClickTrigger.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace merrowin;

namespace {

class SoundLog : public engine::Mediator {
public:
    explicit SoundLog(std::vector<std::string>& log) : engine::Mediator("SoundLog"), mLog(log) {}
    std::vector<std::string> ListNotificationInterests() const override { return {NotiName::PLAY_SOUND}; }
    void HandleNotification(const engine::INotification& notification) override {
        const auto* path = notification.BodyAs<std::string>();
        mLog.push_back("sound " + (path ? *path : std::string("?")));
    }

private:
    std::vector<std::string>& mLog;
};

class Label : public engine::Component {};

class ClickWithSoundTest : public ::testing::Test {
protected:
    void SetUp() override { GameFacade::Instance().RegisterMediator(std::make_unique<SoundLog>(log)); }
    void Click() { button.GetComponent<PointerClickTrigger>()->OnPointerClick(); }

    // Declared ahead of button and label because members are initialised in declaration order, and
    // those two are created in the engine.
    engine::TestEngine engine;
    std::vector<std::string> log;
    engine::GameObject& button = engine::GameObject::Create("Button");
    Label& label = button.AddComponent<Label>();
    const std::string click = std::string("sound ") + VantorelAPIExtension::UI_CLICK_SOUND;
};

} // namespace

TEST_F(ClickWithSoundTest, TheClickSoundPlaysBeforeTheElementsOwnHandler) {
    // The file name passed here has no effect on the result: the expected entries carry
    // UI_CLICK_SOUND.
    engine::Subscription handler =
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(&label, "ignored.wav")
            .Subscribe([this](const engine::Unit&) { log.push_back("handler"); });
    Click();
    Click();
    EXPECT_EQ(log, (std::vector<std::string>{click, "handler", click, "handler"}));
}

TEST_F(ClickWithSoundTest, TheSoundPlaysEvenWithNoHandlerAndOncePerWiring) {
    (void)VantorelAPIExtension::OnPointerWithSoundClickAsObservable(&label);
    Click();
    EXPECT_EQ(log, std::vector<std::string>{click});
    (void)VantorelAPIExtension::OnPointerWithSoundClickAsObservable(&label);
    // Both wirings now answer one click, so the log grows from 1 entry to 1 + 2 = 3, while the
    // trigger component itself is shared.
    Click();
    EXPECT_EQ(log, (std::vector<std::string>{click, click, click}));
    EXPECT_EQ(button.GetComponents<PointerClickTrigger>().size(), 1u);
}

TEST_F(ClickWithSoundTest, ANullElementGivesAStreamThatNeverFires) {
    engine::Subscription handler =
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(nullptr).Subscribe(
            [this](const engine::Unit&) { log.push_back("handler"); });
    EXPECT_TRUE(handler.IsActive());
    EXPECT_TRUE(log.empty());
}
