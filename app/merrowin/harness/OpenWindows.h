#pragma once

// The game's windows open now and the buttons that end them, for the scripted players' choices and
// their messages.
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {
class UIWindowBase;
}

namespace merrowin::engine {
class Button;
class GameObject;
} // namespace merrowin::engine

namespace merrowin::app {

struct OpenWindow {
    UIWindowBase* window;
    std::string name; // the short class name ("DayLoginView")
};

// Every window shown now, bottom first.
std::vector<OpenWindow> OpenWindows();
// Their names joined by ", "; "none" when none is open.
std::string OpenWindowNames();
// The screens the players move through by their own buttons, never close: the home screen's layers,
// the level screen, the win windows and the tutorial's text panel.
bool IsScreen(std::string_view name);
// Windows that go by themselves: loading and transition screens, banners, toasts and bubbles.
bool GoesByItself(std::string_view name);
// How a button's name says it ends its window, in the order a player takes them: 0 claim (what
// the window gives is taken), 1 continue, 2 OK, 3 close, 4 get, 5 home; -1 for a button that does
// something else (buys, plays a video, doubles a reward, opens help).
int EndingKind(std::string_view name);
// The buttons under `root` that end its window, shown or not, in the order of EndingKind.
std::vector<engine::Button*> EndingButtons(engine::GameObject& root);
// Active, and no canvas group above it fades it out.
bool Shown(const engine::GameObject& object);
// `names` joined by ", "; "none" for an empty list.
std::string Joined(const std::vector<std::string>& names);

} // namespace merrowin::app
