#include "engine/ui/prefab/PrefabBuilder.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace merrowin::engine::prefab {
namespace {

using nlohmann::json;

Color ColorOf(const json& value) {
    float rgba[4] = {1, 1, 1, 1};
    ParseHexColor(value.get<std::string>(), rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

glm::vec2 Vec2Of(const json& value) {
    return {value[0].get<float>(), value[1].get<float>()};
}

template <class T> T Field(const ComponentSpec& spec, const char* name, T fallback) {
    const auto it = spec.fields.find(name);
    return it == spec.fields.end() ? fallback : it->get<T>();
}

bool Has(const ComponentSpec& spec, const char* name) {
    return spec.fields.contains(name);
}

// A reference from a component to another node's component, set once every node is built.
struct Link {
    GameObject* holder;
    std::string path; // relative to the holder, or to the root when fromRoot
    bool fromRoot;
    std::function<void(GameObject& target)> set;
};

class Builder {
public:
    Builder(GameObject& root, const SpriteLookup& sprites, std::string prefabName)
        : mRoot(root), mSprites(sprites), mName(std::move(prefabName)) {}

    void Node(const NodeSpec& spec, GameObject& object) {
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(spec.rect.anchorMin, spec.rect.anchorMax);
        rect.SetPivot(spec.rect.pivot);
        rect.SetSizeDelta(spec.rect.sizeDelta);
        rect.SetAnchoredPosition(spec.rect.anchoredPosition);
        rect.SetLocalScale({spec.rect.scale.x, spec.rect.scale.y, 1.0f});
        rect.SetLocalRotation(spec.rect.rotation);
        for (const ComponentSpec& component : spec.components)
            Component(spec, component, object);
        for (const NodeSpec& child : spec.children)
            Node(child, object.CreateChild(child.name));
        if (!spec.active) object.SetActive(false);
    }

    void ResolveLinks() {
        for (const Link& link : mLinks) {
            Transform* found = link.fromRoot ? (link.path.empty() ? &mRoot.GetTransform()
                                                                  : mRoot.GetTransform().Find(link.path))
                                             : link.holder->GetTransform().Find(link.path);
            // The source was checked; a missing node here is a tree changed since, so say which.
            if (!found) {
                Log::Error(mName + ": node '" + link.holder->Name() + "' refers to '" + link.path +
                           "', which is not there");
                continue;
            }
            link.set(found->GetGameObject());
        }
    }

private:
    template <class T>
    void LinkTo(GameObject& holder, const ComponentSpec& spec, const char* field, std::function<void(T*)> set,
                bool fromRoot = false) {
        if (!Has(spec, field)) return;
        mLinks.push_back({&holder, spec.fields[field].get<std::string>(), fromRoot,
                          [set, field, this](GameObject& target) {
                              T* component = target.GetComponent<T>();
                              if (!component)
                                  Log::Error(mName + ": '" + target.Name() + "' (" + field +
                                             ") lacks the component it needs");
                              set(component);
                          }});
    }

    void Selectable(GameObject& object, engine::Selectable& selectable, const ComponentSpec& spec) {
        selectable.SetInteractable(Field(spec, "interactable", true));
        if (Has(spec, "pressScale")) selectable.SetPressScale(spec.fields["pressScale"].get<float>());
        if (Has(spec, "normalColor")) selectable.SetNormalColor(ColorOf(spec.fields["normalColor"]));
        if (Has(spec, "pressedColor")) selectable.SetPressedColor(ColorOf(spec.fields["pressedColor"]));
        if (Has(spec, "disabledColor")) selectable.SetDisabledColor(ColorOf(spec.fields["disabledColor"]));
        if (Has(spec, "target"))
            LinkTo<Graphic>(object, spec, "target",
                            [&selectable](Graphic* g) { selectable.SetTargetGraphic(g); });
        else if (auto* graphic = object.GetComponent<Graphic>())
            selectable.SetTargetGraphic(graphic);
    }

    void Scroll(GameObject& object, ScrollRect& scroll, const ComponentSpec& spec) {
        scroll.SetAxes(Field(spec, "horizontal", true), Field(spec, "vertical", true));
        const std::string movement = Field<std::string>(spec, "movementType", "elastic");
        scroll.SetMovementType(movement == "clamped"        ? ScrollRect::MovementType::Clamped
                               : movement == "unrestricted" ? ScrollRect::MovementType::Unrestricted
                                                            : ScrollRect::MovementType::Elastic);
        scroll.SetInertia(Field(spec, "inertia", true));
        if (Has(spec, "decelerationRate"))
            scroll.SetDecelerationRate(spec.fields["decelerationRate"].get<float>());
        if (Has(spec, "elasticity")) scroll.SetElasticity(spec.fields["elasticity"].get<float>());
        LinkTo<RectTransform>(object, spec, "viewport",
                              [&scroll](RectTransform* r) { scroll.SetViewport(r); });
        LinkTo<RectTransform>(object, spec, "content", [&scroll](RectTransform* r) { scroll.SetContent(r); });
    }

    void Layout(LayoutGroup& group, const ComponentSpec& spec) {
        if (Has(spec, "padding")) {
            const json& p = spec.fields["padding"];
            group.SetPadding({p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), p[3].get<float>()});
        }
        if (Has(spec, "childAlignment"))
            group.SetChildAlignment(static_cast<TextAnchor>(
                ChildAlignmentIndex(spec.fields["childAlignment"].get<std::string>())));
        group.SetReverseArrangement(Field(spec, "reverse", false));
    }

    void Component(const NodeSpec& node, const ComponentSpec& spec, GameObject& object) {
        const std::string& type = spec.type;
        if (type == "image") {
            auto& image = object.AddComponent<Image>();
            if (Has(spec, "sprite")) {
                const std::string sprite = spec.fields["sprite"].get<std::string>();
                const Sprite* found =
                    mSprites ? mSprites(Field<std::string>(spec, "atlas", ""), sprite) : nullptr;
                if (!found) Log::Warning(mName + ": node '" + node.path + "': no sprite '" + sprite + "'");
                image.SetSprite(found);
            }
            if (Has(spec, "color")) image.SetColor(ColorOf(spec.fields["color"]));
            const std::string imageType = Field<std::string>(spec, "imageType", "simple");
            if (imageType == "sliced") image.SetType(Image::Type::Sliced);
            if (imageType == "filled" || Has(spec, "fillMethod")) {
                const std::string method = Field<std::string>(spec, "fillMethod", "horizontal");
                image.SetFillMethod(method == "vertical" ? FillMethod::Vertical
                                    : method == "radial" ? FillMethod::Radial360
                                                         : FillMethod::Horizontal,
                                    Field(spec, "fillOrigin", 0), Field(spec, "fillClockwise", true));
            }
            if (Has(spec, "fillAmount")) image.SetFillAmount(spec.fields["fillAmount"].get<float>());
            image.SetPreserveAspect(Field(spec, "preserveAspect", false));
            image.SetRaycastTarget(Field(spec, "raycastTarget", true));
        } else if (type == "text") {
            auto& text = object.AddComponent<FontText>();
            if (Has(spec, "key"))
                text.SetKey(spec.fields["key"].get<std::string>());
            else
                text.SetText(Field<std::string>(spec, "text", ""));
            if (Has(spec, "fontSize")) text.SetFontSize(spec.fields["fontSize"].get<float>());
            if (Has(spec, "color")) text.SetColor(ColorOf(spec.fields["color"]));
            const std::string align = Field<std::string>(spec, "align", "center");
            const std::string vAlign = Field<std::string>(spec, "vAlign", "middle");
            text.SetAlignment(align == "left"    ? HorizontalAlign::Left
                              : align == "right" ? HorizontalAlign::Right
                                                 : HorizontalAlign::Center,
                              vAlign == "top"      ? VerticalAlign::Top
                              : vAlign == "bottom" ? VerticalAlign::Bottom
                                                   : VerticalAlign::Middle);
            text.SetWrap(Field(spec, "wrap", false));
            if (Has(spec, "bestFit")) {
                const glm::vec2 range = Vec2Of(spec.fields["bestFit"]);
                text.SetBestFit(true, range.x, range.y);
            }
            if (Has(spec, "lineSpacing")) text.SetLineSpacing(spec.fields["lineSpacing"].get<float>());
            if (Has(spec, "outlineColor") || Has(spec, "outlineDistance"))
                text.SetOutline(
                    true,
                    Has(spec, "outlineColor") ? ColorOf(spec.fields["outlineColor"]) : Color{0, 0, 0, 1},
                    Has(spec, "outlineDistance") ? Vec2Of(spec.fields["outlineDistance"]) : glm::vec2(1));
            if (Has(spec, "shadowColor") || Has(spec, "shadowDistance"))
                text.SetShadow(
                    true,
                    Has(spec, "shadowColor") ? ColorOf(spec.fields["shadowColor"]) : Color{0, 0, 0, 0.5f},
                    Has(spec, "shadowDistance") ? Vec2Of(spec.fields["shadowDistance"]) : glm::vec2(1));
            text.SetRichText(!Field(spec, "plainText", false));
            text.SetRaycastTarget(Field(spec, "raycastTarget", true));
        } else if (type == "button") {
            Selectable(object, object.AddComponent<Button>(), spec);
        } else if (type == "toggle") {
            auto& toggle = object.AddComponent<Toggle>();
            Selectable(object, toggle, spec);
            LinkTo<Graphic>(object, spec, "graphic", [&toggle](Graphic* g) { toggle.SetGraphic(g); });
            LinkTo<ToggleGroup>(
                object, spec, "group", [&toggle](ToggleGroup* g) { toggle.SetGroup(g); }, true);
            toggle.SetIsOnWithoutNotify(Field(spec, "isOn", false));
        } else if (type == "toggleGroup") {
            object.AddComponent<ToggleGroup>().SetAllowSwitchOff(Field(spec, "allowSwitchOff", false));
        } else if (type == "slider") {
            auto& slider = object.AddComponent<Slider>();
            Selectable(object, slider, spec);
            slider.SetRange(Field(spec, "min", 0.0f), Field(spec, "max", 1.0f));
            slider.SetWholeNumbers(Field(spec, "wholeNumbers", false));
            const std::string direction = Field<std::string>(spec, "direction", "leftToRight");
            slider.SetDirection(direction == "rightToLeft"   ? Slider::Direction::RightToLeft
                                : direction == "bottomToTop" ? Slider::Direction::BottomToTop
                                : direction == "topToBottom" ? Slider::Direction::TopToBottom
                                                             : Slider::Direction::LeftToRight);
            LinkTo<RectTransform>(object, spec, "fill",
                                  [&slider](RectTransform* r) { slider.SetFillRect(r); });
            LinkTo<RectTransform>(object, spec, "handle",
                                  [&slider](RectTransform* r) { slider.SetHandleRect(r); });
            const float value = Field(spec, "value", 0.0f);
            mLinks.push_back(
                {&object, "", true, [&slider, value](GameObject&) { slider.SetValueWithoutNotify(value); }});
        } else if (type == "scrollView") {
            Scroll(object, object.AddComponent<ScrollRect>(), spec);
        } else if (type == "virtualList") {
            auto& list = object.AddComponent<LoopListView>();
            Scroll(object, list, spec);
            if (Has(spec, "itemPadding")) list.SetItemPadding(spec.fields["itemPadding"].get<float>());
            list.SetItemSnapEnable(Field(spec, "snap", true));
        } else if (type == "inputField") {
            auto& input = object.AddComponent<InputField>();
            Selectable(object, input, spec);
            LinkTo<TextGraphic>(object, spec, "text",
                                [&input](TextGraphic* t) { input.SetTextComponent(t); });
            LinkTo<Graphic>(object, spec, "placeholder", [&input](Graphic* g) { input.SetPlaceholder(g); });
            if (Has(spec, "maxLength")) input.SetCharacterLimit(spec.fields["maxLength"].get<std::size_t>());
        } else if (type == "canvasGroup") {
            auto& group = object.AddComponent<CanvasGroup>();
            group.SetAlpha(Field(spec, "alpha", 1.0f));
            group.SetBlocksRaycasts(Field(spec, "blocksRaycasts", true));
            group.SetInteractable(Field(spec, "interactable", true));
            group.SetIgnoreParentGroups(Field(spec, "ignoreParentGroups", false));
        } else if (type == "mask") {
            object.AddComponent<RectMask>();
        } else if (type == "canvas") {
            auto& canvas = object.AddComponent<Canvas>();
            canvas.overrideSorting = Field(spec, "overrideSorting", false);
            canvas.sortingOrder = Field(spec, "sortingOrder", 0);
            canvas.sortingLayerName = Field<std::string>(spec, "sortingLayer", Canvas::DEFAULT_SORTING_LAYER);
        } else if (type == "horizontalLayout" || type == "verticalLayout") {
            LinearLayoutGroup& group =
                type == "horizontalLayout"
                    ? static_cast<LinearLayoutGroup&>(object.AddComponent<HorizontalLayoutGroup>())
                    : object.AddComponent<VerticalLayoutGroup>();
            Layout(group, spec);
            group.SetSpacing(Field(spec, "spacing", 0.0f));
            group.SetChildControlSize(Field(spec, "controlChildWidth", false),
                                      Field(spec, "controlChildHeight", false));
            group.SetChildForceExpand(Field(spec, "expandChildWidth", false),
                                      Field(spec, "expandChildHeight", false));
        } else if (type == "gridLayout") {
            auto& grid = object.AddComponent<GridLayoutGroup>();
            Layout(grid, spec);
            if (Has(spec, "cellSize")) grid.SetCellSize(Vec2Of(spec.fields["cellSize"]));
            if (Has(spec, "spacing")) grid.SetSpacing(Vec2Of(spec.fields["spacing"]));
            const std::string corner = Field<std::string>(spec, "startCorner", "upperLeft");
            grid.SetStartCorner(corner == "upperRight"   ? GridLayoutGroup::Corner::UpperRight
                                : corner == "lowerLeft"  ? GridLayoutGroup::Corner::LowerLeft
                                : corner == "lowerRight" ? GridLayoutGroup::Corner::LowerRight
                                                         : GridLayoutGroup::Corner::UpperLeft);
            grid.SetStartAxis(Field<std::string>(spec, "startAxis", "horizontal") == "vertical"
                                  ? GridLayoutGroup::Axis::Vertical
                                  : GridLayoutGroup::Axis::Horizontal);
            const std::string constraint = Field<std::string>(spec, "constraint", "flexible");
            grid.SetConstraint(constraint == "columns" ? GridLayoutGroup::Constraint::FixedColumnCount
                               : constraint == "rows"  ? GridLayoutGroup::Constraint::FixedRowCount
                                                       : GridLayoutGroup::Constraint::Flexible,
                               Field(spec, "constraintCount", 2));
        } else if (type == "contentSizeFitter") {
            auto& fitter = object.AddComponent<ContentSizeFitter>();
            const auto fit = [&](const char* field) {
                const std::string mode = Field<std::string>(spec, field, "unconstrained");
                return mode == "minSize"         ? ContentSizeFitter::FitMode::MinSize
                       : mode == "preferredSize" ? ContentSizeFitter::FitMode::PreferredSize
                                                 : ContentSizeFitter::FitMode::Unconstrained;
            };
            fitter.SetHorizontalFit(fit("horizontal"));
            fitter.SetVerticalFit(fit("vertical"));
        } else if (type == "layoutElement") {
            auto& element = object.AddComponent<LayoutElement>();
            element.SetIgnoreLayout(Field(spec, "ignoreLayout", false));
            if (Has(spec, "minSize")) element.SetMinSize(Vec2Of(spec.fields["minSize"]));
            if (Has(spec, "preferredSize")) element.SetPreferredSize(Vec2Of(spec.fields["preferredSize"]));
            if (Has(spec, "flexibleSize")) element.SetFlexibleSize(Vec2Of(spec.fields["flexibleSize"]));
        } else if (type == "safeArea") {
            object.AddComponent<SafeArea>().SetEdges(Field(spec, "left", true), Field(spec, "bottom", true),
                                                     Field(spec, "right", true), Field(spec, "top", true));
        }
    }

    GameObject& mRoot;
    const SpriteLookup& mSprites;
    std::string mName;
    std::vector<Link> mLinks;
};

} // namespace

void Build(const NodeSpec& spec, GameObject& root, const SpriteLookup& sprites) {
    Builder builder(root, sprites, root.Name());
    builder.Node(spec, root);
    builder.ResolveLinks();
}

void BuildFromText(std::string_view text, const std::string& assetPath, GameObject& root,
                   const SpriteLookup& sprites) {
    Build(LoadPrefab(text, assetPath, root.Name()), root, sprites);
}

SpriteLookup AssetTreeSprites() {
    return [](std::string_view atlas, std::string_view sprite) -> const Sprite* {
        AssetBundleManager& assets = AssetBundleManager::Instance();
        const auto find = [&](const std::string& path) -> const Sprite* {
            AssetRequest* request = assets.LoadAsset(path, AssetType::Of<SpriteAtlas>());
            const SpriteAtlas* found = request->GetAsset<SpriteAtlas>();
            const Sprite* result = found ? found->GetSprite(sprite) : nullptr;
            assets.Release(request); // the layer keeps atlases for the run
            return result;
        };
        if (!atlas.empty())
            return find(std::string(ATLAS_FOLDER) + "/" + std::string(atlas) + ".spriteatlas");
        std::vector<std::string> indexes;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(assets.GetAssetRoot() / ATLAS_FOLDER, error))
            if (entry.path().extension() == ".spriteatlas")
                indexes.push_back(std::string(ATLAS_FOLDER) + "/" + entry.path().filename().string());
        std::sort(indexes.begin(), indexes.end());
        for (const std::string& index : indexes)
            if (const Sprite* found = find(index)) return found;
        return nullptr;
    };
}

} // namespace merrowin::engine::prefab
