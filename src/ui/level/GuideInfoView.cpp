/*
 * Shows the tutorial's text over the board and reports the finished step. Each refresh first hides
 * all the panels, buttons and floating lines, then stores the guide record and turns on the parts
 * that its guide id calls for. The mediator passes later text changes and vehicle removals to the
 * open window, and the clicks of the top and bottom buttons to their handlers. The stored record
 * links the two halves: a refresh sets it, and the top button's handler reads the guide id from
 * it.
 */
#include "ui/level/GuideInfoView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "features/daily/UIDailyChallengeLevelInfoView.h"
#include "features/events/WinningStreakProxy.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/EventManager.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "services/ABTestManager.h"
#include "shell/GameEvents.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GuideManager.h"

#include <any>

namespace merrowin {

namespace {

constexpr const char* AVATAR_ATLAS = "Assets/Game/GameRes/Atlas/atlas_common.spriteatlas";

// Both overloads accept an absent target and do nothing, so callers can pass a bound reference
// without testing it first.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}
void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? engine::RectTransform::Of(component->GetGameObject().GetTransform()) : nullptr;
}

// A screen point in the local space of `space`, through the window manager's camera.
glm::vec3 ScreenToLocal(const glm::vec2& screen, const engine::Transform& space) {
    // With no camera the screen point is taken as a world point unchanged, so the result is still
    // defined but skips the projection.
    const engine::Camera* camera = UIManager::Instance().UICamera();
    const glm::vec3 world =
        camera ? camera->ScreenToWorldPoint(glm::vec3(screen, 0.0f)) : glm::vec3(screen, 0.0f);
    return space.InverseTransformPoint(world);
}

bool PlayingLevel(int32_t level) {
    const UserProxy* user = UserProxy::Instance();
    return user && user->CurLevel() == level;
}

} // namespace

void GuideInfoView::OnBind() {
    uiRoot = &Child("uiRoot");
    maskObject = &Child("uiRoot/mask");
    infoTransTop = &Child<engine::RectTransform>("uiRoot/top");
    infoTextTop = &Child<engine::TextGraphic>("uiRoot/top/txtInfo");
    gotItBtn = &Child<engine::Button>("uiRoot/top/btnGotIt");
    topAvatar = &Child<engine::Image>("uiRoot/top/avatar");
    infoTransBottom = &Child<engine::RectTransform>("uiRoot/bottom");
    infoTextBottom = &Child<engine::TextGraphic>("uiRoot/bottom/txtInfo");
    gotItBtnBottom = &Child<engine::Button>("uiRoot/bottom/btnGotIt");
    bottomArrow = &Child<engine::RectTransform>("uiRoot/bottom/arrow");
    infoTransMiddle = &Child<engine::RectTransform>("uiRoot/middle");
    infoTextMiddle = &Child<engine::TextGraphic>("uiRoot/middle/txtInfo");
    gotItBtnMiddle = &Child<engine::Button>("uiRoot/middle/btnGotIt");
    txtGuide1 = &Child<engine::TextGraphic>("uiRoot/txtGuide1");
    txtGuide2 = &Child<engine::TextGraphic>("uiRoot/txtGuide2");
    txtGuide3 = &Child<engine::TextGraphic>("uiRoot/txtGuide3");
}

void GuideInfoView::UpdateText(const std::string& text) {
    // Best fit keeps each label's own lower bound and takes 60 as its upper one. The font size is
    // cut separately: a label set to 72 drops to 60, one set to 48 stays. The three floating lines
    // are not touched here.
    for (engine::TextGraphic* label : {infoTextTop.Get(), infoTextBottom.Get(), infoTextMiddle.Get()}) {
        if (!label) continue;
        label->SetText(text);
        label->SetBestFit(true, label->BestFitMin(), MAX_DEFAULT_SIZE);
        if (label->FontSize() > MAX_DEFAULT_SIZE) label->SetFontSize(MAX_DEFAULT_SIZE);
    }
    // The bottom panel fits the new text once it has been laid out.
    const engine::WeakRef<engine::RectTransform> bottom = infoTransBottom;
    // The callback holds a weak reference because the panel may be gone by the next frame. The
    // panel's layout is rebuilt first, then the canvases are updated with the result.
    mRefit = CommonUtils::DelayFrame(1, [bottom] {
        if (engine::RectTransform* rect = bottom.Get()) engine::UILayout::ForceRebuildLayoutImmediate(*rect);
        engine::UILayout::ForceUpdateCanvases();
    });
}

