// The home screen's menus on their shipped layouts, headless on the manual clock: the quit dialog, the
// settings window, the profile and the side menu.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/daily/DailyChallengeProxy.h"
#include "features/events/CollectionCardProxy.h"
#include "gameplay/GameManager.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "shell/PrivilegeVo.h"
#include "shell/UserProxy.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChromeType.h"
#include "ui/home/ExitGameView.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/MenuView.h"
#include "ui/home/ProfileView.h"
#include "ui/home/SettingControls.h"
#include "ui/home/SettingViewUI.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// A calendar whose months and finished months a test sets.
struct TestDaily : DailyChallengeProxy {
    // Months are written as year x 100 + month, so 202506 is June 2025. With the default of three
    // open frames no frame belongs to a month, and the profile shows only the frames that are
    // unlocked from the start.
    int32_t first = 202506, last = 202506, open = 3;
    std::set<int32_t> finished; // year x 100 + month
    int32_t GetMinYearMonth() const override { return first; }
    int32_t GetMaxYearMonth() const override { return last; }
    int32_t GetMonthAvatarFrameOpenNum() const override { return open; }
    bool IsMonthFinish(int32_t year, int32_t month) const override {
        // IsMonthFinish(2025, 6) looks for 202506. A month that is not in the set counts as
        // unfinished.
        return finished.count(year * 100 + month) > 0;
    }
};

struct TestAlbum : CollectionCardProxy {
    // Each chapter gives one badge tile after the default one, and the tile's badge id is the
    // chapter plus one: chapter 7 is badge 8. The earned set holds chapters, not badge ids.
    std::vector<int32_t> chapters;
    std::set<int32_t> earned;
    std::vector<int32_t> GetBadgeShowNum() const override { return chapters; }
    bool GetBadgeIsUnlock(int32_t id) const override { return earned.count(id) > 0; }
};

class HomeMenusTest : public ShippedAssets, public PlayerFixture {
protected:
    HomeMenusTest() {
        user = &StartUser();
        auto daily = std::make_unique<TestDaily>();
        // The raw pointer is taken before the move because the facade owns the proxy from then on.
        // The fixture only borrows it, so that tests can change what the calendar answers.
        calendar = daily.get();
        GameFacade::Instance().RegisterProxy(std::move(daily));
        auto album = std::make_unique<TestAlbum>();
        cards = album.get();
        GameFacade::Instance().RegisterProxy(std::move(album));
    }
    // This body runs before the base fixtures are torn down, so the windows close while the engine
    // and the user still exist.
    ~HomeMenusTest() override {
        UIManager* manager = UIManager::TryInstance();
        if (!manager) return; // the quit dialog's yes ended the run
        UIManager& ui = *manager;
        // The list covers the windows the tests open themselves and those that a tap opens in
        // turn. A test that brings up another window needs its name added here.
        for (const char* name : {ExitGameView::CLASS_NAME, SettingViewUI::CLASS_NAME, ProfileView::CLASS_NAME,
                                 MenuView::CLASS_NAME, "Vantorel.UI.MainChromeView",
                                 "Vantorel.UI.UIPrivilegeView", "Vantorel.UI.ShopView"})
            ui.CloseUIWindow(std::string_view(name), false);
        // Comes after the closings, so that a touch lock taken while a window closes would be
        // dropped as well.
        ui.ForceUnlockTouch();
    }

