// The home page's collecting icons headless on the manual clock: the family's collect animation and
// collected label on a small icon of their own, then the members on their shipped layouts with their
// events standing in, and what closing the page mid-animation leaves.
#include "../shell/PlayerFixture.h"
#include "engine/GameObject.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/HiddenTreasureProxy.h"
#include "features/events/WinStreakProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "framework/ParticleSystemHelper.h"
#include "framework/Res.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "support/ShippedAssets.h"
#include "support/ShippedView.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/UIManager.h"
#include "ui/home/icons/GameWinCollectIcon.h"
#include "ui/home/icons/GameWinHiddenTreasureIcon.h"
#include "ui/home/icons/GameWinStreakIcon.h"
#include "ui/home/icons/GameWinTempleGoldIcon.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// The family's routine on the least icon that has every part: token, effect, label and badge.
class TestCollectIcon final : public GameWinCollectIcon {
public:
    // Play works on a copy of this, so a test sets label or hideBadge here first. Callbacks placed
    // here would be lost, since Play overwrites the four of them in the copy.
    CollectSteps steps;
    std::vector<std::string> order;

    // Starts the animation with its four step callbacks replaced by ones that write their name
    // into order. A test can then compare the sequence in which the base class reached them, while
    // label and hideBadge go through unchanged.
    void Play(std::function<void()> hit, std::function<void()> done) {
        CollectSteps copy = steps;
        // The inner lambda copies name, because it runs long after note has returned. It also
        // keeps a pointer to the icon, so it must not outlive it.
        const auto note = [this](std::function<void()>& step, std::string name) {
            step = [this, name] { order.push_back(name); };
        };
        note(copy.beforeTokenHidden, "before");
        note(copy.afterTokenHidden, "after");
        note(copy.afterEffectShown, "effect");
        note(copy.atCompletion, "completion");
        PlayCollect(std::move(copy), std::move(hit), std::move(done));
    }

protected:
    // The paths are those of the nodes SmallIcon builds, so a node renamed there has to be renamed
    // here too.
    void OnBind() override {
        collectedFlyItem = &Child("token");
        collectedVfx = &Child("vfx");
        txtCollected = &Child<engine::TextGraphic>("collected/label");
        rewardMultipleObj = &Child<engine::RectTransform>("collected/badge");
        ResetCollectParts();
        RememberAnchors();
    }
};

// Returns the child so that the caller can add its graphic in the same expression or use it as the
// parent of further parts.
engine::GameObject& Part(engine::GameObject& parent, const std::string& name, glm::vec2 at) {
    engine::GameObject& part = parent.CreateChild(name);
    part.AddComponent<engine::RectTransform>().SetAnchoredPosition(at);
    return part;
}

// ShippedAssets stands first, so the asset root is set before PlayerFixture is constructed and put
// back after PlayerFixture is gone.
class ProgressIconsTest : public ShippedAssets, public PlayerFixture {
protected:
    // The tables are loaded before the user starts, and the page is made last, once the window
    // manager has been initialised. The icons of the tests hang under this page, which lets a test
    // close it over them.
    ProgressIconsTest() {
        nlohmann::json tables = BaseTables();
        // These two texts are compared below: the timer of a finished race reads "Finished", and
        // the locked streak icon is searched for "Unlocks at level".
        tables["i18n"] = {{{"Id", "UI_ACTIVITY_FINISHED"}, {"En", "Finished"}},
                          {{"Id", "UI_UNLOCKED_LEVEL"}, {"En", "Unlocks at level %n%"}}};
        LoadTables(tables);
        StartUser();
        UIManager::Instance().Init();
        page = &engine::GameObject::Create("page");
        page->AddComponent<engine::RectTransform>();
    }
    // The window manager is a singleton that outlives the fixture, so a touch lock left by an
    // animation cut short must not reach the next test.
    ~ProgressIconsTest() override { UIManager::Instance().ForceUnlockTouch(); }

