/*
 * Registers the home page's collecting icons with the view registry, so that each can be opened
 * alone with sample state taken from JSON arguments. A registration pairs a factory, which adds
 * the icon's class to the layout's root, with a show function that sets the state. Most show
 * functions run in the same order: the icon's own Init, the shared parts, the icon's own parts and
 * the collect animation last. Unless the arguments say otherwise, the icon is then lifted onto the
 * pop-up layer.
 */
#include "ui/home/icons/ProgressIconGallery.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewRegistry.h"
#include "ui/framework/UILayerManager.h"
#include "ui/home/icons/GameDecorateIcon.h"
#include "ui/home/icons/GameWinHiddenTreasureIcon.h"
#include "ui/home/icons/GameWinPassNewIcon.h"
#include "ui/home/icons/GameWinRiseUpIcon.h"
#include "ui/home/icons/GameWinSpaceTreasureIcon.h"
#include "ui/home/icons/GameWinStreakIcon.h"
#include "ui/home/icons/GameWinTempleGoldIcon.h"
#include "ui/home/icons/GameWinWheelIcon.h"

#include <nlohmann/json.hpp>
#include <string>

namespace merrowin {
namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The parts every collecting icon shares.
void ShowCommon(GameWinCollectIcon& icon, const nlohmann::json& args) {
    // Runs after the icon's Init, so the icon is made visible here whatever Init decided from the
    // player's state.
    icon.GetGameObject().SetActive(true);
    // The label animation plays when the key is present, even with a value of 0; a missing
    // "multiple" counts as 1.
    if (args.contains("collected")) {
        icon.DoCollectedAnimation({args.value("collected", 1), args.value("multiple", 1), 0.05f, true});
    }
}

template <class Icon> void Play(Icon& icon, const nlohmann::json& args) {
    // Both callbacks are empty: nothing here waits for the hit or the end. The show functions call
    // this last, so the animation starts from the sample state they have set.
    if (args.value("play", false)) icon.DoAnimation({}, {});
}

// The gallery's canvas stands on the scene's layer, under the home screen the boot opens: the icon
// moves onto the pop-up layer, over every window, twice its size, so it can be looked at.
void Raise(engine::GameObject& icon) {
    // The parent is read before the icon moves: the holder takes the icon's old place in the tree
    // and the icon then goes under the holder.
    engine::Transform* canvasParent = icon.GetTransform().Parent();
    engine::GameObject& holder = engine::GameObject::Create("ProgressIconGallery", canvasParent);
    engine::RectTransform& area = holder.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size delta make the holder exactly as large as its
    // parent, so the icon keeps its anchoring when it is moved in.
    area.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    area.SetSizeDelta({0.0f, 0.0f});
    engine::Canvas& canvas = holder.AddComponent<engine::Canvas>();
    // A nested canvas takes its order from its parent until it overrides sorting; the layer and
    // order below depend on this.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayerName(std::string(UILayerManager::SortingLayerOf(UIType::PopUp)));
    canvas.sortingOrder = 1000;
    // The false keeps the local pose rather than the world pose; the doubled scale is set
    // afterwards, so it is the one that stands.
    icon.GetTransform().SetParent(&holder.GetTransform(), false);
    icon.GetTransform().SetLocalScale(glm::vec3(2.0f, 2.0f, 1.0f));
}

// The caller has to name Icon explicitly: a lambda does not convert to a function pointer while
// the template argument is still being deduced. For the same conversion the lambda may not capture
// anything; what it needs comes through args.
template <class Icon>
void Add(engine::ViewRegistry& registry, const char* name, void (*show)(Icon&, const nlohmann::json&)) {
    registry.Register({name, Icon::PREFAB_PATH,
                       [](engine::GameObject& root) -> engine::UIView& { return root.AddComponent<Icon>(); },
                       [show](engine::UIView& view, const nlohmann::json& args) {
                           // The cast holds because the factory registered with it adds an Icon
                           // and returns that same component. Raising comes after the state is
                           // set, as the last step.
                           show(static_cast<Icon&>(view), args);
                           if (args.value("raise", true)) Raise(view.GetGameObject());
                       }});
}

// Exactly one of the two objects is left active, the unlocked one when "locked" is missing. Either
// may be null and is then skipped.
void Lock(engine::GameObject* lock, engine::GameObject* unlock, const nlohmann::json& args) {
    const bool locked = args.value("locked", false);
    Show(lock, locked);
    Show(unlock, !locked);
}

} // namespace

