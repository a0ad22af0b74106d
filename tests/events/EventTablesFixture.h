#pragma once

// The timed events on a pinned world: the player fixture's clock and data folder, an event's small
// tables from tests/fixtures/events/ merged over the base tables, analytics recorded, and the proxies
// the activity schedule leans on, registered as at start-up.

#include "services/AnalyticsManager.h"
#include "services/GameLogManager.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/PlayerFixture.h"
#include "support/EventTables.h"
#include "support/RecordingPlatform.h"

#include <string>

namespace merrowin::test {

class EventTablesFixture : public PlayerFixture {
protected:
    void Boot(const nlohmann::json& tables, int32_t curLevel) {
        AnalyticsManager::Instance().Init();
        platform.analytics.Answer();
        LoadTables(tables);
        user = &StartUser();
        user->SetCurLevel(curLevel);
        GameLogManager::Instance().Init();
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
        facade.RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
    }

    // A new run of proxy P over the same player record: registered and started as at start-up.
    template <class P> P& Start() {
        GameFacade::Instance().RegisterProxy(std::make_unique<P>());
        P& proxy = *P::Instance();
        proxy.Init();
        return proxy;
    }

    // The player record as the next start-up would read it.
    static UserData SavedRecord() {
        UserProxy fresh;
        fresh.Init();
        return fresh.GetUserData();
    }

    // The analytics events of one name sent so far.
    std::vector<RecordedEvent> Logged(const std::string& name) const {
        std::vector<RecordedEvent> found;
        for (const RecordedEvent& event : platform.analytics.Events())
            if (event.name == name) found.push_back(event);
        return found;
    }
    // A number or a text parameter of a recorded event; -1 / "" when it has none of that name.
    static int64_t IntParam(const RecordedEvent& event, const std::string& key) {
        for (const auto& parameter : event.parameters)
            if (const auto* value = std::get_if<int64_t>(&parameter.value); value && parameter.key == key)
                return *value;
        return -1;
    }
    static std::string TextParam(const RecordedEvent& event, const std::string& key) {
        for (const auto& parameter : event.parameters)
            if (const auto* value = std::get_if<std::string>(&parameter.value); value && parameter.key == key)
                return *value;
        return {};
    }

    ScopedRecordingPlatform platform;
    UserProxy* user = nullptr;
};

} // namespace merrowin::test
