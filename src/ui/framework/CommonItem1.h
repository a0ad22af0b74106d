#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

// One item as an icon and a count (or, for a timed item, its duration).
class CommonItem1 final : public engine::Component {
public:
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

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CommonItem1>(*this); }
    void OnAfterClone(const engine::CloneMap& map) override;
};

} // namespace merrowin