void GuideInfoView::OnRefresh(const UIArgs& args) {
    UIWindowBase::OnRefresh(args);
    // The window can be refreshed again with a different guide, so everything a former one may
    // have shown is hidden before a branch below turns its own parts on.
    for (engine::Button* button : {gotItBtn.Get(), gotItBtnBottom.Get(), gotItBtnMiddle.Get()})
        SetShown(button, false);
    for (engine::RectTransform* panel : {infoTransTop.Get(), infoTransBottom.Get(), infoTransMiddle.Get()})
        SetShown(panel, false);
    SetShown(maskObject, false);
    for (engine::TextGraphic* line : {txtGuide1.Get(), txtGuide2.Get(), txtGuide3.Get()}) {
        if (!line) continue;
        line->SetText("");
        SetShown(line, false);
    }
    // Dropped before the early returns, so after a refresh without a valid record OnGotIt finds
    // nothing to report.
    mNewGuideInfo.reset();
    if (args.empty()) return;
    // The pointer form of any_cast gives null unless the stored type matches exactly, so another
    // type ends the refresh with everything hidden instead of throwing.
    const auto* record = std::any_cast<NewGuideInfo>(&args[0]);
    if (!record) return;
    mNewGuideInfo = *record;
    UpdateText(record->Content);

    // The optional second argument comes in two forms: a single screen point, which aims the
    // bottom arrow here for whichever guide id, or a list of points, which the level 3 branch uses
    // to place the floating lines.
    const std::any* second = args.size() > 1 ? &args[1] : nullptr;
    if (const auto* point = second ? std::any_cast<glm::vec2>(second) : nullptr) {
        engine::RectTransform* arrow = bottomArrow.Get();
        if (engine::RectTransform* panel = infoTransBottom.Get(); arrow && panel) {
            const glm::vec3 local = ScreenToLocal(*point, panel->GetTransform());
            // Just x follows the target; the arrow keeps its own height on the panel.
            arrow->SetAnchoredPosition({local.x, arrow->AnchoredPosition().y});
        }
    }

    // Defaults for this refresh. The avatar branch below may show the picture again and move the
    // panel from -220 to -500.
    SetShown(topAvatar.Get(), false);
    engine::RectTransform* top = infoTransTop.Get();
    if (top) top->SetAnchoredPosition({0.0f, -220.0f});
    const int32_t id = record->GuideId;
    engine::TextGraphic* line1 = txtGuide1.Get();
    // Both anchors get the same point, so the line is placed by an offset from that point and does
    // not stretch with its parent. The references it captures are valid because it is called only
    // within this refresh.
    const auto showLine1 = [&](glm::vec2 anchor, glm::vec2 position) {
        if (!line1) return;
        line1->SetText(record->Content);
        SetShown(line1, true);
        if (engine::RectTransform* rect = RectOf(line1)) {
            rect->SetAnchors(anchor, anchor);
            rect->SetAnchoredPosition(position);
        }
    };

    if (id == GuideManager::GUIDE_LEVEL_1) {
        // The test group's placement needs level 1 to be the current level as well; otherwise the
        // line is placed from the lower edge, at 410, instead of from the centre, at 240.
        const bool group5 = ABTestManager::Instance().IsInAbTest20260330Group5() && PlayingLevel(1);
        if (group5)
            showLine1({0.5f, 0.5f}, {0.0f, 240.0f});
        else
            showLine1({0.5f, 0.0f}, {0.0f, 410.0f});
    } else if (id >= GuideManager::GUIDE_ITEM_EXCHANGE && id <= GuideManager::GUIDE_ITEM_UNDO) {
        // The range test above needs the booster guide ids to stay consecutive, from
        // GUIDE_ITEM_EXCHANGE to GUIDE_ITEM_UNDO. The panel's text was already set by UpdateText.
        if (engine::RectTransform* bottom = infoTransBottom.Get()) {
            SetShown(bottom, true);
            bottom->SetAnchoredPosition({0.0f, 600.0f});
        }
    } else if (id == GuideManager::GUIDE_LEVEL_2) {
        showLine1({0.5f, 0.5f}, {0.0f, -600.0f});
    } else if (id == GuideManager::GUIDE_LEVEL_3) {
        // This guide takes its three texts from the language table, not from the record. The first
        // line shows at once; the other two just receive their text, and UpdateLevelLabels decides
        // when they are seen.
        SetShown(line1, true);
        if (line1) line1->SetText(I18N::T("UI_GUIDE_3_1"));
        if (engine::TextGraphic* line = txtGuide2.Get()) line->SetText(I18N::T("UI_GUIDE_3_2"));
        if (engine::TextGraphic* line = txtGuide3.Get()) line->SetText(I18N::T("UI_GUIDE_3_3"));
        if (const auto* points = second ? std::any_cast<std::vector<glm::vec2>>(second) : nullptr)
            PlaceFloatingLines(*points);
    } else if (id == GuideManager::GUIDE_FENCE ||
               (id >= GuideManager::GUIDE_BUCKET && id <= GuideManager::GUIDE_FIRETRUCK) ||
               (id >= GuideManager::GUIDE_TRAFFTIC && id <= GuideManager::GUIDE_DOUBLE_PASSENGER_QUEUE)) {
        SetShown(top, true);
        SetShown(gotItBtn.Get(), !record->Standard);
        if (engine::Image* avatar = topAvatar.Get()) {
            // The sprite name is built from the guide id, so id 7 would load ui_guide_avatar_7.
            // The native size comes from the sprite, so it is applied after the sprite is set.
            avatar->SetSprite(AssetLoader::LoadSprite("ui_guide_avatar_" + std::to_string(id), AVATAR_ATLAS));
            avatar->SetNativeSize();
            SetShown(avatar, true);
        }
        // A guide that does not move on by board taps needs the button, shown above, and also gets
        // the mask and a lower panel.
        if (!record->Standard) {
            if (top) top->SetAnchoredPosition({0.0f, -500.0f});
            SetShown(maskObject, true);
        }
    }

    // Comes last because the width depends on whether a branch showed the avatar: 520 beside it,
    // 900 without. ActiveSelf reads the avatar's own flag, so a hidden parent panel does not
    // change the answer.
    if (engine::RectTransform* text = RectOf(infoTextTop.Get())) {
        const bool avatarShown = topAvatar.Get() && topAvatar->GetGameObject().ActiveSelf();
        text->SetSizeDelta({avatarShown ? TOP_WIDTH_WITH_AVATAR : TOP_WIDTH, text->SizeDelta().y});
    }
}