    // Opens without the animation by default, so the window can be read on the same frame. Tests
    // that watch the opening pass true.
    template <class T> T& Open(bool anim = false) {
        T* window = UIManager::Instance().OpenUIWindow<T>({}, anim);
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Sends the click through the engine's pointer dispatch instead of calling the handler, so the
    // wiring of the layout is tested too. A failed ASSERT leaves only this helper and the calling
    // test goes on.
    static void Tap(engine::Component* component) {
        ASSERT_NE(component, nullptr);
        ASSERT_TRUE(engine::SendPointerClick(component->GetGameObject()));
    }
    static bool IsOpen(const char* name) {
        UIWindowBase* window = UIManager::Instance().GetUI(name);
        // A window that still exists but is inactive counts as closed.
        return window && window->GetGameObject().ActiveInHierarchy();
    }
    // Takes a reference to an object or to a component, and for the latter it looks at the object
    // that carries it. A dead reference counts as not shown, and so does an active element under
    // an inactive parent.
    template <class T> static bool Shown(const engine::WeakRef<T>& ref) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return ref.Get() && ref->ActiveInHierarchy();
        else
            return ref.Get() && ref->GetGameObject().ActiveInHierarchy();
    }
    // Steps whole frames at 60 per second and adds one, so that cutting off the fraction never
    // stops short of the time asked for. Seconds(0.5f) runs 31 frames, about 0.52 seconds.
    void Seconds(float seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0f) + 1, 1.0f / 60.0f); }

    UserProxy* user = nullptr;
    TestDaily* calendar = nullptr;
    TestAlbum* cards = nullptr;
};

// ---- quit dialog ----

TEST_F(HomeMenusTest, DecliningTheQuitDialogDestroysItAndTheNextOneIsBuiltAnew) {
    // Both ways of declining run in one test, so the second round opens a dialog after the first
    // one has been destroyed.
    for (const bool viaClose : {false, true}) {
        ExitGameView& dialog = Open<ExitGameView>();
        dialog.Back();
        EXPECT_TRUE(IsOpen(ExitGameView::CLASS_NAME)) << "the back key does nothing on it";
        Tap(viaClose ? dialog.close.Get() : dialog.no.Get());
        Seconds(1.0f);
        EXPECT_EQ(UIManager::Instance().GetUI(ExitGameView::CLASS_NAME), nullptr);
        EXPECT_EQ(UIManager::Instance().GetHideUI(ExitGameView::CLASS_NAME), nullptr) << "not kept for reuse";
        // The mediator has to go with its dialog, otherwise the next round would start with one
        // left over from the last.
        EXPECT_EQ(GameFacade::Instance().RetrieveMediator(ExitGameViewMediator::NAME), nullptr);
    }
    EXPECT_FALSE(engine.IsQuitting());
}

TEST_F(HomeMenusTest, YesQuitsTheGame) {
    // The quit is expected within the tap itself, as no frame is stepped before the check.
    Tap(Open<ExitGameView>().yes.Get());
    EXPECT_TRUE(engine.IsQuitting());
}

// ---- settings ----

TEST_F(HomeMenusTest, OpeningTheSettingsChangesNothingAndShowsTheIdLine) {
    // Vibration on and music off are both the reverse of the starting values. The toggles must
    // therefore be set from the record while the window opens, and setting them must not count as
    // the player switching them.
    user->SetUserId("abc12");
    user->SetVibrateOpened(true);
    user->SetMusicOpened(false);
    // Cleared after the setters, so that only what the opening sends is looked at.
    sent.clear();
    SettingViewUI& settings = Open<SettingViewUI>(true);
    Seconds(1.0f);
    // Without this check the loop below would pass on an empty list.
    EXPECT_TRUE(sent.size() >= 1); // "open.ui"
    for (const auto& [name, body] : sent)
        EXPECT_TRUE(name == "open.ui") << name << " sent by opening";
    EXPECT_TRUE(settings.musicToggle->IsOn() == false && settings.vibrateToggle->IsOn());
    EXPECT_EQ(settings.userIDVersionText->GetText(), SettingViewUI::IdVersionLine("abc12", "1.19.2"));
    // The line above compares the label with the same function that builds it, so the literal here
    // pins the format: the id in capitals, three spaces, then the version.
    EXPECT_EQ(SettingViewUI::IdVersionLine("abc12", "1.0.3"), "ID:ABC12   V:1.0.3");
}

