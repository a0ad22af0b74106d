// The lock labels of the home page's icons, on their shipped layouts with the shipped texts: the label
// reads on one line inside its pill at the highest level the game counts to.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/PlayerFixture.h"
#include "support/SharedLayouts.h"
#include "ui/home/icons/GameLevelRaceIcon.h"
#include "ui/home/icons/GameWinBalloonRaceIcon.h"
#include "ui/home/icons/GameWinKeyChallengeIcon.h"
#include "ui/home/icons/GameWinRiseUpIcon.h"
#include "ui/home/icons/GameWinStreakIcon.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Scans the table from the top, so the first row with the key wins. An unknown key, or a row
// without "En", gives an empty string, while a file that can't be opened makes the parse throw.
// The table is read again on each call.
std::string ShippedText(const std::string& key) {
    std::ifstream in(std::string(MERROWIN_SOURCE_DIR) + "/content/tables/i18n.json");
    const nlohmann::json rows = nlohmann::json::parse(in);
    for (const auto& row : rows)
        if (row.value("Id", "") == key) return row.value("En", "");
    return {};
}

class HomeIconLabelsTest : public PlayerFixture {};

} // namespace

TEST_F(HomeIconLabelsTest, EveryLockLabelReadsOnOneLineInsideItsPill) {
    // Both paths start at the icon's root, because the layouts differ: in some the label is a
    // child of its pill, in others the two are siblings.
    struct Case {
        const char* prefab;
        const char* label; // the label's path in the layout
        const char* pill;  // the pill it sits on
        // Looked up per case, as the key challenge's button has a text of its own.
        const char* key;
    } cases[] = {
        {GameWinBalloonRaceIcon::PREFAB_PATH, "lockObj/txtUnlockLevel", "lockObj/pill", "UI_UNLOCKED_LEVEL"},
        {GameLevelRaceIcon::PREFAB_PATH, "lockObj/txtUnlockLevel", "lockObj/pill", "UI_UNLOCKED_LEVEL"},
        {GameWinKeyChallengeIcon::PREFAB_PATH, "btnLocked/txtLockedDesc", "btnLocked/pill",
         "UI_UNLOCKED_BUTTON2"},
        {GameWinRiseUpIcon::PREFAB_PATH, "root/lockObj/unlockPill/txtUnlockLevel", "root/lockObj/unlockPill",
         "UI_UNLOCKED_LEVEL"},
        {GameWinStreakIcon::PREFAB_PATH, "lockObj/unlockPill/txtUnlockLevel", "lockObj/unlockPill",
         "UI_UNLOCKED_LEVEL"},
    };
    std::string text = ShippedText("UI_UNLOCKED_LEVEL");
    ASSERT_FALSE(text.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        // The layout has to be registered under its path before Instantiate can build it by that
        // path.
        RegisterShippedLayout(engine.GetPrefabs(), c.prefab);
        engine::GameObject* icon = engine.GetPrefabs().Instantiate(c.prefab);
        ASSERT_NE(icon, nullptr);
        engine::Transform* labelAt = icon->GetTransform().Find(c.label);
        engine::Transform* pillAt = icon->GetTransform().Find(c.pill);
        ASSERT_TRUE(labelAt && pillAt);
        auto* label = labelAt->GetGameObject().GetComponent<engine::FontText>();
        ASSERT_NE(label, nullptr);
        std::string shown = ShippedText(c.key);
        // Swaps the three characters of the token for the widest level tried: "Level %n%" would
        // become "Level 999". The token must be in the text, since replace throws on a position of
        // npos.
        shown.replace(shown.find("%n%"), 3, "999");
        label->SetText(shown);
        // Taken after SetText, so it measures the filled-in text and not the one the layout came
        // with.
        const engine::TextLayout layout = label->Layout();
        EXPECT_EQ(layout.lines.size(), 1u) << layout.Joined();
        const glm::vec2 area = engine::RectTransform::Of(*labelAt)->Size();
        EXPECT_LE(layout.size.x, area.x) << shown;
        EXPECT_LE(layout.size.y, area.y) << shown;
        // Together with the width check above this bounds the text by the pill: text <= label <=
        // pill.
        EXPECT_LE(area.x, engine::RectTransform::Of(*pillAt)->Size().x)
            << "the label is as wide as its pill at most";
        // A text shrunk far enough would pass every fit above, so the size it is laid out at has a
        // floor too.
        EXPECT_GE(layout.fontSize, 18.0f) << "still readable";
        icon->Destroy();
    }
}

// The level button's hard and timer marks stand clear of its "Level N" label.
TEST_F(HomeIconLabelsTest, TheLevelButtonsMarksStandClearOfItsLabel) {
    const std::string page = "Assets/Game/GameRes/Prefabs/UI/Windows/HomePageUI.prefab";
    RegisterShippedLayout(engine.GetPrefabs(), page);
    engine::GameObject* root = engine.GetPrefabs().Instantiate(page);
    ASSERT_NE(root, nullptr);
    // Runs a frame before any corners are read, so the boxes come from a page that has been
    // updated once.
    engine.Frame();
    // Gives the lower-left and upper-right world corners, so first holds the minimum and second
    // the maximum on both axes.
    const auto box = [&](const char* path) {
        const engine::Transform* at = root->GetTransform().Find(path);
        EXPECT_NE(at, nullptr) << path;
        const auto corners = engine::RectTransform::Of(*at)->WorldCorners();
        return std::pair<glm::vec2, glm::vec2>{glm::vec2(corners[0]), glm::vec2(corners[2])};
    };
    const auto label = box("uiRoot/bottom/normalButtonsRoot/levelText");
    for (const char* mark : {"uiRoot/bottom/normalButtonsRoot/levelHardFlag",
                             "uiRoot/bottom/normalButtonsRoot/levelTimerFlag"}) {
        SCOPED_TRACE(mark);
        const auto flag = box(mark);
        // A gap on one axis is enough, and touching edges count as apart: a label spanning x 10 to
        // 50 clears a flag starting at 50, but one starting at 45 must clear it in y.
        const bool apart = flag.first.x >= label.second.x || flag.second.x <= label.first.x ||
                           flag.first.y >= label.second.y || flag.second.y <= label.first.y;
        EXPECT_TRUE(apart);
    }
    root->Destroy();
}
