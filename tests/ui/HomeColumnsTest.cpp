// The home page's icon columns on their shipped layouts and art: every entry a column can hold shows
// its picture, and every icon shown at once keeps its size, its labels clear and the road free.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Sprite.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/ScreenPress.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/prefab/PrefabBuilder.h"
#include "features/daily/DailyChallengeProxy.h"
#include "shell/PlayerFixture.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "support/TempDir.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChromeType.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/icons/GameWinFestivalSaleIcon.h"
#include "ui/home/page/HomePageUI.h"
#include "ui/home/page/HomeShowControler.h"
#include "ui/home/widgets/HomeIconColumns.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// A rectangle of the page in its own units: x right and y down from the page's top-left corner.
struct Box {
    glm::vec2 min, max;
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    float Area() const { return (max.x - min.x) * (max.y - min.y); }
    // The middle half of the box each way: where a picture draws what it shows.
    Box Middle() const {
        const glm::vec2 quarter = (max - min) * 0.25f;
        return {min + quarter, max - quarter};
    }
};

// The chrome sprites that stand where a picture is missing.
bool Placeholder(const std::string& sprite) {
    return sprite == "ui_common_frame" || sprite == "ui_common_white" || sprite == "ui_common_panel";
}

// The countdowns and progress counts an icon writes under or over its picture.
bool IsLabel(const std::string& name) {
    return name.find("Timer") != std::string::npos || name.find("Progress") != std::string::npos ||
           name == "txtWatched";
}

class HomeColumnsTest : public ShippedAssets, public PlayerFixture {
protected:
    HomeColumnsTest() {
        nlohmann::json tables = BaseTables();
        tables["levelconfig"] =
            nlohmann::json::array({{{"Id", 100}, {"HighDiffLevel", 0}, {"TimerLeveltime", 0}}});
        LoadTables(tables);
        HomeShowControler::RegisterPrefabs(engine.GetPrefabs());
        StartUser();
        GameFacade& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<PowerProxy>());
        facade.RegisterProxy(std::make_unique<DailyChallengeProxy>());
        // The page with its art, as its icons come (the player's fixture gives it plain sprites).
        const std::string path = HomePageUI::PREFAB_PATH;
        engine.GetPrefabs().Register(path, [path, text = ReadFile(std::filesystem::path(MERROWIN_ASSET_DIR) /
                                                                  path)](engine::GameObject& root) {
            engine::prefab::BuildFromText(text, path, root, engine::prefab::AssetTreeSprites());
        });
        UIManager::Instance().Init();
        MainChromeView* bar = UIManager::Instance().OpenUIWindow<MainChromeView>({}, false);
        EXPECT_NE(bar, nullptr);
        if (bar) bar->Refresh({ChromeType::Home});
        page = UIManager::Instance().GetUI<HomePageUI>();
        EXPECT_NE(page, nullptr);
        // The slide is over: the columns stand where a player sees them.
        engine.Seconds(1.0f);
    }
    ~HomeColumnsTest() override {
        UIManager& ui = UIManager::Instance();
        for (const char* name : {HomePageUI::CLASS_NAME, MainChromeView::CLASS_NAME})
            ui.CloseUIWindow(std::string_view(name), false);
        ui.ForceUnlockTouch();
    }

    // The entries of both columns, spacers left out: the limited gift's button, each icon's slot and
    // the winning-streak widget's.
    std::vector<engine::GameObject*> Entries() const {
        std::vector<engine::GameObject*> entries;
        for (const auto* column : {&page->leftRoot, &page->rightRoot}) {
            const engine::Transform& transform = column->Get()->GetTransform();
            for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
                engine::GameObject& entry = transform.GetChild(i)->GetGameObject();
                if (&entry != page->emptyLeftPos.Get() && &entry != page->emptyRightPos.Get())
                    entries.push_back(&entry);
            }
        }
        return entries;
    }

    // Shows the entry and what it holds (the icon a slot carries shows with it; the festival its first
    // festival's art).
    void ShowEntry(engine::GameObject& entry) {
        entry.SetActive(true);
        if (GameWinFestivalSaleIcon* festival = page->gameWinFestivalSaleIcon.Get();
            festival && festival->GetTransform().Parent() == &entry.GetTransform())
            festival->iconSpines.front()->SetActive(true);
        for (std::size_t i = 0; i < entry.GetTransform().ChildCount(); ++i) {
            engine::GameObject& part = entry.GetTransform().GetChild(i)->GetGameObject();
            if (part.GetComponent<engine::RectTransform>() && !part.GetComponent<engine::TextGraphic>() &&
                part.Name().find("RedPoint") == std::string::npos)
                part.SetActive(true);
        }
        // And every countdown and count it can write, with what holds them.
        for (engine::TextGraphic* text : entry.GetComponentsInChildren<engine::TextGraphic>(true)) {
            if (!IsLabel(text->GetGameObject().Name())) continue;
            for (engine::Transform* at = &text->GetTransform(); at && at != &entry.GetTransform();
                 at = at->Parent())
                at->GetGameObject().SetActive(true);
        }
    }

    Box PageBox(const engine::RectTransform& rect) const {
        const auto pageCorners = engine::RectTransform::Of(page->GetTransform())->WorldCorners();
        const glm::vec2 size = engine::RectTransform::Of(page->GetTransform())->Size();
        const glm::vec2 origin(pageCorners[1].x, pageCorners[1].y); // top-left
        const glm::vec2 span(pageCorners[2].x - pageCorners[0].x, pageCorners[1].y - pageCorners[0].y);
        const auto corners = rect.WorldCorners();
        const auto at = [&](const glm::vec3& world) {
            return glm::vec2((world.x - origin.x) / span.x * size.x, (origin.y - world.y) / span.y * size.y);
        };
        const glm::vec2 a = at(corners[0]), b = at(corners[2]);
        return {glm::min(a, b), glm::max(a, b)};
    }
    glm::vec2 PageSize() const { return engine::RectTransform::Of(page->GetTransform())->Size(); }

    // The images of the entry a player sees: shown, with a sprite, not see-through.
    static std::vector<const engine::Image*> DrawnImages(const engine::GameObject& entry) {
        std::vector<const engine::Image*> drawn;
        for (const engine::Image* image : entry.GetComponentsInChildren<engine::Image>(true))
            if (image->GetGameObject().ActiveInHierarchy() && image->GetSprite() &&
                image->GetColor().a > 0.0f)
                drawn.push_back(image);
        return drawn;
    }
    // The entry's picture: the largest image it draws.
    const engine::Image* Picture(const engine::GameObject& entry) const {
        const engine::Image* picture = nullptr;
        float area = 0.0f;
        for (const engine::Image* image : DrawnImages(entry)) {
            const float a = PageBox(*engine::RectTransform::Of(image->GetTransform())).Area();
            if (a > area) area = a, picture = image;
        }
        return picture;
    }
    // All the entry draws, its labels included.
    Box Outline(const engine::GameObject& entry) const {
        Box box = PageBox(*engine::RectTransform::Of(entry.GetTransform()));
        const auto grow = [&](const engine::Component& part) {
            const Box at = PageBox(*engine::RectTransform::Of(part.GetTransform()));
            box = {glm::min(box.min, at.min), glm::max(box.max, at.max)};
        };
        for (const engine::Image* image : DrawnImages(entry))
            grow(*image);
        for (const engine::TextGraphic* text : entry.GetComponentsInChildren<engine::TextGraphic>(false))
            if (IsLabel(text->GetGameObject().Name())) grow(*text);
        return box;
    }

    HomePageUI* page = nullptr;
};

} // namespace