TEST_F(HomeMenusTest, SettingsSwitchesStoreAndMusicAnnouncesOnlyChanges) {
    SettingViewUI& settings = Open<SettingViewUI>();
    sent.clear();
    // Music starts on, so the first tap stops it and the second starts it again. One notification
    // of each kind is expected, and it is the home music that comes back, not the game's.
    Tap(settings.musicToggle.Get());
    Tap(settings.musicToggle.Get());
    EXPECT_EQ(Sent(NotiName::STOP_BG_MUSIC).size(), 1u);
    EXPECT_EQ(Sent(NotiName::PLAY_HOME_BG_MUSIC).size(), 1u);
    EXPECT_TRUE(Sent(NotiName::PLAY_GAME_BG_MUSIC).empty());
    // The icon is a sibling of the toggle, found by name under their common parent.
    const auto icon = [](engine::Toggle* toggle) {
        return toggle->GetTransform().Parent()->Find("icon")->GetGameObject().GetComponent<engine::Image>();
    };
    EXPECT_EQ(icon(settings.soundToggle.Get())->GetColor(), (engine::Color{1, 1, 1, 1}));
    Tap(settings.soundToggle.Get());
    EXPECT_EQ(icon(settings.soundToggle.Get())->GetColor(), SettingControls::OFF_ICON_COLOR)
        << "the speaker shows the sound is off";
    Tap(settings.notiToggle.Get());
    Tap(settings.vibrateToggle.Get());
    EXPECT_FALSE(user->SoundOpened());
    EXPECT_FALSE(user->NotiOpened());
    EXPECT_TRUE(user->VibrateOpened());
    // The settings record is saved: a new run reads them back.
    UserProxy& again = StartUser();
    // Sound, notifications and vibration were tapped once and come back reversed. Music was tapped
    // twice and comes back on. Only the new proxy is read from here, not the fixture's old
    // pointer.
    EXPECT_FALSE(again.SoundOpened());
    EXPECT_TRUE(again.MusicOpened());
    EXPECT_FALSE(again.NotiOpened());
    EXPECT_TRUE(again.VibrateOpened());
}

TEST_F(HomeMenusTest, RemoveAdsAndPrivilegeShowTheirStatesAndCountDown) {
    // Timed no-ads for a day, a timed privilege for an hour and a half.
    user->GetUserData().privilegeVo.endAtTimeStamp = NOW + 5400;
    // Both grants are made before the window opens, so the states checked next come from the
    // opening alone.
    user->AddLimitedItem(20, 1);
    SettingViewUI& settings = Open<SettingViewUI>();
    EXPECT_FALSE(Shown(settings.removeAdsStateText));
    EXPECT_TRUE(Shown(settings.removeAdsStatePurchasedText));
    EXPECT_TRUE(Shown(settings.noAdsPurchasedFlag));
    EXPECT_TRUE(Shown(settings.noAdsLimitTime));
    // With its raycast target off, the button's image no longer catches the pointer.
    EXPECT_FALSE(settings.removeAdsBtn->GetGameObject().GetComponent<engine::Image>()->RaycastTarget());
    EXPECT_TRUE(Shown(settings.privilegePurchasedText));
    EXPECT_TRUE(Shown(settings.vipLimitTime));
    EXPECT_EQ(settings.vipLimitTimeText->GetText(), "1:30:00");
    const std::string noAds = settings.noAdsLimitTimeText->GetText();
    // A single tick follows a jump of 61 seconds, and 5400 - 61 = 5339 seconds is 1:28:59. The
    // label must be worked out from the end time, because taking one second off per tick would
    // show 1:29:59.
    clock->AdvanceSeconds(61);
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    EXPECT_EQ(settings.vipLimitTimeText->GetText(), "1:28:59");
    EXPECT_NE(settings.noAdsLimitTimeText->GetText(), noAds);
    // Bought already: the tap starts no purchase.
    sent.clear();
    // Called directly instead of through a tap, so the handler itself has to refuse when ads are
    // already removed. The loading window would be the sign of a purchase under way.
    settings.OnRemoveAds();
    EXPECT_FALSE(IsOpen("Vantorel.UI.WaitLoadingView"));

    // A permanent privilege: running, no countdown.
    user->GetUserData().privilegeVo.endAtTimeStamp = PrivilegeVo::FOREVER;
    // The record was changed behind the window's back, so the state has to be read again by hand.
    settings.UpdatePrivilegeState();
    EXPECT_TRUE(Shown(settings.privilegePurchasedFlag));
    EXPECT_FALSE(Shown(settings.vipLimitTime));
    Tap(settings.privilegeBtn.Get());
    EXPECT_TRUE(IsOpen(SettingViewUI::CLASS_NAME)) << "a running privilege offers nothing";

    // Expired: the button opens the privilege offer in place of the settings.
    user->GetUserData().privilegeVo.endAtTimeStamp = NOW - 1;
    settings.UpdatePrivilegeState();
    EXPECT_TRUE(Shown(settings.privilegeText));
    EXPECT_FALSE(Shown(settings.privilegePurchasedFlag));
    Tap(settings.privilegeBtn.Get());
    // Gives the settings time to close and the offer time to open before both are checked.
    Seconds(1.0f);
    EXPECT_FALSE(IsOpen(SettingViewUI::CLASS_NAME));
    EXPECT_TRUE(IsOpen("Vantorel.UI.UIPrivilegeView"));
}