    // Builds the node tree before attaching the view, because OnBind looks the parts up by path.
    // The returned icon is already bound, and tests use its parts straight away.
    TestCollectIcon& SmallIcon() {
        engine::GameObject& root = Part(*page, "icon", {0.0f, 0.0f});
        Part(root, "token", {-130.0f, 10.0f}).AddComponent<engine::Image>();
        Part(root, "vfx", {0.0f, 10.0f});
        engine::GameObject& collected = Part(root, "collected", {0.0f, 75.0f});
        Part(collected, "label", {0.0f, 0.0f}).AddComponent<engine::FontText>();
        Part(collected, "badge", {78.0f, 36.0f});
        return engine::UIView::AttachTo<TestCollectIcon>(root, "icon");
    }

    // An icon on its shipped layout, under the page.
    template <class Icon> Icon& Shipped() { return ShippedView<Icon>(&page->GetTransform()); }

    void Seconds(float seconds) { engine.Seconds(seconds); }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }
    // An empty reference counts as not shown. The part's own switch is read, not its parents', so
    // a part under a closed page can still count as shown.
    template <class C> static bool Shown(const engine::WeakRef<C>& part) {
        // A GameObject is itself the node, while a component has to be asked for its node. The
        // choice is made at compile time, so the branch not taken is not instantiated for that
        // type.
        if constexpr (std::is_same_v<C, engine::GameObject>)
            return Shown(part.Get());
        else
            return part.Get() && part->GetGameObject().ActiveSelf();
    }
    static glm::vec2 At(const engine::WeakRef<engine::TextGraphic>& text) {
        return text->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
    // Counts the particle helpers below the icon that are active together with all their parents,
    // so an effect that is switched on under a hidden node adds nothing.
    size_t DoubleHits(const GameWinCollectIcon& icon) const {
        size_t n = 0;
        for (const ParticleSystemHelper* vfx :
             icon.GetGameObject().GetComponentsInChildren<ParticleSystemHelper>(true))
            n += vfx->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        return n;
    }

    engine::GameObject* page = nullptr;
    int hits = 0, completions = 0;
    // The closure counts on the fixture and not on the icon, so the number can still be read after
    // the icon has been destroyed.
    std::function<void()> Hit() {
        return [this] { ++hits; };
    }
    std::function<void()> Done() {
        return [this] { ++completions; };
    }
};

// ---- the family's collect animation ----

