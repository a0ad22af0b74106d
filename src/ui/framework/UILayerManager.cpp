/*
 * Places windows on their layers, remembers the order they were opened in and brackets their
 * animations with events. UIManager adds the three components to one object and drives them: on
 * opening it pushes the window on the stacks, has SetLayer parent and sort it, then starts or
 * directly ends the enter animation; on closing it runs the exit animation, resets the sorting
 * order and takes the window off the stacks. The layer value ties it together, as it selects the
 * parent object, the sorting layer and the back stack. Stacks and cameras hold weak references, so
 * they keep no window alive.
 */
#include "ui/framework/UILayerManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISystemEvent.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace merrowin {

// Indexed by the numeric value of UIType, so the names must stay in the order of the enum's
// values. UIManager::BuildRoot names the layer parents from this table and stores them by the same
// numbers.
const std::array<std::string_view, 6> UILayerManager::SORTING_LAYERS = {"GameUI", "Fixed", "Normal",
                                                                        "TopBar", "Upper", "PopUp"};

std::string_view UILayerManager::SortingLayerOf(UIType type) {
    // The cast to an unsigned type makes one comparison enough: a negative value becomes huge and
    // also ends up with the empty name.
    const auto index = static_cast<std::size_t>(type);
    return index < SORTING_LAYERS.size() ? SORTING_LAYERS[index] : std::string_view{};
}

std::vector<std::string> UILayerManager::DrawingOrder() {
    std::vector<std::string> order{engine::Canvas::DEFAULT_SORTING_LAYER};
    for (std::string_view layer : SORTING_LAYERS)
        order.emplace_back(layer);
    return order;
}

engine::GameObject* UICameraData::ParentOf(UIType type) const {
    switch (type) {
    case UIType::GameUI:
        return gameUILayerParent.Get();
    case UIType::Fixed:
        return fixedLayerParent.Get();
    case UIType::Normal:
        return normalLayerParent.Get();
    case UIType::TopBar:
        return topbarLayerParent.Get();
    case UIType::Upper:
        return upperLayerParent.Get();
    case UIType::PopUp:
        return popUpLayerParent.Get();
    }
    // Reached only by a value cast to UIType that matches no case.
    return nullptr;
}

void UILayerManager::CheckCameraData() const {
    for (std::size_t i = 0; i < uiCameraList.size(); ++i) {
        const UICameraData& data = uiCameraList[i];
        // Logs and carries on, so one pass reports every gap of every camera. The index is printed
        // too, which tells apart entries whose keys are equal or empty.
        const auto missing = [&](bool absent, std::string_view prefix) {
            if (absent) engine::Log::Error(std::string(prefix) + data.key + " index : " + std::to_string(i));
        };
        missing(!data.root, "UILayerManager :Root is null!  key : ");
        missing(!data.camera, "UILayerManager :Camera is null!  key : ");
        missing(!data.gameUILayerParent, "UILayerManager :GameUILayerParent is null! key : ");
        missing(!data.fixedLayerParent, "UILayerManager :FixedLayerParent is null! key : ");
        missing(!data.normalLayerParent, "UILayerManager :NormalLayerParent is null! key : ");
        missing(!data.topbarLayerParent, "UILayerManager :TopbarLayerParent is null! key : ");
        missing(!data.upperLayerParent, "UILayerManager :m_UpperParent is null! key : ");
        missing(!data.popUpLayerParent, "UILayerManager :popUpLayerParent is null! key : ");
    }
}

const UICameraData& UILayerManager::GetUICameraDataByKey(std::string_view key) const {
    if (key.empty()) {
        if (uiCameraList.empty()) throw std::runtime_error("UICameraList is null ! " + std::string(key));
        return uiCameraList.front();
    }
    for (const UICameraData& data : uiCameraList)
        if (data.key == key) return data;
    throw std::runtime_error("Dont Find UILayerData by " + std::string(key));
}