TEST_F(HomeMenusTest, TheProfileButtonOpensTheProfile) {
    // No frame is stepped between the tap and the check, so the profile must open during the tap.
    Tap(Open<SettingViewUI>().btnProfile.Get());
    EXPECT_TRUE(IsOpen(ProfileView::CLASS_NAME));
}

// ---- profile ----

TEST_F(HomeMenusTest, FramesFollowTheChallengeMonths) {
    struct Case {
        const char* what;
        int32_t open;
        std::set<int32_t> finished;
        std::vector<bool> unlocked;
    };
    // Three months, June to August 2025, allow at most three frames on top of the three that are
    // unlocked from the start.
    calendar->first = 202506;
    calendar->last = 202508;
    // Tiles 0 to 2 are always unlocked, and from tile 3 on each stands for one month, beginning
    // with the first. Finishing 202506 unlocks tile 3 and finishing 202508 unlocks tile 5. Nine
    // open frames would need six months, but only three exist, so six tiles are shown.
    for (const Case& c :
         {Case{"before the first month", 3, {}, {true, true, true}},
          Case{"three months, none finished", 6, {}, {true, true, true, false, false, false}},
          Case{"the first month finished", 6, {202506}, {true, true, true, true, false, false}},
          Case{"the last month finished", 6, {202508}, {true, true, true, false, false, true}},
          Case{
              "more open than months: capped at the last", 9, {}, {true, true, true, false, false, false}}}) {
        SCOPED_TRACE(c.what);
        // The calendar is set before the profile opens because the tiles are built from what it
        // answers then.
        calendar->open = c.open;
        calendar->finished = c.finished;
        ProfileView& profile = Open<ProfileView>();
        profile.ShowTab(2);
        std::vector<bool> unlocked;
        for (const auto& tile : profile.FrameTiles())
            unlocked.push_back(tile->Unlock());
        EXPECT_EQ(unlocked, c.unlocked);
        for (std::size_t i = 0; i < profile.FrameTiles().size(); ++i) {
            // Frame ids start at 1 and tile positions at 0.
            EXPECT_EQ(profile.FrameTiles()[i]->AvatarFrameId(), static_cast<int32_t>(i + 1));
            EXPECT_EQ(Shown(profile.FrameTiles()[i]->lockIcon), !c.unlocked[i]);
        }
        // Closed in each round so that the next one opens the profile on the changed calendar.
        UIManager::Instance().CloseUIWindow<ProfileView>(false);
    }
}

