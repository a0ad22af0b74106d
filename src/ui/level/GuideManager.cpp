/*
 * Picks one tutorial guide when a level is entered, runs its steps and puts it away again.
 * StartGuideWhenEnterStage tries the level-one guide, then the booster guides, then the
 * board-feature guides; a starter opens the text panel, places the board hand where one is needed
 * and sends a start notification. GuideStep and CompleteGuide, subscribed to events in Init, then
 * move the guide on and end it. These methods share mGuiding and mGuidingId: a feature guide can
 * wait as an id with the flag false until AfterWinningStreakGuide starts it. The board hand must
 * be shown before it is positioned, since positioning does nothing until a hand exists.
 */
#include "ui/level/GuideManager.h"

#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/events/WinningStreakProxy.h"
#include "framework/AssetLoader.h"
#include "framework/EventManager.h"
#include "framework/SkeletonAnimHelper.h"
#include "framework/StringTool.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "services/ABTestManager.h"
#include "services/GameLogManager.h"
#include "shell/CustomParam.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"
#include "ui/home/DecorateProxy.h"
#include "ui/level/GuideInfoView.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>

namespace merrowin {

const std::set<int32_t> GuideManager::GuideLevelIds = {5, 66, 136, 166, 301, 401, 601, 801};

namespace {

void Send(const char* name) {
    GameFacade::Instance().SendNotification(name);
}
void Send(const char* name, int32_t id) {
    GameFacade::Instance().SendNotification(name, id);
}

// Can be null, so callers test the pointer before they use it or pass it on by reference.
GamePlayVehicle* Play() {
    return GameManager::Instance().CurrentGamePlay();
}

// Without a user the level is 0, which is neither level 1 nor 2 and is not in GuideLevelIds, so no
// level-specific path is taken by mistake.
int32_t CurLevel() {
    const UserProxy* user = UserProxy::Instance();
    return user ? user->CurLevel() : 0;
}

// When no window comes back the text is silently skipped; the caller's guide state and
// notifications go ahead all the same.
void OpenPanel(bool standard, int32_t id, const char* textKey) {
    if (GuideInfoView* panel = UIManager::Instance().OpenUIWindow<GuideInfoView>({}, false))
        panel->Refresh({NewGuideInfo(id, standard, I18N::T(textKey))});
}

void ClosePanel() {
    UIManager::Instance().CloseUIWindow<GuideInfoView>(false);
}

bool PanelOpen() {
    return UIManager::Instance().GetUI<GuideInfoView>() != nullptr;
}

// Where the hand points at a vehicle: its scene object when it has one, else its board place.
glm::vec3 ObjectPoint(const VehicleEntity& vehicle) {
    const VehicleObject* object = GamePlayVehicle::SceneObjectOf(vehicle);
    return object ? object->GetTransform().Position() : vehicle.WorldPos;
}

// A simulated tap on a vehicle still on the board when it comes.
void TapLater(GamePlayVehicle& play, float seconds, int32_t vehicleId) {
    // The callback keeps the id, not the entity pointer, and looks the vehicle up again when it
    // fires: a vehicle that left the board during the delay yields no tap. `play` is held by
    // reference, which relies on the delayed call being dropped with the level.
    play.DelayCall(seconds, [&play, vehicleId] {
        if (VehicleEntity* vehicle = play.GetVehicleEntityOnMapById(vehicleId))
            EventManager::Send(GamePlayEvent::ClickVehicle{vehicle});
    });
}

// Locks touch until `then` runs in the level; leaving the level first drops the call and the lock.
void LockedThen(GamePlayVehicle& play, float seconds, std::function<void()> then) {
    // The lock sits in a unique_ptr so that it can be released early, and that in a shared_ptr
    // because both callbacks need the same one and a std::function must be copyable. Whichever
    // callback runs first releases it; a reset in the other then finds it empty and does nothing.
    auto lock = std::make_shared<std::unique_ptr<ScopedTouchLock>>(std::make_unique<ScopedTouchLock>());
    play.Scope().OnCancel([lock] { lock->reset(); });
    play.DelayCall(seconds, [lock, then = std::move(then)] {
        // Released before `then` runs, so the panel it opens is not left under this lock.
        lock->reset();
        then();
    });
}

engine::GameObject* MakeFromTemplate(const std::string& path, engine::Transform* parent) {
    if (path.empty()) return nullptr;
    engine::AssetRequest* request =
        AssetLoader::LoadAsset(path, engine::AssetType::Of<engine::PrefabAsset>());
    // Takes a share of the asset before the request is unloaded, so the prefab stays alive until
    // Instantiate has finished with it.
    const std::shared_ptr<engine::Asset> prefab = request->ShareAsset();
    AssetLoader::UnloadAsset(request);
    if (!prefab) return nullptr;
    engine::GameObject& hand = static_cast<const engine::PrefabAsset&>(*prefab).Instantiate(parent);
    engine::Transform& transform = hand.GetTransform();
    // Without a parent the world pose is cleared as well; under a parent only the local scale and
    // position are reset and the template's own rotation is kept.
    if (!parent) {
        transform.SetPosition(glm::vec3(0.0f));
        transform.SetRotation(glm::identity<glm::quat>());
    }
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalPosition(glm::vec3(0.0f));
    return &hand;
}

// The tap animation: the skeleton's "Singletap" when the hand has one, else a press pulse.
void PlayTap(engine::GameObject& hand) {
    // Having the component is not enough: one without a skeleton animation falls through to the
    // pulse below.
    if (auto* skeleton = hand.GetComponent<SkeletonAnimHelper>();
        skeleton && skeleton->GetSkeletonAnimation()) {
        skeleton->Play("Singletap", 1.0f, {}, true, true);
        return;
    }
    // The pulse prefers the "look" child, so it does not compete with the scale that
    // SetGuideHandPosition writes to the hand's root.
    engine::Transform* look = hand.GetTransform().Find("look");
    engine::Transform& transform = look ? *look : hand.GetTransform();
    // Ends a tween already running on this transform, so two pulses never drive the same scale.
    engine::Tweens::Kill(&transform);
    // Shrinks to 85% in 0.35 s and back in another 0.35 s, a cycle of 0.7 s repeated without end.
    // The link to the hand's token ties the endless tween to the hand's lifetime.
    engine::Tweens::Scale(transform, 0.85f, 0.35f).SetLoops(-1, engine::LoopType::Yoyo).SetLink(hand.Token());
}

} // namespace

void GuideManager::RegisterHandTemplates(engine::PrefabRegistry& registry) {
    registry.Register(CustomParam::GUIDE_HAND_SPINE, [](engine::GameObject& root) {
        // A white pointing hand with a dark rim, its fingertip on the object's origin and pointing up
        // the screen. The hand object is turned 90 degrees about X when placed; its look turns back so
        // that it lies flat under the board camera.
        engine::GameObject& look = root.CreateChild("look");
        look.GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        const engine::Color rim{0.169f, 0.227f, 0.404f, 1.0f};
        const engine::Color skin{1.0f, 1.0f, 1.0f, 1.0f};
        // Builds one flat rounded rectangle under `look`. The rims are 0.1 larger than their skin
        // parts in both directions, which leaves a border of 0.05 on each side: the finger is 0.28
        // by 0.84 within 0.38 by 0.94.
        const auto part = [&look](const char* name, glm::vec3 at, glm::vec2 size, float radius,
                                  const engine::Color& color, int order) {
            engine::GameObject& child = look.CreateChild(name);
            child.GetTransform().SetLocalPosition(at);
            auto& shape = child.AddComponent<engine::ShapeRenderer>(engine::SpriteShape::RoundedRectangle,
                                                                    size, color, radius);
            shape.SetSortingOrder(order);
        };
        // Both rims use order 60 and both skins 61, so the skins cover the rims where finger and
        // palm overlap and no dark line crosses the hand. The finger is centred at z -0.42, half
        // its length of 0.84, which puts its tip at z 0. Changing the length means moving the
        // centre too.
        part("fingerRim", {0.0f, 0.0f, -0.42f}, {0.38f, 0.94f}, 0.19f, rim, 60);
        part("palmRim", {0.12f, 0.0f, -1.12f}, {0.98f, 0.86f}, 0.3f, rim, 60);
        part("finger", {0.0f, 0.0f, -0.42f}, {0.28f, 0.84f}, 0.14f, skin, 61);
        part("palm", {0.12f, 0.0f, -1.12f}, {0.88f, 0.76f}, 0.26f, skin, 61);
    });
}

void GuideManager::Init() {
    // A start shows no guide yet: none of an earlier run in the same process still counts as on screen
    // (level one's guide keeps the flag until level two's first tap).
    mGuiding = false;
    // Guide ids start at 1, so 0 matches no case in AfterWinningStreakGuide and nothing is pending
    // after a start.
    mGuidingId = 0;
    mMatchSpecies.clear();
    mHandShown = false;
    // The old subscriptions go before new ones are added; otherwise a second Init would leave two
    // handlers for the same event and a step would be handled twice.
    mListeners.clear();
    mGuidingLevel.clear();
    mListeners.push_back(EventManager::Register<GameEvents::GuideStep>().Subscribe(
        [this](const GameEvents::GuideStep& evt) { GuideStep(evt); }));
    mListeners.push_back(EventManager::Register<GameEvents::GuideStepCompleted>().Subscribe(
        [this](const GameEvents::GuideStepCompleted& evt) { CompleteGuide(evt.Id, evt.CompletedFlag); }));
}

// Without a user a guide counts as not completed, and Record below does nothing, so the guide
// stays due.
bool GuideManager::IsCompleted(int32_t id) const {
    const UserProxy* user = UserProxy::Instance();
    return user && user->IsGuideCompletedById(id);
}

void GuideManager::Record(int32_t id) {
    if (UserProxy* user = UserProxy::Instance()) user->CompletedGuide(id);
}

// ---- level entry ----

void GuideManager::StartGuideWhenEnterStage() {
    const int32_t level = CurLevel();
    // Level 2 leaves before any check, so neither booster nor feature guides start from here and
    // the guiding state stays as it was.
    if (level == 2) return;
    GamePlayVehicle* play = Play();
    // Until its guide is completed, level 1 never reaches the booster or feature checks, even when
    // there is no gameplay object to run the guide on.
    if (level == 1 && !IsCompleted(GUIDE_LEVEL_1)) {
        if (play) StartLevelOneGuide(*play);
        return;
    }
    // A true result means a booster guide claimed this entry, even if it opened nothing; feature
    // guides are then left for a later entry.
    if (StartBoosterGuides(play, level)) return;
    if (play) StartFeatureGuides(*play, level);
}

// Sets neither mGuiding nor mGuidingId. The flag is raised by the first GUIDE_LEVEL_1 step,
// through StepCommonTail.
void GuideManager::StartLevelOneGuide(GamePlayVehicle& play) {
    VehicleEntity* first = play.GetFirstPassengerNeedVehicle();
    if (!first) {
        CompleteGuide(GUIDE_LEVEL_1, true);
        return;
    }
    const ABTestManager& ab = ABTestManager::Instance();
    if (!PanelOpen() && !ab.IsInAbTest20260330Group1To7()) {
        OpenPanel(true, GUIDE_LEVEL_1, "UI_GUIDE_LEVEL1");
        GameLogManager::Instance().SendGuideLog("Guide02_Step2");
    }
    const bool group5 = ab.IsInAbTest20260330Group5();
    // Asks again whether a panel is open, because the branch above may just have opened one; the
    // group's text must not replace it.
    if (!PanelOpen() && group5) {
        OpenPanel(true, GUIDE_LEVEL_1, "UI_ABTEST_TIPS1");
        GameLogManager::Instance().SendGuideLog("Guide02_Step2");
    }
    // Stays in force until the first GUIDE_LEVEL_1 step calls EnableVehiclesInput.
    play.DisableVehiclesInput({first});
    ShowGuideHand();
    Send(NotiName::LEVEL_1_GUIDE_START);
    // Starts the list with one entry. GuideStep uses its size as the step counter, so this
    // assignment also discards entries left by another guide.
    mMatchSpecies = {first->Specie};
    SetGuideHandPositionOnBlock(ObjectPoint(*first));
    if (!group5) return;
    // Tries at 0.5, 1.0 and 1.5 s after the start. Each try looks the ambulance up afresh, so a
    // try that finds none is skipped and does not affect the others.
    for (const float at : {0.5f, 1.0f, 1.5f})
        play.DelayCall(at, [&play] {
            if (VehicleEntity* ambulance = play.GetAmbulanceVehicle())
                EventManager::Send(GamePlayEvent::ClickVehicle{ambulance});
        });
}

bool GuideManager::StartBoosterGuides(GamePlayVehicle* play, int32_t level) {
    const UserProxy* user = UserProxy::Instance();
    // For such a campaign no booster guide claims the entry, so the feature guides get their turn
    // at once.
    if (user && StringTool::ContainsIgnoreCase(user->Campaign(), "AdROAS")) return false;
    // The level must equal the unlock level exactly: a guide missed on that level does not become
    // due on a later one.
    const auto due = [&](ItemType type, int32_t id) {
        return level == UnlockHelper::GetItemUnlockedLevel(type) && !IsCompleted(id);
    };
    if (due(ItemType::Undo, GUIDE_ITEM_UNDO)) {
        // Raised before the one-second wait, so AfterWinningStreakGuide cannot start another guide
        // while the simulated move plays.
        mGuiding = true;
        mGuidingId = GUIDE_ITEM_UNDO;
        mMatchSpecies.clear();
        VehicleEntity* wrong = play ? play->GetActiveVehicleForUndo() : nullptr;
        // With no suitable vehicle the state is cleared and nothing is recorded, so the guide
        // remains due on this level. The entry still counts as claimed.
        if (!wrong) {
            mGuiding = false;
            mGuidingId = -1;
            return true;
        }
        // The tap comes at 0.5 s and the panel at 1.0 s, with touch locked throughout, so the
        // player cannot act between the simulated move and the explanation of undo.
        TapLater(*play, 0.5f, wrong->Id);
        LockedThen(*play, 1.0f, [] {
            OpenPanel(true, GUIDE_ITEM_UNDO, "UI_GUIDE_ITEM_UNDO");
            Send(NotiName::GUIDE_START_BY_ID, GUIDE_ITEM_UNDO);
        });
        return true;
    }
    if (due(ItemType::Exchange, GUIDE_ITEM_EXCHANGE)) {
        mGuiding = true;
        mGuidingId = GUIDE_ITEM_EXCHANGE;
        mMatchSpecies.clear();
        // Needs no prepared board, so it opens at once and works without a gameplay object.
        OpenPanel(true, GUIDE_ITEM_EXCHANGE, "UI_GUIDE_ITEM_CARSHUFFLE");
        Send(NotiName::GUIDE_START_BY_ID, GUIDE_ITEM_EXCHANGE);
        return true;
    }
    if (due(ItemType::Shuffle, GUIDE_ITEM_SHUFFLE)) {
        if (!play) return true;
        // Taps the vehicles on paths 1 and 2 in the same moment; a path without a vehicle is
        // passed over.
        for (const int32_t path : {1, 2})
            if (const VehicleEntity* vehicle = play->GetVehicleByPathID(path))
                TapLater(*play, 0.5f, vehicle->Id);
        LockedThen(*play, 1.0f, [this] {
            mGuiding = true;
            mGuidingId = GUIDE_ITEM_SHUFFLE;
            OpenPanel(true, GUIDE_ITEM_SHUFFLE, "UI_GUIDE_ITEM_QUEUESHUFFLE");
            Send(NotiName::GUIDE_START_BY_ID, GUIDE_ITEM_SHUFFLE);
            // Recorded as soon as the panel opens, not when the guide ends, so entering the level
            // again does not show it a second time.
            Record(GUIDE_ITEM_SHUFFLE);
        });
        return true;
    }
    if (due(ItemType::Expansion, GUIDE_ITEM_EXPANSION)) {
        // The hard-level tip comes first; its closing runs the entry check again.
        if (!user || !user->HasHardTipPop()) return true;
        mGuiding = true;
        mGuidingId = GUIDE_ITEM_EXPANSION;
        OpenPanel(true, GUIDE_ITEM_EXPANSION, "UI_GUIDE_ITEM_VIPSPACE");
        Send(NotiName::GUIDE_START_BY_ID, GUIDE_ITEM_EXPANSION);
        Record(GUIDE_ITEM_EXPANSION);
        return true;
    }
    return false;
}

bool GuideManager::StartFeatureGuides(GamePlayVehicle& play, int32_t level) {
    struct Rule {
        int32_t id;
        bool present;
    };
    // The order of the rows is the priority: the first feature that is present and not yet
    // completed wins, and one entry starts at most one guide. A board with both a fence and a
    // tunnel introduces the fence first and the tunnel on a later entry. The garage row also needs
    // the traffic guide to be still uncompleted.
    const Rule rules[] = {
        {GUIDE_BUCKET, play.IsHaveBlackVehicle()},
        {GUIDE_FENCE, play.IsHaveFence()},
        {GUIDE_FAST_VEHICLE, play.IsHaveFastVehicle()},
        {GUIDE_FIRETRUCK, play.IsHaveFireTruck()},
        {GUIDE_AMBULANCE, play.IsHaveAmbulance()},
        {GUIDE_GARAGE, play.IsHaveGarage() && !IsCompleted(GUIDE_TRAFFTIC)},
        {GUIDE_TRAFFTIC, play.IsHaveTraffic()},
        {GUIDE_TUNNEL, play.IsHaveTunnel()},
        {GUIDE_SWITCH_FORWARD, play.IsHaveSwitchForwardVehicle()},
        {GUIDE_KEY_CAR, play.IsHaveKeyVehicle()},
        {GUIDE_CLOCK, play.IsHaveClock()},
        {GUIDE_VIP_SEAT, play.IsHaveVIPSeat()},
        {GUIDE_DOUBLE_PASSENGER_QUEUE, play.IsDoublePassengerQueue()},
    };
    const Rule* match = nullptr;
    for (const Rule& rule : rules)
        if (rule.present && !IsCompleted(rule.id)) {
            match = &rule;
            break;
        }
    if (!match) return false;

    // The fence guide starts here directly, without waiting for the winning streak, and has no
    // case in AfterWinningStreakGuide.
    if (match->id == GUIDE_FENCE) {
        mGuiding = true;
        mGuidingId = GUIDE_FENCE;
        OpenPanel(false, GUIDE_FENCE, "UI_GUIDE_FEATURE_FENCE");
        Send(NotiName::GUIDE_START_BY_ID, GUIDE_FENCE);
        return true;
    }
    // Flag false with an id set marks the guide as pending. The flag must be false here because
    // AfterWinningStreakGuide returns at once while it is true.
    mGuiding = false;
    mGuidingId = match->id;
    const WinningStreakProxy* streak = WinningStreakProxy::Instance();
    // True only when the proxy exists, which is why `streak` is used without a null test inside
    // the block below.
    const bool unlocked = streak && streak->IsUnlock();
    if (unlocked) {
        const UserProxy* user = UserProxy::Instance();
        // The streak's introduction opens with the level and resumes the guide when it closes.
        if (user && user->GetUserData().winningStreakVo.firstUnlock) return true;
        if (streak->WinningStreakNumber() >= streak->WinningStreakStep1 && IsGuideLevel(level)) {
            // The free-booster cards play first; the HUD resumes the guide after them.
            Send(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT);
            return true;
        }
    }
    // No streak screen or card effect is due, so the pending guide is started straight away.
    AfterWinningStreakGuide();
    return true;
}

// ---- feature starters ----

void GuideManager::RunFeatureStart(const FeatureStart& start) {
    OpenPanel(start.standard, start.id, start.textKey);
    // `handPoint` has a meaning only when there is a target; without one it is the zero vector. A
    // standard start without a target therefore opens the panel and shows no hand.
    if (start.standard && start.target) {
        ShowGuideHand();
        SetGuideHandPositionOnBlock(start.handPoint);
    }
    // Sent last, so listeners find the panel request made and the hand already placed.
    Send(NotiName::GUIDE_START_BY_ID, start.id);
}

void GuideManager::StartOnBlockGuide(int32_t id, const char* textKey, VehicleEntity* target) {
    mGuiding = true;
    mGuidingId = id;
    FeatureStart start{id, textKey, target && IsGuideLevel(CurLevel()), target, glm::vec3(0.0f)};
    // The height is fixed at 1 whatever the vehicle's own. For a target at (2, 0, 5) the point is
    // (2, 1, 5), and after the offsets of the two positioning methods the hand stands at (2, 4,
    // 4.4).
    if (target) start.handPoint = {target->WorldPos.x, 1.0f, target->WorldPos.z};
    RunFeatureStart(start);
}

// `standardNeedsTarget` decides what happens when path 1 has no vehicle. On level 136, a guide
// level, the tunnel guide passes false and stays standard without a hand, while the clock guide
// passes true and becomes non-standard. On level 137, not a guide level, both are non-standard.
void GuideManager::StartPathOneGuide(int32_t id, const char* textKey, bool standardNeedsTarget,
                                     bool sceneObjectPoint) {
    mGuiding = true;
    mGuidingId = id;
    GamePlayVehicle* play = Play();
    // The guide begins with the vehicle on path 1; the matching step in GuideStep moves on to the
    // one on path 2.
    VehicleEntity* target = play ? play->GetVehicleByPathID(1) : nullptr;
    const bool guideLevel = IsGuideLevel(CurLevel());
    FeatureStart start{id, textKey, standardNeedsTarget ? target && guideLevel : guideLevel, target,
                       glm::vec3(0.0f)};
    if (target) start.handPoint = sceneObjectPoint ? ObjectPoint(*target) : target->WorldPos;
    RunFeatureStart(start);
}

void GuideManager::StartHideCarGuide() {
    GamePlayVehicle* play = Play();
    StartOnBlockGuide(GUIDE_BUCKET, "UI_GUIDE_FEATURE_BLACKCAR",
                      play ? play->GetVehicleForBlackGuide() : nullptr);
}
void GuideManager::StartFastGuide() {
    GamePlayVehicle* play = Play();
    StartOnBlockGuide(GUIDE_FAST_VEHICLE, "UI_GUIDE_FEATURE_FAST_VEHICLE",
                      play ? play->GetActiveVehicleForFastGuide() : nullptr);
}
void GuideManager::StartFireTruckGuide() {
    GamePlayVehicle* play = Play();
    StartOnBlockGuide(GUIDE_FIRETRUCK, "UI_GUIDE_FEATURE_FIRETRUCK",
                      play ? play->GetActiveFireTruckVehicle() : nullptr);
}
void GuideManager::StartAmbulanceGuide() {
    GamePlayVehicle* play = Play();
    StartOnBlockGuide(GUIDE_AMBULANCE, "UI_GUIDE_FEATURE_AMBULANCE",
                      play ? play->GetActiveAmbulanceVehicle() : nullptr);
}
void GuideManager::StartGarageGuide() {
    GamePlayVehicle* play = Play();
    StartOnBlockGuide(GUIDE_GARAGE, "UI_GUIDE_FEATURE_GARAGE",
                      play ? play->GetActiveVehicleForGarageGuide() : nullptr);
}
// Traffic and tunnel guides lead by hand on a guide level even without a target (no hand then).
void GuideManager::StartTrafficGuide() {
    StartPathOneGuide(GUIDE_TRAFFTIC, "UI_GUIDE_TRAFFTIC", false, true);
}
void GuideManager::StartTunnelGuide() {
    StartPathOneGuide(GUIDE_TUNNEL, "UI_GUIDE_TUNNEL", false, false);
}
void GuideManager::StartSwitchForwardGuide() {
    StartPathOneGuide(GUIDE_SWITCH_FORWARD, "UI_TWOCAR_HELP", true, false);
}
void GuideManager::StartKeyCarGuide() {
    StartPathOneGuide(GUIDE_KEY_CAR, "UI_KEYCAR_HELP", true, false);
}
void GuideManager::StartClockGuide() {
    StartPathOneGuide(GUIDE_CLOCK, "UI_CLOCK_HELP", true, false);
}
void GuideManager::StartVIPSeatGuide() {
    StartPathOneGuide(GUIDE_VIP_SEAT, "UI_VIPCAR_HELP", true, false);
}
// Has no vehicle to point at, so it is non-standard even on a guide level.
void GuideManager::StartDoublePassengerQueueGuide() {
    mGuiding = true;
    mGuidingId = GUIDE_DOUBLE_PASSENGER_QUEUE;
    RunFeatureStart({GUIDE_DOUBLE_PASSENGER_QUEUE, "UI_TWOSIDE_GUIDE", false, nullptr, glm::vec3(0.0f)});
}

void GuideManager::AfterWinningStreakGuide() {
    // The starters below raise this flag, so a second resume for the same guide does nothing.
    if (mGuiding) return;
    // The winning streak's introduction resumes the pending guide itself when it closes; a free-booster
    // effect ending meanwhile must not open the guide over it.
    if (const WinningStreakProxy* streak = WinningStreakProxy::Instance(); streak && streak->FirstEffect)
        return;
    // Only feature guides can be resumed. Ids such as 0, -1 or a booster's fall to the default and
    // start nothing.
    switch (mGuidingId) {
    case GUIDE_SWITCH_FORWARD:
        return StartSwitchForwardGuide();
    case GUIDE_KEY_CAR:
        return StartKeyCarGuide();
    case GUIDE_BUCKET:
        return StartHideCarGuide();
    case GUIDE_TUNNEL:
        return StartTunnelGuide();
    case GUIDE_TRAFFTIC:
        return StartTrafficGuide();
    case GUIDE_GARAGE:
        return StartGarageGuide();
    case GUIDE_AMBULANCE:
        return StartAmbulanceGuide();
    case GUIDE_FAST_VEHICLE:
        return StartFastGuide();
    case GUIDE_FIRETRUCK:
        return StartFireTruckGuide();
    case GUIDE_CLOCK:
        return StartClockGuide();
    case GUIDE_VIP_SEAT:
        return StartVIPSeatGuide();
    case GUIDE_DOUBLE_PASSENGER_QUEUE:
        return StartDoublePassengerQueueGuide();
    default:
        return;
    }
}

// ---- steps ----

void GuideManager::StepCommonTail(int32_t id) {
    if (IsCompleted(id)) return;
    mGuiding = true;
    Send(NotiName::GUIDE_START_BY_ID, id);
}

// The hand and panel are put away here as well, because CompleteGuide returns early for a recorded
// guide and its booster branch does not close the panel.
void GuideManager::EndStep(int32_t id) {
    CompleteGuide(id, true);
    HideGuideHand();
    ClosePanel();
}

void GuideManager::GuideStep(const GameEvents::GuideStep& evt) {
    const int32_t id = evt.Id;
    GamePlayVehicle* play = Play();
    switch (id) {
    case DECORATE_UNLOCK:
    case DECORATE_BUILDING_HOME:
    case DECORATE_BUILDING_BUILD: {
        DecorateProxy* decorate = DecorateProxy::Instance();
        // Decoration steps have their own completion record in DecorateProxy, which is asked here
        // instead of the user's guide list.
        if (decorate && decorate->IsGuideStepCompleted(id)) return;
        mGuiding = true;
        Send(NotiName::GUIDE_START_BY_ID, id);
        return StepCommonTail(id);
    }
    case GUIDE_BALLOON:
        mGuiding = true;
        Send(NotiName::GUIDE_START_BY_ID, id);
        return StepCommonTail(id);
    case GUIDE_LEVEL_1: {
        if (IsCompleted(id)) return;
        if (play) play->EnableVehiclesInput();
        VehicleEntity* next = play ? play->GetFirstPassengerNeedVehicle() : nullptr;
        // The list has one entry from the start. The first two steps raise it to 2 and 3 and move
        // the hand on; the third finds 3 and ends the guide, so the hand points at three vehicles
        // at most. It ends sooner when no vehicle is needed.
        if (next && mMatchSpecies.size() != 3) {
            mMatchSpecies.push_back(next->Specie);
            SetGuideHandPositionOnBlock(ObjectPoint(*next));
            return StepCommonTail(id);
        }
        CompleteGuide(GUIDE_LEVEL_1, true);
        // CompleteGuide's level-one branch touches neither hand nor panel, so both are put away
        // here before the end is announced.
        HideGuideHand();
        ClosePanel();
        Send(NotiName::LEVEL_1_GUIDE_END);
        return;
    }
    case GUIDE_ITEM_EXCHANGE: {
        if (IsCompleted(id)) return;
        if (play) play->EnableVehiclesInput();
        const bool needed = play && play->GetFirstPassengerNeedVehicle();
        // Unlike undo, a step that does not end this guide sends no new start notification.
        if (!needed || mMatchSpecies.size() == 1) EndStep(id);
        return;
    }
    case GUIDE_ITEM_UNDO: {
        if (IsCompleted(id)) return;
        if (play) play->EnableVehiclesInput();
        const bool needed = play && play->GetFirstPassengerNeedVehicle();
        // The list was emptied when the guide started. While it does not hold exactly one entry
        // and a vehicle is still needed, the guide is announced again and goes on.
        if (needed && mMatchSpecies.size() != 1) return StepCommonTail(id);
        EndStep(id);
        return;
    }
    case GUIDE_TRAFFTIC:
    case GUIDE_TUNNEL:
    case GUIDE_SWITCH_FORWARD:
    case GUIDE_KEY_CAR:
    case GUIDE_CLOCK:
    case GUIDE_VIP_SEAT: {
        VehicleEntity* next = play ? play->GetVehicleByPathID(2) : nullptr;
        mGuidingId = id;
        // Without a vehicle on path 2 there is nothing more to show, so the guide ends and is
        // recorded here.
        if (!next) return EndStep(id);
        glm::vec3 point = next->WorldPos;
        // For a vehicle at (3, 0, 8) the tunnel hand ends at (3, 3, 7) and the others at (3, 3,
        // 8). The 0.6 offset of SetGuideHandPositionOnBlock is not applied in this step.
        if (id == GUIDE_TUNNEL) point.z -= 1.0f;
        SetGuideHandPosition(point);
        Send(NotiName::GUIDE_START_BY_ID, id);
        return;
    }
    default:
        return StepCommonTail(id);
    }
}

// Each branch tests for completion first, so completing a recorded guide again changes no state
// and sends nothing. `completedFlag` affects only mGuiding: with false the guide is still recorded
// and the id still becomes -1.
void GuideManager::CompleteGuide(int32_t guideId, bool completedFlag) {
    const auto flag = [&] { mGuiding = !completedFlag; };
    switch (guideId) {
    case DECORATE_UNLOCK:
    case DECORATE_BUILDING_HOME:
    case DECORATE_BUILDING_BUILD: {
        DecorateProxy* decorate = DecorateProxy::Instance();
        if (decorate && decorate->IsGuideStepCompleted(guideId)) return;
        flag();
        // The step is stored with the decoration proxy; Record is not used for these three ids.
        if (decorate) decorate->GuideStepCompleted(guideId);
        mGuidingId = -1;
        return;
    }
    // Ignores `completedFlag` and leaves mGuiding alone, so the flag raised by the guide's steps
    // outlives it.
    case GUIDE_LEVEL_1:
        if (IsCompleted(guideId)) return;
        GameLogManager::Instance().SendGuideLog("Guide03_Step3");
        mGuidingId = -1;
        return;
    case GUIDE_ITEM_EXCHANGE:
    case GUIDE_ITEM_UNDO:
        if (IsCompleted(guideId)) return;
        flag();
        HideGuideHand();
        // Gives vehicle input back here too, since a guide can be completed by an event without
        // passing through GuideStep.
        if (GamePlayVehicle* play = Play()) play->EnableVehiclesInput();
        Record(guideId);
        mGuidingId = -1;
        return;
    case GUIDE_LEVEL_2:
        if (IsCompleted(guideId)) return;
        flag();
        HideGuideHand();
        if (GamePlayVehicle* play = Play()) play->EnableVehiclesInput();
        Record(guideId);
        Send(NotiName::LEVEL_2_GUIDE_END, guideId);
        GameLogManager::Instance().SendGuideLog("Guide05_Step5");
        mGuidingId = -1;
        return;
    case GUIDE_LEVEL_3:
        if (IsCompleted(guideId)) return;
        flag();
        Record(guideId);
        Send(NotiName::LEVEL_3_GUIDE_END, guideId);
        mGuidingId = -1;
        return;
    default:
        if (IsCompleted(guideId)) return;
        flag();
        Record(guideId);
        // Listeners hear of the closing after the guide is recorded but before the panel and the
        // hand are put away.
        Send(NotiName::GUIDE_CLOSED_BY_ID, guideId);
        ClosePanel();
        HideGuideHand();
        mGuidingId = -1;
        return;
    }
}

// ---- hands ----

void GuideManager::ShowGuideHand() {
    // The reference is weak: once the hand has been destroyed it reads as null, and the next call
    // obtains a new one.
    if (!mGuideHand.Get()) {
        const CustomParam* param = CustomParam::Instance();
        // A hand supplied by the scene is preferred; the template is instantiated only when there
        // is none.
        if (param && param->boardGuideHand.Get())
            mGuideHand = param->boardGuideHand.Get();
        else
            mGuideHand =
                MakeFromTemplate(param ? param->guideHandSpine : CustomParam::GUIDE_HAND_SPINE, nullptr);
        if (engine::GameObject* hand = mGuideHand.Get()) {
            // Detached from a parent, the hand has local values equal to world values, which the
            // local rotation and scale set in SetGuideHandPosition rely on.
            hand->GetTransform().SetParent(nullptr, true);
            hand->GetTransform().SetLocalScale(glm::vec3(1.0f));
            hand->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            PlayTap(*hand);
        }
    }
    if (engine::GameObject* hand = mGuideHand.Get()) hand->SetActive(true);
}

// Only deactivates the hand, so the next ShowGuideHand reuses it without building it or starting
// its animation again.
void GuideManager::HideGuideHand() {
    if (engine::GameObject* hand = mGuideHand.Get()) hand->SetActive(false);
}

void GuideManager::SetGuideHandPositionOnBlock(const glm::vec3& pos) {
    SetGuideHandPosition({pos.x, pos.y, pos.z - 0.6f});
}

void GuideManager::SetGuideHandPosition(const glm::vec3& pos) {
    engine::GameObject* hand = mGuideHand.Get();
    if (!hand) return;
    engine::Transform& transform = hand->GetTransform();
    // Raised by 3 above the given point. Position, rotation and scale are all written on each
    // call, so the reset made when the hand was obtained does not matter afterwards.
    transform.SetPosition({pos.x, pos.y + 3.0f, pos.z});
    transform.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    transform.SetLocalScale(glm::vec3(2.5f));
}

void GuideManager::ShowGuideHandOnUI() {
    // Records the request, not the result: it is true even when no hand could be obtained.
    mHandShown = true;
    if (!mGuideHandOnUI.Get()) {
        const CustomParam* param = CustomParam::Instance();
        engine::Transform* layer =
            UIManager::Instance().GetUILayerManager().GetParentTransform(UIType::PopUp);
        if (param && param->uiGuideHand.Get())
            mGuideHandOnUI = param->uiGuideHand.Get();
        else if (layer)
            mGuideHandOnUI = MakeFromTemplate(param ? param->handSpine : CustomParam::HAND_SPINE, layer);
        // Only a hand directly under the pop-up layer gets the canvas, sorting order and tap
        // animation here; a scene hand placed elsewhere keeps its own setup.
        if (engine::GameObject* hand = mGuideHandOnUI.Get();
            hand && layer && hand->GetTransform().Parent() == layer) {
            engine::Canvas* canvas = hand->GetComponent<engine::Canvas>();
            // Reuses a canvas the layout already has and adds one only when it is missing.
            if (!canvas) canvas = &hand->AddComponent<engine::Canvas>();
            VantorelAPIExtension::SetLayer(*canvas, "PopUp", 100);
            PlayTap(*hand);
        }
    }
    if (engine::GameObject* hand = mGuideHandOnUI.Get()) hand->SetActive(true);
}

void GuideManager::ShowGuideHandOnUIAtPosition(const glm::vec3& position) {
    ShowGuideHandOnUI();
    // Stored even when there is no hand to move, so GuideHandPosition reports the last requested
    // place.
    mHandPosition = position;
    // A canvas on the layer spans the screen: the hand inside it is what moves.
    if (engine::GameObject* hand = mGuideHandOnUI.Get()) {
        engine::Transform* look = hand->GetTransform().Find("look");
        (look ? *look : hand->GetTransform()).SetPosition(position);
    }
}

void GuideManager::ShowGuideHandOnUIAt(const engine::Transform& target) {
    if (const engine::RectTransform* rect = engine::RectTransform::Of(target)) {
        const auto corners = rect->WorldCorners();
        // Corners 0 and 2 are diagonally opposite, so their average is the centre: (100, 40) and
        // (300, 120) give (200, 80).
        ShowGuideHandOnUIAtPosition((corners[0] + corners[2]) * 0.5f);
    } else {
        ShowGuideHandOnUIAtPosition(target.Position());
    }
}

// Leaves mHandPosition at its last value; IsGuideHandShown tells whether the hand is still asked
// for.
void GuideManager::HideGuideHandleOnUI() {
    mHandShown = false;
    if (engine::GameObject* hand = mGuideHandOnUI.Get()) hand->SetActive(false);
}

int32_t GuideManager::GetGuidingLevel(int32_t guildKey) const {
    const auto found = mGuidingLevel.find(guildKey);
    return found == mGuidingLevel.end() ? -1 : found->second;
}

// A key without an entry gives false before the current level is compared.
bool GuideManager::IsGuidingForItem(int32_t itemUnlockedLevel) const {
    const auto found = mGuidingLevel.find(itemUnlockedLevel);
    return found != mGuidingLevel.end() && found->second == CurLevel();
}

} // namespace merrowin