// A column's entry with no art of its own shows a blank frame; every one shows a picture drawn from its
// own file.
TEST_F(HomeColumnsTest, EveryEntryTheColumnsHoldShowsItsPicture) {
    ASSERT_NE(page, nullptr);
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), HomePageUI::IconSlotNames().size() + 2)
        << "the icons, the gift, the streak widget";
    for (engine::GameObject* entry : entries) {
        SCOPED_TRACE(entry->Name());
        ShowEntry(*entry);
        const engine::Image* picture = Picture(*entry);
        ASSERT_NE(picture, nullptr);
        const engine::Sprite& sprite = *picture->GetSprite();
        EXPECT_FALSE(Placeholder(sprite.Name())) << sprite.Name();
        EXPECT_TRUE(std::filesystem::is_regular_file(sprite.ImageFile())) << sprite.Name();
        entry->SetActive(false);
    }
}

// Every entry shown at once, the most a player can have: each keeps its design size, its labels stay off
// the middle of its picture and off every other icon, none lies on the road of the background, the
// level button or the top bar, and a press on any of its buttons reaches it.
TEST_F(HomeColumnsTest, EveryIconShownAtOnceKeepsItsSizeAndLabelsAndTheRoadClear) {
    ASSERT_NE(page, nullptr);
    const auto entries = Entries();
    for (engine::GameObject* entry : entries)
        ShowEntry(*entry);
    engine.Frame();
    engine::UILayout::ForceUpdateCanvases();

    const glm::vec2 screen = PageSize();
    // The road's top edge lies at 1120 of the background's 1920 units, stretched to the screen.
    const float roadTop = screen.y * 1120.0f / 1920.0f;
    const auto box = [&](const char* path) {
        return PageBox(*engine::RectTransform::Of(*page->GetTransform().Find(path)));
    };
    const Box levelButton = box("uiRoot/bottom/normalButtonsRoot");
    const float topBarBottom = std::max({box("uiRoot/top/powerBarUI").max.y, box("uiRoot/top/barUI").max.y,
                                         box("uiRoot/top/settingButton").max.y});

    std::vector<Box> outlines;
    for (engine::GameObject* entry : entries) {
        SCOPED_TRACE(entry->Name());
        const engine::RectTransform& rect = *engine::RectTransform::Of(entry->GetTransform());
        const Box own = PageBox(rect);
        EXPECT_NEAR(own.max.x - own.min.x, rect.Size().x, 0.5f) << "stands at its design size";
        EXPECT_NEAR(own.max.y - own.min.y, rect.Size().y, 0.5f) << "stands at its design size";
        const Box outline = Outline(*entry);
        EXPECT_LE(outline.max.y, roadTop) << "on the road";
        EXPECT_GE(outline.min.y, topBarBottom) << "under the top bar";
        EXPECT_GE(outline.min.x, 0.0f);
        EXPECT_LE(outline.max.x, screen.x);
        EXPECT_FALSE(outline.Overlaps(levelButton));
        const Box picture = PageBox(*engine::RectTransform::Of(Picture(*entry)->GetTransform())).Middle();
        for (const engine::TextGraphic* text : entry->GetComponentsInChildren<engine::TextGraphic>(false)) {
            if (!IsLabel(text->GetGameObject().Name())) continue;
            EXPECT_FALSE(PageBox(*engine::RectTransform::Of(text->GetTransform())).Overlaps(picture))
                << text->GetGameObject().Name() << " covers the picture";
        }
        outlines.push_back(outline);
    }
    // And a finger on each icon's buttons presses that icon: nothing stands over them.
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
    drawer.SetSortingLayers(UILayerManager::DrawingOrder());
    engine.Frame();
    for (engine::GameObject* entry : entries)
        for (const engine::Button* button : entry->GetComponentsInChildren<engine::Button>(false)) {
            const std::optional<engine::Rect> at = engine::ScreenRectOf(engine, button->GetGameObject());
            ASSERT_TRUE(at) << button->GetGameObject().Name();
            EXPECT_TRUE(engine::IsSelfOrUnder(engine::WhatTakesPress(engine, at->Center()).Taker(), *entry))
                << entry->Name() << "'s " << button->GetGameObject().Name() << " is covered";
        }
    for (std::size_t i = 0; i < outlines.size(); ++i)
        for (std::size_t j = i + 1; j < outlines.size(); ++j)
            EXPECT_FALSE(outlines[i].Overlaps(outlines[j]))
                << entries[i]->Name() << " and " << entries[j]->Name();
}

