/*
 * Exercises the UI helpers on a test engine whose clock moves only when a test advances it:
 * rolling numbers, camera order, shared font sizes, list scrolling, window paths, pictures and
 * item widgets. The simpler tests build their nodes in code, while the floating rewards use the
 * shipped layouts. The item fixtures load a small item table first, because the widgets look their
 * rows up there. The asset manager and the tables are global state, so a test that changes them
 * puts them back before it ends.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/PoolManager.h"
#include "framework/Res.h"
#include "framework/UIAssetPathConfig.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "support/TableContent.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"
#include "ui/UIWindowFixture.h"
#include "ui/framework/CommonFloatItems.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/LayeredCamera.h"
#include "ui/framework/ScrollViewNavigation.h"
#include "ui/framework/TextSyncFontSize.h"
#include "ui/framework/UIAnimationHelper.h"
#include "ui/framework/UIHelper.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace merrowin;

namespace {

TEST(TextRoll, RollsUpWithSeparatorsAndRefusesWhatIsNoPlainNumber) {
    engine::TestEngine engine;
    auto& object = engine::GameObject::Create("coins");
    auto& text = object.AddComponent<engine::FontText>("1,250");
    UIAnimationHelper& helper = UIAnimationHelper::Instance();
    // The number is an amount to add: 1,250 + 100 = 1,350. The separator has to be read on the way
    // in and written again on the way out.
    EXPECT_FALSE(helper.TextRollAnim(&text, 100).IsNone());
    engine.Seconds(0.5f);
    EXPECT_EQ(text.GetText(), "1,350");

    // A sign, a blank, nothing at all, a decimal point and letters are each refused. No animation
    // is returned, and the text must be left exactly as it was.
    for (const char* shown : {"-5", " 12", "", "1.5", "abc"}) {
        text.SetText(shown);
        EXPECT_TRUE(helper.TextRollAnim(&text, 100).IsNone()) << shown;
        EXPECT_EQ(text.GetText(), shown);
    }
    text.SetText("x40");
    // This form is given the final number and not an amount to add. With a prefix of "x" the 1234
    // is written without a separator.
    helper.TextRollAnimDirectly(&text, 1234, 0.4f, "x");
    engine.Seconds(0.5f);
    EXPECT_EQ(text.GetText(), "x1234");
    // The text type is spelled out because a bare nullptr gives the template nothing to deduce it
    // from.
    EXPECT_TRUE(helper.TextRollAnim<engine::FontText>(nullptr, 1).IsNone());
}

TEST(TextRoll, RollsOfOneTextPlayOneAfterAnother) {
    engine::TestEngine engine;
    auto& text = engine::GameObject::Create("coins").AddComponent<engine::FontText>("0");
    UIAnimationHelper& helper = UIAnimationHelper::Instance();
    // Two rolls of 0.4 seconds take 0.8 in a row. The first check at 0.3 seconds falls into the
    // first roll, the second at 0.9 comes after both.
    helper.TextRollAnimDirectly(&text, 100, 0.4f);
    helper.TextRollAnimDirectly(&text, 500, 0.4f);
    // Each roll starts from the number shown when it was asked for; the second waits for the first.
    engine.Seconds(0.3f);
    const auto shown = [&] { return std::stoi(text.GetText()); };
    EXPECT_GT(shown(), 0);
    // Had the roll to 500 started at once, the number could already have passed 100.
    EXPECT_LE(shown(), 100);
    engine.Seconds(0.6f);
    EXPECT_EQ(text.GetText(), "500");
}

TEST(LayeredCameras, ACameraGoesBeforeTheFirstOfItsPriorityOrHigher) {
    engine::TestEngine engine;
    auto& base = engine::GameObject::Create("base");
    base.AddComponent<engine::Camera>();
    auto& manager = base.AddComponent<LayeredCameraManager>();
    const auto overlay = [](const char* name, int priority) -> engine::Camera& {
        auto& object = engine::GameObject::Create(name);
        // The object is inactive while it is put together, so its priority is set by the time it
        // comes on and is placed in the stack.
        object.SetActive(false);
        auto& camera = object.AddComponent<engine::Camera>();
        object.AddComponent<LayeredCamera>().priority = priority;
        object.SetActive(true);
        return camera;
    };
    engine::Camera& one = overlay("one", 1);
    engine::Camera& ten = overlay("ten", 10);
    engine::Camera& fiveA = overlay("fiveA", 5);
    // The stack grows from one, ten to one, fiveA, ten. This camera then stops at the first entry
    // whose priority is not below 5, which is fiveA, and goes in before it.
    engine::Camera& fiveB = overlay("fiveB", 5);
    std::vector<const engine::Camera*> stack;
    for (const auto& entry : manager.OverlayStack())
        stack.push_back(entry.Get());
    EXPECT_EQ(stack, (std::vector<const engine::Camera*>{&one, &fiveB, &fiveA, &ten}));
    // The depths must follow the order of the stack, also between two cameras of the same
    // priority.
    EXPECT_LT(fiveB.Depth(), fiveA.Depth());
    EXPECT_LT(one.Depth(), fiveB.Depth());

    // Switching a camera's object off takes it out of the stack at once, without a frame in
    // between.
    fiveA.GetGameObject().SetActive(false);
    EXPECT_EQ(manager.OverlayStack().size(), 3u);
}

TEST(TextSync, TextsSideBySideEndAtTheSmallestOfTheirFittedSizes) {
    engine::TestEngine engine;
    engine::GameObject& holder = engine::GameObject::Create("labels");
    // Kept inactive until the list of texts is filled, because enabling the component starts its
    // wait of a few frames.
    holder.SetActive(false);
    auto& sync = holder.AddComponent<TextSyncFontSize>();
    // Five letters at 0.6 of the size each: these widths fit 30, 24 and 28.
    std::vector<engine::FontText*> texts;
    // The fitted size is the width divided by 5 x 0.6 = 3, so 72 gives 24, the smallest of the
    // three. The height of 200 is large enough not to limit it.
    for (float width : {90.0f, 72.0f, 84.0f}) {
        auto& text = engine::GameObject::Create("label", &holder.GetTransform())
                         .AddComponent<engine::FontText>("abcde");
        text.SetSize({width, 200.0f});
        text.SetFontSize(40);
        text.SetBestFit(false, 10, 40);
        sync.txtSyncFontSize.emplace_back(&text);
        texts.push_back(&text);
    }
    holder.SetActive(true);
    engine.Frames(2);
    // Best fit starts switched off, so the component must have turned it on. The font size itself
    // still has its old value, and the shared one is written on the third frame.
    EXPECT_TRUE(texts[0]->BestFit()) << "two frames on, each fits its own";
    EXPECT_EQ(texts[0]->FontSize(), 40.0f);
    engine.Frame();
    for (const engine::FontText* text : texts) {
        EXPECT_EQ(text->FontSize(), 24.0f);
        EXPECT_FALSE(text->BestFit());
    }

    // Disabled before its frames come, it changes nothing.
    texts[0]->SetFontSize(40);
    // Switched off first, since the holder is still on. The on and off that follow come without a
    // frame between them, so the wait has just begun when it must be dropped.
    holder.SetActive(false);
    holder.SetActive(true);
    holder.SetActive(false);
    engine.Frames(4);
    EXPECT_EQ(texts[0]->FontSize(), 40.0f);
    EXPECT_FALSE(texts[0]->BestFit());
}

// A vertical list 600 high over 2000 of content: an item 1000 below the content's top comes to the
// middle at the half-way position, one near the top stops the list at its top.
TEST(ScrollNavigation, AnItemComesToTheMiddleAsFarAsTheListAllows) {
    engine::TestEngine engine;
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>();
    engine::GameObject& list = engine::GameObject::Create("list", &canvas.GetTransform());
    list.AddComponent<engine::RectTransform>().SetSize({400, 600});
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetAxes(false, true);
    engine::GameObject& viewport = engine::GameObject::Create("Viewport", &list.GetTransform());
    auto& viewRect = viewport.AddComponent<engine::RectTransform>();
    viewRect.SetAnchors({0, 0}, {1, 1});
    viewRect.SetOffsets({0, 0}, {0, 0});
    engine::GameObject& content = engine::GameObject::Create("Content", &viewport.GetTransform());
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    // The content hangs from the viewport's top edge and stretches across its width, so just the
    // height of 2000 can be scrolled.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0, 2000});
    // Takes the distance of the item's middle from the top of the content. The pivot is at the
    // upper edge and the item is 100 high, so half of that is taken off: 1000 places the edge at
    // 950.
    const auto item = [&](float fromTop) -> engine::RectTransform& {
        auto& rect =
            engine::GameObject::Create("item", &content.GetTransform()).AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({200, 100});
        rect.SetAnchoredPosition({0, -(fromTop - 50)});
        return rect;
    };
    scroll.SetViewport(&viewRect);
    scroll.SetContent(&contentRect);
    engine::RectTransform& middle = item(1000);
    engine::RectTransform& top = item(100);
    auto& navigation = list.AddComponent<ScrollViewNavigation>();
    // The component is given neither viewport nor content; after this frame it must have taken
    // both from the scroll rect.
    engine.Frame();
    ASSERT_EQ(navigation.viewport.Get(), &viewRect);
    ASSERT_EQ(navigation.content.Get(), &contentRect);
    // One is the top of the list and zero its bottom.
    scroll.SetNormalizedPosition({0, 1});

    int arrived = 0;
    // The middle of the 600 high view belongs at 1000, so the list moves down by 1000 - 300 = 700
    // of the 2000 - 600 = 1400 it can move, which is 0.5.
    navigation.Navigate(middle, [&] { ++arrived; });
    engine.Seconds(0.4f);
    EXPECT_EQ(arrived, 0);
    engine.Seconds(0.5f);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.5f, 1e-3f);
    EXPECT_NEAR(scroll.NormalizedPosition().x, 0.0f, 1e-3f) << "no room across: that axis stays";

    // This item would need 100 - 300 = -200, above the start of the list, so the position is held
    // at one. The callback may be left out.
    navigation.Navigate(top);
    engine.Seconds(1.0f);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 1e-3f);
}

TEST(UIHelperPaths, ARegisteredPathTheTableContradictsIsLoggedAndAMissingRowTakesTheRegisteredOne) {
    engine::TestEngine engine;
    test::RegisterTestWindows();
    auto table = std::make_shared<UIAssetPathConfig>();
    // One window gets a row that disagrees with its registered path, and PopA gets none, so both
    // cases come out of a single call.
    table->pathList.push_back({"Vantorel.UI.PopB", "Assets/Game/GameRes/Prefabs/UI/Elsewhere/PopB.prefab"});
    auto& assets = engine::AssetBundleManager::Instance();
    assets.Register(std::string(MerrowinConst::Res::UIASSETPATHCONFIG), table);
    engine::ScopedLogCapture log;
    UIHelper::InitUIAssetPath();
    // The asset manager is shared by the tests, so the table is taken out again as soon as it has
    // been read.
    assets.Register(std::string(MerrowinConst::Res::UIASSETPATHCONFIG), nullptr);
    EXPECT_TRUE(
        log.Contains("window Vantorel.UI.PopB is registered with " + test::TestPath("PopB") +
                     " but the window path table has Assets/Game/GameRes/Prefabs/UI/Elsewhere/PopB.prefab"));
    EXPECT_FALSE(log.Contains("Vantorel.UI.PopA")) << "a window without a row is no slip";
    // Without a row the registered path is the answer, so a window does not need one to be found.
    EXPECT_EQ(UIHelper::GetAssetPathByUIName("Vantorel.UI.PopA"), test::TestPath("PopA"));
}

TEST(UIHelperPictures, ABackgroundIsAPictureOfItsImagesSizeAndAnythingElseNone) {
    engine::TestEngine engine;
    test::TempDir assets;
    // The header of a 1080 x 1920 PNG file is all the picture needs to know its size.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x04\x38\0\0\x07\x80\x08\x06\0\0\0", 29);
    assets.Write("Assets/Game/GameRes/Sprites/Bg/3.bytes", png);
    assets.Write("Assets/Game/GameRes/Sprites/BgIcon/3.bytes", "not an image");
    engine::AssetBundleManager::Instance().SetAssetRoot(assets.Path());
    const engine::Sprite* bg = UIHelper::GetBg(3);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->Size(), glm::vec2(1080, 1920));
    EXPECT_EQ(bg->ImageFile(), assets.Path() / "Assets/Game/GameRes/Sprites/Bg/3.bytes");
    // The same pointer comes back, so a caller may ask repeatedly without loading the picture
    // again.
    EXPECT_EQ(UIHelper::GetBg(3), bg) << "cached";
    engine::ScopedLogCapture log;
    // Two ways to have no picture: file 3 exists but is no image, and file 4 does not exist. Both
    // give null and not an exception.
    EXPECT_EQ(UIHelper::GetBgIcon(3), nullptr);
    EXPECT_EQ(UIHelper::GetBgIcon(4), nullptr);
    EXPECT_TRUE(log.Contains("no picture at Assets/Game/GameRes/Sprites/BgIcon/4.bytes"));
    // The root must not go on naming a temporary folder that belongs to this test.
    engine::AssetBundleManager::Instance().SetAssetRoot({});
}

// Makes a row of the item table. The picture's name serves as the item's name too, and both prices
// are zero.
nlohmann::json Item(int id, int type, const char* image, int effect, int value1) {
    return {{"Id", id},           {"ItemType", type},     {"ItemName", image},
            {"ItemImage", image}, {"EffectType", effect}, {"Value1", value1},
            {"Price", 0},         {"Price1", 0}};
}

class ItemWidgetTest : public testing::Test {
protected:
    // The engine is a member and so exists before the tables are loaded. The last four rows carry
    // a duration in seconds as their final value.
    void SetUp() override {
        test::LoadTablesFromJson(
            {{"item",
              {Item(1, 1, "icon_coin", 0, 0), Item(2, 2, "icon_undo", 0, 0),
               Item(8, 9, "icon_heart_free", 1, 900), Item(22, 17, "icon_double", 1, 3600),
               Item(26, 15, "icon_noads", 1, 5400), Item(27, 15, "icon_short", 1, 59)}}});
    }
    void TearDown() override { TableManager::Unload(); }
    engine::TestEngine engine;
};

TEST_F(ItemWidgetTest, CountsAndDurationsReadAsThePlayerExpects) {
    auto& object = engine::GameObject::Create("item");
    auto& item = object.AddComponent<CommonItem1>();
    item.txtCount =
        &engine::GameObject::Create("count", &object.GetTransform()).AddComponent<engine::FontText>();
    // Plain items read as "x3", coins as the bare number. For the timed ones the count multiplies
    // the seconds: 2 x 3600 is "2h" and 5400 is "1.5h", while 59 seconds hold no full minute and
    // read "0min".
    const struct {
        int id, count;
        std::string text;
    } cases[] = {{2, 3, "x3"},  {1, 250, "250"}, {8, 1, "15min"},
                 {22, 2, "2h"}, {26, 1, "1.5h"}, {27, 1, "0min"}};
    for (const auto& c : cases) {
        item.SetData(c.id, c.count);
        EXPECT_EQ(item.txtCount->GetText(), c.text) << c.id;
    }
    // This form takes the item id and the count as one pair, here item 2 seven times.
    item.SetData(std::vector<int32_t>{2, 7}, "ui_coin_4");
    EXPECT_EQ(item.txtCount->GetText(), "x7");
    EXPECT_EQ(item.CoinSpriteName, "ui_coin_4");
}

TEST_F(ItemWidgetTest, AnUnknownItemFailsAfterStoringTheValues) {
    auto& item = engine::GameObject::Create("item").AddComponent<CommonItem1>();
    item.txtCount =
        &engine::GameObject::Create("count", &item.GetTransform()).AddComponent<engine::FontText>("x3");
    try {
        // An unknown id is no silent failure: SetData must throw, and the message has to name the
        // id that was not found.
        item.SetData(999, 4, "ui_coin_2");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot find item 999 in item.xlsx");
    }
    // The fields are stored before the row is looked up and the text is written after it, so the
    // exception leaves new values beside the old text.
    EXPECT_EQ(item.ItemId, 999);
    EXPECT_EQ(item.Count, 4);
    EXPECT_EQ(item.CoinSpriteName, "ui_coin_2");
    EXPECT_EQ(item.txtCount->GetText(), "x3") << "the text keeps what it showed";
}

TEST(UIHelperPaths, PassIconsExistForCoinsAndBoostersOnly) {
    EXPECT_EQ(UIHelper::PassItemSpriteName(3), "ui_pass_reserve.png");
    EXPECT_EQ(UIHelper::PassItemSpriteName(6), "");
    engine::TestEngine engine;
    engine::ScopedLogCapture log;
    // An empty sprite name must end in a null sprite, so callers have to expect null for items
    // without a pass icon.
    EXPECT_EQ(UIHelper::GetPassItemSprite(6), nullptr);
    EXPECT_EQ(UIHelper::GetItemSprite(424242), nullptr) << "no item row";
}

// The floating rewards of the shipped layout.
class FloatItemsTest : public ItemWidgetTest {
protected:
    // The tables come first and the asset root after them; TearDown undoes both in the opposite
    // order.
    void SetUp() override {
        ItemWidgetTest::SetUp();
        engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
    }
    void TearDown() override {
        engine::AssetBundleManager::Instance().SetAssetRoot({});
        ItemWidgetTest::TearDown();
    }
    // Each reward is a pair of item id and count. The point they rise from is the same for every
    // test.
    void Send(std::vector<std::vector<int32_t>> rewards) {
        GameFacade::Instance().SendNotification(NotiName::SHOW_ITEM_FLOAT_UP,
                                                CommonFloatItemsVo{std::move(rewards), {540, 960}});
    }
    // Null while the mediator is not registered, which is why the tests assert the widget before
    // using it.
    CommonFloatItems* Widget() {
        auto* mediator =
            GameFacade::Instance().RetrieveMediator<CommonFloatItemsMediator>(CommonFloatItemsMediator::NAME);
        return mediator ? mediator->Widget() : nullptr;
    }
};

TEST_F(FloatItemsTest, TheItemWidgetBindsItsLayoutByNameAndRefusesAnother) {
    engine::GameObject* made = PoolManager::Instance()->TakeUIWindow(CommonItem1::PREFAB_PATH);
    ASSERT_NE(made, nullptr);
    // The first call adds the widget and binds it, and later calls on the same node find it again.
    CommonItem1& item = CommonItem1::On(*made);
    EXPECT_EQ(&CommonItem1::On(*made), &item) << "one widget per node";
    item.SetData(2, 3);
    EXPECT_EQ(item.txtCount->GetText(), "x3");
    EXPECT_EQ(&item.txtCount->GetGameObject(), &made->GetTransform().Find("txtCount")->GetGameObject());

    engine::GameObject& bare = engine::GameObject::Create("bare");
    // The bare node has none of the children the layout needs. A widget left on it after the
    // failure would be found by the next call as if it were bound.
    EXPECT_THROW(CommonItem1::On(bare), engine::ViewBindError);
    EXPECT_EQ(bare.GetComponent<CommonItem1>(), nullptr) << "the half-made widget is taken off";
}

TEST_F(FloatItemsTest, TwoItemsRiseBesideThePointAndAThirdStartsLeftAgainLater) {
    Send({{2, 1}, {1, 50}, {2, 3}});
    CommonFloatItems* widget = Widget();
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->mFloatingItems.size(), 3u);
    // Looks the item up anew each time, so it is valid only while the item is still floating.
    const auto x = [&](int i) { return widget->mFloatingItems[i]->GetTransform().LocalPosition().x; };
    EXPECT_FLOAT_EQ(x(1) - x(0), 100.0f) << "-50 and +50 about the point";
    // The third item takes the left column again, and it can do so without overlapping because it
    // starts later.
    EXPECT_FLOAT_EQ(x(2), x(0));
    engine.Seconds(3.0f);
    EXPECT_TRUE(widget->mFloatingItems.empty());
    EXPECT_FALSE(widget->GetGameObject().ActiveSelf()) << "it sleeps once the last has risen";

    Send({{2, 1}});
    ASSERT_EQ(widget->mFloatingItems.size(), 1u);
    // The three widgets of the first send had become idle and one of them is floating again, which
    // leaves 3 - 1 = 2 in the list.
    EXPECT_EQ(widget->mItemList.size(), 2u) << "idle widgets are reused";
}

TEST_F(FloatItemsTest, AnItemIsHalfRisenAndHalfFadedAtMidTimeWhileTheSettingsGiveNoCurves) {
    Send({{2, 1}});
    CommonFloatItems* widget = Widget();
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->mFloatingItems.size(), 1u);
    CommonItem1& item = *widget->mFloatingItems[0].Get();
    const float startY = item.GetTransform().LocalPosition().y;
    engine.Seconds(0.5f); // half of the default second
    const float risen = item.GetTransform().LocalPosition().y - startY;
    // The bounds are wide on purpose of the check: about half the height is expected, and anything
    // from a quarter to just under the whole passes.
    EXPECT_GT(risen, 0.25f * widget->floatHeight);
    EXPECT_LT(risen, widget->floatHeight);
    const float alpha = item.txtCount->GetColor().a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 0.75f);
}

TEST_F(FloatItemsTest, AWindowOpeningStopsTheFloatsAndAWrongBodyIsIgnored) {
    Send({{2, 1}, {1, 50}});
    CommonFloatItems* widget = Widget();
    ASSERT_NE(widget, nullptr);
    // Opening a window must stop the floats at once and put both widgets back among the idle ones,
    // without waiting for the rise to end.
    GameFacade::Instance().SendNotification(NotiName::OPEN_UI);
    EXPECT_TRUE(widget->mFloatingItems.empty());
    EXPECT_EQ(widget->mItemList.size(), 2u);
    EXPECT_FALSE(widget->GetGameObject().ActiveSelf());

    engine::ScopedLogCapture log;
    // The body is a string where a CommonFloatItemsVo is expected, so it must be logged under the
    // notification's name and must not wake the widget.
    GameFacade::Instance().SendNotification(NotiName::SHOW_ITEM_FLOAT_UP, std::string("not a record"));
    EXPECT_TRUE(log.Contains("show.item.float.up"));
    EXPECT_FALSE(widget->GetGameObject().ActiveSelf());

    Send({});
    EXPECT_TRUE(widget->GetGameObject().ActiveSelf()) << "an empty list wakes it and floats nothing";
    EXPECT_TRUE(widget->mFloatingItems.empty());
}

} // namespace
