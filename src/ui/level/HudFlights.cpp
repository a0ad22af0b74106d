/*
 * Plays short flights over the level screen, some on pooled objects and some on cards of the HUD.
 * A pooled flight goes from Place, which records the object in mOut, through a tween sequence to
 * Return, which removes the record. The card effect shows and hides HUD objects on timers set with
 * After, and FlyCard moves them. Sequences and timers hang on mScope and touch locks on mLocks, so
 * Cancel can end everything midway without waiting for a completion callback.
 */
#include "ui/level/HudFlights.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/SuperMoverActivityProxy.h"
#include "framework/CommonUtils.h"
#include "framework/ParticleSystemHelper.h"
#include "framework/PoolManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayVehicle.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameViewItemUI.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GuideManager.h"

#include <glm/gtc/quaternion.hpp>

namespace merrowin {

namespace {

constexpr int SLOT_UNDO = 0, SLOT_EXCHANGE = 1, SLOT_SHUFFLE = 2, SLOT_EXPANSION = 3;

void Ease(engine::Tween& tween, const engine::AnimationCurve& curve) {
    tween.SetEase(curve);
}

engine::CanvasGroup& GroupOf(engine::GameObject& object) {
    if (auto* group = object.GetComponent<engine::CanvasGroup>()) return *group;
    return object.AddComponent<engine::CanvasGroup>();
}

// Both lambdas keep a reference to the group, so the tween is bound to the group's own token: it
// must not run on once the group is gone.
engine::Tween GroupAlphaTo(engine::CanvasGroup& group, float alpha, float duration) {
    engine::Tween tween = engine::Tweens::To<float>(
        group.Token(), [&group] { return group.Alpha(); },
        [&group](const float& value) { group.SetAlpha(value); }, alpha, duration);
    return tween;
}

void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Deactivated and activated again, so its children start over.
void Restart(const engine::WeakRef<engine::GameObject>& object) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(false);
        target->SetActive(true);
    }
}

// A missing proxy counts as not running. PlayCollectKey and PlayCollectLight test this in opposite
// senses, so a leaving vehicle yields a key or a light, not both.
bool KeyChallengeRuns() {
    KeyChallengeProxy* key = KeyChallengeProxy::Instance();
    return key && key->IsRunning() && !key->IsCompleted();
}

const GamePlayAnimationParam& Tuning() {
    return GamePlayAnimationParam::Instance();
}

} // namespace

HudFlights::HudFlights(GameViewPorvantaUI& hud) : mHud(hud) {}

HudFlights::~HudFlights() {
    Cancel();
}

// The scope is cancelled first so that no completion callback can call Return, which erases from
// mOut, while the loop walks it. Those callbacks would also have released the locks, so the locks
// are dropped here.
void HudFlights::Cancel() {
    mScope.Cancel();
    for (auto& [path, ref] : mOut)
        if (engine::GameObject* object = ref.Get()) {
            engine::Tweens::Kill(&object->GetTransform());
            object->SetActive(false);
            if (PoolManager* pools = PoolManager::Instance()) pools->Return(path, *object);
        }
    mOut.clear();
    // The fly cards belong to the HUD and not to a pool: their transform tweens are stopped, but
    // they are neither hidden nor returned.
    for (const engine::WeakRef<engine::GameObject>* card :
         {&mHud.freeOnceFlyCard1, &mHud.freeOnceFlyCard2, &mHud.freeOnceFlyCard3})
        if (engine::GameObject* object = card->Get()) engine::Tweens::Kill(&object->GetTransform());
    mLocks.clear();
}

int HudFlights::FlightsOut() const {
    int count = 0;
    for (const auto& entry : mOut)
        if (entry.second.Get()) ++count;
    return count;
}

// Ids start at 1 and Cancel does not reset them, so an id from before a Cancel cannot release a
// lock taken after it.
int HudFlights::Lock() {
    const int id = ++mNextLock;
    mLocks.emplace(id, std::make_unique<ScopedTouchLock>());
    return id;
}

