#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// One item as an icon and a count (or, for a timed item, its duration). Binds "icon" and "txtCount"
// of its layout, PREFAB_PATH or a node that nests it.
class CommonItem1 final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Common/prefab_common_item.prefab";

    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::FontText> txtCount;
    int32_t ItemId = 0;
    int32_t Count = 0;
    std::string CoinSpriteName; // the coin picture last asked for; empty: the item table's

    // Throws std::runtime_error("cannot find item <id> in item.xlsx") for an id the item table lacks,
    // after the three values are stored; icon and text then keep what they showed.
    void SetData(int32_t itemId, int32_t count, const std::string& coinSpriteName = {});
    // [item id, count].
    void SetData(const std::vector<int32_t>& items, const std::string& coinSpriteName = {});

    // The text of a count: "x3" (coins without the x), or the duration of a timed item.
    static std::string CountText(int32_t itemId, int32_t count, int effectType, int value1);
    // The one text of a timed item's duration everywhere: hours with at most one decimal, rounded
    // ("1.3h" for 4,500 s, "2h"), from an hour on; whole minutes below ("30min").
    static std::string DurationText(int64_t seconds);

    // The widget on `node` (an instance of the layout): the one there, else one added and bound.
    // Throws engine::ViewBindError for a node that is no item layout.
    static CommonItem1& On(engine::GameObject& node);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CommonItem1>(*this); }
    void OnAfterClone(const engine::CloneMap& map) override;

protected:
    void OnBind() override;
};

} // namespace merrowin
