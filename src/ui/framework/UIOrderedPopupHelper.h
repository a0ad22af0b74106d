#pragma once

#include "framework/Singleton.h"
#include "ui/framework/UISystemEvent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

// The kind of screen change; its value is also the id of the control row it loads.
enum class UITranslation {
    None = 0,
    Loading2Home = 1,
    Shop2Home = 2,
    Game2Home = 3,
    Game2Win = 4,
    Win2Home = 5,
    Shop2Game = 6,
    DailyChallenge2Home = 6, // the same row as Shop2Game
};

// The ordered pop-up queue: after a screen change it shows the due pop-ups of that change's control
// row one at a time, in the row's order, with a cap per series and a cool-down per pop-up id. Each id
// stands for a window and has a trigger that checks whether it is due and, when it is, opens it.
class UIOrderedPopupHelper : public Singleton<UIOrderedPopupHelper> {
public:
    using Trigger = std::function<bool()>;

    static constexpr const char* HOME_PAGE = "Vantorel.UI.HomePageUI";
    static constexpr const char* LEVEL_SCREEN = "Vantorel.UI.GameViewPorvantaUI";
    static constexpr const char* SHOP = "Vantorel.UI.ShopView";
    static constexpr const char* WIN = "Vantorel.UI.GameWinPorvantaUI";
    static constexpr const char* WIN_DECORATE = "Vantorel.UI.GameWinDecorateUI";
    static constexpr const char* WIN_BONUS = "Vantorel.UI.GameWinBonusUI";
    static constexpr const char* DAILY_CHALLENGE = "Vantorel.UI.UIDailyChallengeView";

    // Once, by the main scene, right after the window manager: the registry of pop-up ids and the window
    // handlers. A second call starts afresh (a new run, or a test).
    void Init() override;
    // The registry of the pop-up ids: window names and triggers.
    void Register();
    // Adds the trigger unless it is empty or the id has one already.
    void RegisterTriggerCallback(int32_t popupId, Trigger callback);

    // A series, `frame` rendered frames later (0: at once), unless a tutorial step is showing.
    void StartProcessPopups(int frame);
    // The screen change now, and the queue reloaded from its control row.
    void UITranslated();
    // Shows the first due pop-up of the queue, unless one is showing.
    void FindNextPopup();
    // A window closed: may show the next pop-up.
    void CloseUITriggerNextPopup(const std::string& windowName);
    // Drops every queued id that stands for that window.
    void RemoveFromNeedList(const std::string& handleWindowName);
    void OnUIOpened(const std::string& uiName);
    // A window is closing (after it left the open windows, before it leaves the back stack).
    void OnWindowClosing(const std::string& name, UIType uiType);
    UITranslation GetTranslation() const;
    bool IsHavePopupUI() const { return !mNeedPopupUITypes.empty(); }
    // Nothing to do: the home page calls it as it closes.
    void Clear() {}

    UITranslation Translation = UITranslation::None;

    // ---- read by tests and the home page ----
    const std::vector<int32_t>& Queue() const { return mNeedPopupUITypes; }
    const std::string& ShowingPopup() const { return mIsShowingPopupUIType; }
    // Held, the queue opens nothing (the window gallery shows one window alone); kept over Init.
    void SetHeld(bool held) { mHeld = held; }
    int32_t ShownCount() const { return mHaveBeenShowCount; }
    const std::string& ClosedLast() const { return mClosedUILast; }
    const std::string& OpenedCurrent() const { return mOpenedCurrent; }
    const std::map<int32_t, std::string>& WindowNames() const { return mId2UIName; }
    bool HasTrigger(int32_t popupId) const { return mTriggerNextCallbackDict.contains(popupId); }
    // Runs one id's trigger as a series would, outside any series: whether it opened its window (tests).
    bool FireTrigger(int32_t popupId) {
        const auto trigger = mTriggerNextCallbackDict.find(popupId);
        if (trigger == mTriggerNextCallbackDict.end() || !trigger->second) return false;
        const Trigger due = trigger->second;
        return due();
    }
    // Replaces a trigger (tests stand in for features that are not built).
    void ReplaceTrigger(int32_t popupId, Trigger callback) {
        mTriggerNextCallbackDict[popupId] = std::move(callback);
    }

    // The window names the queue neither takes for the current window nor counts as open.
    std::set<std::string, std::less<>> excludeUINames;
    std::vector<std::string> interestedClosedUI;

private:
    friend class Singleton<UIOrderedPopupHelper>;
    UIOrderedPopupHelper();

    void Name(int32_t id, const char* window, Trigger trigger);

    std::vector<int32_t> mNeedPopupUITypes;
    std::vector<int32_t> mMustPopupUITypes;
    std::map<int32_t, Trigger> mTriggerNextCallbackDict;
    std::map<int32_t, std::string> mId2UIName;
    int32_t mHaveBeenShowCount = 0;
    std::string mIsShowingPopupUIType;
    int32_t mMaxShowCountOnce = 3;
    std::string mClosedUILast;
    std::string mOpenedCurrent;
    std::vector<std::pair<UIEvent, UISystemEvent::HandlerId>> mHandlers;
    // A check for the end of a playing ad is due the next frame.
    bool mWaitingForAd = false;
    bool mHeld = false;
};

} // namespace merrowin