void HudFlights::Unlock(int lock) {
    mLocks.erase(lock);
}

void HudFlights::After(float seconds, std::function<void()> action) {
    mScope.Add(CommonUtils::DelayExec(seconds, std::move(action)));
}

// Gives null, and records nothing, when there is no pool manager or no object to take. The world
// position is set after the parent, so that the change of parent cannot shift it.
engine::GameObject* HudFlights::Place(const char* path, int capacity, const glm::vec3& worldStart) {
    PoolManager* pools = PoolManager::Instance();
    engine::GameObject* object = pools ? pools->Take(path, capacity) : nullptr;
    if (!object) return nullptr;
    engine::Transform& transform = object->GetTransform();
    transform.SetParent(&mHud.GetTransform(), false);
    transform.SetPosition(worldStart);
    transform.SetLocalScale(glm::vec3(1.0f));
    mOut.emplace_back(path, object);
    return object;
}

void HudFlights::Return(engine::GameObject& object) {
    for (auto it = mOut.begin(); it != mOut.end(); ++it)
        if (it->second.Get() == &object) {
            // Copied because the erase destroys the string that it->first refers to, and the pool
            // needs the path afterwards.
            const std::string path = it->first;
            mOut.erase(it);
            object.SetActive(false);
            if (PoolManager* pools = PoolManager::Instance()) pools->Return(path, object);
            return;
        }
}

// ---- key and light ----

namespace {

// The level turns the world point into a screen point, and the UI camera turns that into a point
// in the HUD's world. If the level, the screen point or the camera is missing, the flight starts
// at the world origin.
glm::vec3 UiPointOfVehicle(const glm::vec3& vehicleWorldPos) {
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    const std::optional<glm::vec3> screen = play ? play->WorldPosToScreenPos(vehicleWorldPos) : std::nullopt;
    const engine::Camera* camera = UIManager::Instance().UICamera();
    return screen && camera ? camera->ScreenToWorldPoint(*screen) : glm::vec3(0.0f);
}

} // namespace

void HudFlights::Rise(engine::GameObject& object) {
    const CollectKeyAnimationParam& p = Tuning().collectKeyParam;
    object.SetActive(true);
    engine::Transform& transform = object.GetTransform();
    engine::CanvasGroup& group = GroupOf(object);
    // A reused object still has the alpha its last fade ended on.
    group.SetAlpha(1.0f);
    engine::Tween move = engine::Tweens::MoveY(transform, transform.Position().y + 1.0f, p.duration);
    Ease(move, p.move);
    engine::Tween fade = GroupAlphaTo(group, p.fadeOutTarget, p.duration);
    Ease(fade, p.fadeout);
    const engine::WeakRef<engine::GameObject> ref(object);
    // The fade starts delayFadeOut seconds into the rise and takes the full duration as well, so
    // it ends later than the rise: with a duration of 1 and a delay of 0.5, the object goes back
    // after 1.5 seconds.
    engine::Tweens::NewSequence(mScope.Token())
        .Append(move)
        .Insert(p.delayFadeOut, fade)
        .OnComplete([this, ref] {
            if (engine::GameObject* done = ref.Get()) Return(*done);
        });
}

void HudFlights::PlayCollectKey(const glm::vec3& vehicleWorldPos) {
    if (!KeyChallengeRuns()) return;
    if (engine::GameObject* key = Place(KEY_PATH, KEY_CAPACITY, UiPointOfVehicle(vehicleWorldPos)))
        Rise(*key);
}

void HudFlights::PlayCollectLight(const glm::vec3& vehicleWorldPos, int32_t seatCount) {
    if (KeyChallengeRuns()) return;
    const SuperMoverActivityProxy* mover = SuperMoverActivityProxy::Instance();
    if (!mover || !mover->IsRunning() || !mover->IsSignedUp()) return;
    engine::GameObject* light = Place(LIGHT_PATH, LIGHT_CAPACITY, UiPointOfVehicle(vehicleWorldPos));
    if (!light) return;
    if (auto* text = light->GetComponentInChildren<engine::TextGraphic>(true))
        text->SetText(std::to_string(seatCount));
    Rise(*light);
}

