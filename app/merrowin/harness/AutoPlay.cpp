#include "AutoPlay.h"

#include "Ledger.h"
#include "UiTap.h"
#include "bot/SlowPick.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/ScreenPress.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "gameplay/CheckPassengerGetOnCommand.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "gameplay/VehicleRunAwayCommand.h"
#include "level/BlockInputEventListener.h"
#include "level/GamePlayVehicleObj.h"
#include "level/TrafficLightEntity.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "level/VehiclePassengerEntity.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace merrowin::app {

namespace {

// Frames after a press before the next: the press is handled in the next frame's input phase, and
// what it starts (a drive, a bump) shows in the level one frame later.
constexpr std::int64_t PRESS_SETTLE_FRAMES = 2;

// The board hand stands this far above the point it was placed at.
constexpr float BOARD_HAND_LIFT = 3.0f;

const engine::Camera* BoardCamera(const GamePlayVehicle& gamePlay) {
    const GamePlayVehicleObj* scene = gamePlay.GamePlayObj();
    return scene ? scene->mapCamera : nullptr;
}

bool IsFreeOfObstacles(const GamePlayVehicle& gamePlay, const VehicleEntity& vehicle) {
    // The tap's own test: every ray of the vehicle along its way, against every enabled rectangle.
    const RaycastRectangle& rays = gamePlay.GetVehicleMap().RayCastRect();
    return std::none_of(
        vehicle.RayStartPoint.begin(), vehicle.RayStartPoint.end(), [&](const glm::vec3& start) {
            return rays
                .CheckIntersectionWithRectangles(&vehicle, start, vehicle.WorldForward, false,
                                                 VehicleCategory::Empty, AttachRectangleType::None)
                .hit;
        });
}

bool IsLocked(const VehicleEntity& vehicle) {
    return vehicle.LockCar || (vehicle.Clock && vehicle.ClockStep > 0) || vehicle.IsUndoing;
}

// What stands in a vehicle's way: the vehicles and anything else but traffic lights, and the lights.
struct VehicleWay {
    std::vector<const RayTestEntity*> blockers;
    std::vector<const TrafficLightEntity*> lights;
};

VehicleWay WayOf(const GamePlayVehicle& gamePlay, const VehicleEntity& vehicle) {
    VehicleWay way;
    for (const auto& hit : gamePlay.GetAllIntersectionWithRectangles(vehicle, VehicleCategory::Empty)) {
        if (const auto* light = dynamic_cast<const TrafficLightEntity*>(hit.Entity)) {
            if (std::find(way.lights.begin(), way.lights.end(), light) == way.lights.end())
                way.lights.push_back(light);
        } else if (std::find(way.blockers.begin(), way.blockers.end(), hit.Entity) == way.blockers.end()) {
            way.blockers.push_back(hit.Entity);
        }
    }
    return way;
}

// Whether an ambulance freed by the next move, with `steps` on its counter, finds its lights open
// before the counter runs out. Every move counts the ambulance down and the lights on (each switches
// every `step` moves while more than a few vehicles are left, and stays open after); the ambulance
// can be pressed whenever all its lights are open.
bool AmbulanceGetsOut(const std::vector<const TrafficLightEntity*>& lights, int32_t steps, int32_t vehicles) {
    struct Light {
        bool open;
        int32_t countDown, step;
    };
    std::vector<Light> states;
    for (const TrafficLightEntity* light : lights)
        states.push_back(
            {light->trafficLightState == TrafficLightState::Opened, light->countDownTime, light->step});
    const auto advance = [&states](int32_t left) {
        for (Light& light : states) {
            if (left <= TrafficLightEntity::GREEN_LIGHT_LAST_NUM) {
                light.open = true;
            } else if (--light.countDown <= 0) {
                light.open = !light.open;
                light.countDown = light.step;
            }
        }
    };
    advance(--vehicles); // the move that frees it
    for (int32_t left = steps; left > 0; --left) {
        if (std::all_of(states.begin(), states.end(), [](const Light& light) { return light.open; }))
            return true;
        advance(--vehicles);
    }
    return false;
}

// Tapping the vehicle frees an ambulance whose counter then runs out behind a closed light.
bool FreesDoomedAmbulance(const GamePlayVehicle& gamePlay, const VehicleEntity& vehicle) {
    const int32_t vehicles = gamePlay.GetVehicleMap().GetRemainingCount();
    for (const auto& other : gamePlay.GetVehicleMap().VehicleEntities()) {
        if (!other->Ambulance || other->Active || other.get() == &vehicle) continue;
        const VehicleWay way = WayOf(gamePlay, *other);
        if (way.lights.empty() || way.blockers.size() != 1 || way.blockers.front() != &vehicle) continue;
        if (!AmbulanceGetsOut(way.lights, other->AmbulanceStep, vehicles)) return true;
    }
    return false;
}

// Each tappable vehicle with the vehicles that stand behind it alone, which its departure frees.
std::vector<FreedEntry> FreedMap(const GamePlayVehicle& gamePlay,
                                 const std::vector<VehicleEntity*>& tappable) {
    std::unordered_map<const RayTestEntity*, std::vector<VehicleEntity*>> behind;
    for (const auto& vehicle : gamePlay.GetVehicleMap().VehicleEntities()) {
        if (vehicle->Active || IsLocked(*vehicle)) continue;
        const auto hits = gamePlay.GetAllIntersectionWithRectangles(*vehicle, VehicleCategory::Empty);
        if (hits.size() == 1) behind[hits.front().Entity].push_back(vehicle.get());
    }
    std::vector<FreedEntry> freedMap;
    for (VehicleEntity* vehicle : tappable) {
        const auto found = behind.find(vehicle);
        freedMap.push_back(
            {vehicle, found == behind.end() ? std::vector<VehicleEntity*>{} : found->second, 0});
    }
    return freedMap;
}

// The buttons of a level's own panels that a player presses before the board moves on: the tutorial
// text panel's got-it (one per place the panel can stand) and the hard level's tip.
constexpr const char* PANEL_BUTTONS[] = {
    "GuideInfoView/uiRoot/top/btnGotIt", "GuideInfoView/uiRoot/bottom/btnGotIt",
    "GuideInfoView/uiRoot/middle/btnGotIt", "GameViewPorvantaUI/uiRoot/hardTipNode/btnHardTipContinue"};

// The buttons by which a window that opens over a level (a feature's introduction, the day's level
// info) lets the player go on, in the order a player would choose them.
constexpr std::string_view GO_ON_BUTTONS[] = {"btnContinue", "btnGotIt", "btnOk",   "okBtn",
                                              "btnClaim",    "btnClose", "closeBtn"};

// The window of the pop-up layer that `cover` belongs to; null when it belongs to none.
const engine::GameObject* PopUpWindowOf(const engine::GameObject& cover) {
    for (const engine::GameObject* at = &cover; at && at->Parent(); at = at->Parent())
        if (at->Parent()->Name() == "PopUp") return at;
    return nullptr;
}

// Presses the button by which `window` lets the player go on, on screen; false when it shows none a
// press reaches.
bool PressGoOn(engine::Engine& engine, const engine::GameObject& window) {
    const std::vector<engine::Button*> buttons = window.GetComponentsInChildren<engine::Button>();
    for (const std::string_view name : GO_ON_BUTTONS)
        for (const engine::Button* button : buttons) {
            const engine::GameObject& object = button->GetGameObject();
            if (object.Name() != name || !object.ActiveInHierarchy() || !button->IsInteractable()) continue;
            const std::optional<engine::Rect> rect = engine::ScreenRectOf(engine, object);
            if (rect && !rect->IsEmpty() && engine::PressIfTakenBy(engine, rect->Center(), object).empty())
                return true;
        }
    return false;
}

// The boosters the autoplaying player reaches for when its next tap would lose: a shuffle lets the
// parked vehicles' passengers come first, an extra slot gives room for one more tap.
constexpr ItemType RESCUE_BOOSTERS[] = {ItemType::Shuffle, ItemType::Expansion};

// A quick model of the level ahead, to weigh a pick by how it plays out: the vehicles with what stands
// in their way, the slots and every passenger still to come. Garages' and tunnels' contents are not in
// it, nor are turns of switching vehicles: it judges the next moves, not the whole level.
class Lookahead {
public:
    static constexpr int ROLLOUTS = 24;
    static constexpr int DEPTH = 60;

