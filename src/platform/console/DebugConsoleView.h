#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace merrowin::engine {
class FontText;
class InputField;
class Transform;
} // namespace merrowin::engine

namespace merrowin::platform {

class DebugConsole;

// The console's overlay in the window: the last lines of the log over a command line. Enter runs the
// typed line and leaves the line empty and ready for the next one.
class DebugConsoleView final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Debug/DebugConsoleView.prefab";
    // As many lines as the log area holds at its font size; the newest is at the bottom.
    static constexpr std::size_t SHOWN_LINES = 26;

    engine::WeakRef<engine::FontText> log;
    engine::WeakRef<engine::InputField> input;

    // The log's last lines, oldest first, one a line.
    static std::string LogText(const DebugConsole& console);
    // Runs a typed line; a blank one does nothing.
    void Run(const std::string& line);

protected:
    void OnBind() override;
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();

    uint64_t mShownRevision = 0;
    bool mRefresh = true;
    bool mFocus = true;
};

// Keeps the overlay in step with the console's open/closed state, and the key left of 1 (`) toggles
// it. The overlay's layout is loaded the first time the console opens.
class DebugConsoleOverlay final : public engine::Component {
public:
    static constexpr const char* TOGGLE_KEY = "`";

    // The overlay's object, under `parent` (the window layer's camera, or the scene's top).
    static DebugConsoleOverlay& Create(engine::Transform* parent);
    DebugConsoleView* View() const { return mView.Get(); }

protected:
    void Update() override;

private:
    void Sync();

    engine::WeakRef<DebugConsoleView> mView;
    bool mLoadFailed = false;
};

} // namespace merrowin::platform