// ---- booster icon and exchange burst ----

glm::vec3 HudFlights::SlotWorldPos(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(mHud.itemPlugins.size())) return glm::vec3(0.0f);
    const GameViewItemUI* item = mHud.itemPlugins[static_cast<size_t>(slot)].Get();
    return item ? item->GetGameObject().GetTransform().Position() : glm::vec3(0.0f);
}

// The icon starts at the world origin. Types 2 to 5 map to slots 0 to 3, so type 4 ends at
// itemPlugins[2]; another type leaves the slot at -1, for which SlotWorldPos gives the origin
// again.
void HudFlights::FlyGuideItem(int32_t itemType) {
    engine::GameObject* icon = Place(ITEM_PATH, ITEM_CAPACITY, glm::vec3(0.0f));
    if (!icon) return;
    try {
        CommonItem1::On(*icon).SetData(itemType, 3, std::string());
    } catch (const std::exception&) {
        // No item row (the -1 of a guide without a booster): the icon flies as it is.
    }
    int slot = -1;
    switch (itemType) {
    case 2:
        slot = SLOT_UNDO;
        break;
    case 3:
        slot = SLOT_EXCHANGE;
        break;
    case 4:
        slot = SLOT_SHUFFLE;
        break;
    case 5:
        slot = SLOT_EXPANSION;
        break;
    default:
        break;
    }
    const glm::vec3 target = SlotWorldPos(slot);
    const GameAnimationParam* settings = GameAnimationParam::Instance();
    const AnimationParam param = settings ? settings->guideItemParam : AnimationParam{{}, 0.6f};
    // Taken only once the icon exists, so the early return above leaves no lock behind. With the
    // fallback duration of 0.6 and the delay of 0.25, touch stays locked for 0.85 seconds.
    const int lock = Lock();
    engine::Tween move = engine::Tweens::Move(icon->GetTransform(), target, param.Duration);
    Ease(move, param.AnimationCurve);
    move.SetDelay(ITEM_FLIGHT_DELAY);
    const engine::WeakRef<engine::GameObject> ref(icon);
    engine::Tweens::NewSequence(mScope.Token()).Append(move).OnComplete([this, ref, lock] {
        if (engine::GameObject* done = ref.Get()) Return(*done);
        Unlock(lock);
    });
}

void HudFlights::PlayExchangeVfx() {
    engine::GameObject* vfx = Place(EXCHANGE_VFX_PATH, EXCHANGE_VFX_CAPACITY, glm::vec3(0.0f));
    if (!vfx) return;
    vfx->GetTransform().SetLocalRotation(glm::identity<glm::quat>());
    vfx->SetActive(true);
    // The burst goes back to its pool by itself, so the level screen lets go of it.
    for (auto it = mOut.begin(); it != mOut.end(); ++it)
        if (it->second.Get() == vfx) {
            // With its record gone, Cancel will not return the burst a second time. The loop must
            // stop here, as the erase invalidates the iterator.
            mOut.erase(it);
            break;
        }
    ParticleSystemHelper::Get(*vfx).SetResPath(EXCHANGE_VFX_PATH, nullptr);
}

// ---- free-booster cards ----

void HudFlights::RefreshSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(mHud.itemPlugins.size())) return;
    if (GameViewItemUI* item = mHud.itemPlugins[static_cast<size_t>(slot)].Get()) item->UpdateInfo(false);
}