TEST_F(HomeMenusTest, ChoosingAvatarsFramesAndBadgesSavesMarksAndAnnounces) {
    user->SetAvatarFrameId(9); // not among the shown frames
    cards->chapters = {4, 7};
    cards->earned = {7};
    ProfileView& profile = Open<ProfileView>();
    EXPECT_TRUE(user->PopProfile());
    // An ASSERT, since tiles are reached by position further down.
    ASSERT_EQ(profile.AvatarTiles().size(), 8u);
    EXPECT_EQ(profile.SelectedItem(), profile.AvatarTiles()[0].Get());
    // The saved id matches no tile, so no frame is selected, and the first one is not picked in
    // its place.
    EXPECT_EQ(profile.SelectedFrameItem(), nullptr);
    ASSERT_EQ(profile.BadgeTiles().size(), 3u);
    // Tile 1 stands for chapter 4 and so carries badge 5, which is locked. Tile 2 stands for
    // chapter 7, the one that was earned.
    EXPECT_EQ(profile.BadgeTiles()[1]->AvatarBadgeId(), 5);
    EXPECT_FALSE(profile.BadgeTiles()[1]->Unlock());
    EXPECT_TRUE(profile.BadgeTiles()[2]->Unlock());

    sent.clear();
    ProfileItem& avatar = *profile.AvatarTiles()[4].Get();
    Tap(avatar.btnSelected.Get());
    EXPECT_EQ(user->AvatarId(), 5);
    EXPECT_TRUE(Shown(avatar.selected));
    // Choosing a tile must also take the mark off the one chosen before.
    EXPECT_FALSE(Shown(profile.AvatarTiles()[0]->selected));
    EXPECT_EQ(profile.SelectedItem(), &avatar);

    profile.ShowTab(2);
    ProfileItem& frame = *profile.FrameTiles()[1].Get();
    Tap(frame.btnSelected.Get());
    EXPECT_EQ(user->AvatarFrameId(), 2);
    EXPECT_TRUE(Shown(frame.selected));

    profile.ShowTab(3);
    Tap(profile.BadgeTiles()[1]->btnSelected.Get()); // locked
    // The tap on a locked badge leaves the saved id at 1.
    EXPECT_EQ(user->AvatarBadgeId(), 1);
    Tap(profile.BadgeTiles()[2]->btnSelected.Get());
    EXPECT_EQ(user->AvatarBadgeId(), 8);
    // Avatar, frame and badge are all announced under this one name. Four taps give three
    // notifications because the locked badge sends none.
    EXPECT_EQ(Sent(NotiName::PROFILE_AVATARID_CHANGED).size(), 3u);
    EXPECT_EQ(user->AvatarId(), 5) << "the other ids stay";
}

TEST_F(HomeMenusTest, ALockedTileShowsItsBubbleForASecond) {
    calendar->first = 202506;
    calendar->last = 202509;
    // Three frames from the start plus June to September make seven. No month is finished, so
    // tiles 3 to 6 are locked.
    calendar->open = 7;
    ProfileView& profile = Open<ProfileView>();
    profile.ShowTab(2);
    struct Case {
        std::size_t tile;
        float arrowX;
    };
    // The arrow moves to the tapped tile, so the second round also proves that the bubble is
    // placed anew after its first use.
    for (const Case& c : {Case{3, 268.0f}, Case{4, 31.3f}}) {
        SCOPED_TRACE(c.tile);
        ProfileItem& locked = *profile.FrameTiles()[c.tile].Get();
        ASSERT_FALSE(locked.Unlock());
        Tap(locked.btnSelected.Get());
        // A locked frame is not saved: the user keeps frame 1.
        EXPECT_EQ(user->AvatarFrameId(), 1);
        EXPECT_TRUE(Shown(profile.lockTips));
        EXPECT_FLOAT_EQ(profile.lockTipsArrow->GetTransform().LocalPosition().x, c.arrowX);
        EXPECT_EQ(profile.lockTipsText->GetText(), "UI_SETTING_PROFILE3");
        // With the extra frame in each call, the checks fall at about 0.92 and 1.13 seconds, on
        // either side of the moment the bubble goes.
        Seconds(0.9f);
        EXPECT_TRUE(Shown(profile.lockTips));
        Seconds(0.2f);
        EXPECT_FALSE(Shown(profile.lockTips));
    }
    // Destroyed while the bubble shows: its hiding goes with the window.
    Tap(profile.FrameTiles()[3]->btnSelected.Get());
    UIManager::Instance().DestroyUI(&profile);
    // No expectation follows. Stepping past the time the bubble would have hidden must simply not
    // reach into the destroyed window.
    Seconds(2.0f);
}

