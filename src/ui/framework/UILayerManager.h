#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "ui/framework/UIWindowBase.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

// The layers of one UI camera: its root and the parent object of each window layer.
struct UICameraData {
    std::string key;
    engine::WeakRef<engine::GameObject> root;
    engine::WeakRef<engine::Camera> camera;
    engine::WeakRef<engine::GameObject> gameUILayerParent, fixedLayerParent, normalLayerParent,
        topbarLayerParent, upperLayerParent, popUpLayerParent;
    // The parent of a layer value; null outside 0 to 5.
    engine::GameObject* ParentOf(UIType type) const;
};

// Puts windows under the parent of their layer, on the sorting layer of the same name, above the
// windows already open.
class UILayerManager final : public engine::Component {
public:
    static constexpr std::string_view DEFAULT_UI_KEY = "DefaultUI";
    // The chrome page and the tab bar sort at fixed orders under every other window.
    static constexpr int CHROME_PAGE_ORDER = 10;
    static constexpr int CHROME_BAR_ORDER = 20;
    static constexpr int ORDER_STEP = 10;
    // The sorting-layer names of the six layers, in drawing order, after the scene's "Default".
    static const std::array<std::string_view, 6> SORTING_LAYERS;
    static std::string_view SortingLayerOf(UIType type);
    // Every sorting layer of the game in drawing order: the scene's "Default", then the six.
    static std::vector<std::string> DrawingOrder();

    std::vector<UICameraData> uiCameraList;

    // Logs every missing part of every camera's layers.
    void CheckCameraData() const;
    // Empty key: the first; else the first of that key. Throws std::runtime_error for an empty list
    // ("UICameraList is null ! ") or an unknown key ("Dont Find UILayerData by ").
    const UICameraData& GetUICameraDataByKey(std::string_view key) const;
    // Parents the window on its layer and gives its canvas its sorting layer and order.
    void SetLayer(UIWindowBase& ui, const std::string* cameraKey = nullptr);
    // Order 0 again, once the window has closed.
    void RestoreLayer(UIWindowBase& ui);
    // The parent of that layer in the "DefaultUI" camera's layers; null outside 0 to 5.
    engine::Transform* GetParentTransform(UIType uiType) const;
};

// The back stacks: one per layer but Upper, and one of every window in opening order. Each frame it
// turns a release of the back key into the back action of the topmost window.
class UIStackManager final : public engine::Component {
public:
    void PushBackUI(UIWindowBase& ui);
    void RemoveUI(UIWindowBase& ui);
    // The last window of that layer's stack; null when empty or the layer has none.
    UIWindowBase* GetLastUI(UIType uiType) const;
    bool IsTop(std::string_view uiWindowBaseName) const;
    // The back key's action: the top of the first stack with a live window, in the order TopBar,
    // PopUp, Normal, Fixed, GameUI.
    void OnBackKey();

    const std::vector<engine::WeakRef<UIWindowBase>>& AllStack() const { return allStack; }
    const std::vector<engine::WeakRef<UIWindowBase>>* StackOf(UIType uiType) const;

protected:
    void Update() override;

private:
    std::vector<engine::WeakRef<UIWindowBase>>* MutableStackOf(UIType uiType);

    std::vector<engine::WeakRef<UIWindowBase>> normalStack, fixedStack, popupStack, topBarStack, gameUIStack,
        allStack;
};

// Starts and ends the enter and exit animations, raising their events.
class UIAnimManager final : public engine::Component {
public:
    void StartEnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs);
    void EndEnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs);
    void StartExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs);
    void EndExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs);
};

} // namespace merrowin