// The curve runs from where the card stands, over two points offset from there, to the slot plus
// endOffset. For a start of (100, 50) and a FlyOffsetPos of (20, 30), the second point is (120,
// 80). The card must be in place before the call, since its position is read at once.
void HudFlights::FlyCard(engine::GameObject& card, int slot, const glm::vec3& endOffset, float pathDelay,
                         std::function<void()> onEnd) {
    const WinningStreakAnimationParam& p = Tuning().winningStreakParam;
    engine::Transform& transform = card.GetTransform();
    const glm::vec3 p0 = transform.Position();
    const glm::vec3 slotPos = SlotWorldPos(slot);
    const auto path = std::make_shared<engine::CatmullRomPath>(
        std::vector<glm::vec3>{p0,
                               {p0.x + p.FlyOffsetPos.x, p0.y + p.FlyOffsetPos.y, 0.0f},
                               {p0.x + p.FlyOffsetPos2.x, p0.y + p.FlyOffsetPos2.y, 0.0f},
                               {slotPos.x + endOffset.x, slotPos.y + endOffset.y, 0.0f}},
        PATH_SAMPLES);
    engine::Tween along = engine::Tweens::To<float>(
        card.Token(), [] { return 0.0f; },
        [&transform, path](const float& t) { transform.SetPosition(path->At(t)); }, 1.0f, p.Duration);
    // Cancel stops card tweens by their transform, and a tween on a plain number has no such
    // target unless it is set here.
    along.SetTarget(&transform);
    Ease(along, p.AnimationSpeedCurve);
    along.SetDelay(pathDelay);
    // A finished flight leaves the scale at 0, so a card used again has to be restored first.
    transform.SetLocalScale(glm::vec3(1.0f));
    engine::Tween shrink = engine::Tweens::Scale(transform, 0.0f, p.Duration);
    Ease(shrink, p.AnimationScaleCurve);
    engine::Tweens::NewSequence(mScope.Token()).Append(along).Join(shrink).OnComplete(std::move(onEnd));
}

void HudFlights::ShowFreeOnceRewardEffect() {
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    if (play && play->Mode() == GamePlayMode::DailyChallengeLevel) return;
    const WinningStreakAnimationParam& p = Tuning().winningStreakParam;
    const WinningStreakProxy* streak = WinningStreakProxy::Instance();
    const int32_t s = streak ? streak->WinningStreakNumber() : 0;

    Restart(mHud.freeOnceEffect);
    Show(mHud.freeOnceGetEffect1, false);
    Show(mHud.freeOnceGetEffect2, false);
    for (const engine::WeakRef<engine::GameObject>* effect : {&mHud.freeOnceEffect, &mHud.freeOnceEffect2})
        if (engine::GameObject* object = effect->Get())
            object->GetTransform().SetLocalPosition({0.0f, p.PositionY, 0.0f});
    Restart(mHud.freeOnceEffect2);

    // Decided once and captured, so the cards shown now match the flight after the delay even if
    // the streak changes meanwhile. If WinningStreakStep2 were 5, a streak of 4 would send one
    // card and 5 would send two.
    const bool two = streak && s >= streak->WinningStreakStep2;
    Show(mHud.freeOnceEffectCard1, two);
    Show(mHud.freeOnceEffectCard2, two);
    Show(mHud.freeOnceEffectCard3, !two);

    const int lock = Lock();
    After(p.delay, [this, two, lock] {
        const WinningStreakAnimationParam& param = Tuning().winningStreakParam;
        two ? TwoCardFlight(param, lock) : OneCardFlight(param, lock);
    });
    // Counted from the opening, while the get effects are shown by timers that start only after
    // p.delay. EffectDuration must therefore exceed p.delay, CardEffectDelay and, for two cards,
    // SecondCardDelay together, or a get effect would appear after this step and stay.
    After(p.EffectDuration, [this] {
        Show(mHud.freeOnceEffect, false);
        Show(mHud.freeOnceGetEffect1, false);
        Show(mHud.freeOnceGetEffect2, false);
    });
}

