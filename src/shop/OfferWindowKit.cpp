/*
 * Small helpers that let a gift window fill itself without checking each widget first: a missing
 * widget is passed over, and an unknown shop id is logged and gives no content. Reading contents
 * and filling items are handed on to OfferWindow, so both follow the same rules there.
 */
#include "shop/OfferWindowKit.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"

namespace merrowin::OfferWindowKit {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

void SetText(engine::Component* text, const std::string& value) {
    // The cast gives null both for a null component and for one that is not a text, so either is
    // left alone.
    if (auto* graphic = dynamic_cast<engine::TextGraphic*>(text)) graphic->SetText(value);
}

ItemList ContentOf(int32_t shopId) {
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopId);
    if (!row) {
        engine::Log::Error("shop row " + std::to_string(shopId) + " missing: the offer shows no content");
        return {};
    }
    return OfferWindow::Content(*row);
}

std::string DiscountText(const char* key, int32_t discount) {
    return I18N::T(key, {{"n", std::to_string(discount)}});
}

void ShowEntry(CommonItem1* widget, const std::vector<int32_t>& entry, const std::string& coinSprite) {
    // The entry is wrapped as a list of one, so an entry with fewer than two numbers hides the
    // widget.
    if (widget) OfferWindow::FillItems({widget}, {entry}, coinSprite);
}

std::vector<CommonItem1*> ItemWidgets(engine::GameObject& root, const std::string& prefix) {
    std::vector<CommonItem1*> widgets;
    for (int k = 0;; ++k) {
        engine::Transform* child = root.GetTransform().Find(prefix + std::to_string(k));
        // The search ends at the first gap: with item0, item1 and item3 under the root, only the
        // first two are returned.
        if (!child) return widgets;
        widgets.push_back(&CommonItem1::On(child->GetGameObject()));
    }
}

void SetGray(engine::Image* image, bool gray) {
    if (!image) return;
    const float shade = gray ? 0.55f : 1.0f;
    // The alpha is carried over, so a faded image keeps its transparency. The colour is replaced,
    // not multiplied, so repeated calls do not darken it further.
    const float alpha = image->GetColor().a;
    image->SetColor({shade, shade, shade, alpha});
}

} // namespace merrowin::OfferWindowKit
