/*
 * Stands in for three shared templates, the toast, the mask and the tips dialog, by building their
 * object trees in code. Register pairs a path with its build function; the pair is dropped if the
 * asset tree has that path, or if the registry does. A build function is given the root object and
 * fills it through AddImage, AddText and Child, so sizes and press handling are set in the same
 * way throughout.
 */
#include "ui/framework/UIPrefabs.h"

#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/CommonFloatTipsUI.h"
#include "ui/framework/CommonTipsDialog.h"
#include "ui/framework/UIManager.h"

#include <string>

namespace merrowin::UIPrefabs {
namespace {

// The game's palette.
constexpr engine::Color INK{0.16f, 0.18f, 0.26f, 1.0f};
constexpr engine::Color PANEL{0.98f, 0.96f, 0.91f, 1.0f};
constexpr engine::Color TOAST_STRIP{0.13f, 0.15f, 0.22f, 1.0f};
constexpr engine::Color TITLE{0.22f, 0.42f, 0.78f, 1.0f};
constexpr engine::Color PRIMARY{0.25f, 0.69f, 0.36f, 1.0f};
constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// The target flag decides whether the image catches presses: true for masks, panels and buttons,
// false for decoration that must let them through.
engine::Image& AddImage(engine::GameObject& object, glm::vec2 size, const engine::Color& color, bool target) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSize(size);
    image.SetColor(color);
    image.SetRaycastTarget(target);
    return image;
}

// Text is kept out of ray casts, so a press on a button's label reaches the button's image.
engine::FontText& AddText(engine::GameObject& object, glm::vec2 size, float fontSize,
                          const engine::Color& color) {
    auto& text = object.AddComponent<engine::FontText>();
    text.SetSize(size);
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

// The position is relative to the parent; left out, the child sits at the parent's origin.
engine::GameObject& Child(engine::GameObject& parent, const char* name, glm::vec2 position = {}) {
    engine::GameObject& child = engine::GameObject::Create(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition({position, 0.0f});
    return child;
}

// The toast's component gets its pointers here, and neither piece catches presses, so a toast does
// not block what lies under it.
void BuildToast(engine::GameObject& root) {
    auto& tips = root.AddComponent<CommonFloatTipsUI>();
    engine::GameObject& bg = Child(root, "msgBg");
    tips.msgBg = &AddImage(bg, {900, 110}, TOAST_STRIP, false);
    engine::GameObject& text = Child(root, "msgText");
    tips.msgText = &AddText(text, {860, 100}, 40, WHITE);
}

void BuildMask(engine::GameObject& root) {
    AddImage(root, {4000, 4000}, {0, 0, 0, 1}, true);
}

// Offsets are from the panel's centre. In the 620 high panel, which reaches from -310 to 310, the
// title strip covers 194 to 306, the content -100 to 160 and the button -270 to -150, so none
// overlap.
void BuildTipsDialog(engine::GameObject& root) {
    engine::GameObject& mask = Child(root, "bgMask");
    AddImage(mask, {4000, 4000}, {0, 0, 0, 0.82f}, true);
    engine::GameObject& panel = Child(root, "uiRoot");
    AddImage(panel, {860, 620}, PANEL, true);
    engine::GameObject& titleBg = Child(panel, "titleBg", {0, 250});
    AddImage(titleBg, {600, 112}, TITLE, false);
    AddText(Child(titleBg, "title"), {560, 90}, 52, WHITE);
    AddText(Child(panel, "content", {0, 30}), {760, 260}, 32, INK);
    engine::GameObject& ok = Child(panel, "okBtn", {0, -210});
    AddImage(ok, {380, 120}, PRIMARY, true);
    engine::GameObject& label = Child(ok, "txt");
    // With a key, the label is rewritten by UIWindowBase::UpdateI18NTextTags; title and content
    // have none and keep the text set on them.
    AddText(label, {360, 100}, 44, WHITE).SetKey("UI_COMMON_OK");
}

void RegisterIfMissing(engine::PrefabRegistry& prefabs, std::string path,
                       engine::PrefabRegistry::Builder builder) {
    // The first builder for a path stays. The path is read by Has before it is moved away.
    if (!prefabs.Has(path)) prefabs.Register(std::move(path), std::move(builder));
}

// A layout shipped in the asset tree wins over these: their windows bind it by name. They stand in
// only where the tree lacks it (tests without one).
void RegisterUnlessShipped(engine::PrefabRegistry& prefabs, std::string path,
                           engine::PrefabRegistry::Builder builder) {
    if (engine::AssetBundleManager::Instance().Exists(path)) return;
    RegisterIfMissing(prefabs, std::move(path), std::move(builder));
}

} // namespace

void Register(engine::PrefabRegistry& prefabs) {
    RegisterUnlessShipped(prefabs, std::string(UIManager::FLOAT_TIPS_PATH), BuildToast);
    RegisterUnlessShipped(prefabs, std::string(UIManager::MASK_PATH), BuildMask);
    RegisterUnlessShipped(prefabs, CommonTipsDialog::PREFAB_PATH, BuildTipsDialog);
}

} // namespace merrowin::UIPrefabs
