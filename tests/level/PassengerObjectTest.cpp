/*
 * Drives passenger scene objects through clicks, emoji, colour labels, walking, VIP marks and
 * teardown, and checks what each leaves on the object, on the level and in the notification list.
 * Passenger() pairs an entity with a pooled object and ObjectOf() finds the object again. Tests
 * then call the object directly and step the engine clock, because labels, tweens and hand-overs
 * finish in later frames. The last tests free one half of the pair first, since the entity and its
 * object point at each other and either may go before the other.
 */
#include "engine/tween/Tweens.h"
#include "level/BlockAnimationController.h"
#include "level/BlockInputEventListener.h"
#include "level/BoardPools.h"
#include "level/BoardSceneFixture.h"
#include "level/PassengerColorNumShow.h"
#include "level/VIPSeatShow.h"
#include "level/VehiclePassengerObject.h"
#include "shell/ConstDefine.h"
#include "shell/NotiName.h"

#include <memory>

using namespace merrowin;
using merrowin::testing::BoardSceneTest;

namespace {

// Entities are owned here while their objects come from the board pools, so a test can end one
// side's life without the other's.
class PassengerObjectTest : public BoardSceneTest {
protected:
    // A passenger of the colour with its scene object, as the passenger queue makes one.
    VehiclePassengerEntity& Passenger(int32_t specie, bool vip = false) {
        // Held by pointer, so the reference returned below stays valid when later calls make the
        // vector grow.
        passengers.push_back(std::make_unique<VehiclePassengerEntity>(specie, 0, vip, 0));
        VehiclePassengerEntity& passenger = *passengers.back();
        // The pool is chosen by the entity's path, which depends on the colour: 100 and 200 have
        // prefabs of their own, so they get another template than colour 7, for example.
        auto* object = BoardPools::TakeComponent<VehiclePassengerObject>(
            passenger.GetResPath(), VehiclePassengerObject::POOL_CAPACITY);
        // Linking comes before Generated(), so that the set-up of the look can already read the
        // colour and the VIP flag from the entity.
        passenger.FillObject(object);
        object->Generated();
        return passenger;
    }
    static VehiclePassengerObject& ObjectOf(const VehiclePassengerEntity& passenger) {
        // The entity must still have its object: Destroy() sets PassengerObject to null, so tests
        // take this reference before they destroy the passenger.
        return *dynamic_cast<VehiclePassengerObject*>(passenger.PassengerObject);
    }
    static engine::Color UiColour(int32_t specie) {
        // Colours count from 1 and the table from 0, so colour 3 reads entry 2. The division turns
        // 0 to 255 into the engine's 0 to 1 range. Colours 100 and 200 have fixed label colours in
        // the tests and do not come through here.
        const ConstDefine::VehicleColor& c = ConstDefine::VehicleUIColor[specie - 1];
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
    }

    // Clearing this vector frees the entities without calling Destroy(), which is how one test
    // below loses a passenger under a living object.
    std::vector<std::unique_ptr<VehiclePassengerEntity>> passengers;
};

} // namespace

TEST_F(PassengerObjectTest, OnlyAPassengerNeitherWalkingToAVehicleNorSeatedRaisesClickPassenger) {
    struct Case {
        int32_t vehicleId;
        int32_t gettingOn;
        bool clicks;
    };
    // A VehicleId of -1 means not seated and a getingOnVehicleId of 0 means not on the way to a
    // vehicle. The click needs both, so the second and third rows break one condition each.
    for (const Case& c : {Case{-1, 0, true}, Case{-1, 5, false}, Case{7, 0, false}}) {
        VehiclePassengerEntity& passenger = Passenger(2);
        passenger.VehicleId = c.vehicleId;
        passenger.getingOnVehicleId = c.gettingOn;
        // The list gathers clicks over the whole test, so without this the first row's click would
        // be counted again in the later rows.
        clickedPassengers.clear();
        ObjectOf(passenger).GetGameObject().GetComponent<BlockInputEventListener>()->OnPointerClick();
        EXPECT_EQ(clickedPassengers.size(), c.clicks ? 1u : 0u) << c.vehicleId << " " << c.gettingOn;
    }
}

