#pragma once

#include "engine/Disposable.h"
#include "engine/Facade.h"

#include <functional>

namespace merrowin {

class LoadingPage;
class UserProxy;

// The application's facade: the commands, the app-wide mediators and, once "init.proxies" has run,
// every proxy. It belongs to the current engine and lives until the engine shuts down.
class GameFacade : public engine::Facade {
public:
    // The current engine's facade, made on first use (commands and app-wide mediators registered
    // before this returns).
    static GameFacade& Instance();

    // Every notification sent through the game's facade, as its delivery starts; applies to the
    // facade now running and to any made later.
    static void SetNotificationTrace(std::function<void(const engine::INotification&)> trace);

    GameFacade();

    // The player-data proxy; null until "init.proxies" has run.
    UserProxy* GetUserProxy() const;

    // The start of the game logic: registers the loading page's mediator (which initialises the store
    // wrapper), then sends "start.up".
    void Launch(LoadingPage& loadingPage);

protected:
    void InitializeController() override;
    void InitializeView() override;

private:
    void OnApplicationQuit();
    void OnApplicationPause(bool paused);

    engine::CompositeDisposable mApplicationStreams;
};

} // namespace merrowin
