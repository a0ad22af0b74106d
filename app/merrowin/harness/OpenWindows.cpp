#include "OpenWindows.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowBase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace merrowin::app {

namespace {

std::string_view ShortName(std::string_view className) {
    const std::size_t dot = className.rfind('.');
    return dot == std::string_view::npos ? className : className.substr(dot + 1);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A button named for something else than ending its window: buying, a video, doubling, help.
bool DoesSomethingElse(const std::string& lowerName) {
    for (const char* other : {"double", "rv", "buy", "purchase", "help", "video", "ad"})
        if (lowerName.find(other) != std::string::npos) return true;
    return false;
}

// A button whose name says nothing of what it does is read by its label, as a player reads it
// ("btnRewards" says "Claim").
int LabelledEndingKind(const engine::Button& button) {
    if (DoesSomethingElse(Lower(button.GetGameObject().Name()))) return -1;
    const auto* label = button.GetGameObject().GetComponentInChildren<engine::TextGraphic>(true);
    if (!label) return -1;
    const std::string text = Lower(label->GetText());
    if (text == "claim" || text == "collect") return 0;
    if (text == "continue") return 1;
    if (text == "ok") return 2;
    return -1;
}

} // namespace

// The screens the career moves through by their own buttons, never closes: the home screen's layers,
// the level screen, the win windows and the tutorial's text panel.
bool IsScreen(std::string_view name) {
    static constexpr std::array<std::string_view, 9> SCREENS{
        "MainBgView",     "MainChromeView",    "HomePageUI",    "GameViewPorvantaUI", "GameWinPorvantaUI",
        "GameWinBonusUI", "GameWinDecorateUI", "GuideInfoView", "DebugConsoleView"};
    return std::find(SCREENS.begin(), SCREENS.end(), name) != SCREENS.end();
}

// Windows that go by themselves: loading and transition screens, banners, toasts and bubbles.
bool GoesByItself(std::string_view name) {
    static constexpr std::array<std::string_view, 7> PASSING{
        "GameWinBannerView",     "CommonFloatTipsUI",   "CommonFloatItems", "CommonBubbleItems",
        "CommonBubbleItemsDown", "AdPlaceholderScreen", "StoreSandboxSheet"};
    return name.find("Loading") != std::string_view::npos ||
           name.find("Transition") != std::string_view::npos ||
           std::find(PASSING.begin(), PASSING.end(), name) != PASSING.end();
}

// How a button's name says it ends its window, in the order a player takes them: 0 claim (what
// the window gives is taken), 1 continue, 2 OK, 3 close, 4 get, 5 home; -1 for a button that does something
// else (buys, plays a video, doubles a reward, opens help).
int EndingKind(std::string_view name) {
    const std::string lower = Lower(name);
    if (DoesSomethingElse(lower) && lower.find("close") == std::string::npos) return -1;
    if (lower.find("claim") != std::string::npos || lower.find("collect") != std::string::npos) return 0;
    if (lower.find("continue") != std::string::npos) return 1;
    if (lower == "btnok" || lower == "okbtn" || lower.find("gotit") != std::string::npos ||
        lower.find("confirm") != std::string::npos)
        return 2;
    if (lower.find("close") != std::string::npos) return 3;
    // "Get" takes a reward, but in an offer's list it may buy: only where nothing closes the window.
    if (lower.find("getbtn") != std::string::npos || lower.find("getbutton") != std::string::npos) return 4;
    // A full screen of its own (the town) is left by its Home or Back button.
    if (lower == "btnhome" || lower == "btnback") return 5;
    return -1;
}

// The buttons under `root` that end its window, shown or not, in the order of EndingKind.
std::vector<engine::Button*> EndingButtons(engine::GameObject& root) {
    std::vector<std::pair<int, engine::Button*>> found;
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true))
        if (int kind = EndingKind(button->GetGameObject().Name());
            kind >= 0 || (kind = LabelledEndingKind(*button)) >= 0)
            found.emplace_back(kind, button);
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Button*> buttons;
    for (const auto& [kind, button] : found)
        buttons.push_back(button);
    return buttons;
}

bool Shown(const engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    for (const engine::GameObject* at = &object; at; at = at->Parent())
        if (const auto* group = at->GetComponent<engine::CanvasGroup>(); group && group->Alpha() <= 0)
            return false;
    return true;
}

std::vector<OpenWindow> OpenWindows() {
    std::vector<OpenWindow> windows;
    UIManager* ui = UIManager::TryInstance();
    engine::GameObject* root = ui ? ui->UIRootNode() : nullptr;
    if (!root) return windows;
    for (UIWindowBase* window : root->GetComponentsInChildren<UIWindowBase>())
        if (window->GetGameObject().ActiveInHierarchy() && ui->GetUI(window->UIClassName) == window)
            windows.push_back({window, std::string(ShortName(window->UIClassName))});
    return windows;
}

std::string OpenWindowNames() {
    std::vector<std::string> names;
    for (const OpenWindow& open : OpenWindows())
        names.push_back(open.name);
    return Joined(names);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

} // namespace merrowin::app
