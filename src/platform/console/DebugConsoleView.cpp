/*
 * Shows the console's log and command line in the window and carries typed lines to DebugConsole,
 * the singleton that holds the log and the open state. Each frame the overlay component turns
 * toggle-key events into open-state flips, then builds the view on the first opening and matches
 * its active flag to that state. The view compares the log revision it last drew with the
 * console's and rebuilds its text only when they differ or a redraw was asked for. Output of a
 * command therefore comes back through the log, not through a return value.
 */
#include "platform/console/DebugConsoleView.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/render/CanvasScaler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/console/DebugConsole.h"

#include <algorithm>

namespace merrowin::platform {

// With 30 lines in the log and SHOWN_LINES at 26, `first` is 4 and entries 4 to 29 are joined. The
// size test comes before the subtraction because the sizes are unsigned and a shorter log would
// wrap round.
std::string DebugConsoleView::LogText(const DebugConsole& console) {
    const auto& lines = console.Lines();
    const std::size_t first = lines.size() > SHOWN_LINES ? lines.size() - SHOWN_LINES : 0;
    std::string text;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (i > first) text += '\n';
        text += lines[i];
    }
    return text;
}

void DebugConsoleView::OnBind() {
    log = &Child<engine::FontText>("panel/log");
    input = &Child<engine::InputField>("panel/input");
    // The callbacks reach the view through a weak reference and return quietly when it has gone.
    const engine::WeakRef<DebugConsoleView> self(this);
    // The toggle key types itself too; no command uses it.
    input->OnValueChanged()
        .Subscribe([self](const std::string& text) {
            DebugConsoleView* view = self.Get();
            // Text without the key leaves here, so a change reported again by the SetText below
            // ends at once.
            if (view == nullptr || text.find(DebugConsoleOverlay::TOGGLE_KEY) == std::string::npos) return;
            std::string kept = text;
            // Each occurrence goes, not just the last typed: "a`b`" becomes "ab".
            std::erase(kept, DebugConsoleOverlay::TOGGLE_KEY[0]);
            view->input->SetText(std::move(kept));
        })
        .AddTo(*this);
    input->OnSubmit()
        .Subscribe([self](const std::string& line) {
            if (DebugConsoleView* view = self.Get()) view->Run(line);
        })
        .AddTo(*this);
}

void DebugConsoleView::Run(const std::string& line) {
    // A blank line skips only the command; the field is still emptied and focused again.
    if (line.find_first_not_of(" \t") != std::string::npos) DebugConsole::Instance().Execute(line);
    if (engine::InputField* field = input.Get()) field->SetText("");
    // The field ends its editing after it has reported the line; it is taken up again next frame.
    mFocus = true;
    // Asks for a redraw even when the command has logged nothing and the revision stands still.
    mRefresh = true;
}

void DebugConsoleView::OnEnable() {
    mRefresh = true;
    mFocus = true;
}

void DebugConsoleView::Update() {
    const DebugConsole& console = DebugConsole::Instance();
    if (mRefresh || console.Revision() != mShownRevision) Refresh();
    if (mFocus) {
        // Cleared before the call, so one request gives one activation.
        mFocus = false;
        if (engine::InputField* field = input.Get()) field->ActivateInputField();
    }
}

void DebugConsoleView::Refresh() {
    const DebugConsole& console = DebugConsole::Instance();
    mRefresh = false;
    // Recorded even when the text element is gone; the next attempt then waits for a log change or
    // a new request.
    mShownRevision = console.Revision();
    if (engine::FontText* text = log.Get()) text->SetText(LogText(console));
}

DebugConsoleOverlay& DebugConsoleOverlay::Create(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("DebugConsoleOverlay", parent);
    // Only a root without a parent gets its own scaler. No layout is loaded here; Sync does that.
    if (parent == nullptr) root.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(1);
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::RectTransform>();
    return root.AddComponent<DebugConsoleOverlay>();
}

void DebugConsoleOverlay::Update() {
    DebugConsole& console = DebugConsole::Instance();
    // Without a running engine there are no key events, yet Sync still follows an open state
    // changed elsewhere. Each matching event toggles, so two in one frame cancel out.
    if (engine::Engine* engine = engine::Engine::TryCurrent())
        for (const engine::KeyboardInput::Event& event : engine->GetKeyboard().Events())
            if (event.isText && event.text == TOGGLE_KEY) console.Toggle();
    Sync();
}

void DebugConsoleOverlay::Sync() {
    DebugConsole& console = DebugConsole::Instance();
    DebugConsoleView* view = mView.Get();
    // A closed console loads nothing, and a failed load is not repeated each frame. A view that
    // has since been destroyed is built anew while the console is open.
    if (view == nullptr && console.IsOpen() && !mLoadFailed) {
        auto& assets = engine::AssetBundleManager::Instance();
        engine::AssetRequest* request =
            assets.LoadAsset(DebugConsoleView::PREFAB_PATH, engine::AssetType::Of<engine::PrefabAsset>());
        const auto* prefab = request->GetAsset<engine::PrefabAsset>();
        if (prefab == nullptr) {
            // Tried once: a missing layout is reported, and the commands still run from the file.
            engine::Log::Error("console: no overlay layout at " + std::string(DebugConsoleView::PREFAB_PATH) +
                               " (" + request->Error() + ")");
            assets.Release(request);
            mLoadFailed = true;
            return;
        }
        engine::GameObject& object = prefab->Instantiate(&GetGameObject().GetTransform());
        // Released only after the instance has been made, since the prefab was obtained from this
        // request.
        assets.Release(request);
        try {
            view = &engine::UIView::AttachTo<DebugConsoleView>(object, DebugConsoleView::PREFAB_PATH);
        } catch (const engine::ViewBindError& error) {
            engine::Log::Error(std::string("console: ") + error.what());
            // The instance already hangs under the overlay when binding fails, so it is taken down
            // again.
            object.Destroy();
            mLoadFailed = true;
            return;
        }
        mView = view;
    }
    if (view != nullptr && view->GetGameObject().ActiveSelf() != console.IsOpen())
        view->GetGameObject().SetActive(console.IsOpen());
}

} // namespace merrowin::platform
