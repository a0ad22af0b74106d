/*
 * Opens windows for the home screen by class name and turns failure into a null result instead of
 * an exception. Both open functions pass their work to Guarded, which first asks Known whether the
 * class is registered and then catches what the opening throws. Callers therefore have to check
 * for null.
 */
#include "ui/home/page/HomeWindows.h"

#include "engine/Log.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowRegistry.h"

#include <exception>
#include <set>
#include <string>

namespace merrowin {
namespace {

bool Known(std::string_view className) {
    if (UIWindowRegistry::Instance().Find(className)) return true;
    // The set lives as long as the program, so a name is warned about on its first failed lookup
    // and later lookups return false silently.
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(className).second)
        engine::Log::Warning("the home screen has no window " + std::string(className) + " yet");
    return false;
}

// One window that cannot be made (its template missing) is logged and leaves the home screen working.
template <class F> UIWindowBase* Guarded(std::string_view className, F&& open) {
    if (!Known(className)) return nullptr;
    try {
        return open();
    } catch (const std::exception& failure) {
        engine::Log::Error("cannot open " + std::string(className) + ": " + failure.what());
    }
    return nullptr;
}

} // namespace

UIWindowBase* OpenHomeWindow(std::string_view className, bool isPlayAnim, bool refresh,
                             const UIArgs& refreshArgs) {
    return Guarded(className, [&] {
        UIWindowBase* window = UIManager::Instance().OpenUIWindow(std::string(className), isPlayAnim, false);
        // Refresh runs inside the guard too, so a standard exception thrown by it is also logged
        // and gives null.
        if (window && refresh) window->Refresh(refreshArgs);
        return window;
    });
}

UIWindowBase* OpenHomeChromePage(std::string_view className) {
    return Guarded(className,
                   [&] { return UIManager::Instance().OpenUIWindow(std::string(className), false, true); });
}

engine::Tween Eased(engine::Tween tween, const engine::AnimationCurve& curve, engine::Ease fallback) {
    // The order matters: a curve with keys replaces the fallback set just before it, while a curve
    // without keys leaves the fallback in force.
    return tween.SetEase(fallback).SetEase(curve);
}

} // namespace merrowin