    // None for a board the model does not cover (two passenger lines).
    static std::optional<Lookahead> Of(const GamePlayVehicle& gamePlay) {
        const VehiclePassengerQueue& passengers = gamePlay.PassengerQueue();
        if (passengers.isDouble) return std::nullopt;
        Lookahead model;
        const VehicleMap& map = gamePlay.GetVehicleMap();
        std::unordered_map<int32_t, std::size_t> index;
        for (const auto& vehicle : map.VehicleEntities()) {
            index[vehicle->Id] = model.mVehicles.size();
            model.mVehicles.push_back({vehicle->Id,
                                       vehicle->Specie,
                                       vehicle->SeatCount,
                                       vehicle->VIPSeat ? vehicle->VIPSeatCount : 0,
                                       {},
                                       vehicle->LockCar,
                                       vehicle->KeyCar,
                                       vehicle->KeyCarIndex,
                                       vehicle->Clock ? vehicle->ClockStep : 0,
                                       false,
                                       false,
                                       vehicle->Fast});
        }
        for (const auto& vehicle : map.VehicleEntities()) {
            Vehicle& own = model.mVehicles[index[vehicle->Id]];
            for (const auto& hit :
                 gamePlay.GetAllIntersectionWithRectangles(*vehicle, VehicleCategory::Empty)) {
                const VehicleCategory category = hit.Entity->GetCell().category;
                if (category == VehicleCategory::Fence || category == VehicleCategory::FenceSwitch ||
                    category == VehicleCategory::TrafficLight)
                    continue;
                const auto found = index.find(hit.Entity->GetId());
                if (found == index.end() || !IsVehicle(category))
                    own.walled = true;
                else
                    own.blockers.push_back(found->second);
            }
        }
        // A full vehicle still in its slot is on its way out (a timed level is played on meanwhile):
        // its slot counts as free and nobody else boards it.
        ParkingQueue& parking = gamePlay.GetParkingQueue();
        int32_t leaving = 0;
        for (const VehicleEntity* parked : parking.VehicleEntities()) {
            if (!parked) continue;
            if (parked->EmptyCount() > 0)
                model.mSlots.push_back({parked->Specie,
                                        parked->VIPSeat ? parked->NormalEmptyCount() : parked->EmptyCount(),
                                        parked->VIPSeat ? parked->VIPEmptyCount() : 0});
            else
                ++leaving;
        }
        model.mCapacity = static_cast<int32_t>(model.mSlots.size()) + leaving + parking.GetEmptyPosCount();
        for (const VehiclePassengerEntity* passenger : passengers.Passengers())
            model.mLine.push_back({passenger->Specie, passenger->VIPSeat});
        for (const ColorPeople& people : passengers.PassengerColorQueue())
            model.mLine.push_back({people.Specie, people.VIPSeat});
        return model;
    }

