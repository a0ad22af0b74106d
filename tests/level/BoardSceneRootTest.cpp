/*
 * Drives a running level's board scene and checks its row of vehicle slots: which ones are open,
 * where they stand, what bounds enclose them, how their warning flashes, what a tap opens and
 * which textures they wear. The fixture starts the level in its constructor, so sceneRoot is ready
 * before a test body runs. A test then creates the row, changes it through the scene root or a
 * slot, and reads the result back from the slots. Unlock tables, UI windows and animation
 * parameters are reached through singletons, so they have to be set before the call that reads
 * them.
 */
#include "engine/Log.h"
#include "level/BlockInputEventListener.h"
#include "level/BoardSceneFixture.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "shop/UIPrivilegeView.h"
#include "support/SharedLayouts.h"
#include "support/TableContent.h"
#include "tables/TableManager.h"
#include "ui/level/GameItemExpansionUseView.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

using namespace merrowin;
using merrowin::testing::BoardSceneTest;

namespace {

class BoardSceneRootTest : public BoardSceneTest {
protected:
    // The slot size is fixed here because the position and bounds tests work out their numbers
    // from a width of 2 and a gap of 0.5. The privilege layout is registered for the tap test,
    // which opens that window for real.
    BoardSceneRootTest() {
        GamePlayAnimationParam::Instance().PlatformSize = {2.0f, 0.5f};
        merrowin::test::RegisterShippedLayout(engine.GetPrefabs(), UIPrivilegeView::PREFAB_PATH);
        // The extra-spot window binds its widgets: its shipped layout.
        test::RegisterShippedLayout(engine.GetPrefabs(), GameItemExpansionUseView::PREFAB_PATH);
        StartLevel();
    }
    // Tables and windows sit behind singletons rather than in the fixture's own members, so they
    // are dropped here to keep one test's unlocks and open views from reaching the next.
    ~BoardSceneRootTest() override {
        TableManager::Unload();
        UIManager::Instance().CloseUIWindow<UIPrivilegeView>();
        UIManager::Instance().CloseUIWindow<GameItemExpansionUseView>();
    }

    // Unlock rows for the three unlocks the slots read; a level above 1 keeps the feature locked.
    static void LoadUnlocks(int32_t vipLevel, int32_t expansionLevel, int32_t expansionAdLevel) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& [id, unlockLevel] : {std::pair{"zelko_vip", vipLevel},
                                              {"item_expansion", expansionLevel},
                                              {"expansion_ad", expansionAdLevel}})
            rows.push_back({{"Id", id}, {"UnlockType", 1}, {"UnlockValue", unlockLevel}, {"ShowValue", 1}});
        test::LoadTablesFromJson({{"unlock", rows}});
    }
    // Gathers slot numbers into a set, so a comparison fails on an extra open slot just as it does
    // on a missing one, whatever order the slots are stored in.
    std::set<int32_t> UnlockedSlots() const {
        std::set<int32_t> unlocked;
        for (const GamePlayPorvantaPlatform* slot : sceneRoot->Platforms())
            if (slot->IsUnlocked()) unlocked.insert(slot->Slot());
        return unlocked;
    }
    // Calls the slot's listener directly, with no ray or screen position involved, so only the
    // slot's reaction is tested. The slot must have a listener among its children.
    static void Tap(const GamePlayPorvantaPlatform& slot) {
        slot.GetGameObject().GetComponentInChildren<BlockInputEventListener>()->OnPointerClick();
    }
};

} // namespace

// Without the privilege, slot 0 is skipped: 4 free places open slots 1 to 4. With it, slot 0 takes
// one of the places, so 5 open slots 0 to 4. The last open slot is therefore 4 in both cases,
// while the first usable one moves from 1 to 0.
TEST_F(BoardSceneRootTest, FreePlacesOpenSlots1ToNWithoutThePrivilegeAndSlot0ToNMinus1WithIt) {
    struct Case {
        int32_t free;
        bool vip;
        std::set<int32_t> unlocked;
        int32_t firstUsable;
    };
    for (const Case& c : {Case{4, false, {1, 2, 3, 4}, 1}, Case{5, true, {0, 1, 2, 3, 4}, 0}}) {
        // The row is emptied first so that the slots counted below belong to this case alone.
        sceneRoot->Clear();
        sceneRoot->CreatePlatform(1, 8, c.free, c.vip);
        EXPECT_EQ(UnlockedSlots(), c.unlocked) << "free " << c.free;
        EXPECT_EQ(sceneRoot->GetUsedPlatformByIndex(0)->Slot(), c.firstUsable);
        EXPECT_EQ(sceneRoot->GetLastUnlockedPlatform()->Slot(), 4);
        EXPECT_EQ(sceneRoot->GetUsablePlatforms().size(), c.unlocked.size());
        // Each slot shows exactly one of its two looks, never both and never neither.
        for (const GamePlayPorvantaPlatform* slot : sceneRoot->Platforms())
            EXPECT_NE(slot->lockedObj->ActiveSelf(), slot->unlockedObj->ActiveSelf());
    }
    // Goes from 5 places with the privilege to 4 without it on the existing row, so slot 0 has to
    // close again without the slots being recreated.
    sceneRoot->RefreshPlatformState(4, false);
    EXPECT_EQ(UnlockedSlots(), (std::set<int32_t>{1, 2, 3, 4}));
}

