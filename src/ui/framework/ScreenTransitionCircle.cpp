/*
 * Runs two screen transitions as windows that close themselves. The iris is one image with a round
 * hole and four covers around it, all laid out from a single radius by SetInputRadius; a sequence
 * drives that radius from 1 to 0 and back, with the caller's actions in between. The other window
 * just fades a black mask out. Tween callbacks reach their window through a weak reference, and
 * both windows ask the manager whether the window is still there before closing it.
 */
#include "ui/framework/ScreenTransitionCircle.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <cmath>

namespace merrowin {
namespace {

// Far enough beyond any screen edge.
constexpr float COVER_REACH = 6000.0f;

// Does nothing for a missing image, so a layout pass still places the pieces that remain.
void Place(engine::Image* image, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    if (!image) return;
    engine::RectTransform* rect = engine::RectTransform::Of(image->GetGameObject().GetTransform());
    if (!rect) return;
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
}

} // namespace

void ScreenTransitionCircle::OnBind() {
    transitionImage = &Child<engine::Image>("transitionImage");
    coverTop = &Child<engine::Image>("coverTop");
    coverBottom = &Child<engine::Image>("coverBottom");
    coverLeft = &Child<engine::Image>("coverLeft");
    coverRight = &Child<engine::Image>("coverRight");
    SetInputRadius(1.0f);
}

// Lays out the hole and its covers together for one radius, clamped to 0 to 1; setting one piece
// alone would leave gaps or overlaps.
void ScreenTransitionCircle::SetInputRadius(float radius) {
    mInputRadius = std::clamp(radius, 0.0f, 1.0f);
    // The hole, a circle inscribed in the image, reaches the screen's corners at radius 1; the covers
    // close the screen around it.
    glm::vec2 screen{1080.0f, 1920.0f};
    // The size above stands in when there is no manager or it reports an empty size.
    if (UIManager* ui = UIManager::TryInstance()) {
        const glm::vec2 real = ui->GetRealGameSize();
        if (real.x > 0 && real.y > 0) screen = real;
    }
    // The hole's side is the screen's diagonal times the radius: for 1080 by 1920 at radius 1 it
    // is about 2203, so half is about 1101 and the circle passes through the corners.
    const float hole = mInputRadius * std::sqrt(screen.x * screen.x + screen.y * screen.y);
    const float half = hole / 2.0f;
    Place(transitionImage.Get(), {0.5f, 0.5f}, {0, 0}, {hole, hole});
    // Each cover's pivot is on the edge that touches the hole, so it grows outward from there. Top
    // and bottom span the full width, while left and right are only as tall as the hole and fill
    // the band between them.
    Place(coverTop.Get(), {0.5f, 0.0f}, {0, half}, {COVER_REACH, COVER_REACH});
    Place(coverBottom.Get(), {0.5f, 1.0f}, {0, -half}, {COVER_REACH, COVER_REACH});
    Place(coverLeft.Get(), {1.0f, 0.5f}, {-half, 0}, {COVER_REACH, hole});
    Place(coverRight.Get(), {0.0f, 0.5f}, {half, 0}, {COVER_REACH, hole});
    // At radius 0 the four covers meet in the middle and close the screen alone, so the image is
    // switched off.
    if (engine::Image* image = transitionImage.Get()) image->GetGameObject().SetActive(hole > 0.5f);
}

void ScreenTransitionCircle::PlayScreenTransitionAnim(std::function<void()> callback, const UIArgs& objects) {
    // A run still playing is stopped first, or two sequences would set the radius against each
    // other.
    mSequence.Kill();
    SetInputRadius(1.0f);
    const engine::WeakRef<ScreenTransitionCircle> self(this);
    const auto radius = [self](float value) {
        if (ScreenTransitionCircle* window = self.Get()) window->SetInputRadius(value);
    };
    std::vector<std::function<void()>> actions;
    for (std::size_t i = 0; i < objects.size() && i < 2; ++i) {
        // The cast matches only a value stored as exactly std::function<void()>; a bare lambda in
        // the arguments does not count. The first argument of another type ends the search, so an
        // action behind it is not run.
        const auto* action = std::any_cast<std::function<void()>>(&objects[i]);
        if (!action) break;
        actions.push_back(*action);
    }
    mSequence = engine::Tweens::NewSequence(Token());
    // With the default time the screen closes over 0.9 s, stays covered for 0.3 s, runs the
    // actions at 1.2 s just before opening, and finishes at 2.1 s. OutQuart closes fast and then
    // slows: halfway through the time the radius is already about 0.06.
    mSequence.Append(engine::Tweens::Value(Token(), 1.0f, 0.0f, mScreenTransitionTime, radius).SetEase(engine::Ease::OutQuart))
        .AppendInterval(HOLD_SECONDS)
        .AppendCallback([actions] {
            for (const auto& action : actions)
                if (action) action();
        })
        .Append(engine::Tweens::Value(Token(), 0.0f, 1.0f, mScreenTransitionTime, radius).SetEase(engine::Ease::InQuint))
        .OnComplete([self, callback = std::move(callback)] {
            // The callback goes first and may itself close or destroy the window, so both are
            // checked again afterwards.
            if (callback) callback();
            if (ScreenTransitionCircle* window = self.Get())
                if (UIManager::Instance().GetIsExits(window)) UIManager::Instance().CloseUIWindow(window, true);
        });
}

// Entry is reported complete only when the iris has opened again, just before the window closes
// itself.
void ScreenTransitionCircle::EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                                       const UIArgs& objs) {
    const engine::WeakRef<ScreenTransitionCircle> self(this);
    PlayScreenTransitionAnim(
        [self, animComplete, callBack, objs] {
            if (ScreenTransitionCircle* window = self.Get())
                if (animComplete) animComplete(window, callBack, objs);
        },
        objs);
}

void ScreenTransitionCircle::ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                                      const UIArgs& objs) {
    // Closing follows an iris that has already opened, so there is nothing left to animate.
    if (animComplete) animComplete(this, callBack, objs);
}

void ScreenTransitionUI::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
}

void ScreenTransitionUI::OnOpen() {
    UIWindowBase::OnOpen();
    engine::Image* mask = bgMask.Get();
    if (!mask) return;
    // Ends a fade left from an earlier opening, which would otherwise pull the mask away from full
    // black.
    engine::Tweens::Kill(mask);
    mask->SetColor({0, 0, 0, 1});
    const engine::WeakRef<ScreenTransitionUI> self(this);
    // InQuint keeps the mask dark for long: halfway through, its alpha is still about 0.97.
    engine::Tweens::Fade(*mask, 0.0f, FADE_SECONDS).SetEase(engine::Ease::InQuint).OnComplete([self] {
        if (ScreenTransitionUI* window = self.Get())
            if (UIManager::Instance().GetIsExits(window)) UIManager::Instance().CloseUIWindow(window, false);
    });
}

} // namespace merrowin
