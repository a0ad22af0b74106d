#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "support/TableContent.h"
#include "tables/TableManager.h"
#include "ui/UIWindowFixture.h"
#include "ui/framework/CommonFloatItems.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/LayeredCamera.h"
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
    EXPECT_FALSE(helper.TextRollAnim(&text, 100).IsNone());
    engine.Seconds(0.5f);
    EXPECT_EQ(text.GetText(), "1,350");

    for (const char* shown : {"-5", " 12", "", "1.5", "abc"}) {
        text.SetText(shown);
        EXPECT_TRUE(helper.TextRollAnim(&text, 100).IsNone()) << shown;
        EXPECT_EQ(text.GetText(), shown);
    }
    text.SetText("x40");
    helper.TextRollAnimDirectly(&text, 1234, 0.4f, "x");
    engine.Seconds(0.5f);
    EXPECT_EQ(text.GetText(), "x1234");
    EXPECT_TRUE(helper.TextRollAnim<engine::FontText>(nullptr, 1).IsNone());
}

TEST(TextRoll, RollsOfOneTextPlayOneAfterAnother) {
    engine::TestEngine engine;
    auto& text = engine::GameObject::Create("coins").AddComponent<engine::FontText>("0");
    UIAnimationHelper& helper = UIAnimationHelper::Instance();
    helper.TextRollAnimDirectly(&text, 100, 0.4f);
    helper.TextRollAnimDirectly(&text, 500, 0.4f);
    // Each roll starts from the number shown when it was asked for; the second waits for the first.
    engine.Seconds(0.3f);
    const auto shown = [&] { return std::stoi(text.GetText()); };
    EXPECT_GT(shown(), 0);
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
        object.SetActive(false);
        auto& camera = object.AddComponent<engine::Camera>();
        object.AddComponent<LayeredCamera>().priority = priority;
        object.SetActive(true);
        return camera;
    };
    engine::Camera& one = overlay("one", 1);
    engine::Camera& ten = overlay("ten", 10);
    engine::Camera& fiveA = overlay("fiveA", 5);
    engine::Camera& fiveB = overlay("fiveB", 5);
    std::vector<const engine::Camera*> stack;
    for (const auto& entry : manager.OverlayStack())
        stack.push_back(entry.Get());
    EXPECT_EQ(stack, (std::vector<const engine::Camera*>{&one, &fiveB, &fiveA, &ten}));
    EXPECT_LT(fiveB.Depth(), fiveA.Depth());
    EXPECT_LT(one.Depth(), fiveB.Depth());

    fiveA.GetGameObject().SetActive(false);
    EXPECT_EQ(manager.OverlayStack().size(), 3u);
}

nlohmann::json Item(int id, int type, const char* image, int effect, int value1) {
    return {{"Id", id},           {"ItemType", type},     {"ItemName", image},
            {"ItemImage", image}, {"EffectType", effect}, {"Value1", value1},
            {"Price", 0},         {"Price1", 0}};
}

class ItemWidgetTest : public testing::Test {
protected:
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
    const struct {
        int id, count;
        std::string text;
    } cases[] = {{2, 3, "x3"},  {1, 250, "250"}, {8, 1, "15min"},
                 {22, 2, "2h"}, {26, 1, "1.5h"}, {27, 1, "0min"}};
    for (const auto& c : cases) {
        item.SetData(c.id, c.count);
        EXPECT_EQ(item.txtCount->GetText(), c.text) << c.id;
    }
    item.SetData(std::vector<int32_t>{2, 7}, "ui_coin_4");
    EXPECT_EQ(item.txtCount->GetText(), "x7");
    EXPECT_EQ(item.CoinSpriteName, "ui_coin_4");
}

TEST_F(ItemWidgetTest, AnUnknownItemFailsAfterStoringTheValues) {
    auto& item = engine::GameObject::Create("item").AddComponent<CommonItem1>();
    item.txtCount =
        &engine::GameObject::Create("count", &item.GetTransform()).AddComponent<engine::FontText>("x3");
    try {
        item.SetData(999, 4, "ui_coin_2");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot find item 999 in item.xlsx");
    }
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
    EXPECT_EQ(UIHelper::GetPassItemSprite(6), nullptr);
    EXPECT_EQ(UIHelper::GetItemSprite(424242), nullptr) << "no item row";
}

class FloatItemsTest : public ItemWidgetTest {
protected:
    void Send(std::vector<std::vector<int32_t>> rewards) {
        GameFacade::Instance().SendNotification(NotiName::SHOW_ITEM_FLOAT_UP,
                                                CommonFloatItemsVo{std::move(rewards), {540, 960}});
    }
    CommonFloatItems* Widget() {
        auto* mediator =
            GameFacade::Instance().RetrieveMediator<CommonFloatItemsMediator>(CommonFloatItemsMediator::NAME);
        return mediator ? mediator->Widget() : nullptr;
    }
};

TEST_F(FloatItemsTest, TwoItemsRiseBesideThePointAndAThirdStartsLeftAgainLater) {
    Send({{2, 1}, {1, 50}, {2, 3}});
    CommonFloatItems* widget = Widget();
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->mFloatingItems.size(), 3u);
    const auto x = [&](int i) { return widget->mFloatingItems[i]->GetTransform().LocalPosition().x; };
    EXPECT_FLOAT_EQ(x(1) - x(0), 100.0f) << "-50 and +50 about the point";
    EXPECT_FLOAT_EQ(x(2), x(0));
    engine.Seconds(3.0f);
    EXPECT_TRUE(widget->mFloatingItems.empty());
    EXPECT_FALSE(widget->GetGameObject().ActiveSelf()) << "it sleeps once the last has risen";

    Send({{2, 1}});
    ASSERT_EQ(widget->mFloatingItems.size(), 1u);
    EXPECT_EQ(widget->mItemList.size(), 2u) << "idle widgets are reused";
}

TEST_F(FloatItemsTest, AWindowOpeningStopsTheFloatsAndAWrongBodyIsIgnored) {
    Send({{2, 1}, {1, 50}});
    CommonFloatItems* widget = Widget();
    ASSERT_NE(widget, nullptr);
    GameFacade::Instance().SendNotification(NotiName::OPEN_UI);
    EXPECT_TRUE(widget->mFloatingItems.empty());
    EXPECT_EQ(widget->mItemList.size(), 2u);
    EXPECT_FALSE(widget->GetGameObject().ActiveSelf());

    engine::ScopedLogCapture log;
    GameFacade::Instance().SendNotification(NotiName::SHOW_ITEM_FLOAT_UP, std::string("not a record"));
    EXPECT_TRUE(log.Contains("show.item.float.up"));
    EXPECT_FALSE(widget->GetGameObject().ActiveSelf());

    Send({});
    EXPECT_TRUE(widget->GetGameObject().ActiveSelf()) << "an empty list wakes it and floats nothing";
    EXPECT_TRUE(widget->mFloatingItems.empty());
}

} // namespace
