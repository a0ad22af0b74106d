/*
 * Drives the heart regeneration and the unlimited-heart period of PowerProxy against a clock that
 * moves only when a test advances it. The heart count and the regeneration stamp live in the user
 * proxy, so the tests set them there, call Tick and read them back. Init decides whether a period
 * of unlimited hearts is running, and a later Tick announces its end.
 */
#include "shell/PowerProxy.h"

#include "PlayerFixture.h"
#include "engine/Log.h"
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "shell/NotiName.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

class PowerProxyTest : public PlayerFixture {
protected:
    // The user is started before PowerProxy is registered, since the hearts and stamps it works on
    // belong to the user.
    PowerProxyTest() : user(StartUser()) {
        GameFacade::Instance().RegisterProxy(std::make_unique<PowerProxy>());
        power = PowerProxy::Instance();
    }
    void SetHearts(int32_t hearts, int64_t stamp) {
        user.UpdateItemCount(PowerProxy::POWER_ITEM_ID, hearts);
        user.SetPowerBeatTimeStamp(stamp);
    }

    UserProxy& user;
    PowerProxy* power = nullptr;
};

} // namespace

TEST_F(PowerProxyTest, ATickRegainsTheHeartsDueAndCarriesThePartOfAnInterval) {
    struct Case {
        int32_t hearts;
        int64_t stamp;
        int32_t expectedHearts;
        int64_t expectedStamp;
    };
    // One heart is due per 1800 s and 5 is the normal maximum. For 3 hearts and 3700 s, two
    // intervals fit, giving 5, and the stamp becomes 0. For 1 heart and 1900 s, one fits and the
    // stamp moves on by 1800 s, not to the present.
    for (const Case& c : {
             Case{3, NOW - 3700, 5, 0},                 // full: regeneration stops
             Case{1, NOW - 1900, 2, NOW - 1900 + 1800}, // the 100 s already gone count toward the next
             Case{2, 0, 5, 0},                          // hearts taken without starting the clock
             Case{4, NOW - 1799, 4, NOW - 1799},        // not yet due
             Case{5, NOW - 9000, 5, NOW - 9000},        // full already: nothing to do
         }) {
        SetHearts(c.hearts, c.stamp);
        power->Tick();
        EXPECT_EQ(user.PowerItemNum(), c.expectedHearts) << c.hearts << " " << c.stamp;
        EXPECT_EQ(user.PowerBeatTimeStamp(), c.expectedStamp) << c.hearts << " " << c.stamp;
    }
}

TEST_F(PowerProxyTest, RegainedHeartsAreAnnouncedAndLogged) {
    SetHearts(3, NOW - 3700);
    // Drops what the set-up sent, so that the count below covers the tick alone.
    sent.clear();
    engine::ScopedLogCapture log;
    power->Tick();
    const auto updates = Sent(NotiName::UPDATE_ITEM_INFO);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(std::any_cast<int32_t>(updates[0]), PowerProxy::POWER_ITEM_ID);
    EXPECT_TRUE(log.Contains(
        "analytics GetPower {\"get_count\":2,\"type\":1,\"res_count\":5,\"ongoing_event\":\"-1\"}"));
}

TEST_F(PowerProxyTest, HeartsAboveTheMaximumFallBackWhenThePrivilegeEnds) {
    user.ActivePrivilege(NOW + 100);
    ASSERT_EQ(user.PowerItemNum(), UserProxy::PRIVILEGE_MAX_POWER);
    power->Tick();
    EXPECT_EQ(user.PowerItemNum(), UserProxy::PRIVILEGE_MAX_POWER);
    // The privilege ends at NOW + 100, so 101 s puts the clock past it and the next tick cuts the
    // hearts back.
    clock->AdvanceSeconds(101);
    power->Tick();
    EXPECT_EQ(user.PowerItemNum(), UserProxy::DEFAULT_MAX_POWER);
    EXPECT_EQ(StartUser().PowerItemNum(), UserProxy::DEFAULT_MAX_POWER);
}

TEST_F(PowerProxyTest, TheEndOfUnlimitedPowerIsAnnouncedExactlyOnce) {
    int ends = 0;
    auto subscription = EventManager::Register<GamePlayEvent::PowerFreeEnd>().Subscribe(
        [&](const GamePlayEvent::PowerFreeEnd&) { ++ends; });
    user.AddLimitedItem(9, 1); // 1800 s of unlimited power
    power->Init();
    EXPECT_TRUE(power->IsPowerFree());
    EXPECT_EQ(power->GetRemainingFreeSeconds(), 1800);
    // One second of the 1800 is left, so nothing ends yet; the period is over at exactly 1800 s.
    clock->AdvanceSeconds(1799);
    power->Tick();
    EXPECT_EQ(ends, 0);
    clock->AdvanceSeconds(1);
    power->Tick();
    EXPECT_EQ(ends, 1);
    clock->AdvanceSeconds(5);
    power->Tick();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(power->IsPowerFree());
    EXPECT_EQ(power->GetRemainingFreeSeconds(), 0);
}

TEST_F(PowerProxyTest, APeriodThatEndedWhileTheGameWasClosedIsNotAnnounced) {
    int ends = 0;
    auto subscription = EventManager::Register<GamePlayEvent::PowerFreeEnd>().Subscribe(
        [&](const GamePlayEvent::PowerFreeEnd&) { ++ends; });
    user.AddLimitedItem(9, 1);
    // The 1800 s run out before Init, so it finds no running period whose end a tick could
    // announce.
    clock->AdvanceSeconds(2000);
    power->Init();
    power->Tick();
    EXPECT_EQ(ends, 0);
}

TEST_F(PowerProxyTest, TheRegenerationClockStartsOnlyWhenItIsNotRunning) {
    SetHearts(4, 0);
    power->RecordBeatTimestamp();
    EXPECT_EQ(user.PowerBeatTimeStamp(), NOW);
    clock->AdvanceSeconds(600);
    power->RecordBeatTimestamp();
    EXPECT_EQ(user.PowerBeatTimeStamp(), NOW);
    // 1800 - 600 = 1200: the second record left the stamp at NOW, where a restarted clock would
    // give 1800 again.
    EXPECT_EQ(power->GetRemainingSeconds(), 1200);
    EXPECT_EQ(power->LeakCount(), 1);
    EXPECT_FALSE(power->IsFull());
    EXPECT_TRUE(power->IsPowerEnough(4));
    EXPECT_FALSE(power->IsPowerEnough(5));
}
