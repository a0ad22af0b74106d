// The rate-us rules and window, the local review stand-in, and the terms dialog, on the manual clock.
#include "engine/GameObject.h"
#include "engine/save/SaveFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/EventManager.h"
#include "framework/PointerClickTrigger.h"
#include "platform/LocalServices.h"
#include "services/GDPRView.h"
#include "services/RateController.h"
#include "services/RateUsView.h"
#include "shell/GameEvents.h"
#include "shell/PlayerFixture.h"
#include "support/RecordingPlatform.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Goes through the control's own click trigger, so the wiring made by the window is tested too. An
// ASSERT in a helper returns from the helper only: the calling test goes on after a failure here.
void Click(engine::Component* control) {
    ASSERT_NE(control, nullptr);
    auto* trigger = control->GetGameObject().GetComponent<PointerClickTrigger>();
    ASSERT_NE(trigger, nullptr);
    trigger->OnPointerClick();
}

class RateTest : public ShippedAssets, public PlayerFixture {
protected:
    RateTest() {
        nlohmann::json tables = BaseTables();
        // The terms markers appear twice in the text, so removing just the first pair would leave
        // some behind.
        tables["i18n"] = nlohmann::json::array(
            {{{"Id", "UI_TERMS_DES"},
              {"En", "Agree to our %ts%Terms%te% and %ps%Privacy%pe%, %ts%twice%te%."}}});
        LoadTables(tables);
        I18N::SetSystemLanguage(SystemLanguage::English);
        // The review service is held by the platform, not by the fixture, so the one that was set
        // before is kept here and the destructor puts it back for later tests.
        mPreviousReview = platform::Platform::SetReview(
            std::make_unique<platform::LocalReview>(platform::DeviceSettings{}));
    }
    ~RateTest() override {
        platform::Platform::SetReview(std::move(mPreviousReview));
        I18N::SetSystemLanguage(std::nullopt);
    }
    // Installs a local review service with the given failure. The service it replaces is not kept;
    // mPreviousReview still holds the one from before the fixture, so this may be called many
    // times in a test.
    void UseReview(const std::string& failure) {
        platform::DeviceSettings settings;
        settings.reviewFailure = failure;
        platform::Platform::SetReview(std::make_unique<platform::LocalReview>(settings));
    }
    UIManager& ui() { return UIManager::Instance(); }
    RateController& rate() { return RateController::Instance(); }

    std::unique_ptr<platform::ReviewService> mPreviousReview;
};

TEST_F(RateTest, WithNothingSavedThePromptMayBeOfferedAndTheCountersAreZero) {
    rate().Init();
    EXPECT_TRUE(rate().NeedCheck());
    EXPECT_EQ(rate().CurCloseCount(), 0);
    EXPECT_EQ(rate().LastOpenRateTime(), 0);
    EXPECT_EQ(rate().CurWinCountInGameSession(), 0);
}

// Each case is a fresh start with its own save. Level 5 alone makes the prompt due; three saved
// closes still allow it, the fourth does not, and an up vote rules it out whatever the level.
TEST_F(RateTest, ThePromptIsDueOnlyAtLevelFiveBeforeAnUpVote) {
    struct Case {
        int level;
        int savedCloses; // -1: none saved
        bool popRate;
        bool due;
    };
    for (const Case& c : std::vector<Case>{{5, -1, false, true},
                                           {4, -1, false, false},
                                           {6, -1, false, false},
                                           {21, -1, false, false},
                                           {5, 3, false, true},
                                           {5, 4, false, false},
                                           {5, -1, true, false}}) {
        // Without this, the four closes saved by one case would still be there for the next, which
        // expects no saved count.
        engine::SaveFile::DeleteFile();
        // Must come before Init(), which is where the saved count is read.
        if (c.savedCloses >= 0) engine::SaveFile::Save(RateController::CUR_CLOSE_COUNT, c.savedCloses);
        UserProxy& user = StartUser();
        user.SetCurLevel(c.level);
        user.SetPopRate(c.popRate);
        rate().Init();
        // The continuation is what the game does next. When the prompt is due it has to wait, so
        // the count stays 0; otherwise it has run once by the time the call returns.
        int called = 0;
        EXPECT_EQ(rate().CheckRateOpen([&] { ++called; }), c.due) << "level " << c.level;
        EXPECT_EQ(called, c.due ? 0 : 1)
            << "level " << c.level << ": the continuation runs at once when not due";
        ASSERT_TRUE(rate().AfterRateCloseCallback()) << "kept either way";
    }
    // The last case left the up vote set, so this takes the path that is not due, the one that
    // would run a continuation if it had one.
    EXPECT_FALSE(rate().CheckRateOpen(nullptr)) << "no continuation is fine";
}

