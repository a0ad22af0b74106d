// The console's overlay in the window: ` toggles it, a typed line runs on Enter, the log keeps and
// shows its last lines.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/console/DebugConsole.h"
#include "platform/console/DebugConsoleView.h"
#include "services/console/GMCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace merrowin;
using platform::DebugConsole;
using platform::DebugConsoleOverlay;
using platform::DebugConsoleView;

namespace {

// Typed text goes through the engine's keyboard, a stepped frame, the overlay's input field and
// the console to the echo command, which notes its arguments in ran. The console is shared by all
// tests, so its log and open state are reset on both sides of each one.
class DebugConsoleOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& assets = engine::AssetBundleManager::Instance();
        // The previous root is kept for TearDown, because a test may point the root elsewhere.
        mOldRoot = assets.GetAssetRoot();
        assets.SetAssetRoot(MERROWIN_ASSET_DIR);
        console.ClearLines();
        // Toggle flips the state, so it is called only on an open console; on a closed one it
        // would open it.
        if (console.IsOpen()) console.Toggle();
        // The handler writes into this fixture, so it may run only while the test lives. "echo
        // hello 7" is noted as "hello/7".
        console.Register("echo", "", {DebugConsole::ArgType::String, DebugConsole::ArgType::Int},
                         [this](const DebugConsole::Args& args) {
                             ran.push_back(std::get<std::string>(args[0]) + "/" +
                                           std::to_string(std::get<int32_t>(args[1])));
                         });
    }
    void TearDown() override {
        if (console.IsOpen()) console.Toggle();
        console.ClearLines();
        engine::AssetBundleManager::Instance().SetAssetRoot(mOldRoot);
    }

    // A fixed step of a sixtieth of a second keeps the tests independent of real time.
    void Frame() { engine.Step(1.0f / 60.0f); }
    void Toggle() {
        engine.GetKeyboard().PushText(DebugConsoleOverlay::TOGGLE_KEY);
        Frame();
    }
    // Text and Enter arrive in the same frame, so the field must take in the text before it
    // submits the line.
    void Type(const std::string& text) {
        engine.GetKeyboard().PushText(text);
        engine.GetKeyboard().PushKey(engine::Key::Enter);
        Frame();
    }
    // A view that was never made counts as hidden, just like an inactive one.
    bool Shown() const {
        const DebugConsoleView* view = overlay->View();
        return view != nullptr && view->GetGameObject().ActiveInHierarchy();
    }
    // Needs a view, so call it only once the overlay has been shown.
    std::string LogShown() const { return overlay->View()->log->GetText(); }

    // Declared before the overlay, since members are initialised in this order and the overlay is
    // created in a running engine.
    engine::Engine engine;
    DebugConsole& console = DebugConsole::Instance();
    DebugConsoleOverlay* overlay = &DebugConsoleOverlay::Create(nullptr);
    std::vector<std::string> ran;
    std::filesystem::path mOldRoot;
};

TEST_F(DebugConsoleOverlayTest, TheToggleKeyOpensItAndEnterRunsTheTypedLineAgainAndAgain) {
    Frame();
    EXPECT_FALSE(Shown()) << "closed until asked for";
    Toggle();
    Frame();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(console.IsOpen());
    engine::InputField& input = *overlay->View()->input.Get();
    EXPECT_TRUE(input.IsFocused()) << "the command line takes typing without a tap";
    EXPECT_EQ(input.GetText(), "") << "the toggle key is not typed into the line";

    Type("echo hello 7");
    EXPECT_EQ(ran, std::vector<std::string>{"hello/7"});
    EXPECT_EQ(input.GetText(), "") << "the line is emptied for the next command";
    Frame();
    EXPECT_TRUE(input.IsFocused()) << "and taken up again";
    EXPECT_NE(LogShown().find("> echo hello 7"), std::string::npos) << LogShown();

    // The second argument must be an integer, so "x" is refused before the handler is called. The
    // message counts arguments from 1, after the command's name.
    Type("echo again x");
    EXPECT_EQ(ran.size(), 1u) << "a bad argument runs nothing";
    Frame();
    EXPECT_NE(LogShown().find("'echo': argument 2 'x' is not an integer"), std::string::npos) << LogShown();

    Type("echo again 8");
    EXPECT_EQ(ran, (std::vector<std::string>{"hello/7", "again/8"}));

    Toggle();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(console.IsOpen());
    Type("echo closed 9");
    Frame();
    EXPECT_EQ(ran.size(), 2u) << "a closed console takes no typing";
}

TEST_F(DebugConsoleOverlayTest, ABlankLineRunsAndLogsNothing) {
    Toggle();
    Frame();
    ASSERT_TRUE(Shown());
    // An unchanged revision shows that not even an echo of the blank line reached the log.
    const uint64_t before = console.Revision();
    Type("   ");
    EXPECT_EQ(console.Revision(), before);
    EXPECT_TRUE(ran.empty());
}

TEST_F(DebugConsoleOverlayTest, ACommandThatClosesTheConsoleHidesTheOverlay) {
    GMCommand::Register(console);
    Toggle();
    Frame();
    ASSERT_TRUE(Shown());
    Type("win"); // closes the console, then finds no level to win
    Frame();
    EXPECT_FALSE(console.IsOpen());
    EXPECT_FALSE(Shown());
    Toggle();
    Frame();
    EXPECT_TRUE(Shown()) << "the same overlay comes back";
    // The message was logged while the overlay was hidden, and must be there when it opens again.
    EXPECT_NE(LogShown().find("no level in play"), std::string::npos) << LogShown();
}

TEST_F(DebugConsoleOverlayTest, TheLogKeepsItsLastLinesAndShowsTheNewestAtTheBottom) {
    for (int i = 0; i < 250; ++i)
        console.Log("line " + std::to_string(i));
    ASSERT_EQ(console.Lines().size(), DebugConsole::MAX_LINES);
    EXPECT_EQ(console.Lines().front(), "line 50");
    EXPECT_EQ(console.Lines().back(), "line 249");

    Toggle();
    Frame();
    ASSERT_TRUE(Shown());
    const std::string shown = LogShown();
    // Newlines only separate the lines, so there is one line more than there are newlines.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n') + 1,
              static_cast<std::ptrdiff_t>(DebugConsoleView::SHOWN_LINES));
    EXPECT_EQ(shown.substr(0, shown.find('\n')),
              "line " + std::to_string(250 - DebugConsoleView::SHOWN_LINES));
    EXPECT_EQ(shown.substr(shown.rfind('\n') + 1), "line 249");

    console.Log("line 250");
    Frame();
    EXPECT_EQ(LogShown().substr(LogShown().rfind('\n') + 1), "line 250") << "a new line scrolls the log up";
}

TEST_F(DebugConsoleOverlayTest, WithoutItsLayoutTheOverlayStaysAwayAndCommandsStillRun) {
    const test::TempDir empty;
    // The root is changed before the first toggle, so the overlay looks for its layout in an empty
    // folder and gets no view.
    engine::AssetBundleManager::Instance().SetAssetRoot(empty.Path());
    Toggle();
    Frame();
    EXPECT_EQ(overlay->View(), nullptr);
    // Execute goes straight to the console and needs no view or keyboard.
    EXPECT_TRUE(console.Execute("echo file 1"));
    EXPECT_EQ(ran, std::vector<std::string>{"file/1"});
}

} // namespace
