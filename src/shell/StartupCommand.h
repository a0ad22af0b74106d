#pragma once

#include "engine/SimpleCommand.h"

#include <functional>
#include <string>

namespace merrowin {

// The asynchronous loads of the start-up chain, each calling back on the main thread when done. The
// game's own set is GameStartupLoads; tests give scripted ones to choose when each finishes.
class IStartupLoads {
public:
    virtual ~IStartupLoads() = default;
    // The launch preload of the object pools.
    virtual void InitPool(std::function<void()> completed) = 0;
    // The packed table file at `tablePath`, read into the table manager; a file that is missing or
    // cannot be read goes to `failed` with the reason instead.
    virtual void LoadTables(const std::string& tablePath, std::function<void()> loaded,
                            std::function<void(const std::string&)> failed) = 0;
    // The preloaded sprite atlases.
    virtual void PreloadSpriteAtlas(std::function<void()> loaded) = 0;
};

class GameStartupLoads final : public IStartupLoads {
public:
    void InitPool(std::function<void()> completed) override;
    void LoadTables(const std::string& tablePath, std::function<void()> loaded,
                    std::function<void(const std::string&)> failed) override;
    void PreloadSpriteAtlas(std::function<void()> loaded) override;
};

// Runs on "start.up": the start-up chain. It reports its progress to the loading page in four steps
// (0.3 at once, 0.3 when the pools are ready, 0.2 after the proxies, the player record and the services,
// 0.2 after the atlases), which add up to exactly 1.
class StartupCommand : public engine::SimpleCommand {
public:
    static constexpr float PROGRESS_START = 0.3f;
    static constexpr float PROGRESS_POOLS = 0.3f;
    static constexpr float PROGRESS_SERVICES = 0.2f;
    static constexpr float PROGRESS_ATLASES = 0.2f;
    // The toast, once per run, when the player's progress cannot be written.
    static constexpr const char* SAVE_FAILED_TIPS = "UI_TIPS_SAVE_FAILED";

    // The loads every later start-up uses (null: the game's own); returns the previous ones.
    static IStartupLoads* UseLoads(IStartupLoads* loads);

    // The run's saves are written behind the frames from here on, and held until the main scene has
    // been initialised (GameEntry releases them), so the whole start-up writes each file once.
    void Execute(const engine::INotification& notification) override;

    static void LoadTables(std::function<void()> tableLoaded);
    static void LoadTablesFormBundle(std::function<void()> tableLoaded);
    // Asks for the notification permission once per installation.
    static void RequestNotificationPermission();
    static void GameLogInit();

private:
    // Once the table file is read: the level caps, the proxies, the player record and the services.
    static void TablesLoaded();
    static void AtlasesLoaded();
    static IStartupLoads& Loads();
};

} // namespace merrowin