// Eight widths of 2 and seven gaps of 0.5 make 19.5. Half of that is 9.75, and the first centre
// lies half a width inside the edge, at -8.75. Neighbouring centres are 2 + 0.5 = 2.5 apart, which
// puts the last at +8.75.
TEST_F(BoardSceneRootTest, EightSlotsOfWidth2AndGap0Point5StartAtMinus8Point75AndStand2Point5Apart) {
    // Scale and angle are set before the row is created, so the loop below can show that creation
    // alone does not apply them.
    GamePlayAnimationParam::Instance().PlatformScale = glm::vec3(0.9f);
    GamePlayAnimationParam::Instance().PlatformRotateAngle = 10;
    sceneRoot->CreatePlatform(1, 8, 4, false);
    EXPECT_FLOAT_EQ(GamePlayVehicleObj::GetPlatformStartX(8), -8.75f);
    for (int32_t i = 0; i < 8; ++i) {
        const engine::Transform& slot = sceneRoot->GetPlatformByIndex(i)->GetTransform();
        EXPECT_FLOAT_EQ(slot.LocalPosition().x, -8.75f + 2.5f * static_cast<float>(i));
        EXPECT_EQ(slot.LocalScale(), glm::vec3(1.0f)) << "full size until laid out";
    }
    // The argument is the middle of the row: the first slot lands at 15 - 8.75 = 6.25. This call
    // also applies the scale and the turn.
    sceneRoot->UpdatePlatform({15, 0, -5});
    EXPECT_EQ(sceneRoot->PlatformStartPos, glm::vec3(6.25f, 0, -5));
    const engine::Transform& last = sceneRoot->GetPlatformByIndex(7)->GetTransform();
    EXPECT_EQ(last.LocalScale(), glm::vec3(0.9f));
    EXPECT_NEAR(last.LocalEulerAngles().y, 10, 1e-3);
    // Scaling and turning act on each slot in place, so the spacing of the centres is unchanged.
    EXPECT_NEAR(last.Position().x, 15 + 8.75f, 1e-4);
}

// The offset is added on both sides. Slot 0's centre is at 6.25, its left edge at 5.25, and the
// lower bound at 4.25. On the right, 23.75 becomes 24.75 and then 25.75.
TEST_F(BoardSceneRootTest, ThePlatformBoundsTakeInEverySlotAndGrowByTheOffset) {
    GamePlayAnimationParam::Instance().PlatformBoundOffset = {1, 2, 3};
    sceneRoot->CalculatePlatformBounds();
    EXPECT_EQ(sceneRoot->PlatformBounds(), (engine::Bounds{glm::vec3(0), {1, 2, 3}}))
        << "no slot: the offset alone";

    sceneRoot->CreatePlatform(1, 8, 4, false);
    sceneRoot->UpdatePlatform({15, 0, -5});
    // No call to CalculatePlatformBounds comes after the layout, so the layout itself has to bring
    // the bounds up to date.
    const engine::Bounds& bounds = sceneRoot->PlatformBounds();
    EXPECT_NEAR(bounds.center.x, 15, 1e-4);
    EXPECT_NEAR(bounds.Min().x, 15 - 8.75f - 1 - 1, 1e-4) << "slot 0's left edge, less the offset";
    EXPECT_NEAR(bounds.Max().x, 15 + 8.75f + 1 + 1, 1e-4);
}

