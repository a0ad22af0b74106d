/*
 * Switches one card tile between an owned face and a missing face, two child nodes of the same
 * object. OnBind has to resolve the children first; after that either initData or initLock sets
 * the visible state, so a tile can be filled again for another card.
 */
#include "features/events/UICollectionCardShowItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/CollectionCardWindow.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"

namespace merrowin {

using namespace CollectionCardUI;

void UICollectionCardShowItem::OnBind() {
    noneShow = &Child("noneShow");
    getShow = &Child("getShow");
    redPoint = &Child("redPoint");
    cardIcon = &Child<engine::Image>("getShow/cardIcon");
    cardName = &Child<engine::FontText>("getShow/cardName");
    noneCardName = &Child<engine::FontText>("noneShow/noneCardName");
    // Emptied first, so a second bind leaves six entries in each list and not twelve.
    starShows.clear();
    noneStarShows.clear();
    for (int k = 1; k <= 6; ++k) {
        starShows.emplace_back(&Child("getShow/stars/star" + std::to_string(k)));
        noneStarShows.emplace_back(&Child("noneShow/stars/star" + std::to_string(k)));
    }
}

void UICollectionCardShowItem::initLock(const Tab_PackItemConfig& config) {
    SetActive(noneShow, true);
    SetActive(getShow, false);
    SetActive(redPoint, false);
    SetText(noneCardName, I18N::T(config.CardName));
    // A CardStar of 4 lights indices 0 to 3 and hides 4 and 5.
    for (std::size_t k = 0; k < noneStarShows.size(); ++k)
        SetActive(noneStarShows[k], static_cast<int32_t>(k) < config.CardStar);
    cardStarNum = config.CardStar;
    cardInfo = nullptr;
}

void UICollectionCardShowItem::initData(CardInfoVo& info, const Tab_PackItemConfig& config) {
    // Keeps a bare pointer to the caller's record, which must live as long as cardInfo is used.
    cardInfo = &info;
    SetActive(noneShow, false);
    SetActive(getShow, true);
    SetText(cardName, I18N::T(config.CardName));
    SetSprite(cardIcon, CollectionCardArt::CardSprite(config.CardResource));
    for (std::size_t k = 0; k < starShows.size(); ++k)
        SetActive(starShows[k], static_cast<int32_t>(k) < config.CardStar);
    cardStarNum = config.CardStar;
    // Read before the flag is cleared below; in the other order the red point would never show.
    SetActive(redPoint, info.isNew);
    // Seen once shown; saved with the next save of the player record.
    info.isNew = false;
}

bool UICollectionCardShowItem::IsOwnedFace() const {
    return getShow && getShow->ActiveSelf();
}

bool UICollectionCardShowItem::RedPointShown() const {
    return redPoint && redPoint->ActiveSelf();
}

} // namespace merrowin
