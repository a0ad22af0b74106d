/*
 * Fills one row of the trophy rush lists, and the strip of win steps, from values the caller
 * passes in. Binding caches weak references to the prefab's children, and later calls resolve each
 * one again, so a widget that is gone is skipped. A row remembers the place it was last given, and
 * a tap on its box looks up the rewards from that place. The strip keeps no number of its own: the
 * highlighted step is read back from which green image is active.
 */
#include "features/races/TrophyRushPlayerItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/races/RaceWindowParts.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "features/races/TrophyRushServerProxy.h"
#include "framework/AssetLoader.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/UIManager.h"

#include <algorithm>

namespace merrowin {
namespace {

// Takes either a GameObject or a component; for a component the object that carries it is
// switched. The choice is made at compile time because the two types are reached by different
// calls.
template <class C> void SetActive(const engine::WeakRef<C>& ref, bool active) {
    if (C* c = ref.Get()) {
        if constexpr (std::is_same_v<C, engine::GameObject>)
            c->SetActive(active);
        else
            c->GetGameObject().SetActive(active);
    }
}

void SetSprite(const engine::WeakRef<engine::Image>& image, const std::string& name) {
    if (engine::Image* i = image.Get())
        i->SetSprite(AssetLoader::LoadSprite(name, TrophyRushPlayerItem::ATLAS));
}

} // namespace

void TrophyRushPlayerItem::OnBind() {
    rankingImage = &Child<engine::Image>("rankingImage");
    txtRanking = &Child<engine::FontText>("txtRanking");
    avatar = &Child<engine::Image>("avatarBg/avatar");
    avatarFrame = &Child<engine::Image>("avatarBg/avatarFrame");
    avatarBadge = &Child<engine::Image>("avatarBg/avatarBadge");
    txtName = &Child<engine::FontText>("txtName");
    txtScore = &Child<engine::FontText>("scoreBg/txtScore");
    btnRewardBox = &Child<engine::Image>("btnRewardBox");
    firstRankingRewardBoxBottom = &Child("btnRewardBox/firstRankingRewardBoxBottom");
    imageBox = &Child<engine::Image>("btnRewardBox/imageBox");
    // The click handler holds a weak reference, so a tap that arrives after the row is gone does
    // nothing. The place is read at the tap, not here, so a reused row answers with its current
    // place.
    const engine::WeakRef<TrophyRushPlayerItem> self(this);
    VantorelAPIExtension::BindClickWithSound(btnRewardBox.Get(), GetGameObject(), [self] {
        if (TrophyRushPlayerItem* item = self.Get()) item->ShowRewardBubble();
    });
}

// The ranking counts from 1 and is also the key into the reward table. List rows can be filled
// again for another participant, so the medal and the first-place box bottom are set in both
// directions, on and off.
void TrophyRushPlayerItem::SetPlayer(const TrophyRushPlayer& player, int32_t ranking, int32_t score) {
    mUserId = player.userId;
    mRanking = ranking;
    UpdateAvatarId(player.avatarId);
    UpdateAvatarFrameId(player.avatarFrameId);
    UpdateAvatarBadgeId(player.avatarBadgeId);
    UpdateUserName(player.userName);
    if (engine::FontText* t = txtScore.Get()) t->SetText(std::to_string(score));
    SetActive(firstRankingRewardBoxBottom, ranking == 1);
    // Places 1 to 3 show a medal image and an empty text; place 2 loads "ui_trophy_ranking_2".
    // Place 4 hides the medal and writes "4".
    const bool medal = ranking >= 1 && ranking <= 3;
    if (engine::FontText* t = txtRanking.Get()) t->SetText(medal ? "" : std::to_string(ranking));
    SetActive(rankingImage, medal);
    if (medal) SetSprite(rankingImage, "ui_trophy_ranking_" + std::to_string(ranking));
    if (const Tab_TrophyRush* row = TableManager::GetTrophyRushByID(ranking))
        SetSprite(imageBox, "ui_trophy_box_" + std::to_string(row->BoxType));
}

void TrophyRushPlayerItem::UpdateUserName(const std::string& name) {
    if (engine::FontText* t = txtName.Get()) t->SetText(name);
}

void TrophyRushPlayerItem::UpdateAvatarId(int32_t id) {
    if (engine::Image* image = avatar.Get()) image->SetSprite(AssetLoader::GetAvatarSprite(id));
}

void TrophyRushPlayerItem::UpdateAvatarFrameId(int32_t id) {
    if (engine::Image* image = avatarFrame.Get()) image->SetSprite(AssetLoader::GetAvatarFrameSprite(id));
}

void TrophyRushPlayerItem::UpdateAvatarBadgeId(int32_t id) {
    if (engine::Image* image = avatarBadge.Get()) image->SetSprite(AssetLoader::GetAvatarBadgeSprite(id));
}

// Depends on an earlier SetPlayer for the place. Without the activity proxy or the box image there
// is nothing to show or to anchor to, so the tap is dropped.
void TrophyRushPlayerItem::ShowRewardBubble() {
    const TrophyRushActivityProxy* trophy = TrophyRushActivityProxy::Instance();
    engine::Image* box = imageBox.Get();
    if (!trophy || !box) return;
    RaceWindowParts::ShowRewardBubbleAbove(box->GetGameObject(), trophy->GetRewardsById(mRanking));
}

// ---- multiplier strip ----

void TrophyRushScoreMul::OnBind() {
    for (int i = 0; i < STAGES; ++i) {
        const std::string stage = "stages/stage" + std::to_string(i);
        scoreStageBlueList[static_cast<size_t>(i)] = &Child<engine::Image>(stage + "/blue");
        scoreStageGreenList[static_cast<size_t>(i)] = &Child<engine::Image>(stage + "/green");
    }
}

// The argument is the wins already made, so the index it gives is the step the next win earns. A
// streak of 2 lights index 2, "x4", which is what a third win pays; a streak of 7 is clamped to
// index 4, "x10".
void TrophyRushScoreMul::Init(int32_t winStreak) {
    for (int i = 0; i < STAGES; ++i) {
        const std::string text = "x" + std::to_string(TrophyRushServerProxy::SCORES[i]);
        // Both colours get the same text, then all steps go back to blue. This reset lets Init run
        // again with another streak and still leave a single green step.
        for (auto* list : {&scoreStageBlueList, &scoreStageGreenList}) {
            engine::Image* stage = (*list)[static_cast<size_t>(i)].Get();
            if (!stage) continue;
            stage->GetGameObject().SetActive(list == &scoreStageBlueList);
            if (auto* txt = stage->GetGameObject().GetComponentInChildren<engine::FontText>())
                txt->SetText(text);
        }
    }
    const size_t k = static_cast<size_t>(std::clamp(winStreak, 0, STAGES - 1));
    SetActive(scoreStageBlueList[k], false);
    SetActive(scoreStageGreenList[k], true);
}

// Gives the index of the step, 0 to 4, not its trophies.
int TrophyRushScoreMul::Highlighted() const {
    for (int i = 0; i < STAGES; ++i)
        if (const engine::Image* green = scoreStageGreenList[static_cast<size_t>(i)].Get();
            green && green->GetGameObject().ActiveSelf())
            return i;
    return -1;
}

} // namespace merrowin