TEST_F(PassengerObjectTest, AnEmojiOverAWaitingOrASeatedPassengerComesFromItsOwnRange) {
    // Fixing both tuning values makes the expected scales plain numbers: 5 / 0.5 = 10 for a
    // waiting passenger and 5 / 0.8 = 6.25 for a seated one.
    GamePlayAnimationParam::Instance().PassengerSize = 0.5f;
    GamePlayAnimationParam::Instance().ParkingVehicleScale = {1, 1, 0.8f};
    struct Case {
        int32_t vehicleId;
        int32_t lowest, highest;
        float height, scale;
    };
    // The id handed to AttackEmoji decides the range, not the passenger's own VehicleId, which
    // this test leaves alone: -1 draws from 1 to 4 and 7 draws from 5 to 8.
    for (const Case& c : {Case{-1, 1, 4, 1.8f, 10.0f}, Case{7, 5, 8, 0.75f, 6.25f}}) {
        // The emoji varies from draw to draw, so one draw could land in the right range by luck;
        // twelve make a wrong range likely to show.
        for (int draw = 0; draw < 12; ++draw) {
            VehiclePassengerObject& object = ObjectOf(Passenger(1));
            object.AttackEmoji(c.vehicleId);
            const engine::GameObject* emoji = object.EmojiVfx();
            ASSERT_NE(emoji, nullptr);
            // Reads the single character after the name's prefix as a digit, which is enough
            // because the indices end at 8.
            const int index = emoji->Name()[std::string("prefab_vfx_emoji_").size()] - '0';
            EXPECT_GE(index, c.lowest);
            EXPECT_LE(index, c.highest);
            EXPECT_EQ(emoji->GetTransform().LocalPosition(), glm::vec3(0, c.height, 0));
            EXPECT_FLOAT_EQ(emoji->GetTransform().LocalScale().x, c.scale);
            object.RecycleEmojiVfx();
            EXPECT_EQ(object.EmojiVfx(), nullptr);
        }
    }
}

TEST_F(PassengerObjectTest, TheColourLabelTakesTheColourTablesEntryRedForFireTrucksWhiteForAmbulances) {
    struct Case {
        int32_t specie;
        engine::Color colour;
    };
    // Colours 3 and 10 take their table entries, while 100 and 200 must give pure red and pure
    // white.
    for (const Case& c :
         {Case{3, UiColour(3)}, Case{10, UiColour(10)}, Case{100, {1, 0, 0, 1}}, Case{200, {1, 1, 1, 1}}}) {
        VehiclePassengerObject& object = ObjectOf(Passenger(c.specie));
        object.ShowPassengerColorNum(6);
        const PassengerColorNumShow* label = object.ColorNumShow();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->colorNumText->GetText(), "6");
        EXPECT_EQ(label->colorNumText->GetColor(), c.colour) << c.specie;
        object.DestroyColorNum();
    }
}

// One label's life on the clock: shown at 0 s, asked for again at 0.5 s, shrinking at 1.1 s, gone
// by 1.45 s.
TEST_F(PassengerObjectTest,
       ASecondLabelWithinASecondKeepsTheFirstWhichThenShrinksAwayAndClearsTheLevelsRecord) {
    StartLevel();
    VehiclePassengerEntity& passenger = Passenger(4);
    VehiclePassengerObject& object = ObjectOf(passenger);
    // Set by hand to stand for the level's note of who shows a label; the end of the label has to
    // clear both fields.
    level.isShowPassengerColorNum = true;
    level.showColorNumPassengerEntity = &passenger;
    object.ShowPassengerColorNum(3);
    EXPECT_EQ(NotificationNames(), std::vector<std::string>{NotiName::CREATE_PASSENGER_COLOR_NUM})
        << "at once";
    const PassengerColorNumShow* first = object.ColorNumShow();
    engine.Seconds(0.5f);
    // Refused while the first label is up: same label object, same text and no second
    // notification.
    object.ShowPassengerColorNum(9);
    EXPECT_EQ(object.ColorNumShow(), first);
    EXPECT_EQ(first->colorNumText->GetText(), "3");
    EXPECT_EQ(notifications.size(), 1u);

    // Had the refused call restarted the timer, the label would be just 0.6 s old here and still
    // at full size.
    engine.Seconds(0.6f); // past 1 s: the shrink runs
    EXPECT_NE(object.ColorNumShow(), nullptr);
    EXPECT_LT(first->GetTransform().LocalScale().x, 1.0f);
    engine.Seconds(0.35f);
    EXPECT_EQ(object.ColorNumShow(), nullptr);
    EXPECT_FALSE(level.isShowPassengerColorNum);
    EXPECT_EQ(level.showColorNumPassengerEntity, nullptr);
}

TEST_F(PassengerObjectTest, FireTruckAndAmbulancePassengersKeepTheirTemplatesLook) {
    // Provided before the passengers are made, since they look for their texture during set-up.
    ProvideAsset(VehiclePassengerObject::TexturePath(5));
    for (const int32_t specie : {5, 100, 200}) {
        const VehiclePassengerObject& object = ObjectOf(Passenger(specie));
        const engine::Material& material = object.meshRenderer->GetMaterial();
        const bool ordinary = specie == 5;
        // For 100 and 200 no texture is put on the renderer and the specular keyword stays off, so
        // the prefab's own material shows.
        EXPECT_EQ(TexturePathOf(object.meshRenderer),
                  ordinary ? VehiclePassengerObject::TexturePath(5) : "(none)");
        EXPECT_EQ(material.IsKeywordEnabled("_SPECULAR_COLOR"), ordinary) << specie;
    }
}

