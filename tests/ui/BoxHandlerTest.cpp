// The reward box's presenter: shown small at its place, flown in, opened, its reward handed to the
// reward window, with the touch lock its caller took given back.
#include "ui/level/BoxHandler.h"

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Drives the reward box by hand through its stages: shown small, flown to the middle, opened, and
// its reward passed to the reward window. The fixture builds the box's objects in code instead of
// loading a layout, and wires them to the component's fields. Tests then call the box's methods in
// the order the game would, advance the engine's clock between them, and read the resulting
// transforms, canvases, notifications and coin balance.
class BoxHandlerTest : public ShippedAssets, public PlayerFixture {
protected:
    BoxHandlerTest() {
        user = &StartUser();
        UIManager::Instance().Init();
        engine::GameObject& object = engine::GameObject::Create("box");
        // The object stays inactive until the fields are wired, because the box resets itself on
        // becoming active and that reset uses them. Activating it earlier would run the reset on
        // unset references.
        object.SetActive(false);
        box = &object.AddComponent<BoxHandler>();
        engine::GameObject& root = Node(object, "root");
        box->rootTransform = root.GetComponent<engine::RectTransform>();
        box->boxAnimator = &root.AddComponent<engine::Animator>();
        box->bg = Image(object, "bg");
        box->item1 = Image(root, "item1");
        box->item2 = Image(root, "item2");
        box->parImage1 = Image(root, "par1");
        box->parImage2 = Image(root, "par2");
        box->parNode = &Node(root, "parNode");
        box->image1 = &Node(root, "image1");
        box->image2 = &Node(root, "image2");
        object.SetActive(true);
    }
    // UIManager is shared by all tests in the process, so a reward window or touch lock left open
    // here would reach the next one.
    ~BoxHandlerTest() override {
        UIManager::Instance().CloseUIWindow<ChapRewardUI>(false);
        UIManager::Instance().ForceUnlockTouch();
    }

    // The RectTransform is added here because the constructor fetches rootTransform from the node
    // with GetComponent, which would otherwise find none.
    static engine::GameObject& Node(engine::GameObject& parent, const char* name) {
        engine::GameObject& node = parent.CreateChild(name);
        node.AddComponent<engine::RectTransform>();
        return node;
    }
    static engine::Image* Image(engine::GameObject& parent, const char* name) {
        return &Node(parent, name).AddComponent<engine::Image>();
    }
    static const engine::Canvas* CanvasOf(engine::GameObject* object) {
        return object ? object->GetComponent<engine::Canvas>() : nullptr;
    }
    // Gives -1 for a missing object or canvas, so a comparison with an expected order fails
    // instead of dereferencing null.
    static int Order(engine::GameObject* object) {
        const engine::Canvas* canvas = CanvasOf(object);
        return canvas ? canvas->sortingOrder : -1;
    }

    UserProxy* user = nullptr;
    BoxHandler* box = nullptr;
};

TEST_F(BoxHandlerTest, ShownItStandsSmallAtItsPlaceAboveItsWindowWithItsItemsHidden) {
    EXPECT_FALSE(box->bg->GetGameObject().ActiveSelf()) << "reset when it became active";
    EXPECT_FALSE(box->parNode->ActiveSelf());
    // The second argument is the window's sorting order, and the box's canvases are placed
    // relative to it: root at 10 + 1 = 11, image2 at 10 + 4 = 14 and image1 at 10 + 5 = 15, in
    // front of both.
    box->ShowBox({120, -40}, 10);
    engine::GameObject& root = box->rootTransform->GetGameObject();
    EXPECT_EQ(box->GetOriPos(), glm::vec2(120, -40));
    EXPECT_EQ(root.GetTransform().LocalScale(), glm::vec3(0.35f, 0.35f, 1.0f));
    EXPECT_EQ(Order(&root), 11);
    EXPECT_EQ(CanvasOf(&root)->sortingLayerName, "Normal");
    EXPECT_EQ(Order(box->image1.Get()), 15);
    EXPECT_EQ(Order(box->image2.Get()), 14);
    EXPECT_FALSE(box->item1->GetGameObject().ActiveSelf());
    EXPECT_FALSE(box->item2->GetGameObject().ActiveSelf());
    EXPECT_EQ(box->boxAnimator->GetCurrentState()->name, "reset");
}

TEST_F(BoxHandlerTest, ItFliesInOpensAndHandsItsRewardToTheRewardWindowThenGivesTheLockBack) {
    box->SetRewardList({{4, 1}, {1, 50}, {2, 0}, {3, 2}}, "prefab_level_box");
    box->ShowBox({0, -500}, 10);
    // Asking for the reward too early must do nothing, or the player would be paid before the box
    // opens.
    box->GetReward();
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr) << "nothing before the box has opened";

    UIManager::Instance().LockTouch(); // the caller's, before the flight
    box->PlayBoxFly();
    // Long enough for the flight to end: the scale has grown from 0.35 to 1 and the opening
    // animation has started.
    engine.Seconds(1.05f);
    EXPECT_TRUE(box->OpenBoxAnimCompleted());
    EXPECT_EQ(box->GetOriPos(), BoxHandler::OPEN_POSITION);
    EXPECT_FLOAT_EQ(box->rootTransform->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(box->bg->GetGameObject().ActiveSelf());
    EXPECT_NEAR(box->bg->GetColor().a, BoxHandler::BACKDROP_ALPHA, 1e-4f);
    EXPECT_EQ(box->boxAnimator->GetCurrentState()->name, "open_box_anim");

    // A count other than zero makes the reset by PlayItemFly visible.
    user->GetSettingData().boxOpenCount = 3;
    // Read before the items fly, because the window credits the 50 coins when it is shown.
    const int32_t coins = user->Coins();
    box->PlayItemFly(); // the opening animation's event
    EXPECT_FALSE(box->OpenBoxAnimCompleted());
    EXPECT_EQ(user->BoxOpenCount(), 0);
    EXPECT_FALSE(box->boxAnimator->Enabled());
    engine.Seconds(0.35f);
    EXPECT_NEAR(box->item1->GetColor().a, 0.0f, 1e-4f) << "everything under the box faded out";
    EXPECT_FALSE(box->parNode->ActiveSelf());
    ChapRewardUI* window = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(user->Coins(), coins + 50) << "the reward window grants what it shows";
    EXPECT_EQ(Sent(NotiName::CLOSE_LEVEL_BOX_BG).size(), 1u);
    // The lock taken above was the only one, so zero means the box released it exactly when
    // handing over and left none of its own.
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 0);
    // The animation event may arrive again. A repeat must not announce the closing, and so the
    // reward, a second time.
    box->PlayItemFly();
    EXPECT_EQ(Sent(NotiName::CLOSE_LEVEL_BOX_BG).size(), 1u) << "once per opening";
}

TEST_F(BoxHandlerTest, TheRewardHoldsEveryCountedItemCoinsFirst) {
    box->SetRewardList({{4, 1}, {5, 2}, {1, 50}, {2, 0}, {3, 2}, {9, 7}}, "x");
    // Item 2 is dropped for its count of zero, and item 9 is left out even with a count of 7. The
    // rest does not keep the order given, 4, 5, 1, 3, but comes out as 1, 3, 5, 4.
    EXPECT_EQ(box->GetRandomReward().items, (ItemList{{1, 50}, {3, 2}, {5, 2}, {4, 1}}));
}

} // namespace
