// The back key on every window the game can make: it does what the window's own close button does (the
// same notifications, the same windows after it), unless the window is listed below with what its back
// key does instead. The windows come from the registry, so a new window is checked as it is added.
#include "../../app/merrowin/gallery/Gallery.h"
#include "../../app/merrowin/harness/OpenWindows.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/input/KeyboardInput.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/save/SaveFile.h"
#include "framework/DeviceClock.h"
#include "framework/TimeTool.h"
#include "shell/GameFacade.h"
#include "shell/LoadingPage.h"
#include "shell/NotiName.h"
#include "support/TempDir.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowRegistry.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace merrowin;

namespace {

constexpr int64_t NOW = 1782302400; // 2026-06-24 12:00:00 UTC

// What a window's back key does where it is not what its close button does.
enum class Back {
    Ignored, // the window stays open and nothing happens
    Closes,  // the window closes by the framework's default, without its close button's effects
    Screen,  // a screen of the home page or the level, left by its own buttons: not tried here
};

struct Expected {
    Back back;
    const char* sends = nullptr; // with Closes: a notification the back key's close must send
};

// By short class name. Windows not listed: the back key does what their close button does, and one
// without a close button closes by the framework's default.
const std::map<std::string, Expected, std::less<>>& Exceptions() {
    static const std::map<std::string, Expected, std::less<>> table{
        // Screens: they have their own ways out and are the ground the windows stand on.
        {"MainBgView", {Back::Screen}},
        {"MainChromeView", {Back::Screen}},
        {"HomePageUI", {Back::Screen}},
        {"GameViewPorvantaUI", {Back::Screen}},
        {"DebugConsoleView", {Back::Screen}},
        // The back key is ignored while these are up: the results of a level, the reward window, the
        // daily gift, the consent dialog, the tab pages and the windows that go by themselves.
        {"GameWinPorvantaUI", {Back::Ignored}},
        {"GameWinBonusUI", {Back::Ignored}},
        {"GameWinDecorateUI", {Back::Ignored}},
        {"GameWinBannerView", {Back::Ignored}},
        {"GameLoseUI", {Back::Ignored}},
        {"GameLose2View", {Back::Ignored}},
        {"GuideInfoView", {Back::Ignored}},
        {"ChapRewardUI", {Back::Ignored}},
        {"DayLoginView", {Back::Ignored}},
        {"GDPRView", {Back::Ignored}},
        {"ExitGameView", {Back::Ignored}},
        {"WaitLoadingView", {Back::Ignored}},
        {"UIDailyChallengeView", {Back::Ignored}},
        {"UIDailyChallengeLockView", {Back::Ignored}},
        {"UICollectionCardView", {Back::Ignored}},
        {"UICollectionCardLockView", {Back::Ignored}},
        {"UILeaderboardView", {Back::Ignored}},
        {"UILeaderboardLockView", {Back::Ignored}},
        // The expiry notice: its close button offers the product again, the back key only closes it.
        {"CommonPurchasedTimeOutView", {Back::Closes}},
        // The album's reward windows: their buttons go on to the next step of the sequence, the back key
        // closes them and ends the sequence ("collection_card_finish", the opener's close action), what
        // is left kept in the saved lists for the album page.
        {"UICollectionCardPackView", {Back::Closes, NotiName::COLLECTION_CARD_FINISH}},
        {"UICollectionCardChapterCompletedView", {Back::Closes, NotiName::COLLECTION_CARD_FINISH}},
        {"UICollectionCardAllCompletedView", {Back::Closes, NotiName::COLLECTION_CARD_FINISH}},
        {"UICollectionCardIntroduceView", {Back::Closes}},
    };
    return table;
}

struct Outcome {
    bool tried = false; // the press could be made
    bool open = false;  // the window is still open after it
    bool upper = false; // on the layer above every other, which the back key never reaches
    std::multiset<std::string> notifications;
    std::set<std::string> opened; // windows open after it that were not before
    std::string note;
};

std::string Describe(const Outcome& outcome) {
    if (!outcome.tried) return "not tried: " + outcome.note;
    std::string text = outcome.open ? "stays open" : "closes";
    text += "; sends";
    for (const std::string& name : outcome.notifications)
        text += " " + name;
    text += "; opens";
    for (const std::string& name : outcome.opened)
        text += " " + name;
    return text;
}

std::set<std::string> OpenNames() {
    std::set<std::string> names;
    for (const app::OpenWindow& open : app::OpenWindows())
        names.insert(open.name);
    return names;
}

// The game as the executable boots it, on a fresh folder, for a player the gallery stages.
class Game {
public:
    explicit Game(const std::filesystem::path& data) {
        TimeTool::SetDeviceClock(std::make_unique<ManualDeviceClock>(NOW * 1000, 0));
        engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
        engine::AssetBundleManager::Instance().SetDataFolder(data);
        engine::SaveFile::SetDataFolder(data);
        UIWindowRegistry::Instance();
        app::WindowOpener("CommonTipsDialog", std::nullopt).StageSeasonedPlayer();
        mEngine = std::make_unique<engine::TestEngine>();
        auto& loading = engine::GameObject::Create("LoadingPage");
        auto& page = loading.AddComponent<LoadingPage>();
        page.SetCanvas(&loading);
        const engine::WeakRef<LoadingPage> booting(page);
        for (int frame = 0; frame < 20 * 60 && booting; ++frame)
            mEngine->Frame();
        if (booting) {
            std::cerr << "the game did not boot\n";
            std::_Exit(2);
        }
        mBaseline = OpenNames();
        // What comes by the clock with nothing pressed is no effect of a press.
        GameFacade::SetNotificationTrace([this](const engine::INotification& n) {
            if (mLearning) mTicking.insert(n.GetName());
            // A button's click sound is the press, not what the press does.
            if (mRecording && !mTicking.contains(n.GetName()) && n.GetName() != NotiName::PLAY_SOUND)
                mSent.insert(n.GetName());
        });
        mEngine->Frames(180);
        mLearning = false;
    }