TEST_F(ProgressIconsTest, TheTokenPopsOutFliesInAtNinePointTwoAndTheAnimationEndsHalfASecondAfterTheHit) {
    // The clock is read at 1.05, 1.17 and 1.69 seconds after the start. The hit has to fall
    // between the first two and the completion between the last two, so a change to the flight or
    // to the closing delay has to stay within these windows.
    TestCollectIcon& icon = SmallIcon();
    icon.Play(Hit(), Done());
    ASSERT_TRUE(Shown(icon.collectedFlyItem));
    const engine::Animator::StateInfo* state =
        icon.collectedFlyItem->GetComponent<engine::Animator>()->GetCurrentState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->name, "Appear");
    // No frame has passed since Play, so the token's state must have been started inside the call
    // itself and stand at its very beginning.
    EXPECT_EQ(state->normalizedTime, 0.0f);

    Seconds(1.05f);
    EXPECT_EQ(hits, 0) << "still flying";
    // Even the "before" step waits for the token to arrive; nothing is recorded at the start of
    // the flight.
    EXPECT_TRUE(icon.order.empty());
    Seconds(0.12f);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(Shown(icon.collectedFlyItem));
    EXPECT_TRUE(Shown(icon.collectedVfx));
    EXPECT_EQ(icon.order, (std::vector<std::string>{"before", "after", "effect"}));
    // The sound is sent once for the hit, and its body is the clip's name as a std::string;
    // another body type would make the any_cast throw.
    ASSERT_EQ(Sent(NotiName::PLAY_SOUND).size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(Sent(NotiName::PLAY_SOUND)[0]),
              MerrowinConst::Res::SOUND_COLLECT_INCREASE);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(icon.IsAnimating());

    Seconds(0.52f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(icon.order.back(), "completion");
    EXPECT_FALSE(icon.IsAnimating());
    EXPECT_TRUE(Shown(icon.collectedVfx)) << "the effect stays until the next Init";
    // Two more seconds show that neither callback is called a second time.
    Seconds(2.0f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ProgressIconsTest, ThePulseSwellsDipsAndComesBackToOne) {
    TestCollectIcon& icon = SmallIcon();
    icon.DoScaleAnimation();
    // The starting values lie outside the range of the pulse, so the first frame replaces both.
    // The extremes are sampled once a frame, and the tolerance of 0.01 takes up a peak that falls
    // between two frames.
    float top = 0.0f, bottom = 2.0f;
    for (int frame = 0; frame < 30; ++frame) {
        engine.Frame();
        top = std::max(top, icon.GetTransform().LocalScale().x);
        bottom = std::min(bottom, icon.GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(top, 1.13f, 0.01f);
    EXPECT_NEAR(bottom, 0.96f, 0.01f);
    // This comparison is exact: the pulse must be over within the 30 frames and leave a scale of
    // one, not something close to it.
    EXPECT_EQ(icon.GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(ProgressIconsTest, TheLabelFadesPlainOrTakesTheBadgeAndFloatsUpMultiplied) {
    const IconCollectParam& param = GameWinCollectIcon::CollectParam();
    // The label first shows the collected number divided by the multiple, then the full number if
    // there was a multiple. With 4 collected at a multiple of 2 it starts at "+2" and becomes
    // "+4"; with 3 at a multiple of 0 the divisor is taken as one and "+3" stays.
    const struct {
        const char* what;
        CollectedLabel label;
        const char* first;
        bool badge;
        const char* last; // the text once everything has played
        bool multiplied;
        size_t doubleHits;
    } cases[] = {
        {"one hoe", {1, 1, 0.05f, true}, "+1", false, "+1", false, 0},
        {"two hoes doubled", {2, 2, 0.05f, true}, "+1", true, "", true, 1},
        {"rise-up doubled: no burst", {4, 2, 0.5f, false}, "+2", true, "", true, 0},
        {"a multiple below one counts as one", {3, 0, 0.05f, true}, "+3", false, "+3", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestCollectIcon& icon = SmallIcon();
        icon.DoCollectedAnimation(c.label);
        // These checks run before any frame, so the call itself must set the text, reset its
        // colour and place it at its resting point.
        EXPECT_EQ(icon.txtCollected->GetText(), c.first);
        EXPECT_EQ(icon.txtCollected->GetColor(), engine::Color{});
        EXPECT_EQ(Shown(icon.rewardMultipleObj), c.badge);
        EXPECT_EQ(At(icon.txtCollected), glm::vec2(0.0f));

        // Waits just past the badge's flight into the label, when the text has changed to the full
        // number but has not yet floated away.
        Seconds(param.multiplyFly.Duration + 0.05f);
        if (c.multiplied) {
            EXPECT_FALSE(Shown(icon.rewardMultipleObj)) << "the badge went into the label";
            EXPECT_EQ(icon.txtCollected->GetText(), "+" + std::to_string(c.label.collected));
            EXPECT_EQ(icon.txtCollected->GetColor().r, param.iconCollectedMultiplyColor.r);
            EXPECT_EQ(icon.txtCollected->GetColor().b, param.iconCollectedMultiplyColor.b);
        }
        // The second and third rows both have a multiple of 2, yet the count is 1 for the one and
        // 0 for the other, so the burst does not follow from the multiple alone.
        EXPECT_EQ(DoubleHits(icon), c.doubleHits);

        // By now the fade is over too. A multiplied label has been emptied and stays at the top of
        // its rise, while a plain one keeps its text at zero alpha and has not moved.
        Seconds(param.collectedTxtFloatUp.Duration + 0.6f);
        EXPECT_EQ(icon.txtCollected->GetText(), c.last);
        EXPECT_NEAR(icon.txtCollected->GetColor().a, 0.0f, 1e-4f);
        EXPECT_EQ(At(icon.txtCollected).y, c.multiplied ? param.floatHeight : 0.0f)
            << "only a multiplied label floats";
        // The next row builds another node called "icon" under the same page, so the old one is
        // destroyed and given a frame first.
        icon.GetGameObject().Destroy();
        engine.Frame();
    }
}

TEST_F(ProgressIconsTest, OnlyTheIconsThatAskHideTheBadgeWhenTheTokenPopsOut) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide);
        TestCollectIcon& icon = SmallIcon();
        // Switched on by hand, so that a hidden badge after Play can only be the work of Play.
        icon.rewardMultipleObj->GetGameObject().SetActive(true);
        icon.steps.hideBadge = hide;
        // Both callbacks are empty, and the badge is checked before any frame passes, so it is
        // hidden within the call and not at the hit.
        icon.Play({}, {});
        EXPECT_EQ(Shown(icon.rewardMultipleObj), !hide);
        icon.GetGameObject().Destroy();
        engine.Frame();
    }
}

// ---- lifetimes ----

TEST_F(ProgressIconsTest, ClosingThePageMidAnimationEndsItWithoutItsCallbacks) {
    for (const float closeAt : {0.5f, 1.3f}) { // before the hit, between the hit and the end
        SCOPED_TRACE(closeAt);
        hits = completions = 0;
        TestCollectIcon& icon = SmallIcon();
        icon.steps.label = CollectedLabel{2, 2, 0.05f, true};
        icon.Play(Hit(), Done());
        Seconds(closeAt);
        // The count differs between the rows: closing at 0.5 seconds comes before the hit and
        // leaves 0, closing at 1.3 comes after it and leaves 1.
        const int hitsBefore = hits;
        page->SetActive(false);
        EXPECT_FALSE(icon.IsAnimating());
        // The page is opened again and given three seconds, more than the whole animation takes,
        // to show that it was ended and not merely paused.
        page->SetActive(true);
        Seconds(3.0f);
        EXPECT_EQ(hits, hitsBefore);
        EXPECT_EQ(completions, 0);
        icon.GetGameObject().Destroy();
        engine.Frame();
    }
}

TEST_F(ProgressIconsTest, AnIconThatHidesItselfMidAnimationStillCompletes) {
    TestCollectIcon& icon = SmallIcon();
    icon.Play(Hit(), Done());
    Seconds(0.3f);
    // Here the icon's own node is switched off while the page stays open, and the animation must
    // go on. The two cases have to be told apart: a closed page ends the animation, a hidden icon
    // does not.
    icon.GetGameObject().SetActive(false);
    Seconds(1.5f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ProgressIconsTest, ADestroyedIconLeavesNothingBehindToRun) {
    TestCollectIcon& icon = SmallIcon();
    icon.steps.label = CollectedLabel{2, 2, 0.05f, true};
    icon.Play(Hit(), Done());
    Seconds(0.6f);
    // At 0.6 seconds the token is still flying, so both the hit and the completion are outstanding
    // and neither may run afterwards.
    icon.GetGameObject().Destroy();
    Seconds(3.0f);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(completions, 0);
}

// ---- the members ----

class ShownHiddenTreasure final : public HiddenTreasureProxy {
public:
    // The test switches this to false at the end to see the icon go away.
    bool shown = true;
    bool IsShowIcon() override { return shown; }
};

TEST_F(ProgressIconsTest, TwoHoesDoubledShowPlusOneThenTheBadgeThenPlusTwoFloatingAway) {
    // Registered before Instance is asked for it, since the cast further down relies on the proxy
    // being this class.
    GameFacade::Instance().RegisterProxy(std::make_unique<ShownHiddenTreasure>());
    HiddenTreasureProxy& treasure = *HiddenTreasureProxy::Instance();
    // Two collected at a multiple of two: the label starts at 2 / 2 = "+1" and ends at "+2".
    treasure.collectedCount = 2;
    treasure.SetRewardMultiple(2);
    auto& icon = Shipped<GameWinHiddenTreasureIcon>();
    // Init must leave the parts at rest, with an empty label and neither badge nor token, although
    // a count is already waiting.
    icon.Init();
    ASSERT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_EQ(icon.txtCollected->GetText(), "");
    EXPECT_FALSE(Shown(icon.rewardMultipleObj));
    EXPECT_FALSE(Shown(icon.collectedFlyItem));

    icon.DoAnimation(Hit(), Done());
    Seconds(0.47f);
    EXPECT_EQ(icon.txtCollected->GetText(), "+1");
    EXPECT_TRUE(Shown(icon.rewardMultipleObj));
    Seconds(GameWinCollectIcon::CollectParam().multiplyFly.Duration + 0.05f);
    EXPECT_EQ(icon.txtCollected->GetText(), "+2");
    EXPECT_FALSE(Shown(icon.rewardMultipleObj));
    EXPECT_EQ(DoubleHits(icon), 1u);
    Seconds(0.9f);
    EXPECT_EQ(icon.txtCollected->GetText(), "");
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(treasure.collectedCount, 2) << "the host consumes it";

    static_cast<ShownHiddenTreasure&>(treasure).shown = false;
    // UpdateShow asks the proxy again, so the change shows without another Init.
    icon.UpdateShow();
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf());
}

TEST_F(ProgressIconsTest, TempleGoldShowsTheStreakOnlyWhileRunningInTheRace) {
    auto& icon = Shipped<GameWinTempleGoldIcon>();
    using State = GameWinTempleGoldIcon::State;
    // The states are filled by position. The sixth value is the seconds left and the seventh the
    // streak: 3661 seconds read "1:01:01" and 90 read "01:30", so the hours appear only when there
    // are some.
    const struct {
        const char* what;
        State state;
        const char* timer;
        bool failTag;
        bool redPoint;
    } cases[] = {
        {"signed up, streak 3", {true, true, false, false, true, 3600, 3}, "3/8", false, false},
        {"no time left, even signed up", {true, true, false, false, true, 0, 3}, "Finished", false, false},
        {"failed with time left", {true, true, false, true, true, 3661, 2}, "1:01:01", true, false},
        {"not signed up", {true, true, true, false, false, 90, 0}, "01:30", false, true},
    };
    // One icon takes the rows in turn, so Show must also undo what the row before it set, such as
    // the fail tag that is gone again in the fourth row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        icon.Show(c.state);
        EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
        EXPECT_TRUE(Shown(icon.unlockObj));
        EXPECT_FALSE(Shown(icon.lockObj));
        EXPECT_EQ(icon.txtTimer->GetText(), c.timer);
        EXPECT_EQ(Shown(icon.failTag), c.failTag);
        EXPECT_EQ(Shown(icon.redPoint), c.redPoint);
    }
    // Locked: the lock shows and the timer keeps what it said.
    icon.Show({true, false, true, false, false, 50, 0});
    EXPECT_TRUE(Shown(icon.lockObj));
    // The 50 seconds passed in are not written. "01:30" comes from the last row of the table
    // above, so that row has to stay last.
    EXPECT_EQ(icon.txtTimer->GetText(), "01:30");
    icon.Show({});
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf());
    // Show took its state from the test, while UpdateShow looks at the game itself, where this
    // test has started no race.
    icon.UpdateShow();
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf()) << "no race running";
}