namespace {

// The fly card shown where its effect card stands.
engine::GameObject* ShowAt(const engine::WeakRef<engine::GameObject>& fly,
                           const engine::WeakRef<engine::GameObject>& at) {
    engine::GameObject* card = fly.Get();
    if (!card) return nullptr;
    if (const engine::GameObject* place = at.Get())
        card->GetTransform().SetPosition(place->GetTransform().Position());
    card->SetActive(true);
    return card;
}

} // namespace

// SecondCardDelay shifts the path, the get effect and the slot refresh of the Shuffle card alike,
// so they stay in step behind the Expansion card. With a CardChangeDelay of 0.8 and a
// SecondCardDelay of 0.2, Expansion refreshes at 0.8 seconds and Shuffle at 1.0.
void HudFlights::TwoCardFlight(const WinningStreakAnimationParam& p, int lock) {
    Show(mHud.freeOnceEffectCard1, false);
    Show(mHud.freeOnceEffectCard2, false);
    engine::GameObject* card1 = ShowAt(mHud.freeOnceFlyCard1, mHud.freeOnceEffectCard1);
    engine::GameObject* card2 = ShowAt(mHud.freeOnceFlyCard2, mHud.freeOnceEffectCard2);
    if (card2)
        if (const engine::GameObject* card3 = mHud.freeOnceFlyCard3.Get())
            card2->GetTransform().SetSiblingIndex(card3->GetTransform().GetSiblingIndex());
    const glm::vec3 end1(p.FlyEndOffsetPos, 0.0f), end2(p.FlyEndOffsetPos2, 0.0f);
    if (card1)
        FlyCard(*card1, SLOT_SHUFFLE, end1, p.SecondCardDelay, [this] {
            Show(mHud.freeOnceFlyCard1, false);
            Show(mHud.freeOnceEffect2, false);
        });
    if (card2) FlyCard(*card2, SLOT_EXPANSION, end2, 0.0f, [this] { Show(mHud.freeOnceFlyCard2, false); });
    After(p.CardEffectDelay + p.SecondCardDelay, [this] { Show(mHud.freeOnceGetEffect1, true); });
    // The lock hangs on this timer and not on the end of a tween, so a missing card object cannot
    // keep touch locked.
    After(p.CardChangeDelay + p.SecondCardDelay, [this, lock] {
        RefreshSlot(SLOT_SHUFFLE);
        Unlock(lock);
        GuideManager::Instance().AfterWinningStreakGuide();
    });
    After(p.CardEffectDelay, [this] { Show(mHud.freeOnceGetEffect2, true); });
    After(p.CardChangeDelay, [this] { RefreshSlot(SLOT_EXPANSION); });
    After(0.3f, [this] {
        if (engine::GameObject* card = mHud.freeOnceFlyCard2.Get()) card->GetTransform().SetAsLastSibling();
    });
    // The end of card 1's flight hides this too; the timer also covers the case where that card
    // does not exist.
    After(p.SecondCardDelay + 0.3f, [this] { Show(mHud.freeOnceEffect2, false); });
}

// Card 3 makes the same trip to Shuffle as card 1 does above, but without the second delay, and
// the Expansion slot is left alone.
void HudFlights::OneCardFlight(const WinningStreakAnimationParam& p, int lock) {
    Show(mHud.freeOnceEffectCard3, false);
    engine::GameObject* card = ShowAt(mHud.freeOnceFlyCard3, mHud.freeOnceEffectCard3);
    if (card)
        FlyCard(*card, SLOT_SHUFFLE, glm::vec3(p.FlyEndOffsetPos, 0.0f), 0.0f, [this] {
            Show(mHud.freeOnceFlyCard3, false);
            Show(mHud.freeOnceEffect2, false);
        });
    After(p.CardEffectDelay, [this] { Show(mHud.freeOnceGetEffect1, true); });
    After(p.CardChangeDelay, [this, lock] {
        RefreshSlot(SLOT_SHUFFLE);
        Unlock(lock);
        GuideManager::Instance().AfterWinningStreakGuide();
    });
    After(0.3f, [this] { Show(mHud.freeOnceEffect2, false); });
}

} // namespace merrowin