    // Tapping the vehicle fills the last slot with nobody to board it: the level is lost at once.
    bool LosesAtOnce(int32_t vehicleId) const {
        Lookahead play = *this;
        return !play.Tap(play.IndexOf(vehicleId));
    }

    // How well tapping the vehicle plays out: the passengers that board in the best of a few quick
    // plays after it (a won level counts most); -1 when the tap loses at once.
    int Value(int32_t vehicleId, std::mt19937& random) const {
        int best = -1;
        for (int rollout = 0; rollout < ROLLOUTS; ++rollout) {
            Lookahead play = *this;
            if (!play.Tap(play.IndexOf(vehicleId))) return -1;
            for (int depth = 0; depth < DEPTH && !play.Won(); ++depth) {
                const std::optional<std::size_t> next = play.Choose(random, rollout == 0);
                if (!next || !play.Tap(*next)) break;
            }
            best = std::max(best, play.mBoarded + (play.Won() ? 100000 : 0));
        }
        return best;
    }

private:
    struct Vehicle {
        int32_t id, specie, seats, vipSeats; // vipSeats of the seats take VIP passengers only
        std::vector<std::size_t> blockers;
        bool locked, key;
        int32_t keyIndex, clock;
        bool gone, walled;
        bool fast; // drives to a slot by itself once nothing stands in its way
    };
    struct Slot {
        int32_t specie, empty, vipEmpty;
    };
    struct Passenger {
        int32_t specie;
        bool vip; // boards a VIP seat of its colour, and nothing else
    };