TEST_F(HomeMenusTest, ASubmittedNameIsCleanedAndOnlyANewOneIsSaved) {
    const std::string before = user->UserName();
    ProfileView& profile = Open<ProfileView>();
    engine::InputField& field = *profile.inputField.Get();
    EXPECT_EQ(field.GetText(), before);
    EXPECT_FALSE(field.TextComponent()->RichText()) << "typed names show literally";

    // Typed but not submitted: the confirm button closes and keeps the old name.
    field.SetText("Somebody");
    Tap(profile.btnConfirm.Get());
    EXPECT_EQ(user->UserName(), before);

    ProfileView& again = Open<ProfileView>();
    sent.clear();
    // Line breaks and tabs are removed, not turned into spaces, so the typed parts join up as
    // "<b>Max</b>Power". Those 15 characters leave room for five of the 300 x's.
    const std::string typed = "  <b>Max</b>\nPower\t" + std::string(300, 'x');
    again.SubmitName(typed);
    const std::string stored = user->UserName();
    EXPECT_EQ(stored, ProfileView::CleanName(typed));
    EXPECT_EQ(stored.rfind("<b>Max</b>Power", 0), 0u) << stored;
    // The size is in bytes, which equals the number of characters here because the stored name is
    // plain ASCII.
    EXPECT_EQ(stored.size(), ProfileView::NAME_LIMIT);
    EXPECT_EQ(Sent(NotiName::PROFILE_USERNAME_CHANGED).size(), 1u);
    again.SubmitName(stored);
    // Only spaces clean down to an empty name, which must not replace the stored one.
    again.SubmitName("   ");
    EXPECT_EQ(Sent(NotiName::PROFILE_USERNAME_CHANGED).size(), 1u) << "the same name, or none, sends nothing";
    EXPECT_EQ(user->UserName(), stored);
}

// Control characters go, including U+0085, which takes two bytes, and so do bytes that are not
// valid UTF-8. Spaces are trimmed at the ends. The limit counts characters, not bytes: 19 a's and
// an é fit although they take 21 bytes. The trim has to follow the cut, because 19 a's, a space
// and b are cut to 20 characters that end in a space.
TEST_F(HomeMenusTest, CleanNameKeepsWholeCharactersAndDropsControls) {
    struct Case {
        std::string in, out;
    };
    // The literal is split after \x7F because the B that follows is a hex digit and would be read
    // as part of the escape.
    for (const Case& c : {Case{"Ann", "Ann"},
                          Case{"\x01\x7F"
                               "Bo\r\nb",
                               "Bob"},
                          Case{"  Zoë  ", "Zoë"},
                          Case{"\xFF\xC0"
                               "ok",
                               "ok"},
                          Case{std::string("x\xC2\x85y"), "xy"},
                          Case{std::string(19, 'a') + "é" + "zz", std::string(19, 'a') + "é"},
                          Case{std::string(19, 'a') + " b", std::string(19, 'a')}, Case{"\n\t", ""}}) {
        EXPECT_EQ(ProfileView::CleanName(c.in), c.out) << c.in;
    }
}

// ---- side menu ----

