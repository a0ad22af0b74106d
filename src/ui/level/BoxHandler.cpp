/*
 * Takes a level box from its place in the level to the reward window. ShowBox places it and makes
 * it visible, PlayBoxFly carries it to OPEN_POSITION and starts the opening animation, and
 * GetReward fades it out and hands the rewards to ChapRewardUI. GetReward does nothing until the
 * flight has ended, which mOpenBoxAnimCompleted records. The rewards and position from
 * SetRewardList are read only when the fade ends, so they must be set by then.
 */
#include "ui/level/BoxHandler.h"

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UserProxy.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/UIManager.h"

namespace merrowin {
namespace {

void SetCanvasOrder(engine::GameObject* object, int order) {
    if (object) VantorelAPIExtension::SortOnOwnCanvas(*object, BoxHandler::SORTING_LAYER, order);
}

void Show(const engine::WeakRef<engine::Image>& image, bool shown) {
    if (engine::Image* live = image.Get()) live->GetGameObject().SetActive(shown);
}

void SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

} // namespace

void BoxHandler::SetRewardList(std::map<int32_t, int32_t> rewards, std::string pos) {
    mRewardList = std::move(rewards);
    mPos = std::move(pos);
}

// Makes the box usable again after GetReward, which leaves the animator disabled and the graphics
// faded to nothing; hence the animator is enabled and each alpha goes back to 1, on inactive
// children too.
void BoxHandler::ShowBox(glm::vec2 pos, int parentSortingOrder) {
    mBaseSortingOrder = parentSortingOrder;
    engine::RectTransform* root = rootTransform.Get();
    if (engine::Animator* animator = boxAnimator.Get()) animator->Play("reset", 0, 0);
    if (root) {
        root->SetAnchoredPosition(pos);
        root->GetTransform().SetLocalScale({SHOWN_SCALE, SHOWN_SCALE, 1.0f});
        SetCanvasOrder(&root->GetGameObject(), parentSortingOrder + 1);
    }
    if (engine::Animator* animator = boxAnimator.Get()) animator->SetEnabled(true);
    if (root) {
        root->GetGameObject().SetActive(true);
        for (engine::Graphic* graphic : root->GetGameObject().GetComponentsInChildren<engine::Graphic>(true))
            SetAlpha(*graphic, 1.0f);
    }
    Show(item1, false);
    Show(item2, false);
    UpdateBoxImageRendererOrder();
}

// With a base order of 100 the root is at 101, image2 at 104 and image1 at 105. The base is the
// one last given to ShowBox.
void BoxHandler::UpdateBoxImageRendererOrder() {
    SetCanvasOrder(image1.Get(), mBaseSortingOrder + 5);
    SetCanvasOrder(image2.Get(), mBaseSortingOrder + 4);
}

glm::vec2 BoxHandler::GetOriPos() const {
    const engine::RectTransform* root = rootTransform.Get();
    return root ? root->AnchoredPosition() : glm::vec2(0.0f);
}

void BoxHandler::Reset() {
    if (engine::GameObject* node = parNode.Get()) node->SetActive(false);
    Show(bg, false);
    // GetReward turns these two images transparent black, so they get plain white back along with
    // being hidden.
    for (const auto* particle : {&parImage1, &parImage2}) {
        Show(*particle, false);
        if (engine::Image* image = particle->Get()) image->SetColor({1, 1, 1, 1});
    }
    UpdateBoxImageRendererOrder();
}

void BoxHandler::PlayBoxFly() {
    // Must come before the new flight takes its token below, or it would cancel that flight's own
    // completion.
    mTweens.Cancel();
    for (const auto* item : {&item1, &item2})
        if (engine::Image* image = item->Get()) image->GetTransform().SetLocalScale(glm::vec3(0.0f));
    // The backdrop is switched on when its fade starts. The callback holds a weak reference, as
    // the image may be destroyed before then.
    if (engine::Image* backdrop = bg.Get())
        engine::Tweens::Fade(*backdrop, BACKDROP_ALPHA, FLY_SECONDS)
            .SetEase(engine::Ease::OutQuint)
            .OnStart([weak = bg] {
                if (engine::Image* shown = weak.Get()) shown->GetGameObject().SetActive(true);
            });
    engine::RectTransform* root = rootTransform.Get();
    if (!root) return;
    engine::Tweens::Scale(root->GetTransform(), 1.0f, FLY_SECONDS).SetEase(engine::Ease::OutQuint);
    // The getter and setter hold root as a plain pointer, so the tween is tied to root's own token
    // and not to this component's.
    engine::Tweens::To<glm::vec2>(
        root->Token(), [root] { return root->AnchoredPosition(); },
        [root](const glm::vec2& at) { root->SetAnchoredPosition(at); }, OPEN_POSITION, FLY_SECONDS)
        .SetEase(engine::Ease::Linear)
        .OnComplete(mTweens.Token().Guard([this] {
            if (engine::Animator* animator = boxAnimator.Get()) animator->Play("open_box_anim", 0, 0);
            // Set as the opening animation starts, not when it ends, so GetReward is accepted
            // while the box is still opening.
            mOpenBoxAnimCompleted = true;
        }));
}

void BoxHandler::GetReward() {
    // The flag is cleared further down, so a second call during the fade is ignored and the reward
    // is shown once.
    if (!mOpenBoxAnimCompleted) return;
    // A running animator could go on writing the values that the fade changes.
    if (engine::Animator* animator = boxAnimator.Get()) animator->SetEnabled(false);
    engine::RectTransform* root = rootTransform.Get();
    for (const auto* particle : {&parImage1, &parImage2})
        if (engine::Image* image = particle->Get()) image->SetColor({0, 0, 0, 0});
    mOpenBoxAnimCompleted = false;
    // Done before the fade and not in its completion, so the count is reset and saved even if the
    // fade is cut short.
    if (UserProxy* user = UserProxy::Instance()) {
        user->GetSettingData().boxOpenCount = 0;
        user->SaveSettingData();
    }
    auto opened = mTweens.Token().Guard([this] {
        if (engine::GameObject* node = parNode.Get()) node->SetActive(false);
        ChapRewardUI::Show(GetRandomReward(), mPos);
        GameFacade::Instance().SendNotification(NotiName::CLOSE_LEVEL_BOX_BG);
        // Releases a touch lock that this class does not take itself; whoever starts the opening
        // has to hold it.
        if (UIManager* ui = UIManager::TryInstance()) ui->UnlockTouch();
    });
    // Without a root there is nothing to fade, but the reward, the notification and the unlocking
    // must still happen, so they run at once.
    if (!root) {
        opened();
        return;
    }
    engine::Sequence fade = engine::Tweens::NewSequence(mTweens.Token());
    // Joined fades run side by side, so the whole takes FADE_SECONDS however many graphics there
    // are, and the completion runs once.
    for (engine::Graphic* graphic : root->GetGameObject().GetComponentsInChildren<engine::Graphic>(true))
        fade.Join(engine::Tweens::Fade(*graphic, 0.0f, FADE_SECONDS).SetEase(engine::Ease::Linear));
    fade.OnComplete(opened);
}

RewardDataWrapper BoxHandler::GetRandomReward() const {
    ItemList items;
    // Nothing is drawn at random: the list is filtered and put in this fixed order. Amounts of 3
    // for id 2, 1 for id 4, 0 for id 1 and 1 for id 7 give id 2, then id 4; zero amounts and other
    // ids are dropped.
    for (int32_t id : {1, 2, 3, 5, 4})
        if (const auto found = mRewardList.find(id); found != mRewardList.end() && found->second > 0)
            items.push_back({id, found->second});
    return RewardDataWrapper(std::move(items), false);
}

// The copied references still point at the source's objects until OnAfterClone runs. Tweens and
// the opened flag are not copied, so a flight or opening under way stays with the source.
std::unique_ptr<engine::Component> BoxHandler::Clone() const {
    auto copy = std::make_unique<BoxHandler>();
    copy->boxAnimator = boxAnimator;
    copy->bg = bg;
    copy->rootTransform = rootTransform;
    copy->item1 = item1;
    copy->item2 = item2;
    copy->parImage1 = parImage1;
    copy->parImage2 = parImage2;
    copy->parNode = parNode;
    copy->image1 = image1;
    copy->image2 = image2;
    copy->mRewardList = mRewardList;
    copy->mBaseSortingOrder = mBaseSortingOrder;
    copy->mPos = mPos;
    return copy;
}

// Replaces each reference with what the clone map gives for it. A reference added to Clone needs a
// line here too, or the copy would go on driving the source's box.
void BoxHandler::OnAfterClone(const engine::CloneMap& map) {
    const auto remap = [&map]<class T>(engine::WeakRef<T>& ref) { ref = map.Map(ref.Get()); };
    remap(boxAnimator);
    remap(bg);
    remap(rootTransform);
    remap(item1);
    remap(item2);
    remap(parImage1);
    remap(parImage2);
    remap(parNode);
    remap(image1);
    remap(image2);
}

} // namespace merrowin