TEST_F(PassengerObjectTest, ASwitchedOffAnimationControllerChangesNoParameter) {
    VehiclePassengerObject& object = ObjectOf(Passenger(1));
    BlockAnimationController& controller = *object.AnimationController();
    engine::Animator& animator = *controller.GetAnimator();
    EXPECT_TRUE(animator.GetBool("idle")) << "idle once set up";
    // With the controller off, both requests must be dropped whole. Clearing idle without setting
    // the new flag would leave the animator with no state flag at all.
    controller.enable = false;
    object.ChangeToWalk();
    object.ChangeToDown();
    EXPECT_TRUE(animator.GetBool("idle"));
    EXPECT_FALSE(animator.GetBool("walk"));
    EXPECT_FALSE(animator.GetBool("down"));
    controller.enable = true;
    // Switched on again, a change sets the new flag and clears the old one.
    object.ChangeToWalk();
    EXPECT_TRUE(animator.GetBool("walk"));
    EXPECT_FALSE(animator.GetBool("idle"));
}

TEST_F(PassengerObjectTest, AVipPassengersMarkBobsAndIsHandedOverOneFrameLater) {
    StartLevel();
    VehiclePassengerObject& object = ObjectOf(Passenger(2, true));
    const VIPSeatShow* mark = object.VipSeatShow();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->GetGameObject().ActiveSelf());
    // The tween is looked up by the image's transform, the same key that must be free again after
    // hiding.
    EXPECT_TRUE(engine::Tweens::IsTweening(&mark->vipImage->GetTransform()));
    // Two frames cover the one-frame delay, and the exact list also shows that the hand-over is
    // announced once, not in every frame.
    engine.Frames(2);
    EXPECT_EQ(NotificationNames(), std::vector<std::string>{NotiName::CREATE_VIP_SEAT_PASSENGER});
    // Hiding has to stop the bobbing too, or the tween would keep moving an inactive image.
    object.HideVIPSeat();
    EXPECT_FALSE(mark->GetGameObject().ActiveSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(&mark->vipImage->GetTransform()));
}

TEST_F(PassengerObjectTest, ADestroyedPassengerCancelsItsWalkOnceAndCallsNothingElseBack) {
    StartLevel();
    VehiclePassengerEntity& passenger = Passenger(3);
    VehiclePassengerObject& object = ObjectOf(passenger);
    std::vector<std::string> log;
    object.RunPath(
        DrivePath({PathNode({0, 0, 0}, 0), PathNode({0, 0, 20}, 0)}), 2, 0,
        [&log] { log.push_back("completed"); }, [&log] { log.push_back("start"); });
    object.SetCancelCallback([&log] { log.push_back("cancelled"); });
    object.AttachWalkSmokeVfx();
    object.ShowPassengerColorNum(2);
    // Lets a frame pass with the walk, the smoke and the label all active, so that Destroy() has
    // each of them to end.
    engine.Frame();
    passenger.Destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "cancelled"}));
    EXPECT_EQ(object.WalkSmokeVfx(), nullptr);
    EXPECT_EQ(object.ColorNumShow(), nullptr);
    // Raised again as a probe: a label timer that outlived the release would clear it, as it does
    // in the label test above.
    level.isShowPassengerColorNum = true;
    engine.Seconds(12);
    // Still two entries after 12 s, so neither a late "completed" nor a second "cancelled"
    // arrived.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(level.isShowPassengerColorNum) << "the label's timer belonged to the released use";
}

// A level torn down frees its passengers while a seated one's object may still be drawn in a vehicle
// on screen: the object must stop reading the freed passenger (its look reads the seat and the line).
TEST_F(PassengerObjectTest, AnObjectWhosePassengerIsGoneNoLongerReadsIt) {
    VehiclePassengerEntity& passenger = Passenger(3);
    passenger.VehicleId = 4;
    VehiclePassengerObject& object = ObjectOf(passenger);
    ASSERT_EQ(object.Entity(), &passenger);
    // Frees the entity without Destroy(), so the object has to learn of it from the entity's end.
    passengers.clear();
    EXPECT_EQ(object.Entity(), nullptr);
    clickedPassengers.clear();
    // The click handler depends on the passenger's vehicle ids; with no passenger it must return
    // without reading them or raising a click.
    object.GetGameObject().GetComponent<BlockInputEventListener>()->OnPointerClick();
    EXPECT_TRUE(clickedPassengers.empty());
    // Runs the per-frame updates with no entity, where a leftover pointer would be read.
    engine.Frames(2);
}

// The scene can take a level's objects before the level lets go of its passengers (a level left while
// its win was on the way): the passenger then lets go of its object without calling into it.
TEST_F(PassengerObjectTest, APassengerWhoseObjectIsGoneLetsGoOfItWithoutCallingIt) {
    VehiclePassengerEntity& passenger = Passenger(3);
    // Immediate destruction matters: the object is already gone when Destroy() runs on the next
    // line.
    ObjectOf(passenger).GetGameObject().DestroyImmediate();
    passenger.Destroy();
    EXPECT_EQ(passenger.PassengerObject, nullptr);
}