// The orthographic size is half the view's height, so 24 becomes the extent along z. The 1000 by
// 2000 screen has an aspect of 0.5, which gives 12 along x. The extent along y is 0, and the
// centre is the camera's own position, height included.
TEST_F(BoardSceneRootTest, TheCameraBoundsSpanTheOrthographicViewOverTheGround) {
    engine.GetScreen().SetResolution(1000, 2000);
    sceneRoot->mapCamera->GetTransform().SetPosition({15, 40, 20});
    sceneRoot->mapCamera->SetOrthographicSize(24);
    sceneRoot->CalculateCameraBounds();
    EXPECT_EQ(sceneRoot->CameraBounds(), (engine::Bounds{{15, 40, 20}, {12, 0, 24}}));
}

TEST_F(BoardSceneRootTest, ASecondWarningOnAFlashingSlotDoesNotRestartTheFlash) {
    sceneRoot->CreatePlatform(1, 8, 4, false);
    GamePlayPorvantaPlatform& slot = *sceneRoot->GetPlatformByIndex(2);
    slot.DoColorWarning();
    EXPECT_TRUE(slot.warningRoot->ActiveSelf());
    engine.Seconds(0.25f);
    // Read partway through the flash, once the alpha has dropped, so that a restart by the second
    // call would show up as a jump.
    const float alpha = slot.warningRenderer->GetMaterial().GetColor().a;
    EXPECT_LT(alpha, 0.5f);
    slot.DoColorWarning();
    EXPECT_FLOAT_EQ(slot.warningRenderer->GetMaterial().GetColor().a, alpha);
    sceneRoot->ResetPlatformColor();
    EXPECT_FALSE(slot.warningRoot->ActiveSelf());
}

TEST_F(BoardSceneRootTest, TheLastFreeSlotsWarningBlinksOutAndBackRatherThanStandingTinted) {
    sceneRoot->CreatePlatform(1, 8, 4, false);
    GamePlayPorvantaPlatform& slot = *sceneRoot->GetPlatformByIndex(2);
    slot.DoColorWarning();
    // The two limits start at the opposite ends of the alpha range, so the first sampled frame
    // replaces both.
    float low = 1.0f, high = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frame();
        const float alpha = slot.warningRenderer->GetMaterial().GetColor().a;
        low = std::min(low, alpha);
        high = std::max(high, alpha);
    }
    EXPECT_LT(low, 0.05f) << "the tint goes out";
    EXPECT_GT(high, 0.45f) << "and comes back";
}

TEST_F(BoardSceneRootTest, ATapOnASlotOpensTheWindowOfWhatThePlayerHasUnlocked) {
    struct Case {
        const char* name;
        int32_t vipLevel, expansionLevel, expansionAdLevel;
        int32_t slot;
        bool privilege, expansion;
    };
    // Slot 0 answers to the privilege alone: with the privilege locked it opens nothing, even
    // though both expansions are unlocked. Slot 3 needs just one of the two expansions, and each
    // is tried on its own.
    const Case cases[] = {
        {"VIP slot, privilege locked", 20, 1, 1, 0, false, false},
        {"VIP slot, privilege unlocked", 1, 1, 1, 0, true, false},
        {"slot 3, nothing unlocked", 1, 20, 20, 3, false, false},
        {"slot 3, booster unlocked", 20, 1, 20, 3, false, true},
        {"slot 3, ad expansion unlocked", 20, 20, 1, 3, false, true},
    };
    for (const Case& c : cases) {
        LoadUnlocks(c.vipLevel, c.expansionLevel, c.expansionAdLevel);
        sceneRoot->Clear();
        sceneRoot->CreatePlatform(1, 8, 4, false);
        // A window left open by the previous case would make GetUI return non-null and hide a tap
        // that opened nothing.
        UIManager::Instance().CloseUIWindow<UIPrivilegeView>();
        UIManager::Instance().CloseUIWindow<GameItemExpansionUseView>();
        Tap(*sceneRoot->GetPlatformByIndex(c.slot));
        EXPECT_EQ(UIManager::Instance().GetUI<UIPrivilegeView>() != nullptr, c.privilege) << c.name;
        EXPECT_EQ(UIManager::Instance().GetUI<GameItemExpansionUseView>() != nullptr, c.expansion) << c.name;
        // The locked slot's look tells what the tap does.
        using Face = GamePlayPorvantaPlatform::LockedFace;
        EXPECT_EQ(sceneRoot->GetPlatformByIndex(c.slot)->LockedLook(), c.privilege   ? Face::Vip
                                                                       : c.expansion ? Face::Offered
                                                                                     : Face::Closed)
            << c.name;
    }
}