    std::size_t IndexOf(int32_t id) const {
        for (std::size_t i = 0; i < mVehicles.size(); ++i)
            if (mVehicles[i].id == id) return i;
        return mVehicles.size();
    }
    bool Free(const Vehicle& vehicle) const {
        return !vehicle.gone && !vehicle.walled && !vehicle.locked && vehicle.clock == 0 &&
               std::all_of(vehicle.blockers.begin(), vehicle.blockers.end(),
                           [this](std::size_t b) { return mVehicles[b].gone; });
    }
    bool Won() const { return mLine.empty() && mSlots.empty(); }

    // Parks the vehicle and lets the line board, and a fast vehicle it sets free drives off after it;
    // false when that fills every slot (a loss).
    bool Tap(std::size_t at) {
        if (at >= mVehicles.size() || static_cast<int32_t>(mSlots.size()) >= mCapacity) return false;
        Vehicle& vehicle = mVehicles[at];
        vehicle.gone = true;
        mSlots.push_back({vehicle.specie, vehicle.seats - vehicle.vipSeats, vehicle.vipSeats});
        for (Vehicle& other : mVehicles) {
            if (vehicle.key && other.locked && other.keyIndex == vehicle.keyIndex) other.locked = false;
            if (!other.gone && other.clock > 0) --other.clock;
        }
        while (!mLine.empty()) {
            const Passenger head = mLine.front();
            auto slot = std::find_if(mSlots.begin(), mSlots.end(), [head](const Slot& s) {
                return s.specie == head.specie && (head.vip ? s.vipEmpty : s.empty) > 0;
            });
            if (slot == mSlots.end()) break;
            mLine.pop_front();
            ++mBoarded;
            --(head.vip ? slot->vipEmpty : slot->empty);
            if (slot->empty == 0 && slot->vipEmpty == 0) mSlots.erase(slot);
        }
        if (static_cast<int32_t>(mSlots.size()) >= mCapacity) return false;
        for (std::size_t i = 0; i < mVehicles.size(); ++i)
            if (mVehicles[i].fast && Free(mVehicles[i])) return Tap(i);
        return true;
    }

    // A quick player's pick: a free vehicle of the colour the line wants soonest, by chance among
    // equals (or now and then any free one); the first play takes no chances.
    std::optional<std::size_t> Choose(std::mt19937& random, bool plain) const {
        std::vector<std::size_t> best;
        std::size_t bestAt = std::numeric_limits<std::size_t>::max();
        std::vector<std::size_t> free;
        for (std::size_t i = 0; i < mVehicles.size(); ++i) {
            if (!Free(mVehicles[i])) continue;
            free.push_back(i);
            const int32_t specie = mVehicles[i].specie;
            const auto at = static_cast<std::size_t>(
                std::find_if(mLine.begin(), mLine.end(),
                             [specie](const Passenger& passenger) { return passenger.specie == specie; }) -
                mLine.begin());
            if (at < bestAt) best.clear(), bestAt = at;
            if (at == bestAt) best.push_back(i);
        }
        if (free.empty()) return std::nullopt;
        if (!plain && random() % 5 == 0) return free[random() % free.size()];
        return plain ? best.front() : best[random() % best.size()];
    }

    std::vector<Vehicle> mVehicles;
    std::vector<Slot> mSlots;
    int32_t mCapacity = 0;
    std::deque<Passenger> mLine;
    int mBoarded = 0;
};

} // namespace

bool IsLevelIdle(GamePlayVehicle& gamePlay) {
    // Against the clock a player taps on while a full vehicle drives away; with time to spare, the
    // board is let to settle first, which keeps the solver's view of the slots exact.
    const ParallelCommand& commands = gamePlay.Commands();
    const std::size_t leaving =
        gamePlay.Mode() == GamePlayMode::TimerLevel ? commands.CountOf<VehicleRunAwayCommand>() : 0;
    // A vehicle at the stop line waits for the slot a leaving one frees: the next tap waits with it.
    return commands.Count() == commands.CountOf<CheckPassengerGetOnCommand>() + leaving &&
           gamePlay.DrivingToPlatformList().empty() && gamePlay.WaitingToPlatformList().empty() &&
           gamePlay.GettingOnPassengerDict().empty();
}

