#pragma once

#include "ui/framework/UIWindowBase.h"

#include <map>
#include <string>
#include <vector>

namespace merrowin {

// The hub that tells handlers of every step of a window's life: handlers for all windows, and
// handlers for one window by its object's name. Each event's handlers form a chain run in the order
// registered; the first that throws is logged and ends that chain for that event.
class UISystemEvent {
public:
    // Identifies a registered handler for its removal.
    using HandlerId = int;

    static HandlerId RegisterAllUIEvent(UIEvent event, UICallBack callBack);
    // Logs an error and changes nothing when the event has no chain.
    static void RemoveAllUIEvent(UIEvent event, HandlerId id);
    static HandlerId RegisterEvent(const std::string& uiName, UIEvent event, UICallBack callBack);
    static void RemoveEvent(const std::string& uiName, UIEvent event, HandlerId id);
    // Runs the all-window chain, then the window's own; a missing window is logged and dropped.
    static void Dispatch(UIWindowBase* ui, UIEvent event, const UIArgs& objs);

private:
    struct Handler {
        HandlerId id;
        UICallBack callBack;
    };
    using Chains = std::map<UIEvent, std::vector<Handler>>;
    static void Run(const std::vector<Handler>& chain, UIWindowBase* ui, const UIArgs& objs);

    static inline Chains sAllUIEvents;
    static inline std::map<std::string, Chains> sSingleUIEvents;
    static inline HandlerId sNextId = 1;
};

} // namespace merrowin