// Fewer icons stand clear of the logo: the columns inwards start under it until a side needs all its
// room.
TEST(HomeIconColumns, TheColumnsInwardsStartUnderTheLogoUntilEveryRowIsNeeded) {
    HomeIconColumns columns;
    const glm::vec2 area(540.0f, 882.0f), icon(150.0f, 150.0f);
    for (const auto side : {HomeIconColumns::Side::Left, HomeIconColumns::Side::Right}) {
        columns.SetSide(side);
        const auto cells = columns.Cells(std::vector<glm::vec2>(13, icon), area);
        ASSERT_EQ(cells.size(), 13u);
        const auto column = [&](const HomeIconColumns::Cell& cell) {
            const float fromEdge =
                side == HomeIconColumns::Side::Left ? cell.topLeft.x : area.x - cell.topLeft.x - cell.size.x;
            return static_cast<int>(fromEdge / HomeIconColumns::COLUMN_WIDTH);
        };
        EXPECT_EQ(column(cells[4]), 0);
        EXPECT_EQ(column(cells[5]), 1);
        EXPECT_EQ(cells[5].topLeft.y, HomeIconColumns::INNER_TOP);
        EXPECT_EQ(column(cells[12]), 2);
        for (const auto& cell : cells)
            EXPECT_LE(cell.topLeft.y + cell.size.y + HomeIconColumns::LABEL_ROOM, area.y);

        const auto full = columns.Cells(std::vector<glm::vec2>(15, icon), area);
        EXPECT_EQ(full[5].topLeft.y, 0.0f) << "every row taken, the logo is covered rather than the road";
        EXPECT_EQ(column(full[14]), 2);
        for (const auto& cell : full) {
            EXPECT_GE(cell.topLeft.x, 0.0f);
            EXPECT_LE(cell.topLeft.x + cell.size.x, area.x);
        }
    }
}