    // Opens the window as the gallery does, lets it settle, makes the press and records what followed.
    Outcome Try(const std::string& className, bool back) {
        Outcome outcome;
        const std::string name = UIWindowRegistry::ShortName(className);
        app::WindowOpener opener(name, std::nullopt);
        opener.AfterFrame(true);
        mEngine->Frames(60);
        UIWindowBase* window = UIManager::Instance().GetUI(className);
        if (!window || !window->GetGameObject().ActiveInHierarchy()) {
            outcome.note = "it did not stay open";
            Clear();
            return outcome;
        }
        // What the window's opening put over it (the album page resumes its pending packs) goes first:
        // the back key is for the window on top.
        outcome.upper = window->Layer() == UIType::Upper;
        for (int tries = 0; !outcome.upper && tries < 5 && BackKeyTarget() && BackKeyTarget() != window;
             ++tries) {
            UIManager::Instance().CloseUIWindow(BackKeyTarget(), false);
            mEngine->Frames(5);
        }
        if (!outcome.upper && BackKeyTarget() != window) {
            outcome.note = "the back key would go to another window";
            Clear();
            return outcome;
        }
        const std::set<std::string> before = OpenNames();
        // A tutorial step the window starts (the balloon race's sign-up) holds the back key while it
        // shows; the back key under a tutorial is the window base's own test.
        GuideManager::Instance().SetGuidingFlag();
        mSent.clear();
        mRecording = true;
        if (back) {
            outcome.tried = true;
            mEngine->GetKeyboard().PushKey(engine::Key::Escape);
        } else if (engine::GameObject* close = CloseButton(*window)) {
            outcome.tried = engine::SendPointerClick(*close);
        } else {
            outcome.note = "no close button";
        }
        mEngine->Frames(90);
        mRecording = false;
        outcome.notifications = mSent;
        outcome.open =
            UIManager::Instance().GetUI(className) == window && window->GetGameObject().ActiveInHierarchy();
        for (const std::string& open : OpenNames())
            if (!before.contains(open)) outcome.opened.insert(open);
        Clear();
        return outcome;
    }

private:
    // The window the back key goes to: the top one of the first layer that has one.
    static UIWindowBase* BackKeyTarget() {
        UIStackManager& stacks = UIManager::Instance().GetUIStackManager();
        for (UIType type : {UIType::TopBar, UIType::PopUp, UIType::Normal, UIType::Fixed, UIType::GameUI})
            if (UIWindowBase* top = stacks.GetLastUI(type)) return top;
        return nullptr;
    }

