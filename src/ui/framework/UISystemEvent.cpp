#include "ui/framework/UISystemEvent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <exception>

namespace merrowin {
namespace {

template <class Handler> bool Erase(std::vector<Handler>& chain, UISystemEvent::HandlerId id) {
    const auto it = std::find_if(chain.begin(), chain.end(), [id](const auto& h) { return h.id == id; });
    if (it == chain.end()) return false;
    chain.erase(it);
    return true;
}

} // namespace

UISystemEvent::HandlerId UISystemEvent::RegisterAllUIEvent(UIEvent event, UICallBack callBack) {
    const HandlerId id = sNextId++;
    sAllUIEvents[event].push_back({id, std::move(callBack)});
    return id;
}

void UISystemEvent::RemoveAllUIEvent(UIEvent event, HandlerId id) {
    const auto it = sAllUIEvents.find(event);
    if (it == sAllUIEvents.end()) {
        engine::Log::Error("RemoveAllUIEvent don't exits: " + std::string(UIEventName(event)));
        return;
    }
    Erase(it->second, id);
}

UISystemEvent::HandlerId UISystemEvent::RegisterEvent(const std::string& uiName, UIEvent event,
                                                      UICallBack callBack) {
    const HandlerId id = sNextId++;
    sSingleUIEvents[uiName][event].push_back({id, std::move(callBack)});
    return id;
}

void UISystemEvent::RemoveEvent(const std::string& uiName, UIEvent event, HandlerId id) {
    const auto window = sSingleUIEvents.find(uiName);
    const bool found =
        window != sSingleUIEvents.end() && window->second.contains(event) && Erase(window->second[event], id);
    if (!found)
        engine::Log::Error("RemoveEvent 不存在的事件！ UIName " + uiName + " UIEvent " +
                           std::string(UIEventName(event)));
}

void UISystemEvent::Run(const std::vector<Handler>& chain, UIWindowBase* ui, const UIArgs& objs) {
    // A copy, so a handler may register or remove handlers while the chain runs.
    const std::vector<Handler> handlers = chain;
    try {
        for (const Handler& handler : handlers)
            if (handler.callBack) handler.callBack(ui, objs);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UISystemEvent Dispatch error:") + e.what());
    } catch (...) {
        engine::Log::Error("UISystemEvent Dispatch error:unknown exception");
    }
}

void UISystemEvent::Dispatch(UIWindowBase* ui, UIEvent event, const UIArgs& objs) {
    // A window whose destruction is only requested stands until the end of the frame: a closer's
    // callback that destroys it (the animated close runs the callback first) still lets the close's
    // own events reach their handlers, the pop-up queue's bookkeeping among them.
    if (!ui) {
        engine::Log::Error("Dispatch UI is null!");
        return;
    }
    if (const auto it = sAllUIEvents.find(event); it != sAllUIEvents.end()) Run(it->second, ui, objs);
    if (const auto window = sSingleUIEvents.find(ui->GetGameObject().Name()); window != sSingleUIEvents.end())
        if (const auto it = window->second.find(event); it != window->second.end()) Run(it->second, ui, objs);
}

} // namespace merrowin
