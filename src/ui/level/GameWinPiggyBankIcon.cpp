/*
 * Plays the piggy bank's coin drop and makes sure whoever waits for it is told once. Init shows
 * the recorded count with an idle loop; DoAnimation queues the drop and the next idle, with its
 * hits guarded by mDrop. A drop that ends by itself also refreshes the count and resets the bank's
 * record. Init, a new DoAnimation and hiding go through CutDrop, which cancels the scope and
 * reports completion without touching the count.
 */
#include "ui/level/GameWinPiggyBankIcon.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ParticleSystemHelper.h"
#include "framework/PoolManager.h"
#include "framework/VantorelAPIExtension.h"
#include "shop/PiggyBankProxy.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"

#include <algorithm>
#include <exception>
#include <glm/gtc/quaternion.hpp>
#include <utility>

namespace merrowin {
namespace {

// Exactly once, whichever path gets there first.
class Once {
public:
    // Copies share one callback through the pointer, so the copies held by the animation list, the
    // fallback timer and mDropCut spend it together.
    explicit Once(std::function<void()> callback)
        : mCallback(std::make_shared<std::function<void()>>(std::move(callback))) {}
    void operator()() const {
        if (!*mCallback) return;
        // Moved out and cleared before the call, so a callback that leads back here finds the slot
        // empty.
        auto callback = std::move(*mCallback);
        *mCallback = nullptr;
        callback();
    }

private:
    std::shared_ptr<std::function<void()>> mCallback;
};

} // namespace

// Parsed on first use and shared by the icons after that. The keys must match the ANIM_ constants,
// which are the names the lists ask for.
std::shared_ptr<const engine::SkeletonData> GameWinPiggyBankIcon::PigSkeleton() {
    static const std::shared_ptr<const engine::SkeletonData> pig =
        std::make_shared<engine::SkeletonData>(engine::SkeletonData::Parse(R"({
          "animations": {
            "normal": {"duration": 1.2},
            "full": {"duration": 1.2},
            "normal_get": {"duration": 1.3},
            "full_get": {"duration": 1.0}
          }})",
                                                                           "pig"));
    return pig;
}

void GameWinPiggyBankIcon::OnBind() {
    engine::GameObject& spine = Child("spine");
    // The built-in skeleton is added when neither the child nor its descendants carry one.
    if (!spine.GetComponentInChildren<engine::SkeletonAnimation>())
        spine.AddComponent<engine::SkeletonGraphic>(PigSkeleton());
    SkeletonAnimHelper* helper = spine.GetComponent<SkeletonAnimHelper>();
    spineHelper = helper ? helper : &spine.AddComponent<SkeletonAnimHelper>();
    btnPiggy = &Child<engine::Button>("btnPiggy");
    txtCoinNum = &Child<engine::FontText>("txtCoinNum");
    effectParent = &Child("effectParent");
}

void GameWinPiggyBankIcon::OnEnable() {
    // Enabling can repeat, and the flag prevents a second click handler. Before binding it stays
    // false, so a later enable can still attach the handler.
    if (mClickBound || !IsBound()) return;
    mClickBound = true;
    VantorelAPIExtension::BindClickWithSound(btnPiggy.Get(), GetGameObject(), [] {
        UIManager::Instance().OpenUIWindow(std::string(WINDOW), true, false);
    });
}

void GameWinPiggyBankIcon::Init(bool preIsFull, bool /*nowIsFull*/) {
    // A drop still under way reports its end before the icon is reset or hidden.
    CutDrop();
    const PiggyBankProxy* bank = PiggyBankProxy::Instance();
    if (!bank || !bank->IsShowIcon()) {
        GetGameObject().SetActive(false);
        return;
    }
    if (engine::TextGraphic* text = txtCoinNum.Get())
        text->SetText(std::to_string(bank->CoinNumWhenEnterGameView()));
    GetGameObject().SetActive(true);
    auto idle = std::make_shared<PlaySkeletonAnimationList>();
    idle->push_back({preIsFull ? ANIM_FULL : ANIM_NORMAL, {}, true, {}, {}});
    PlayAnimationList(idle);
}

