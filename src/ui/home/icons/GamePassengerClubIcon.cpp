/*
 * Supplies the passenger club's side of the task ladder: its proxy, its table of box tasks, its
 * float-up notice and the pictures of the target specie. The base class draws the bar and runs the
 * fill through these overrides. Init paints everything once, and UpdateShow then keeps visibility
 * and countdown current, with mActive carrying the last visibility between them.
 */
#include "ui/home/icons/GamePassengerClubIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/PassengerClubProxy.h"
#include "framework/AssetLoader.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonFloatItems.h"

#include <string>

namespace merrowin {

void GamePassengerClubIcon::OnBind() {
    specieImage = &Child<engine::Image>("specieImage");
    flySpecieImage = &Child<engine::Image>("collectedFlyItem/flySpecieImage");
    btnStart = &Child<engine::Button>("btnStart");
    timerRoot = &Child("timerRoot");
    txtTimer = &Child<engine::TextGraphic>("timerRoot/txtTimer");
    BindLadder("bar");
}

void GamePassengerClubIcon::Start() {
    BindTap(btnStart.Get(), [] { OpenWindow(WINDOW); });
    BindButtons();
}

PaidTaskLadderProxy* GamePassengerClubIcon::Ladder() const {
    return PassengerClubProxy::Instance();
}

int32_t GamePassengerClubIcon::PackCharge(int32_t taskId) const {
    const Tab_PassengerClub* row = TableManager::GetPassengerClubByID(taskId);
    // A task without a table row counts as 0, so the ladder draws its first reward and not a box.
    return row ? row->PackCharge : 0;
}

void GamePassengerClubIcon::FloatRewards(const ItemList& rewards, glm::vec2 screenPos) {
    GameFacade::Instance().SendNotification(NotiName::SHOW_ITEM_FLOAT_UP,
                                            CommonFloatItemsVo{rewards, screenPos});
}

void GamePassengerClubIcon::Init() {
    PassengerClubProxy* club = PassengerClubProxy::Instance();
    const bool shown = club && club->IsShowIcon();
    GetGameObject().SetActive(shown);
    // The timer follows the unlock, not the icon's own visibility, so a shown but locked club has
    // no countdown.
    if (engine::GameObject* timer = timerRoot.Get()) timer->SetActive(club && club->IsUnlock());
    InitLabel();
    mActive = shown;
    if (!shown) return;
    UpdateCollectedSpecie();
    InitProgressShow();
}

void GamePassengerClubIcon::UpdateShow() {
    PassengerClubProxy* club = PassengerClubProxy::Instance();
    const bool shown = club && club->IsShowIcon();
    GetGameObject().SetActive(shown);
    if (engine::GameObject* timer = timerRoot.Get()) timer->SetActive(club && club->IsUnlock());
    if (engine::TextGraphic* timer = txtTimer.Get(); timer && club)
        timer->SetText(FormatTimer(club->GetRemainingSeconds()));
    // Bar and pictures are repainted only when the icon goes from hidden to shown. Repainting on
    // each call would set the bar back to the last shown count in the middle of a fill.
    if (shown && !mActive) {
        InitProgressShow();
        UpdateCollectedSpecie();
    }
    mActive = shown;
}

void GamePassengerClubIcon::UpdateCollectedSpecie() {
    const PassengerClubProxy* club = PassengerClubProxy::Instance();
    if (!club) return;
    // Target specie 3, for example, loads "ui_pclub_3_2". If no sprite comes back, both images
    // keep the picture they had.
    const engine::Sprite* sprite =
        AssetLoader::LoadSprite("ui_pclub_" + std::to_string(club->TargetSpecie()) + "_2", SPECIE_ATLAS);
    for (engine::Image* image : {specieImage.Get(), flySpecieImage.Get()})
        if (image && sprite) image->SetSprite(sprite);
}

} // namespace merrowin
