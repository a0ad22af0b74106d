/*
 * Shows one row for each level type code the daily challenge proxy lists, in a panel sized to fit
 * them, and on closing may point out a board slot with a tip bubble. OnOpen copies the codes into
 * mLevelInfo, and the list then asks OnGetItemByIndex for its rows, which read that copy. Closing
 * starts any guide first, and the parking tip follows only when no guide is running.
 */
#include "features/daily/UIDailyChallengeLevelInfoView.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/DailyChallengeProxy.h"
#include "framework/AssetLoader.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "shell/GameFacade.h"
#include "shell/LevelType.h"
#include "shell/NotiName.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GuideManager.h"

#include <algorithm>

namespace merrowin {
namespace {

constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_daily_challenge.spriteatlas";
constexpr int32_t PARKING_TIP_CODE = 9;
constexpr int32_t PARKING_TIP_SLOT = 4;
// World units, measured along the camera's up direction rather than in screen pixels.
constexpr float PARKING_TIP_BELOW = 5.0f;

} // namespace

void UIDailyChallengeLevelInfoltem::OnBind() {
    itemBG = &Child<engine::Image>("itemBG");
    itemIcon = &Child<engine::Image>("itemBG/itemIcon");
    describe = &Child<engine::FontText>("itemBG/describe");
}

// The sprite name uses the code itself, the text key the code plus one: code 9 loads
// ui_daily_challenge_item9 and UI_EVENT_CHALLENGE_LEVEL10.
void UIDailyChallengeLevelInfoltem::init(int32_t data, int32_t) {
    if (engine::Image* icon = itemIcon.Get())
        icon->SetSprite(AssetLoader::LoadSprite("ui_daily_challenge_item" + std::to_string(data), ATLAS));
    if (engine::FontText* text = describe.Get())
        text->SetText(I18N::T("UI_EVENT_CHALLENGE_LEVEL" + std::to_string(data + 1)));
    if (engine::Image* bg = itemBG.Get())
        bg->SetSprite(AssetLoader::LoadSprite("ui_daily_challenge_timebg0", ATLAS));
}

void UIDailyChallengeLevelInfoView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    panelBG = &Child<engine::Image>("uiRoot/panelBG");
    btnClose = &Child<engine::Image>("uiRoot/panelBG/btnClose");
    listView = &Child<engine::LoopListView>("uiRoot/panelBG/listView");
}

void UIDailyChallengeLevelInfoView::OnOpen() {
    UIWindowBase::OnOpen();
    engine::LoopListView* list = listView.Get();
    if (!list) return;
    // The list is set up once, however often the window opens; later openings only change the
    // count and refresh. The callback holds a weak reference, so it returns no row once the view
    // is gone.
    if (!listViewInit) {
        const engine::WeakRef<UIDailyChallengeLevelInfoView> self(this);
        list->InitListView(0, [self](engine::LoopListView& loop, int index) -> engine::GameObject* {
            UIDailyChallengeLevelInfoView* view = self.Get();
            return view ? view->OnGetItemByIndex(loop, index) : nullptr;
        });
        listViewInit = true;
    }
    const DailyChallengeProxy* model = DailyChallengeProxy::Instance();
    // Must be filled before the count is set, because building rows reads it through
    // OnGetItemByIndex. Without a proxy the list is simply empty.
    mLevelInfo = model ? model->GetLevelTypeShow() : std::vector<int32_t>{};
    list->SetListItemCount(static_cast<int>(mLevelInfo.size()));
    // Rows already on show would otherwise keep the codes of the previous opening when the count
    // has not changed.
    list->RefreshAllShownItem();
    if (engine::Image* panel = panelBG.Get())
        if (auto* rect = panel->GetGameObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({rect->SizeDelta().x, ContentHeight() + PANEL_EXTRA_HEIGHT});
}

float UIDailyChallengeLevelInfoView::ContentHeight() const {
    const engine::LoopListView* list = listView.Get();
    const engine::RectTransform* content = list ? list->Content() : nullptr;
    return content ? content->SizeDelta().y : 0.0f;
}

engine::GameObject* UIDailyChallengeLevelInfoView::OnGetItemByIndex(engine::LoopListView& loopList,
                                                                    int32_t index) {
    // An index outside mLevelInfo gets no row, which also protects the unchecked element access
    // below.
    if (index < 0 || index >= static_cast<int32_t>(mLevelInfo.size())) return nullptr;
    engine::GameObject& row = loopList.NewListViewItem(ITEM_TEMPLATE);
    auto* item = row.GetComponent<UIDailyChallengeLevelInfoltem>();
    // The component is added and bound only when the row object lacks it; a row that already has
    // it just gets new data from init.
    if (!item) {
        item = &row.AddComponent<UIDailyChallengeLevelInfoltem>();
        item->Bind(std::string(PREFAB_PATH) + ":" + ITEM_TEMPLATE);
    }
    item->init(mLevelInfo[static_cast<std::size_t>(index)], index);
    return &row;
}

void UIDailyChallengeLevelInfoView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
    GuideManager& guide = GuideManager::Instance();
    guide.StartGuideWhenEnterGame();
    // Read after StartGuideWhenEnterGame, which may have just begun a guide; the tip would then
    // compete with it.
    if (guide.mGuiding) return;
    ShowParkingTip();
}

// Needs a running challenge level whose codes include PARKING_TIP_CODE, and a board with that slot
// and a camera; otherwise it quietly does nothing. The codes come from the proxy again, not from
// the window's own copy.
void UIDailyChallengeLevelInfoView::ShowParkingTip() {
    GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    if (!play || play->GetLevelType() != LevelType::Challenge) return;
    const DailyChallengeProxy* model = DailyChallengeProxy::Instance();
    const std::vector<int32_t> codes = model ? model->GetLevelTypeShow() : std::vector<int32_t>{};
    if (std::find(codes.begin(), codes.end(), PARKING_TIP_CODE) == codes.end()) return;
    GamePlayVehicleObj* board = play->GamePlayObj();
    GamePlayPorvantaPlatform* slot = board ? board->GetPlatformByIndex(PARKING_TIP_SLOT) : nullptr;
    if (!slot || !board->mapCamera) return;
    // Below as the player sees it: the camera looks straight down on the board, so the world's own
    // down would put the tip on the slot itself.
    const engine::Camera& camera = *board->mapCamera;
    // Rotating the local up axis by the camera's rotation gives the world direction that appears
    // as up on screen. If that is world +z, a slot at z = 3 puts the tip's point at z = -2.
    const glm::vec3 screenUp = camera.GetTransform().Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 projected =
        camera.WorldToScreenPoint(slot->GetTransform().Position() - PARKING_TIP_BELOW * screenUp);
    // Only x and y of the projected point are passed on; the depth has no use for a bubble placed
    // on screen.
    GameFacade::Instance().SendNotification(
        NotiName::SHOW_ITEM_BUBBLES_DOWN,
        CommonBubbleItemsVo(I18N::T("UI_PARKING_TIPS"), {projected.x, projected.y}, false, 2.0f, true));
}

void UIDailyChallengeLevelInfoViewMediator::OnRegister() {
    auto* view = ViewAs<UIDailyChallengeLevelInfoView>();
    if (!view) return;
    // The click handler holds a weak reference, so a click that arrives after the view is
    // destroyed does nothing.
    const engine::WeakRef<UIDailyChallengeLevelInfoView> ref(view);
    VantorelAPIExtension::BindClickWithSound(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) v->OnCloseButton();
    });
}

} // namespace merrowin
