#pragma once

// The debug console's overlay in the gallery, for builds with the console: {"lines": [...]} fills its
// log (by default a short session).
#include "engine/GameObject.h"
#include "engine/ui/ViewRegistry.h"
#include "platform/console/DebugConsole.h"
#include "platform/console/DebugConsoleView.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace merrowin::app {

inline void RegisterConsoleWindow(engine::ViewRegistry& registry) {
    using platform::DebugConsole;
    using platform::DebugConsoleView;
    registry.Register({"DebugConsoleView", DebugConsoleView::PREFAB_PATH,
                       [](engine::GameObject& root) -> engine::UIView& {
                           return root.AddComponent<DebugConsoleView>();
                       },
                       [](engine::UIView&, const nlohmann::json& args) {
                           for (const auto& line : args.value("lines", std::vector<std::string>{}))
                               DebugConsole::Instance().Log(line);
                       }});
}

} // namespace merrowin::app