void GuideInfoView::PlaceFloatingLines(const std::vector<glm::vec2>& points) {
    // Points are matched to lines by index; a list shorter than three moves nothing, and entries
    // past the third are ignored.
    if (points.size() < 3) return;
    const bool russian = I18N::GetSystemLanguage() == SystemLanguage::Russian;
    const engine::Transform& space = GetTransform();
    engine::TextGraphic* lines[] = {txtGuide1.Get(), txtGuide2.Get(), txtGuide3.Get()};
    const float lift[] = {0.0f, 10.0f, 25.0f};
    for (size_t i = 0; i < 3; ++i) {
        engine::TextGraphic* line = lines[i];
        engine::RectTransform* rect = RectOf(line);
        if (!rect) continue;
        glm::vec2 point = points[i];
        // In Russian the second and third lines are set tighter and raised. The lift is added in
        // screen units, before the conversion: a third point at y 300 is converted as 325.
        if (russian && i > 0) {
            line->SetLineSpacing(-50.0f);
            point.y += lift[i];
        }
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(glm::vec2(ScreenToLocal(point, space)));
    }
}

void GuideInfoView::UpdateLevelLabels() {
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    // On other levels the lines are left as OnRefresh set them. On level 2 the second and third
    // hold empty text, so turning them on draws nothing.
    if (!play || !(PlayingLevel(2) || PlayingLevel(3))) return;
    SetShown(txtGuide1.Get(), play->HasVehicleBySeatCount(VehicleCategory::Vehicle4));
    SetShown(txtGuide2.Get(), play->HasVehicleBySeatCount(VehicleCategory::Vehicle6));
    SetShown(txtGuide3.Get(), play->HasVehicleBySeatCount(VehicleCategory::Vehicle10));
}

