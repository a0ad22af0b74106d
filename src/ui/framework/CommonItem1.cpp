/*
 * Fills an item cell with a picture and a count or duration looked up by item id. On gives a node
 * its widget, the vector form of SetData checks and unpacks an entry, and the other form reads the
 * item's table row, then sets the sprite and the text from CountText.
 */
#include "ui/framework/CommonItem1.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "tables/TableManager.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace merrowin {
namespace {

constexpr int COIN_ITEM_ID = 1;
constexpr int TIMED_EFFECT = 1;

// A number as "0.#" writes it: one decimal at most, none when it rounds to a whole number.
std::string OneDecimal(double value) {
    // Rounding comes before the whole-number test, so 1.96 becomes 2.0 and is written "2", not
    // "2.0".
    const double rounded = std::round(value * 10.0) / 10.0;
    char text[32];
    if (std::fabs(rounded - std::round(rounded)) < 1e-9)
        std::snprintf(text, sizeof text, "%.0f", rounded);
    else
        std::snprintf(text, sizeof text, "%.1f", rounded);
    return text;
}

} // namespace

void CommonItem1::OnBind() {
    icon = &Child<engine::Image>("icon");
    txtCount = &Child<engine::FontText>("txtCount");
}

CommonItem1& CommonItem1::On(engine::GameObject& node) {
    return engine::UIView::AttachTo<CommonItem1>(node, PREFAB_PATH);
}

void CommonItem1::OnAfterClone(const engine::CloneMap& map) {
    icon = map.Map(icon.Get());
    txtCount = map.Map(txtCount.Get());
}

std::string CommonItem1::CountText(int32_t itemId, int32_t count, int effectType, int value1) {
    // Widened before multiplying, so a large count times its seconds does not overflow 32 bits; 3
    // items of 600 s give 1800 s, "30min".
    if (effectType == TIMED_EFFECT) return DurationText(static_cast<std::int64_t>(count) * value1);
    return (itemId == COIN_ITEM_ID ? "" : "x") + std::to_string(count);
}

std::string CommonItem1::DurationText(int64_t seconds) {
    if (seconds >= 3600) return OneDecimal(static_cast<double>(seconds) / 3600.0) + "h";
    // Integer division drops the remaining seconds: 3599 s is "59min", and 59 s is "0min".
    return std::to_string(seconds / 60) + "min";
}

void CommonItem1::SetData(int32_t itemId, int32_t count, const std::string& coinSpriteName) {
    CoinSpriteName = coinSpriteName;
    ItemId = itemId;
    Count = count;
    const Tab_Item* row = TableManager::GetItemByID(itemId);
    if (!row) throw std::runtime_error("cannot find item " + std::to_string(itemId) + " in item.xlsx");
    const std::string& spriteName =
        itemId == COIN_ITEM_ID && !coinSpriteName.empty() ? coinSpriteName : row->ItemImage;
    if (engine::Image* image = icon.Get()) image->SetSprite(AssetLoader::LoadSprite(spriteName));
    if (engine::FontText* text = txtCount.Get())
        text->SetText(CountText(itemId, count, row->EffectType, row->Value1));
}

void CommonItem1::SetData(const std::vector<int32_t>& items, const std::string& coinSpriteName) {
    // Thrown before anything is stored, so the cell keeps its old values; numbers past the second
    // are ignored.
    if (items.size() < 2) throw std::invalid_argument("an item entry is [item id, count]");
    SetData(items[0], items[1], coinSpriteName);
}

} // namespace merrowin
