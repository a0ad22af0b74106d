/*
 * Runs the flipping animation of the loading window, from OnOpen until OnClose kills it.
 */
#include "ui/framework/LoadingCircleView.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace merrowin {

void LoadingCircleView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    circleLoading = &Child<engine::Image>("uiRoot/circleLoading");
}

void LoadingCircleView::OnOpen() {
    UIWindowBase::OnOpen();
    // A second open without a close would otherwise leave the earlier loop running beside the new
    // one.
    mSequence.Kill();
    engine::Image* circle = circleLoading.Get();
    if (!circle) return;
    engine::Transform& transform = circle->GetGameObject().GetTransform();
    // A killed flip can stop at any angle, so each run starts from zero.
    transform.SetLocalEulerAngles(glm::vec3(0.0f));
    mSequence = engine::Tweens::NewSequence(circle->Token());
    // Two half turns of 0.25 seconds make one flip in half a second.
    mSequence.Append(engine::Tweens::LocalRotate(transform, {180, 0, 0}, 0.25f, engine::RotateMode::Fast))
        .Append(engine::Tweens::LocalRotate(transform, {360, 0, 0}, 0.25f, engine::RotateMode::Fast))
        .SetLoops(-1);
}

void LoadingCircleView::OnClose() {
    UIWindowBase::OnClose();
    mSequence.Kill(true);
    mSequence = {};
}

} // namespace merrowin