void GuideInfoView::OnGotIt() {
    // The event needs the guide id, so without a record the whole click is ignored, the close
    // included.
    if (!mNewGuideInfo) return;
    EventManager::Send(GameEvents::GuideStepCompleted{mNewGuideInfo->GuideId, true});
    UIManager::Instance().CloseUIWindow<GuideInfoView>(false);
    ClosingTail();
}

void GuideInfoView::OnGotItBottom() {
    // Needs no record and sends no step event, unlike OnGotIt.
    UIManager::Instance().CloseUIWindow<GuideInfoView>(false);
    ClosingTail();
}

void GuideInfoView::ClosingTail() {
    const WinningStreakProxy* streak = WinningStreakProxy::Instance();
    // Reaching the first streak step is enough, as the test includes equality. The parking tip
    // below is asked for whatever the streak says.
    if (streak && streak->IsUnlock() && streak->WinningStreakNumber() >= streak->WinningStreakStep1)
        GameFacade::Instance().SendNotification(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT);
    UIDailyChallengeLevelInfoView::ShowParkingTip();
}

std::vector<std::string> GuideInfoViewMediator::ListNotificationInterests() const {
    return {NotiName::UPDATE_GUIDE_TEXT, NotiName::GAMEPLAY_VEHICLE_REMOVED_FROM_MAP};
}

void GuideInfoViewMediator::HandleNotification(const engine::INotification& notification) {
    engine::Mediator::HandleNotification(notification);
    auto* view = ViewAs<GuideInfoView>();
    // Changes that arrive while the window is hidden are dropped; the next refresh sets the text
    // anew from its own record.
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    if (notification.GetName() == NotiName::UPDATE_GUIDE_TEXT) {
        if (const auto* text = notification.BodyAs<std::string>()) view->UpdateText(*text);
    } else if (notification.GetName() == NotiName::GAMEPLAY_VEHICLE_REMOVED_FROM_MAP) {
        view->UpdateLevelLabels();
    }
}

void GuideInfoViewMediator::OnRegister() {
    auto* view = ViewAs<GuideInfoView>();
    if (!view) return;
    // The handlers hold a weak reference, so a click that arrives after the window is destroyed
    // does nothing.
    const engine::WeakRef<GuideInfoView> ref(view);
    VantorelAPIExtension::BindClickWithSound(view->gotItBtn.Get(), view->GetGameObject(), [ref] {
        if (GuideInfoView* panel = ref.Get()) panel->OnGotIt();
    });
    VantorelAPIExtension::BindClickWithSound(view->gotItBtnBottom.Get(), view->GetGameObject(), [ref] {
        if (GuideInfoView* panel = ref.Get()) panel->OnGotItBottom();
    });
}

} // namespace merrowin