class ShownWinStreak final : public WinStreakProxy {
public:
    bool unlocked = false;
    bool IsShowIcon() override { return true; }
    bool IsUnlock() override { return unlocked; }
};

TEST_F(ProgressIconsTest, ALockedWinStreakIconShowsTheLockAndNoStreak) {
    GameFacade::Instance().RegisterProxy(std::make_unique<ShownWinStreak>());
    auto& streak = static_cast<ShownWinStreak&>(*WinStreakProxy::Instance());
    // A streak is set although the icon is locked, so the empty text below shows that the lock
    // hides it and not that there was nothing to show.
    streak.mCurrentCachedWinStreak = 4;
    auto& icon = Shipped<GameWinStreakIcon>();
    // A marker: if a locked Init wrote to the timer, this word would be gone.
    icon.txtWinStreakTimer->SetText("old");
    icon.Init();
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(icon.lockObj));
    EXPECT_FALSE(Shown(icon.unlockObj));
    EXPECT_EQ(icon.txtCurWinStreak->GetText(), "");
    EXPECT_EQ(icon.txtWinStreakTimer->GetText(), "old");
    EXPECT_NE(icon.txtUnlockLevel->GetText().find("Unlocks at level"), std::string::npos);

    streak.unlocked = true;
    // The same icon is set up again, so Init must also take the lock away and not only put it on.
    icon.Init();
    EXPECT_EQ(icon.txtCurWinStreak->GetText(), "4") << "the streak carried into the last level";
    EXPECT_TRUE(Shown(icon.unlockObj));
}

} // namespace