std::optional<VehicleOnScreen> FindOnScreen(const GamePlayVehicle& gamePlay, const VehicleEntity& vehicle) {
    const engine::Camera* camera = BoardCamera(gamePlay);
    auto* object = dynamic_cast<VehicleObject*>(vehicle.VehicleObj());
    if (!camera || !object) return std::nullopt;
    engine::GameObject& root = object->GetGameObject();
    // The middle of what a press hits, else of the object.
    glm::vec3 centre = root.GetTransform().Position();
    if (const auto* collider = root.GetComponentInChildren<engine::BoxCollider>())
        centre = collider->GetTransform().TransformPoint(collider->center);
    const glm::vec3 screen = camera->WorldToScreenPoint(centre);
    return VehicleOnScreen{{screen.x, screen.y}, &root};
}

std::optional<HandPoint> GuideHandPoint(engine::Engine& engine) {
    GuideManager& guide = GuideManager::Instance();
    if (const engine::GameObject* hand = guide.GuideHand(); hand && hand->ActiveInHierarchy()) {
        const GamePlayVehicle* gamePlay = GameManager::Instance().CurrentGamePlay();
        if (const engine::Camera* camera = gamePlay ? BoardCamera(*gamePlay) : nullptr) {
            const glm::vec3 target = hand->GetTransform().Position() - glm::vec3(0.0f, BOARD_HAND_LIFT, 0.0f);
            const glm::vec3 screen = camera->WorldToScreenPoint(target);
            return HandPoint{{screen.x, screen.y}, true};
        }
    }
    if (const engine::GameObject* hand = guide.GuideHandOnUI();
        hand && hand->ActiveInHierarchy() && guide.IsGuideHandShown())
        if (const engine::Camera* camera = UIManager::Instance().UICamera()) {
            const engine::Transform* look = hand->GetTransform().Find("look");
            const glm::vec3 screen =
                camera->WorldToScreenPoint((look ? *look : hand->GetTransform()).Position());
            return HandPoint{{screen.x, screen.y}, false};
        }
    (void)engine;
    return std::nullopt;
}

std::string HandPressProblem(engine::Engine& engine, const HandPoint& hand) {
    const engine::PressTarget target = engine::WhatTakesPress(engine, hand.point);
    if (!target.Taker()) return "nothing takes a press there";
    if (hand.onBoard && target.ui) return "covered by " + engine::ObjectPath(*target.ui);
    return {};
}

std::vector<VehicleEntity*> TappableVehicles(const GamePlayVehicle& gamePlay) {
    std::vector<VehicleEntity*> tappable;
    for (const auto& vehicle : gamePlay.GetVehicleMap().VehicleEntities()) {
        if (!vehicle->Active || IsLocked(*vehicle) || !IsFreeOfObstacles(gamePlay, *vehicle)) continue;
        // A vehicle whose scene object takes no taps (the tutorial holds the others still) is not one.
        if (const auto* object = dynamic_cast<VehicleObject*>(vehicle->VehicleObj()))
            if (const BlockInputEventListener* listener = object->InputEventListener();
                listener && !listener->IsEnabled())
                continue;
        tappable.push_back(vehicle.get());
    }
    return tappable;
}

std::string LogicalText(engine::Engine& engine, glm::vec2 screenPoint) {
    const glm::vec2 logical = engine::ScreenToLogical(screenPoint, engine.GetScreen().Size());
    return "(" + std::to_string(static_cast<int>(std::lround(logical.x))) + ", " +
           std::to_string(static_cast<int>(std::lround(logical.y))) + ")";
}

AutoPlay::AutoPlay(Mode mode, std::uint32_t seed) : mMode(mode), mRandom(seed) {}