TEST_F(BoardSceneRootTest, SlotTexturesFollowTheThemeAndTheUnlocks) {
    for (const std::string& path :
         {GamePlayPorvantaPlatform::TexturePath(3, 1), GamePlayPorvantaPlatform::TexturePath(3, 2),
          GamePlayPorvantaPlatform::TexturePath(3, 3), GamePlayPorvantaPlatform::TexturePath(3, 4),
          std::string("Assets/Game/GameRes/Textures/GamePlay/texture_porvanta_platform_unlock_vip.png"),
          std::string("Assets/Game/GameRes/Textures/GamePlay/texture_porvanta_platform_lock_vip.png")})
        ProvideAsset(path);
    struct Case {
        const char* name;
        int32_t vipLevel, expansionLevel, expansionAdLevel;
        int32_t slot;
        bool vip;
        std::string locked, unlocked;
    };
    const std::string lockVip =
        "Assets/Game/GameRes/Textures/GamePlay/texture_porvanta_platform_lock_vip.png";
    const std::string unlockVip =
        "Assets/Game/GameRes/Textures/GamePlay/texture_porvanta_platform_unlock_vip.png";
    // The second number passed to TexturePath picks the variant: 1 for the open look, 2 with the
    // booster alone, 3 with the ad expansion as well, 4 with the booster locked. Slot 0 wears the
    // two VIP textures, which carry no theme number, when it has the privilege; otherwise it is
    // dressed like any other slot.
    const Case cases[] = {
        {"booster unlocked", 20, 1, 20, 2, false, GamePlayPorvantaPlatform::TexturePath(3, 2),
         GamePlayPorvantaPlatform::TexturePath(3, 1)},
        {"ad expansion too", 20, 1, 1, 2, false, GamePlayPorvantaPlatform::TexturePath(3, 3),
         GamePlayPorvantaPlatform::TexturePath(3, 1)},
        {"booster locked", 20, 20, 1, 2, false, GamePlayPorvantaPlatform::TexturePath(3, 4),
         GamePlayPorvantaPlatform::TexturePath(3, 1)},
        {"VIP slot with the privilege", 1, 1, 20, 0, true, lockVip, unlockVip},
        {"VIP slot, privilege locked", 20, 1, 20, 0, false, GamePlayPorvantaPlatform::TexturePath(3, 2),
         GamePlayPorvantaPlatform::TexturePath(3, 1)},
    };
    for (const Case& c : cases) {
        LoadUnlocks(c.vipLevel, c.expansionLevel, c.expansionAdLevel);
        sceneRoot->Clear();
        sceneRoot->CreatePlatform(3, 8, 4, c.vip);
        const GamePlayPorvantaPlatform& slot = *sceneRoot->GetPlatformByIndex(c.slot);
        EXPECT_EQ(TexturePathOf(slot.renderLocked), c.locked) << c.name;
        EXPECT_EQ(TexturePathOf(slot.renderUnlocked), c.unlocked) << c.name;
    }
}

TEST_F(BoardSceneRootTest, TheThemeSceneColoursTheGroundAndGoesBackToItsPoolWithTheSlots) {
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    GamePlayAnimationParam::Instance().Themes = {{1, red, blue}};
    sceneRoot->CreatePlatform(1, 8, 4, false);
    engine::Transform* theme = sceneRoot->GenerateTheme(1);
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->Parent(), &sceneRoot->GetTransform());
    EXPECT_EQ(sceneRoot->GetThemePath(), "Assets/Game/GameRes/Prefabs/GamePlay/Scenes/prefab_scene_1.prefab");
    // Held by reference, so the check after SetGroundColor reads the live colours and not a copy
    // taken earlier.
    const engine::Material& ground = sceneRoot->groundMeshRenderer->GetMaterial();
    EXPECT_EQ(ground.GetColor("_StartColor"), red);
    EXPECT_EQ(ground.GetColor("_EndColor"), blue);

    // Theme 9 has no entry in the parameters, so both colours should stay as theme 1 left them.
    sceneRoot->SetGroundColor(9);
    EXPECT_EQ(ground.GetColor("_StartColor"), red) << "an unknown theme leaves the ground";

    // Clear hands objects back to their pools instead of destroying them: eight slots and one
    // theme scene. The theme path must still be readable afterwards, since it is the key for the
    // pool lookup.
    sceneRoot->Clear();
    EXPECT_TRUE(sceneRoot->Platforms().empty());
    EXPECT_EQ(sceneRoot->Scene3d(), nullptr);
    EXPECT_EQ(PoolManager::Instance()->GetCachedItemCount(GamePlayPorvantaPlatform::POOL_PATH), 8);
    EXPECT_EQ(PoolManager::Instance()->GetCachedItemCount(sceneRoot->GetThemePath()), 1);
}