void UILayerManager::SetLayer(UIWindowBase& ui, const std::string* cameraKey) {
    // A null cameraKey means the window's own key, while a pointer to an empty string means the
    // first camera. An unknown key throws here, before the window has been touched.
    const UICameraData& data = GetUICameraDataByKey(cameraKey ? *cameraKey : ui.cameraKey);
    engine::GameObject& object = ui.GetGameObject();
    engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
    if (!canvas) canvas = &object.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    engine::Transform& transform = object.GetTransform();
    // Parent and sorting layer change together; without a parent for the layer the window keeps
    // both as they were.
    if (engine::GameObject* parent = data.ParentOf(ui.Layer())) {
        transform.SetParent(&parent->GetTransform(), false);
        canvas->sortingLayerName = SortingLayerOf(ui.Layer());
    }
    transform.SetLocalScale(glm::vec3(1.0f));
    if (engine::RectTransform* rect = engine::RectTransform::Of(transform)) rect->SetSizeDelta({0.0f, 0.0f});
    // A GameUI window leaves here with its own anchors, its x and y and its present sorting order;
    // only its depth is flattened.
    if (ui.Layer() == UIType::GameUI) {
        glm::vec3 position = transform.LocalPosition();
        position.z = 0.0f;
        transform.SetLocalPosition(position);
        return;
    }
    // Fills its layer, in front of the windows already there.
    if (engine::RectTransform* rect = engine::RectTransform::Of(transform)) {
        // With the anchors on the parent's corners, a size delta of zero means exactly the
        // parent's size, so the window follows the layer when that is resized.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    transform.SetLocalPosition({0.0f, 0.0f, ui.posZ});
    transform.SetAsLastSibling();
    // The home background backs the page and the win windows whatever stood open when it came: lifted
    // above the open ones, a background made for a first win (over the level's screen) hid the page.
    if (ui.UIClassName == UIManager::MAIN_BG_VIEW)
        canvas->sortingOrder = CHROME_PAGE_ORDER - ORDER_STEP;
    else if (ui.isChromePage)
        canvas->sortingOrder = CHROME_PAGE_ORDER;
    else if (ui.IsChromeBar())
        canvas->sortingOrder = CHROME_BAR_ORDER;
    else
        canvas->sortingOrder = UIManager::Instance().GetExistMaxOrder() + ORDER_STEP;
}

void UILayerManager::RestoreLayer(UIWindowBase& ui) {
    // UIManager::OpenUIWindow lists a window as open before SetLayer asks for the highest order,
    // so the window's own old order counts. A window closed at 50 and not reset would come back at
    // 60 even if the others stood at 20.
    if (auto* canvas = ui.GetGameObject().GetComponent<engine::Canvas>()) canvas->sortingOrder = 0;
}

engine::Transform* UILayerManager::GetParentTransform(UIType uiType) const {
    // Matches the key exactly and does not fall back to the first camera as an empty key does in
    // GetUICameraDataByKey.
    for (const UICameraData& data : uiCameraList)
        if (data.key == DEFAULT_UI_KEY)
            if (engine::GameObject* parent = data.ParentOf(uiType)) return &parent->GetTransform();
    return nullptr;
}

// ---- back stacks ----

std::vector<engine::WeakRef<UIWindowBase>>* UIStackManager::MutableStackOf(UIType uiType) {
    switch (uiType) {
    case UIType::GameUI:
        return &gameUIStack;
    case UIType::Fixed:
        return &fixedStack;
    case UIType::Normal:
        return &normalStack;
    case UIType::TopBar:
        return &topBarStack;
    case UIType::PopUp:
        return &popupStack;
    case UIType::Upper:
        // Upper windows are kept in allStack alone: IsTop sees them, the back key passes them by.
        return nullptr;
    }
    return nullptr;
}

const std::vector<engine::WeakRef<UIWindowBase>>* UIStackManager::StackOf(UIType uiType) const {
    // Shares the switch with the mutable version; the cast does not leak, as the result is handed
    // out as a pointer to const.
    return const_cast<UIStackManager*>(this)->MutableStackOf(uiType);
}

namespace {

// Whether the window was there.
bool EraseFirst(std::vector<engine::WeakRef<UIWindowBase>>& stack, const UIWindowBase& ui) {
    // An entry whose window is gone yields null and so never matches.
    const auto it =
        std::find_if(stack.begin(), stack.end(), [&](const auto& entry) { return entry.Get() == &ui; });
    if (it == stack.end()) return false;
    stack.erase(it);
    return true;
}

} // namespace

void UIStackManager::PushBackUI(UIWindowBase& ui) {
    // A window opened again moves to the top: one close takes off its one entry.
    RemoveUI(ui);
    allStack.emplace_back(&ui);
    if (auto* stack = MutableStackOf(ui.Layer())) stack->emplace_back(&ui);
}

void UIStackManager::RemoveUI(UIWindowBase& ui) {
    // The layer loop below may stop at its first hit because PushBackUI removes before it adds,
    // which keeps a window on one layer stack at most.
    EraseFirst(allStack, ui);
    // Every stack: opened again in another role, the window was pushed onto another layer's.
    for (int type = 0; type < 6; ++type)
        if (auto* stack = MutableStackOf(static_cast<UIType>(type)); stack && EraseFirst(*stack, ui)) break;
}

UIWindowBase* UIStackManager::GetLastUI(UIType uiType) const {
    const auto* stack = StackOf(uiType);
    return stack && !stack->empty() ? stack->back().Get() : nullptr;
}

bool UIStackManager::IsTop(std::string_view uiWindowBaseName) const {
    if (allStack.empty()) return false;
    // A destroyed window at the top makes the answer false; the search does not go on below it.
    const UIWindowBase* top = allStack.back().Get();
    return top && top->UIClassName == uiWindowBaseName;
}

void UIStackManager::OnBackKey() {
    for (UIType type : {UIType::TopBar, UIType::PopUp, UIType::Normal, UIType::Fixed, UIType::GameUI})
        if (UIWindowBase* top = GetLastUI(type); top && !top->GetGameObject().IsDestroyRequested()) {
            // One press goes to one window, hence the return right after it.
            top->Back();
            return;
        }
}

void UIStackManager::Update() {
    // Escape is the keyboard's back button (a phone's back button arrives as Escape too).
    for (const engine::KeyboardInput::Event& event : engine::Engine::Current().GetKeyboard().Events())
        if (!event.isText && event.key == engine::Key::Escape) {
            // Returning here limits a frame to one back action, however many Escape events it
            // brought.
            OnBackKey();
            return;
        }
}

// ---- animations ----

void UIAnimManager::StartEnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    UISystemEvent::Dispatch(ui, UIEvent::OnStartEnterAnim, {});
    // The animation may finish after this component is gone, so the end handler holds it weakly
    // and then does nothing. The caller's callBack travels through EnterAnim and comes back as
    // completion.
    const engine::WeakRef<UIAnimManager> self(this);
    ui->EnterAnim(
        [self](UIWindowBase* window, const UICallBack& completion, const UIArgs& args) {
            if (UIAnimManager* manager = self.Get()) manager->EndEnterAnim(window, completion, args);
        },
        callBack, objs);
}