VehicleEntity* AutoPlay::PickSolve(const GamePlayVehicle& gamePlay) {
    std::vector<VehicleEntity*> tappable = TappableVehicles(gamePlay);
    if (tappable.empty()) return nullptr;
    // An ambulance whose counter runs out first goes before anything else, and so does one with a
    // light in its way, which may close again.
    std::vector<VehicleEntity*> ambulances;
    for (VehicleEntity* vehicle : tappable)
        if (vehicle->Ambulance) ambulances.push_back(vehicle);
    for (VehicleEntity* ambulance : ambulances)
        if (ambulance->AmbulanceStep <= static_cast<int32_t>(ambulances.size()) ||
            !WayOf(gamePlay, *ambulance).lights.empty())
            return ambulance;
    // An ambulance is not let out to wait behind a light that opens too late, while anything else can go.
    std::vector<VehicleEntity*> safe;
    for (VehicleEntity* vehicle : tappable)
        if (!FreesDoomedAmbulance(gamePlay, *vehicle)) safe.push_back(vehicle);
    if (!safe.empty() && safe.size() < tappable.size()) {
        engine::Log::Info("autoplay: " + std::to_string(tappable.size() - safe.size()) +
                          " vehicles would let an ambulance out too early");
        tappable = std::move(safe);
    }

    ParkingQueue& parking = gamePlay.GetParkingQueue();
    const VehiclePassengerQueue& passengers = gamePlay.PassengerQueue();
    const SlowPickBoard board{parking, passengers, tappable};
    const auto [list, list2] = ColourLists(passengers, parking.GetEmptyPosCount());
    std::string line;
    for (const auto& [colour, count] : list)
        line += " " + std::to_string(colour) + "x" + std::to_string(count);
    std::string counters;
    for (const auto& vehicle : gamePlay.GetVehicleMap().VehicleEntities())
        if (vehicle->Ambulance && vehicle->Active)
            counters += ", ambulance " + std::to_string(vehicle->Id) + " due in " +
                        std::to_string(vehicle->AmbulanceStep);
    engine::Log::Info("autoplay: " + std::to_string(parking.GetEmptyPosCount()) +
                      " free slots, the line wants" + line + ", " + std::to_string(tappable.size()) +
                      " vehicles tappable" + counters);
    const std::vector<FreedEntry> freedMap = FreedMap(gamePlay, tappable);
    VehicleEntity* picked = nullptr;
    if (!list.empty())
        picked = Cascade(board, list, freedMap, false);
    else if (passengers.isDouble && !list2.empty())
        picked = Cascade(board, list2, freedMap, true);
    // The pick weighed against the others by how each plays out; the strategy's own stands unless
    // another plays out better.
    if (const std::optional<Lookahead> model = Lookahead::Of(gamePlay)) {
        std::mt19937 random(static_cast<std::uint32_t>(gamePlay.GetVehicleMap().GetRemainingCount()));
        VehicleEntity* best = picked;
        int bestValue = picked ? model->Value(picked->Id, random) : -2;
        for (VehicleEntity* vehicle : tappable)
            if (const int value = model->Value(vehicle->Id, random); value > bestValue) {
                best = vehicle;
                bestValue = value;
            }
        if (best != picked)
            engine::Log::Info("autoplay: the lookahead prefers vehicle " + std::to_string(best->Id));
        picked = best;
    }
    return picked ? picked : tappable.front();
}

bool AutoPlay::LosesAtOnce(const GamePlayVehicle& gamePlay, const VehicleEntity& vehicle) {
    if (const std::optional<Lookahead> model = Lookahead::Of(gamePlay)) return model->LosesAtOnce(vehicle.Id);
    // Two passenger lines are beyond the model: the danger is a tap that, with the fast vehicles it
    // lets drive off, takes the last free slot.
    int32_t taken = 1;
    for (const auto& other : gamePlay.GetVehicleMap().VehicleEntities()) {
        if (!other->Fast || other.get() == &vehicle) continue;
        const VehicleWay way = WayOf(gamePlay, *other);
        if (way.lights.empty() && way.blockers.size() == 1 && way.blockers.front() == &vehicle) ++taken;
    }
    return gamePlay.GetParkingQueue().GetEmptyPosCount() <= taken;
}

bool AutoPlay::PressBooster() {
    // What is free first, then what is in stock; each booster once between two vehicle presses, so a
    // refused or useless one is not pressed again and again.
    for (const bool free : {true, false})
        for (std::size_t i = 0; i < std::size(RESCUE_BOOSTERS); ++i) {
            if (mBoosterAt[i] == mVehiclePresses) continue;
            const BoosterSlotPress press = BoosterSlotButton(RESCUE_BOOSTERS[i]);
            if (!press.button || (free ? !press.free : !press.inStock)) continue;
            if (!PressAtCentre(press.button->GetGameObject()).empty()) continue;
            const std::string what = "booster " + engine::ObjectPath(press.button->GetGameObject());
            engine::Log::Info("autoplay: the next tap would lose; " + what);
            mBoosterAt[i] = mVehiclePresses;
            Pressed(what);
            return true;
        }
    return false;
}

VehicleEntity* AutoPlay::PickRandom(const GamePlayVehicle& gamePlay) {
    const std::vector<VehicleEntity*> tappable = TappableVehicles(gamePlay);
    if (tappable.empty()) return nullptr;
    return tappable[mRandom() % tappable.size()];
}