TEST_F(RateTest, TheEventsCountAndSaveWhileThePromptMayStillBeOffered) {
    StartUser();
    rate().Init();
    // Moves the clock away from the start time, so the recorded opening time can only come from
    // the moment of the event.
    clock->AdvanceSeconds(60);
    EventManager::Send(GameEvents::RecordRateOpen{});
    EventManager::Send(GameEvents::RateClose{});
    EventManager::Send(GameEvents::RecordRateWinCount{});
    EventManager::Send(GameEvents::RecordRateWinCount{});
    EXPECT_EQ(rate().LastOpenRateTime(), NOW + 60);
    EXPECT_EQ(rate().CurCloseCount(), 1);
    EXPECT_EQ(rate().CurWinCountInGameSession(), 2);
    EXPECT_EQ(engine::SaveFile::Load(RateController::LAST_OPEN_RATE_TIME), nlohmann::json(NOW + 60));
    EXPECT_EQ(engine::SaveFile::Load(RateController::CUR_CLOSE_COUNT), nlohmann::json(1));

    EventManager::Send(GameEvents::RecordHasRate{});
    // The saved flag reads the other way round from its key: false means the player has rated, and
    // the prompt is no longer offered.
    EXPECT_EQ(engine::SaveFile::Load(RateController::RECORD_HAS_RATE), nlohmann::json(false));
    EventManager::Send(GameEvents::RateClose{});
    EventManager::Send(GameEvents::RecordRateOpen{});
    EXPECT_EQ(rate().CurCloseCount(), 1) << "not counted once rated";

    // A second Init() on the same controller stands for a restart. It reads the saved values back
    // and must not leave two subscriptions, or the single win event below would count as 2.
    rate().Init();
    EXPECT_FALSE(rate().NeedCheck()) << "survives a restart";
    EXPECT_EQ(rate().CurWinCountInGameSession(), 0) << "the session count starts afresh";
    EventManager::Send(GameEvents::RecordRateWinCount{});
    EXPECT_EQ(rate().CurWinCountInGameSession(), 1) << "one subscription after a second Init";
}

TEST_F(RateTest, AFourthCloseStopsThePromptAfterARestart) {
    StartUser().SetCurLevel(5);
    rate().Init();
    for (int i = 0; i < 4; ++i)
        EventManager::Send(GameEvents::RateClose{});
    // The closes are counted at once, but their limit is weighed in Init(), so the prompt stays
    // available for the rest of this run.
    EXPECT_TRUE(rate().NeedCheck());
    rate().Init();
    EXPECT_FALSE(rate().NeedCheck());
    EXPECT_FALSE(rate().CheckRateOpen(nullptr));
}

TEST_F(RateTest, ASavedValueOfTheWrongKindIsIgnored) {
    // Text where a number belongs, and below it a number where a boolean belongs. Both fall back
    // to their defaults: no closes, and the prompt still on offer.
    engine::SaveFile::Save(RateController::CUR_CLOSE_COUNT, "many");
    engine::SaveFile::Save(RateController::RECORD_HAS_RATE, 1);
    rate().Init();
    EXPECT_EQ(rate().CurCloseCount(), 0);
    EXPECT_TRUE(rate().NeedCheck());
}

TEST_F(RateTest, TheReviewFlowTakesATicketThenLaunchesAndClearsIt) {
    struct Case {
        const char* failure;
        bool ticketAfterFirstFrame;
    };
    // The ticket arrives on the first frame and the launch ends on the second. A failing request
    // never yields a ticket; a failing launch has one for a frame, and it must still be cleared.
    for (const Case& c : std::vector<Case>{{"", true}, {"request", false}, {"launch", true}}) {
        UseReview(c.failure);
        rate().Init();
        rate().OpenGoogleInAppReview();
        EXPECT_FALSE(rate().HasReviewInfo()) << c.failure << ": the answer comes on a later frame";
        engine.Frame();
        EXPECT_EQ(rate().HasReviewInfo(), c.ticketAfterFirstFrame) << c.failure;
        engine.Frame();
        EXPECT_FALSE(rate().HasReviewInfo()) << c.failure << ": cleared when the flow ends, also on an error";
    }
}

TEST_F(RateTest, AnAnswerPendingWhenTheServiceGoesIsDropped) {
    rate().Init();
    rate().PreparePlayerReivewInfo();
    // Replaces the service while its answer is still pending. The two frames that follow give a
    // late answer time to arrive, so an empty ticket shows that it was dropped.
    UseReview("");
    engine.Frame();
    engine.Frame();
    EXPECT_FALSE(rate().HasReviewInfo());
}