void ProgressIconGallery::Register(engine::ViewRegistry& registry) {
    Add<GameDecorateIcon>(registry, "GameDecorateIcon",
                          [](GameDecorateIcon& icon, const nlohmann::json& args) {
                              icon.Init();
                              ShowCommon(icon, args);
                              Play(icon, args);
                          });
    Add<GameWinHiddenTreasureIcon>(registry, "GameWinHiddenTreasureIcon",
                                   [](GameWinHiddenTreasureIcon& icon, const nlohmann::json& args) {
                                       icon.Init();
                                       ShowCommon(icon, args);
                                       Show(icon.redPoint.Get(), args.value("redPoint", false));
                                       Play(icon, args);
                                   });
    Add<GameWinRiseUpIcon>(registry, "GameWinRiseUpIcon",
                           [](GameWinRiseUpIcon& icon, const nlohmann::json& args) {
                               icon.Init();
                               ShowCommon(icon, args);
                               Lock(icon.lockObj.Get(), icon.unLockObj.Get(), args);
                               Play(icon, args);
                           });
    Add<GameWinSpaceTreasureIcon>(registry, "GameWinSpaceTreasureIcon",
                                  [](GameWinSpaceTreasureIcon& icon, const nlohmann::json& args) {
                                      icon.Init();
                                      ShowCommon(icon, args);
                                      if (engine::Image* bar = icon.imgProgress.Get())
                                          bar->SetFillAmount(args.value("fill", 0.4f));
                                      Play(icon, args);
                                  });
    Add<GameWinStreakIcon>(registry, "GameWinStreakIcon",
                           [](GameWinStreakIcon& icon, const nlohmann::json& args) {
                               icon.Init();
                               ShowCommon(icon, args);
                               Lock(icon.lockObj.Get(), icon.unlockObj.Get(), args);
                               if (engine::TextGraphic* streak = icon.txtCurWinStreak.Get())
                                   streak->SetText(std::to_string(args.value("streak", 3)));
                               Play(icon, args);
                           });
    Add<GameWinTempleGoldIcon>(registry, "GameWinTempleGoldIcon",
                               [](GameWinTempleGoldIcon& icon, const nlohmann::json& args) {
                                   // This icon takes its whole state in one struct, so it needs
                                   // neither Init nor the shared parts, and "collected",
                                   // "multiple" and "play" have no effect on it.
                                   GameWinTempleGoldIcon::State state;
                                   state.shown = true;
                                   state.unlocked = !args.value("locked", false);
                                   state.signedUp = args.value("signedUp", true);
                                   // Derived, not read from the arguments: the red point stands
                                   // exactly while the player has not signed up.
                                   state.redPoint = !state.signedUp;
                                   state.failed = args.value("failed", false);
                                   state.winStreak = args.value("streak", 3);
                                   // The type of the default decides the type read, so int64_t
                                   // keeps a large count of seconds whole. The default of 7200 is
                                   // two hours.
                                   state.remainingSeconds = args.value("seconds", int64_t{7200});
                                   icon.Show(state);
                               });
    Add<GameWinPassNewIcon>(
        registry, "GameWinPassNewIcon", [](GameWinPassNewIcon& icon, const nlohmann::json& args) {
            icon.Init();
            ShowCommon(icon, args);
            if (engine::Image* bar = icon.progress.Get())
                bar->SetFillAmount(GameWinPassNewIcon::ScaleProgress(args.value("fill", 0.4f)));
            if (engine::TextGraphic* count = icon.txtRewardClaimCount.Get()) {
                const int claimable = args.value("claimable", 2);
                count->SetText(std::to_string(claimable));
                // The count's parent is the badge, so with "claimable" at 0 the whole badge goes
                // and not just its number.
                if (engine::Transform* badge = count->GetTransform().Parent())
                    badge->GetGameObject().SetActive(claimable > 0);
            }
            Play(icon, args);
        });
    Add<GameWinWheelIcon>(registry, "GameWinWheelIcon",
                          [](GameWinWheelIcon& icon, const nlohmann::json& args) {
                              icon.Init();
                              ShowCommon(icon, args);
                              // Without the key the progress stays as Init left it, which is not
                              // the same as passing 0.
                              if (args.contains("held")) icon.UpdateProgressShow(args.value("held", 0));
                              if (args.value("bubble", false)) icon.ShowBubble();
                              Play(icon, args);
                          });
}

} // namespace merrowin