    // The window's own close button: the shallowest shown object named for closing that takes a tap.
    static engine::GameObject* CloseButton(UIWindowBase& window) {
        std::vector<engine::GameObject*> level{&window.GetGameObject()};
        while (!level.empty()) {
            std::vector<engine::GameObject*> next;
            for (engine::GameObject* object : level) {
                if (object != &window.GetGameObject() && app::EndingKind(object->Name()) == 3 &&
                    app::Shown(*object) && TakesTaps(*object))
                    return object;
                const engine::Transform& transform = object->GetTransform();
                for (std::size_t i = 0; i < transform.ChildCount(); ++i)
                    next.push_back(&transform.GetChild(i)->GetGameObject());
            }
            level = std::move(next);
        }
        return nullptr;
    }
    static bool TakesTaps(const engine::GameObject& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            if (dynamic_cast<const engine::IPointerClickHandler*>(object.ComponentAt(i))) return true;
        return false;
    }

    // Back to the home page the boot left: every window opened since closed, touch free.
    void Clear() {
        std::vector<std::string> opened;
        for (const app::OpenWindow& open : app::OpenWindows())
            if (!mBaseline.contains(open.name)) opened.push_back(open.window->UIClassName);
        for (const std::string& className : opened)
            UIManager::Instance().CloseUIWindow(std::string_view(className), false);
        UIManager::Instance().ForceUnlockTouch();
        // A tutorial step a window started (the decoration's first building) would hold every back key
        // of the windows after it.
        GuideManager::Instance().HideGuideHandleOnUI();
        GuideManager::Instance().SetGuidingFlag();
        UIManager::Instance().HideMask();
        mEngine->Frames(5);
    }

    std::unique_ptr<engine::TestEngine> mEngine;
    std::set<std::string> mBaseline;
    std::multiset<std::string> mSent;
    std::set<std::string> mTicking;
    bool mRecording = false, mLearning = true;
};

// In a process of its own: the game's managers are the process's. Prints every window whose back key
// does not do what it should and exits 1 when there is one.
void TryEveryWindow(const std::filesystem::path& data) {
    Game game(data);
    int faults = 0;
    // The windows of a level last: the level they stand over stays under the ones after them.
    std::vector<std::string> classes;
    for (const auto& [className, entry] : UIWindowRegistry::Instance().Entries())
        classes.push_back(className);
    std::stable_partition(classes.begin(), classes.end(), [](const std::string& className) {
        return !app::IsLevelWindow(UIWindowRegistry::ShortName(className));
    });
    for (const std::string& className : classes) {
        const std::string name = UIWindowRegistry::ShortName(className);
        const auto listed = Exceptions().find(name);
        if (listed != Exceptions().end() && listed->second.back == Back::Screen) continue;
        const Outcome close = game.Try(className, false);
        const Outcome back = game.Try(className, true);
        std::string fault;
        if (!back.tried) {
            fault = "the back key could not be tried";
        } else if (back.upper) {
            // The layer above every other (the transitions) is never the back key's, and its windows
            // close by themselves.
            continue;
        } else if (listed != Exceptions().end()) {
            const Expected& expected = listed->second;
            if (expected.back == Back::Ignored &&
                (!back.open || !back.opened.empty() || !back.notifications.empty()))
                fault = "the back key should be ignored";
            else if (expected.back == Back::Closes && back.open)
                fault = "the back key should close it";
            else if (expected.back == Back::Closes && expected.sends &&
                     !back.notifications.contains(expected.sends))
                fault = std::string("the back key should send ") + expected.sends;
        } else if (!close.tried) {
            if (back.open) fault = "without a close button, the back key should close it";
        } else if (back.open != close.open || back.notifications != close.notifications ||
                   back.opened != close.opened) {
            fault = "the back key does not do what the close button does";
        }
        if (fault.empty()) continue;
        ++faults;
        std::cerr << name << ": " << fault << "\n  close button: " << Describe(close)
                  << "\n  back key:     " << Describe(back) << "\n";
    }
    std::cerr << faults << " windows at fault" << std::endl;
    std::_Exit(faults == 0 ? 0 : 1);
}

TEST(BackKey, OnEveryWindowDoesWhatItsCloseDoesOrWhatTheWindowGivesIt) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const test::TempDir folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    EXPECT_EXIT(TryEveryWindow(data), ::testing::ExitedWithCode(0), "0 windows at fault");
}

} // namespace
