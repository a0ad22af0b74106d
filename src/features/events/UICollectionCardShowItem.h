#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"
#include "features/events/CollectionCardVo.h"

#include <cstdint>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

struct Tab_PackItemConfig;

// One card of the album: its picture, name and stars when owned, its back and name when missing, and
// a red point while it is new.
class UICollectionCardShowItem final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/CollectionCard/prefab_collection_card_show_item.prefab";

    engine::WeakRef<engine::GameObject> noneShow, getShow, redPoint;
    std::vector<engine::WeakRef<engine::GameObject>> starShows, noneStarShows;
    engine::WeakRef<engine::Image> cardIcon;
    engine::WeakRef<engine::FontText> cardName, noneCardName;

    // The card shown; a transient card for the pack window's cards.
    CardInfoVo* cardInfo = nullptr;
    int32_t cardStarNum = 0;

    // An owned card; a new one shows its red point and counts as seen from now on.
    void initData(CardInfoVo& info, const Tab_PackItemConfig& config);
    void initLock(const Tab_PackItemConfig& config);
    bool IsOwnedFace() const;
    bool RedPointShown() const;

protected:
    void OnBind() override;
};

} // namespace merrowin