void GameWinPiggyBankIcon::DoAnimation(bool preIsFull, bool nowIsFull,
                                       const std::function<void()>& completedCallback) {
    const UITranslation translation = UIOrderedPopupHelper::Instance().GetTranslation();
    if (translation != UITranslation::Game2Win && translation != UITranslation::Win2Home) {
        if (completedCallback) completedCallback();
        return;
    }
    CutDrop();
    const Once completed(completedCallback ? completedCallback : [] {});
    // After a normal end this copy stays behind, but it is already spent, so a later CutDrop calls
    // it without effect.
    mDropCut = completed;
    const engine::LivenessToken alive = mDrop.Token();
    const auto ended = [this, alive, completed] {
        completed();
        // The callback above may close the window or start another drop, so the members are
        // touched only while this drop's token is alive.
        if (!alive.IsAlive()) return;
        UpdateCoinNum();
        if (PiggyBankProxy* bank = PiggyBankProxy::Instance()) bank->ResetCoinNumRecord();
    };

    auto list = std::make_shared<PlaySkeletonAnimationList>();
    float lastHit = 0.0f;
    if (preIsFull) {
        list->push_back({ANIM_FULL_GET, ended, false, {}, completed});
        list->push_back({ANIM_FULL, {}, true, {}, {}});
    } else {
        PlaySkeletonAnimationParam drop{ANIM_NORMAL_GET, ended, false, {}, completed};
        for (size_t i = 0; i < 3; ++i) {
            // A list of two delays leaves the third hit at 0 s. The default list makes lastHit
            // 0.85.
            const float delay = i < hitDelayList.size() ? hitDelayList[i] : 0.0f;
            if (i >= hitDelayList.size())
                engine::Log::Warning("piggy bank icon: hit " + std::to_string(i) +
                                     " has no delay; it hits at once");
            lastHit = std::max(lastHit, delay);
            drop.SkeletonEventParams.push_back({[this, alive] {
                                                    if (alive.IsAlive()) PlayHitEffect();
                                                },
                                                delay});
        }
        list->push_back(std::move(drop));
        list->push_back({nowIsFull ? ANIM_FULL : ANIM_NORMAL, {}, true, {}, {}});
    }
    // Stays false when there is no helper, the helper refuses the list or it throws. The timer
    // then ends the drop: with the default delays at 0.85 + 0.5 = 1.35 s, or for a full pig, which
    // has no hits, at 0.5 s.
    bool playing = false;
    try {
        playing = PlayAnimationList(list);
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("piggy bank icon: ") + failure.what());
    }
    // Nothing will report the drop's end: it is over once the coins have hit.
    if (!playing)
        mDrop.Add(engine::Engine::Current().GetScheduler().After(lastHit + NO_SKELETON_GRACE,
                                                                 engine::TimeKind::Scaled, ended));
}

void GameWinPiggyBankIcon::OnDisable() {
    // Hidden mid-drop (its window closing): the drop is over.
    CutDrop();
}

void GameWinPiggyBankIcon::CutDrop() {
    // The hits and the wait stop; whoever waits for the drop hears it is over, once.
    mDrop.Cancel();
    // Emptied before the call, so a callback that hides the icon and re-enters CutDrop does not
    // run it again.
    if (std::function<void()> cut = std::exchange(mDropCut, nullptr)) cut();
}

void GameWinPiggyBankIcon::UpdateCoinNum() {
    const PiggyBankProxy* bank = PiggyBankProxy::Instance();
    if (engine::TextGraphic* text = txtCoinNum.Get())
        text->SetText(std::to_string(bank ? bank->GetCollectedCoinCount() : 0));
}

void GameWinPiggyBankIcon::PlayHitEffect() {
    engine::GameObject* effect = PoolManager::Instance()->Take(HIT_VFX_PATH, HIT_VFX_CAPACITY);
    if (!effect) return;
    effect->SetActive(true);
    engine::Transform& transform = effect->GetTransform();
    // Keeps the local values instead of the world position. The resets below clear whatever an
    // earlier use of the pooled effect left on it.
    if (engine::GameObject* parent = effectParent.Get()) transform.SetParent(&parent->GetTransform(), false);
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalRotation(glm::identity<glm::quat>());
    ParticleSystemHelper::Get(*effect).SetResPath(HIT_VFX_PATH, nullptr);
}

bool GameWinPiggyBankIcon::PlayAnimationList(const std::shared_ptr<PlaySkeletonAnimationList>& list) {
    // False tells DoAnimation that no end will be reported and that it must time the drop itself.
    SkeletonAnimHelper* helper = spineHelper.Get();
    return helper && helper->PlayAnimationList(list);
}

} // namespace merrowin