void UIAnimManager::EndEnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    UISystemEvent::Dispatch(ui, UIEvent::OnCompleteEnterAnim, {});
    ui->OnCompleteEnterAnim();
    // Set before the callback, which therefore already finds the window open. UIManager also calls
    // this method directly for a window opened without animation, so the complete event can come
    // without a start event.
    ui->windowStatus = UIWindowBase::WindowStatus::Open;
    if (callBack) {
        // An exception from the callback is dropped without a log entry, and the caller goes on as
        // if it had returned.
        try {
            callBack(ui, objs);
        } catch (...) {
        }
    }
}

void UIAnimManager::StartExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    UISystemEvent::Dispatch(ui, UIEvent::OnStartExitAnim, {});
    const engine::WeakRef<UIAnimManager> self(this);
    ui->ExitAnim(
        [self](UIWindowBase* window, const UICallBack& completion, const UIArgs& args) {
            if (UIAnimManager* manager = self.Get()) manager->EndExitAnim(window, completion, args);
        },
        callBack, objs);
}

void UIAnimManager::EndExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    UISystemEvent::Dispatch(ui, UIEvent::OnCompleteExitAnim, {});
    ui->OnCompleteExitAnim();
    // For an animated close the callback is the wrapper made in UIManager::CloseUIWindow. It does
    // the rest of the closing, so the window leaves the back stacks only after this point.
    ui->windowStatus = UIWindowBase::WindowStatus::Close;
    if (callBack) {
        try {
            callBack(ui, objs);
        } catch (...) {
        }
    }
}

} // namespace merrowin
