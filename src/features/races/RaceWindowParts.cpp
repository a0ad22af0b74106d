/*
 * Provides the display helpers shared by race windows and runs the timed opponent search. Both
 * bubble functions work out a screen point and pass it on in a single notification. The search
 * window draws a random wait on opening, moves its marker on each Update, and when the wait ends
 * calls OnSearchDone and closes itself. The pending wait is held in mDone, which OnClose disposes
 * of.
 */
#include "features/races/RaceWindowParts.h"

#include "engine/Engine.h"
#include "engine/Facade.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/TimeTool.h"
#include "shell/NotiName.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <cmath>

namespace merrowin {

void RaceWindowParts::SetTimerText(engine::FontText* text, int64_t seconds) {
    if (text == nullptr) return;
    text->SetText(seconds != 0 ? TimeTool::FormatDHorHMorMS(seconds) : I18N::T("UI_ACTIVITY_FINISHED"));
}

namespace {

void SendRewardBubble(glm::vec2 screen, std::vector<std::vector<int32_t>> items) {
    // Without a facade the bubble is silently dropped.
    if (engine::Facade* facade = engine::Facade::TryInstance())
        facade->SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP,
                                 CommonBubbleItemsVo(std::move(items), screen, true, 2.0f));
}

} // namespace

void RaceWindowParts::ShowRewardBubble(const engine::GameObject& widget, float offsetY,
                                       std::vector<std::vector<int32_t>> items) {
    // The offset is added in world space, before the projection, so its size on screen depends on
    // the camera. Without a UI camera the world x and y serve as the screen point.
    glm::vec3 world = widget.GetTransform().Position();
    world.y += offsetY;
    glm::vec2 screen(world.x, world.y);
    if (const engine::Camera* camera = UIManager::Instance().UICamera())
        screen = engine::RectTransform::WorldToScreenPoint(*camera, world);
    SendRewardBubble(screen, std::move(items));
}

void RaceWindowParts::ShowRewardBubbleAbove(const engine::GameObject& widget,
                                            std::vector<std::vector<int32_t>> items) {
    const engine::RectTransform* rect = engine::RectTransform::Of(widget.GetTransform());
    if (!rect) return ShowRewardBubble(widget, 0.0f, std::move(items));
    SendRewardBubble(UIManager::Instance().ScreenPointAbove(*rect), std::move(items));
}

void RaceWindowParts::SetAvatar(engine::Image* avatar, engine::Image* frame, engine::Image* badge,
                                int32_t avatarId, int32_t avatarFrameId, int32_t avatarBadgeId) {
    // Each image is optional, and the sprite of an absent one is not requested.
    if (avatar) avatar->SetSprite(AssetLoader::GetAvatarSprite(avatarId));
    if (frame) frame->SetSprite(AssetLoader::GetAvatarFrameSprite(avatarFrameId));
    if (badge) badge->SetSprite(AssetLoader::GetAvatarBadgeSprite(avatarBadgeId));
}

// The paths must match the window's object tree. The marker sits under centerPoint, and Update
// turns its anchored position about that position's origin.
void RaceSearchWindow::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    centerPoint = &Child("uiRoot/centerPoint");
    searchGrass = &Child("uiRoot/centerPoint/searchGrass");
}

void RaceSearchWindow::OnOpen() {
    UIWindowBase::OnOpen();
    mWait = CommonUtils::GetRandom(minDuration, maxDuration);
    // The delayed call holds only a weak reference, so it does nothing if the window is gone by
    // the time it runs.
    const engine::WeakRef<RaceSearchWindow> self(this);
    mDone = CommonUtils::DelayExec(static_cast<float>(mWait), [self] {
        RaceSearchWindow* view = self.Get();
        if (!view) return;
        // The follow-up runs while this window is still open; closing first would run OnClose
        // before it.
        view->OnSearchDone();
        UIManager::Instance().CloseUIWindow(view, true);
    });
}

void RaceSearchWindow::OnClose() {
    // Drops a wait that is still pending, so OnSearchDone does not run for a window closed early.
    mDone.Dispose();
}

void RaceSearchWindow::Update() {
    engine::GameObject* marker = searchGrass.Get();
    if (marker == nullptr || !marker->ActiveInHierarchy()) return;
    // The magnifier's place about the centre point turns clockwise.
    engine::RectTransform* rect = engine::RectTransform::Of(marker->GetTransform());
    if (rect == nullptr) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: at 45 degrees a
    // second, a frame of 0.02 s turns the marker by 0.9 degrees.
    const float a = glm::radians(-speed * engine::Engine::Current().GetTime().DeltaTime());
    const glm::vec2 p = rect->AnchoredPosition();
    // A plain 2D rotation, which keeps the distance from the centre: a quarter turn takes (0, 100)
    // to (100, 0). A marker placed exactly at the origin would not move.
    rect->SetAnchoredPosition({p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)});
}

} // namespace merrowin