void AutoPlay::Pressed(const std::string& what) {
    ++mPresses;
    mCovered = 0;
    mWait = PRESS_SETTLE_FRAMES;
    if (mLedger) mLedger->BeforePress("autoplay press " + std::to_string(mPresses) + ": " + what);
}

void AutoPlay::Press(engine::Engine& engine, glm::vec2 point, const engine::GameObject* expected,
                     const std::string& what, bool boardHand) {
    const engine::PressTarget target = engine::WhatTakesPress(engine, point);
    const engine::GameObject* taker = target.Taker();
    const bool taken = expected ? engine::IsSelfOrUnder(taker, *expected)
                                : HandPressProblem(engine, {point, boardHand}).empty();
    if (taken) {
        engine::PushTap(engine, point);
        return Pressed(what + " at " + LogicalText(engine, point));
    }
    // A window opened over the level: the player goes on by its own button.
    if (const engine::GameObject* window = target.ui ? PopUpWindowOf(*target.ui) : nullptr;
        window && PressGoOn(engine, *window)) {
        engine::Log::Info("autoplay: went on from " + engine::ObjectPath(*window));
        return Pressed("going on from " + engine::ObjectPath(*window));
    }
    // A banner or a fading panel may still lie over the board for a moment.
    if (++mCovered < COVERED_WAIT_FRAMES) return;
    throw AutoPlayError("autoplay: " + what + " at " + LogicalText(engine, point) + " is " +
                        (taker ? (target.ui ? "covered by " : "taken by ") + engine::ObjectPath(*taker)
                               : std::string("not taken by anything")) +
                        " (waited " + std::to_string(COVERED_WAIT_FRAMES) + " frames)");
}

void AutoPlay::AfterFrame(engine::Engine& engine) {
    GamePlayVehicle* gamePlay = GameManager::Instance().CurrentGamePlay();
    if (gamePlay != mPlay) {
        mPlay = gamePlay;
        mPresses = 0;
        mVehiclePresses = 0;
        mBoosterAt.fill(-1);
        mWait = 0;
        mCovered = 0;
    }
    if (mWait > 0) {
        if (--mWait == 0 && mLedger) mLedger->AfterPress();
        return;
    }
    if (!gamePlay || gamePlay->Result() != GamePlayResult::None || !gamePlay->GamePlayObj()) return;
    if (!IsLevelIdle(*gamePlay) || UIManager::Instance().TouchLockCount() > 0) return;
    // Every slot taken, a full vehicle still on its way out: a tapped vehicle would have nowhere to go.
    if (gamePlay->GetParkingQueue().GetEmptyPosCount() == 0) return;
    if (const std::optional<HandPoint> hand = GuideHandPoint(engine)) {
        engine::Log::Info("autoplay: the tutorial hand at " + LogicalText(engine, hand->point));
        return Press(engine, hand->point, nullptr, "the tutorial hand's point", hand->onBoard);
    }
    for (const char* button : PANEL_BUTTONS) {
        std::string why;
        if (WidgetToPress(button, why) && PressWidget(button).empty()) {
            engine::Log::Info(std::string("autoplay: ") + button);
            return Pressed(button);
        }
    }
    VehicleEntity* vehicle = mMode == Mode::Solve ? PickSolve(*gamePlay) : PickRandom(*gamePlay);
    if (!vehicle) return;
    // A player about to lose uses a booster rather than the last slot.
    if (mMode == Mode::Solve && LosesAtOnce(*gamePlay, *vehicle) && PressBooster()) return;
    const std::optional<VehicleOnScreen> onScreen = FindOnScreen(*gamePlay, *vehicle);
    if (!onScreen)
        throw AutoPlayError("autoplay: vehicle " + std::to_string(vehicle->Id) + " is not on screen");
    const std::string what = "vehicle " + std::to_string(vehicle->Id);
    engine::Log::Info("autoplay: " + what + " (colour " + std::to_string(vehicle->Specie) + ", " +
                      std::to_string(vehicle->SeatCount) + " seats) at " +
                      LogicalText(engine, onScreen->point));
    const std::int32_t before = mPresses;
    Press(engine, onScreen->point, onScreen->object, what, false);
    if (mPresses > before) ++mVehiclePresses;
}

} // namespace merrowin::app
