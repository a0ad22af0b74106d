/*
 * Turns a parsed prefab tree into live objects with their components. Builder::Node walks the
 * source depth first, giving an object its rectangle, its components and then its children.
 * References between nodes cannot be set during that walk, as the target may not exist yet, so
 * they are queued as links and ResolveLinks sets them afterwards in the order they were queued.
 * Optional fields fall back to a default given here or leave the component's own setting alone.
 * Sprites come through a lookup the caller passes in, and AssetTreeSprites supplies one that reads
 * the atlases.
 */
#include "engine/ui/prefab/PrefabBuilder.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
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

// Starts from opaque white, so a channel that ParseHexColor leaves unwritten stays at 1.
Color ColorOf(const json& value) {
    float rgba[4] = {1, 1, 1, 1};
    ParseHexColor(value.get<std::string>(), rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// The value must be an array of at least two numbers, x first; the length is not checked here.
glm::vec2 Vec2Of(const json& value) {
    return {value[0].get<float>(), value[1].get<float>()};
}

// T follows from the fallback, so 1.0f reads a float and 0 an int. Strings name T explicitly, as a
// literal would make it const char*. Only a missing field yields the fallback: one that is present
// with an unsuitable type, null included, makes get throw.
template <class T> T Field(const PrefabComponent& source, const char* name, T fallback) {
    const auto it = source.fields.find(name);
    return it == source.fields.end() ? fallback : it->get<T>();
}

// Guards the direct uses of fields[name]: on a const json object, operator[] must not be given a
// key that is absent.
bool Has(const PrefabComponent& source, const char* name) {
    return source.fields.contains(name);
}

// A reference from a component to another node's component, set once every node is built.
struct Link {
    // Starting point of a relative path, and the node named in the error when the path leads
    // nowhere.
    GameObject* holder;
    std::string path; // relative to the holder, or to the root when fromRoot
    bool fromRoot;
    // Called with the object found at the path; it fetches the component it wants from there by
    // itself.
    std::function<void(GameObject& target)> set;
};

// Serves one build: Node on the root first, then ResolveLinks once. The queued links capture this
// builder and references to the new components, so both must still be in place when the links run.
class Builder {
public:
    // The lookup is kept by reference and must outlive the builder.
    Builder(GameObject& root, const SpriteLookup& sprites, std::string prefabName)
        : mRoot(root), mSprites(sprites), mName(std::move(prefabName)) {}

    // Builds one node onto an object that exists already: the caller supplies the root, and the
    // recursion creates the others. The root object therefore keeps its own name, while children
    // are named from the source. Components are added in source order, which matters to
    // Selectable, since it looks for a graphic already on the object.
    void Node(const PrefabNode& source, GameObject& object) {
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(source.rect.anchorMin, source.rect.anchorMax);
        rect.SetPivot(source.rect.pivot);
        rect.SetSizeDelta(source.rect.sizeDelta);
        rect.SetAnchoredPosition(source.rect.anchoredPosition);
        // The source scales in two dimensions; z stays at 1.
        rect.SetLocalScale({source.rect.scale.x, source.rect.scale.y, 1.0f});
        rect.SetLocalRotation(source.rect.rotation);
        for (const PrefabComponent& component : source.components)
            Component(source, component, object);
        for (const PrefabNode& child : source.children)
            Node(child, object.CreateChild(child.name));
        // Done last, so the node's components and children are added before it is switched off.
        if (!source.active) object.SetActive(false);
    }

    // Needs the finished tree. A link whose path is not found is logged and skipped without
    // calling its setter, and the links after it still run.
    void ResolveLinks() {
        for (const Link& link : mLinks) {
            // An empty path from the root means the root itself. The slider's value link relies on
            // this to have a target that is sure to be found.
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
    // Queues a reference to a component of type T and does nothing if the field is absent. If the
    // target object exists but has no T, the setter still runs after the error is logged, and
    // receives null. The field name is captured as a bare pointer and read only when links are
    // resolved, so it must be a string literal or live as long.
    template <class T>
    void LinkTo(GameObject& holder, const PrefabComponent& source, const char* field,
                std::function<void(T*)> set, bool fromRoot = false) {
        if (!Has(source, field)) return;
        mLinks.push_back({&holder, source.fields[field].get<std::string>(), fromRoot,
                          [set, field, this](GameObject& target) {
                              T* component = target.GetComponent<T>();
                              if (!component)
                                  Log::Error(mName + ": '" + target.Name() + "' (" + field +
                                             ") lacks the component it needs");
                              set(component);
                          }});
    }

    // Settings shared by buttons, toggles, sliders and input fields. Colours and press scale are
    // set only when given, which leaves the component's own defaults in force. The engine::
    // qualifier is needed because this method's name hides the class inside Builder.
    void Selectable(GameObject& object, engine::Selectable& selectable, const PrefabComponent& source) {
        selectable.SetInteractable(Field(source, "interactable", true));
        if (Has(source, "pressScale")) selectable.SetPressScale(source.fields["pressScale"].get<float>());
        if (Has(source, "normalColor")) selectable.SetNormalColor(ColorOf(source.fields["normalColor"]));
        if (Has(source, "pressedColor")) selectable.SetPressedColor(ColorOf(source.fields["pressedColor"]));
        if (Has(source, "disabledColor"))
            selectable.SetDisabledColor(ColorOf(source.fields["disabledColor"]));
        // A named target is linked later, once the whole tree exists. Otherwise the graphic on the
        // same object is taken at once, so an image or text must come before the selectable in the
        // component list: with button listed before image, this finds no image to take.
        if (Has(source, "target"))
            LinkTo<Graphic>(object, source, "target",
                            [&selectable](Graphic* g) { selectable.SetTargetGraphic(g); });
        else if (auto* graphic = object.GetComponent<Graphic>())
            selectable.SetTargetGraphic(graphic);
    }

    // Shared by plain scroll views and virtual lists. Viewport and content are links, so both are
    // still unset when this returns.
    void Scroll(GameObject& object, ScrollRect& scroll, const PrefabComponent& source) {
        scroll.SetAxes(Field(source, "horizontal", true), Field(source, "vertical", true));
        const std::string movement = Field<std::string>(source, "movementType", "elastic");
        // A name other than clamped or unrestricted ends up as Elastic, the same as leaving the
        // field out. The other name chains in this builder fall through to a default in the same
        // way.
        scroll.SetMovementType(movement == "clamped"        ? ScrollRect::MovementType::Clamped
                               : movement == "unrestricted" ? ScrollRect::MovementType::Unrestricted
                                                            : ScrollRect::MovementType::Elastic);
        scroll.SetInertia(Field(source, "inertia", true));
        if (Has(source, "decelerationRate"))
            scroll.SetDecelerationRate(source.fields["decelerationRate"].get<float>());
        if (Has(source, "elasticity")) scroll.SetElasticity(source.fields["elasticity"].get<float>());
        LinkTo<RectTransform>(object, source, "viewport",
                              [&scroll](RectTransform* r) { scroll.SetViewport(r); });
        LinkTo<RectTransform>(object, source, "content",
                              [&scroll](RectTransform* r) { scroll.SetContent(r); });
    }

    // Settings common to linear and grid groups. Spacing is left to the callers, because a linear
    // group takes one number and a grid takes two.
    void Layout(LayoutGroup& group, const PrefabComponent& source) {
        if (Has(source, "padding")) {
            const json& p = source.fields["padding"];
            // Four numbers are expected and passed on in source order.
            group.SetPadding({p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), p[3].get<float>()});
        }
        // The index is cast straight to TextAnchor, so ChildAlignmentIndex must number the names
        // in the order of that enum.
        if (Has(source, "childAlignment"))
            group.SetChildAlignment(static_cast<TextAnchor>(
                ChildAlignmentIndex(source.fields["childAlignment"].get<std::string>())));
        group.SetReverseArrangement(Field(source, "reverse", false));
    }

    // Adds the one component that the source's type names and fills it from the fields. A type
    // that matches no branch adds nothing and logs nothing. The node is passed along only for its
    // path in the sprite warning.
    void Component(const PrefabNode& node, const PrefabComponent& source, GameObject& object) {
        const std::string& type = source.type;
        if (type == "image") {
            auto& image = object.AddComponent<Image>();
            if (Has(source, "sprite")) {
                const std::string sprite = source.fields["sprite"].get<std::string>();
                // A missing sprite does not stop the build: the image gets null and a warning
                // names the node. The same happens when the caller passed an empty lookup. Without
                // an atlas field the lookup receives an empty atlas name, which AssetTreeSprites
                // takes as a request to search every atlas.
                const Sprite* found =
                    mSprites ? mSprites(Field<std::string>(source, "atlas", ""), sprite) : nullptr;
                if (!found) Log::Warning(mName + ": node '" + node.path + "': no sprite '" + sprite + "'");
                image.SetSprite(found);
            }
            if (Has(source, "color")) image.SetColor(ColorOf(source.fields["color"]));
            const std::string imageType = Field<std::string>(source, "imageType", "simple");
            if (imageType == "sliced") image.SetType(Image::Type::Sliced);
            // A fillMethod is enough on its own, without imageType "filled". If it comes with
            // "sliced", both calls are made and the fill settings are applied second.
            if (imageType == "filled" || Has(source, "fillMethod")) {
                const std::string method = Field<std::string>(source, "fillMethod", "horizontal");
                image.SetFillMethod(method == "vertical" ? FillMethod::Vertical
                                    : method == "radial" ? FillMethod::Radial360
                                                         : FillMethod::Horizontal,
                                    Field(source, "fillOrigin", 0), Field(source, "fillClockwise", true));
            }
            if (Has(source, "fillAmount")) image.SetFillAmount(source.fields["fillAmount"].get<float>());
            image.SetPreserveAspect(Field(source, "preserveAspect", false));
            image.SetRaycastTarget(Field(source, "raycastTarget", true));
        } else if (type == "text") {
            auto& text = object.AddComponent<FontText>();
            // A key takes precedence: when both key and text are given, the text field is not
            // read.
            if (Has(source, "key"))
                text.SetKey(source.fields["key"].get<std::string>());
            else
                text.SetText(Field<std::string>(source, "text", ""));
            if (Has(source, "fontSize")) text.SetFontSize(source.fields["fontSize"].get<float>());
            if (Has(source, "color")) text.SetColor(ColorOf(source.fields["color"]));
            const std::string align = Field<std::string>(source, "align", "center");
            const std::string vAlign = Field<std::string>(source, "vAlign", "middle");
            text.SetAlignment(align == "left"    ? HorizontalAlign::Left
                              : align == "right" ? HorizontalAlign::Right
                                                 : HorizontalAlign::Center,
                              vAlign == "top"      ? VerticalAlign::Top
                              : vAlign == "bottom" ? VerticalAlign::Bottom
                                                   : VerticalAlign::Middle);
            text.SetWrap(Field(source, "wrap", false));
            // Two numbers, passed on in order: [18, 32] becomes SetBestFit(true, 18, 32).
            if (Has(source, "bestFit")) {
                const glm::vec2 range = Vec2Of(source.fields["bestFit"]);
                text.SetBestFit(true, range.x, range.y);
            }
            if (Has(source, "lineSpacing")) text.SetLineSpacing(source.fields["lineSpacing"].get<float>());
            // Either field alone turns the outline on, and the other takes its default. An
            // outlineDistance of [2, 2] without a colour gives an opaque black outline at that
            // distance.
            if (Has(source, "outlineColor") || Has(source, "outlineDistance"))
                text.SetOutline(
                    true,
                    Has(source, "outlineColor") ? ColorOf(source.fields["outlineColor"]) : Color{0, 0, 0, 1},
                    Has(source, "outlineDistance") ? Vec2Of(source.fields["outlineDistance"]) : glm::vec2(1));
            // Works like the outline, except that the default colour is black at half alpha.
            if (Has(source, "shadowColor") || Has(source, "shadowDistance"))
                text.SetShadow(
                    true,
                    Has(source, "shadowColor") ? ColorOf(source.fields["shadowColor"]) : Color{0, 0, 0, 0.5f},
                    Has(source, "shadowDistance") ? Vec2Of(source.fields["shadowDistance"]) : glm::vec2(1));
            // The field is the inverse of the setting, so rich text is on unless plainText is
            // true.
            text.SetRichText(!Field(source, "plainText", false));
            text.SetRaycastTarget(Field(source, "raycastTarget", true));
        } else if (type == "button") {
            Selectable(object, object.AddComponent<Button>(), source);
        } else if (type == "toggle") {
            auto& toggle = object.AddComponent<Toggle>();
            Selectable(object, toggle, source);
            // SetGraphic also applies the toggle's current value, so by the time this link runs
            // the graphic follows the isOn that was read below.
            LinkTo<Graphic>(object, source, "graphic", [&toggle](Graphic* g) { toggle.SetGraphic(g); });
            // The group's path starts at the prefab's root, unlike the other component references,
            // which start at the node itself.
            LinkTo<ToggleGroup>(
                object, source, "group", [&toggle](ToggleGroup* g) { toggle.SetGroup(g); }, true);
            // Runs before the links, while the toggle has neither graphic nor group. The group's
            // rule takes effect on joining: if toggles A and B both have isOn true and A is listed
            // first, A joins, then B joins and turns A off, so B stays on.
            toggle.SetIsOnWithoutNotify(Field(source, "isOn", false));
        } else if (type == "toggleGroup") {
            object.AddComponent<ToggleGroup>().SetAllowSwitchOff(Field(source, "allowSwitchOff", false));
        } else if (type == "slider") {
            auto& slider = object.AddComponent<Slider>();
            Selectable(object, slider, source);
            // Range and whole numbers are set during the walk, so they are in place before the
            // queued value arrives.
            slider.SetRange(Field(source, "min", 0.0f), Field(source, "max", 1.0f));
            slider.SetWholeNumbers(Field(source, "wholeNumbers", false));
            const std::string direction = Field<std::string>(source, "direction", "leftToRight");
            slider.SetDirection(direction == "rightToLeft"   ? Slider::Direction::RightToLeft
                                : direction == "bottomToTop" ? Slider::Direction::BottomToTop
                                : direction == "topToBottom" ? Slider::Direction::TopToBottom
                                                             : Slider::Direction::LeftToRight);
            LinkTo<RectTransform>(object, source, "fill",
                                  [&slider](RectTransform* r) { slider.SetFillRect(r); });
            LinkTo<RectTransform>(object, source, "handle",
                                  [&slider](RectTransform* r) { slider.SetHandleRect(r); });
            const float value = Field(source, "value", 0.0f);
            // The value waits in the queue behind the fill and handle links, so it is set once
            // those rectangles are attached. The link needs no target of its own; the empty path
            // from the root merely lets it resolve, and the setter ignores the object it is given.
            mLinks.push_back(
                {&object, "", true, [&slider, value](GameObject&) { slider.SetValueWithoutNotify(value); }});
        } else if (type == "scrollView") {
            Scroll(object, object.AddComponent<ScrollRect>(), source);
        } else if (type == "virtualList") {
            auto& list = object.AddComponent<LoopListView>();
            // The list is filled in as a ScrollRect first and then gets the two settings of its
            // own. Its items are not created here.
            Scroll(object, list, source);
            if (Has(source, "itemPadding")) list.SetItemPadding(source.fields["itemPadding"].get<float>());
            list.SetItemSnapEnable(Field(source, "snap", true));
        } else if (type == "inputField") {
            auto& input = object.AddComponent<InputField>();
            Selectable(object, input, source);
            LinkTo<TextGraphic>(object, source, "text",
                                [&input](TextGraphic* t) { input.SetTextComponent(t); });
            LinkTo<Graphic>(object, source, "placeholder", [&input](Graphic* g) { input.SetPlaceholder(g); });
            // Without maxLength the field keeps its own limit; no value is forced here.
            if (Has(source, "maxLength"))
                input.SetCharacterLimit(source.fields["maxLength"].get<std::size_t>());
        } else if (type == "canvasGroup") {
            auto& group = object.AddComponent<CanvasGroup>();
            group.SetAlpha(Field(source, "alpha", 1.0f));
            group.SetBlocksRaycasts(Field(source, "blocksRaycasts", true));
            group.SetInteractable(Field(source, "interactable", true));
            group.SetIgnoreParentGroups(Field(source, "ignoreParentGroups", false));
        } else if (type == "mask") {
            object.AddComponent<RectMask>();
        } else if (type == "particleSystem") {
            auto& particles = object.AddComponent<ParticleSystem>();
            // These settings are plain members, so they are assigned directly. Fields left out get
            // one second for duration and lifetime, no loop and playing on awake.
            particles.duration = Field(source, "duration", 1.0f);
            particles.loop = Field(source, "loop", false);
            particles.playOnAwake = Field(source, "playOnAwake", true);
            particles.startLifetime = Field(source, "startLifetime", 1.0f);
        } else if (type == "canvas") {
            auto& canvas = object.AddComponent<Canvas>();
            canvas.overrideSorting = Field(source, "overrideSorting", false);
            canvas.sortingOrder = Field(source, "sortingOrder", 0);
            canvas.sortingLayerName =
                Field<std::string>(source, "sortingLayer", Canvas::DEFAULT_SORTING_LAYER);
        } else if (type == "horizontalLayout" || type == "verticalLayout") {
            // Both kinds are handled through their common base. The cast on one branch gives the
            // conditional expression a single type, which two unrelated derived classes would not
            // have.
            LinearLayoutGroup& group =
                type == "horizontalLayout"
                    ? static_cast<LinearLayoutGroup&>(object.AddComponent<HorizontalLayoutGroup>())
                    : object.AddComponent<VerticalLayoutGroup>();
            Layout(group, source);
            group.SetSpacing(Field(source, "spacing", 0.0f));
            group.SetChildControlSize(Field(source, "controlChildWidth", false),
                                      Field(source, "controlChildHeight", false));
            group.SetChildForceExpand(Field(source, "expandChildWidth", false),
                                      Field(source, "expandChildHeight", false));
        } else if (type == "gridLayout") {
            auto& grid = object.AddComponent<GridLayoutGroup>();
            Layout(grid, source);
            // Cell size and spacing are pairs here and are set only when given, whereas a linear
            // group's spacing falls back to 0.
            if (Has(source, "cellSize")) grid.SetCellSize(Vec2Of(source.fields["cellSize"]));
            if (Has(source, "spacing")) grid.SetSpacing(Vec2Of(source.fields["spacing"]));
            const std::string corner = Field<std::string>(source, "startCorner", "upperLeft");
            grid.SetStartCorner(corner == "upperRight"   ? GridLayoutGroup::Corner::UpperRight
                                : corner == "lowerLeft"  ? GridLayoutGroup::Corner::LowerLeft
                                : corner == "lowerRight" ? GridLayoutGroup::Corner::LowerRight
                                                         : GridLayoutGroup::Corner::UpperLeft);
            grid.SetStartAxis(Field<std::string>(source, "startAxis", "horizontal") == "vertical"
                                  ? GridLayoutGroup::Axis::Vertical
                                  : GridLayoutGroup::Axis::Horizontal);
            const std::string constraint = Field<std::string>(source, "constraint", "flexible");
            // The count is passed in every mode, so a source that says only "columns" gets two of
            // them.
            grid.SetConstraint(constraint == "columns" ? GridLayoutGroup::Constraint::FixedColumnCount
                               : constraint == "rows"  ? GridLayoutGroup::Constraint::FixedRowCount
                                                       : GridLayoutGroup::Constraint::Flexible,
                               Field(source, "constraintCount", 2));
        } else if (type == "contentSizeFitter") {
            auto& fitter = object.AddComponent<ContentSizeFitter>();
            // Both axes accept the same mode names. A missing or unknown name leaves that axis
            // unconstrained.
            const auto fit = [&](const char* field) {
                const std::string mode = Field<std::string>(source, field, "unconstrained");
                return mode == "minSize"         ? ContentSizeFitter::FitMode::MinSize
                       : mode == "preferredSize" ? ContentSizeFitter::FitMode::PreferredSize
                                                 : ContentSizeFitter::FitMode::Unconstrained;
            };
            fitter.SetHorizontalFit(fit("horizontal"));
            fitter.SetVerticalFit(fit("vertical"));
        } else if (type == "layoutElement") {
            auto& element = object.AddComponent<LayoutElement>();
            element.SetIgnoreLayout(Field(source, "ignoreLayout", false));
            // Each size covers both axes at once, so a source cannot set the width alone and leave
            // the height to the component's default.
            if (Has(source, "minSize")) element.SetMinSize(Vec2Of(source.fields["minSize"]));
            if (Has(source, "preferredSize"))
                element.SetPreferredSize(Vec2Of(source.fields["preferredSize"]));
            if (Has(source, "flexibleSize")) element.SetFlexibleSize(Vec2Of(source.fields["flexibleSize"]));
        } else if (type == "safeArea") {
            // An edge takes part unless the source turns it off. SetEdges is given them as left,
            // bottom, right, top.
            object.AddComponent<SafeArea>().SetEdges(
                Field(source, "left", true), Field(source, "bottom", true), Field(source, "right", true),
                Field(source, "top", true));
        }
    }

    GameObject& mRoot;
    // Borrowed from the caller of Build, and used only during the Node walk.
    const SpriteLookup& mSprites;
    std::string mName;
    // Filled in walk order and run in that order; the slider's value depends on it.
    std::vector<Link> mLinks;
};

} // namespace

// The order is fixed: links can be resolved only after Node has created the whole tree. Log
// messages use the name of the root object, not the one in the source. An exception on the way
// leaves what was built so far on the root.
void Build(const PrefabNode& source, GameObject& root, const SpriteLookup& sprites) {
    Builder builder(root, sprites, root.Name());
    builder.Node(source, root);
    builder.ResolveLinks();
}

void BuildFromText(std::string_view text, const std::string& assetPath, GameObject& root,
                   const SpriteLookup& sprites) {
    // The text is parsed before Build starts, so if LoadPrefab throws, nothing has been added to
    // the root.
    Build(LoadPrefab(text, assetPath, root.Name()), root, sprites);
}

// The returned lookup holds no state and asks the bundle manager afresh on each call. It returns
// null for a sprite it cannot find, which the image branch turns into a warning.
SpriteLookup AssetTreeSprites() {
    return [](std::string_view atlas, std::string_view sprite) -> const Sprite* {
        AssetBundleManager& assets = AssetBundleManager::Instance();
        const auto find = [&](const std::string& path) -> const Sprite* {
            AssetRequest* request = assets.LoadAsset(path, AssetType::Of<SpriteAtlas>());
            const SpriteAtlas* found = request->GetAsset<SpriteAtlas>();
            // An atlas that did not load counts as one without the sprite, so a search over
            // several atlases moves on to the next.
            const Sprite* result = found ? found->GetSprite(sprite) : nullptr;
            assets.Release(request); // the layer keeps atlases for the run
            return result;
        };
        // A named atlas is the only one searched: atlas "common" looks in common.spriteatlas under
        // the atlas folder, and a sprite missing there is not sought elsewhere.
        if (!atlas.empty())
            return find(std::string(ATLAS_FOLDER) + "/" + std::string(atlas) + ".spriteatlas");
        std::vector<std::string> indexes;
        // With the error code, a folder that cannot be opened gives an empty listing instead of an
        // exception, and the lookup then returns null.
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(assets.GetAssetRoot() / ATLAS_FOLDER, error))
            if (entry.path().extension() == ".spriteatlas")
                indexes.push_back(std::string(ATLAS_FOLDER) + "/" + entry.path().filename().string());
        // Directory order is unspecified. Sorting makes the choice repeatable when two atlases
        // hold the same sprite name: a.spriteatlas wins over b.spriteatlas.
        std::sort(indexes.begin(), indexes.end());
        // Atlases are loaded one at a time until one has the sprite, so a name found nowhere costs
        // a load request for each of them.
        for (const std::string& index : indexes)
            if (const Sprite* found = find(index)) return found;
        return nullptr;
    };
}

} // namespace merrowin::engine::prefab