TEST_F(HomeMenusTest, TheMenuSlidesInFromTheRightAndOutAgain) {
    // The second visit proves that the menu starts beyond the edge again and does not stay where
    // the first visit left it.
    for (int visit = 0; visit < 2; ++visit) {
        MenuView& menu = Open<MenuView>(true);
        // True shows the home and retry entries. The last part of the test passes false and finds
        // them hidden.
        menu.Refresh({true});
        const float width = UIManager::Instance().GetRealGameSize().x;
        ASSERT_GT(width, 0.0f);
        auto* panel = engine::RectTransform::Of(menu.rootTransform->GetTransform());
        // Read before any frame is stepped: the panel is at the full width with a clear mask. It
        // comes to rest at half the width, with the mask at its final strength.
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, width) << "waits beyond the right edge";
        EXPECT_FLOAT_EQ(menu.bgMask->GetColor().a, 0.0f);
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, width / 2.0f);
        EXPECT_NEAR(menu.bgMask->GetColor().a, MenuView::MASK_ALPHA, 1e-4f);
        EXPECT_TRUE(Shown(menu.home) && Shown(menu.retry));
        Tap(menu.btnClose.Get());
        // Stops part of the way through the closing, to show that the panel slides out and does
        // not jump.
        Seconds(0.15f);
        EXPECT_GT(panel->AnchoredPosition().x, width / 2.0f);
        Seconds(0.3f);
        // The closing ends where the opening began, and only then is the window expected to be
        // closed.
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, width);
        EXPECT_FALSE(IsOpen(MenuView::CLASS_NAME));
    }
    MenuView& menu = Open<MenuView>();
    menu.Refresh({false});
    EXPECT_FALSE(Shown(menu.home) || Shown(menu.retry));
    EXPECT_TRUE(Shown(menu.taskUnlockText)) << "the task entry looks locked";
}

TEST_F(HomeMenusTest, WithRemoveAdsBoughtBothMenuEntriesDoNothing) {
    user->SetHasPurchasedRemoveAds(true);
    MenuView& menu = Open<MenuView>();
    menu.Refresh({false});
    EXPECT_TRUE(Shown(menu.removeAdsStatePurchasedText));
    EXPECT_FALSE(Shown(menu.removeAdsStateText));
    EXPECT_FALSE(menu.removeAdsBtn->Interactable());
    // This is the menu's other remove-ads entry. It still takes the click, which Tap insists on,
    // so it must itself do nothing once ads are removed.
    Tap(menu.removeAds.Get());
    EXPECT_FALSE(IsOpen("Vantorel.UI.WaitLoadingView"));
    // The state follows the shop's announcement.
    user->SetHasPurchasedRemoveAds(false);
    // The menu stays open and Refresh is not called again, so it has to update itself.
    GameFacade::Instance().SendNotification(NotiName::UPDATE_NOADS_ENTRY);
    EXPECT_TRUE(Shown(menu.removeAdsStateText));
    EXPECT_TRUE(menu.removeAdsBtn->Interactable());
}

TEST_F(HomeMenusTest, TheMenusHomeOpensTheTabBarOnlyInANormalGame) {
    // The calendar game comes first because the normal one leaves the tab bar open, which would
    // spoil the check that it is closed.
    for (const GameType type : {GameType::Calendar, GameType::Normal}) {
        GameManager::Instance().SetGameType(type);
        MenuView& menu = Open<MenuView>();
        menu.Refresh({true});
        Tap(menu.home.Get());
        Seconds(0.5f);
        EXPECT_FALSE(IsOpen(MenuView::CLASS_NAME));
        // Going home ends the game for both types. Only the tab bar depends on the type.
        EXPECT_EQ(GameManager::Instance().GetGameState(), GameState::None);
        EXPECT_EQ(IsOpen("Vantorel.UI.MainChromeView"), type == GameType::Normal);
        if (type == GameType::Normal) {
            EXPECT_EQ(UIManager::Instance().GetUI<MainChromeView>()->ShownTab(), ChromeType::Home);
        }
    }
    // The type is kept in a singleton, so it is put back to prevent the normal game from carrying
    // over into later code.
    GameManager::Instance().SetGameType(GameType::None);
}

} // namespace