TEST_F(RateTest, AnUpVoteStartsTheReviewClosesAndSetsPopRate) {
    UserProxy& user = StartUser();
    user.SetCurLevel(5);
    rate().Init();
    auto* view = ui().OpenUIWindow<RateUsView>({}, false);
    ASSERT_NE(view, nullptr);
    Click(view->upVoteBtn.Get());
    EXPECT_EQ(ui().GetUI<RateUsView>(), nullptr);
    EXPECT_TRUE(user.PopRate());
    EXPECT_FALSE(rate().CheckRateOpen(nullptr)) << "not due again in this run";
    // Exactly one frame: the ticket is there after the first and would be cleared again by the
    // second.
    engine.Frame();
    EXPECT_TRUE(rate().HasReviewInfo()) << "the review flow started";

    // The flag lasts for the run only.
    UserProxy& next = StartUser();
    EXPECT_FALSE(next.PopRate());
}

TEST_F(RateTest, ADownVoteOrACloseLeavesPopRateFalse) {
    UserProxy& user = StartUser();
    user.SetCurLevel(5);
    rate().Init();
    for (const char* which : {"down", "close"}) {
        auto* view = ui().OpenUIWindow<RateUsView>({}, false);
        ASSERT_NE(view, nullptr);
        Click(std::string(which) == "down" ? view->downVoteBtn.Get() : view->closeBtn.Get());
        EXPECT_EQ(ui().GetUI<RateUsView>(), nullptr) << which;
        // The view can still be read here because it is only playing its closing animation, though
        // the manager no longer reports it as open.
        EXPECT_EQ(view->windowStatus, UIWindowBase::WindowStatus::CloseAnim) << which;
        EXPECT_FALSE(user.PopRate()) << which;
        // Lets the closing animation run out before the next pass opens the same window again.
        engine.Seconds(1.0f);
        EXPECT_TRUE(rate().CheckRateOpen(nullptr)) << which << ": may be offered again";
        // Neither button may start the review flow, even after a full second of frames.
        EXPECT_FALSE(rate().HasReviewInfo());
    }
}

TEST_F(RateTest, TheTermsTextLosesItsMarkers) {
    auto* view = ui().OpenUIWindow<GDPRView>({}, false);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->content->GetText(), "Agree to our Terms and Privacy, twice.");
}

TEST_F(RateTest, TheTermsDialogIgnoresTheBackKeyAndItsLinksLeaveItOpen) {
    // Records the addresses that the links ask the device to open, so the test can compare them,
    // in click order.
    ScopedRecordingPlatform platform;
    UserProxy& user = StartUser();
    // Set to true so that a change would show: neither the back key nor a link may count as
    // accepting the terms.
    user.SetFirstEnterGame(true);
    auto* view = ui().OpenUIWindow<GDPRView>({}, false);
    ASSERT_NE(view, nullptr);
    view->Back();
    Click(view->terms.Get());
    Click(view->privacy.Get());
    engine.Seconds(1.0f);
    EXPECT_EQ(ui().GetUI<GDPRView>(), view);
    EXPECT_EQ(platform.device.urls, (std::vector<std::string>{GDPRView::TermsUrl(), GDPRView::PrivacyUrl()}));
    EXPECT_TRUE(GDPRView::TermsUrl().ends_with("/terms.html"));
    EXPECT_TRUE(GDPRView::PrivacyUrl().ends_with("/privacy.html"));
    EXPECT_TRUE(user.FirstEnterGame());
    EXPECT_FALSE(user.PopGDPR());
}

TEST_F(RateTest, AcceptingSavesBothFlagsAndDestroysTheDialog) {
    UserProxy& user = StartUser();
    user.SetFirstEnterGame(true);
    auto* view = ui().OpenUIWindow<GDPRView>({}, false);
    ASSERT_NE(view, nullptr);
    // The plain pointer must not be used once the dialog is destroyed; the weak reference turns
    // null instead and can be checked.
    const engine::WeakRef<GDPRView> ref(view);
    ASSERT_TRUE(GameFacade::Instance().HasMediator(GDPRViewMediator::NAME));
    Click(view->accept.Get());
    // Both flags change on the click itself, before the closing animation has had any frame to
    // run.
    EXPECT_FALSE(user.FirstEnterGame());
    EXPECT_TRUE(user.PopGDPR());
    engine.Seconds(2.0f);
    EXPECT_EQ(ui().GetUI<GDPRView>(), nullptr);
    EXPECT_EQ(ref.Get(), nullptr) << "destroyed, not kept hidden";
    EXPECT_FALSE(GameFacade::Instance().HasMediator(GDPRViewMediator::NAME));

    // Saved: a new run reads both.
    UserProxy& next = StartUser();
    EXPECT_FALSE(next.FirstEnterGame());
    EXPECT_TRUE(next.PopGDPR());
    // It opens afresh when asked again.
    EXPECT_NE(ui().OpenUIWindow<GDPRView>({}, false), nullptr);
}

} // namespace
