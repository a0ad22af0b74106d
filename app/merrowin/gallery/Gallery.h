#pragma once

// The window gallery: one window of the view registry opened after the boot. Header-only so the tests
// open windows with the executable's own code.
#include "../harness/LevelPlay.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/render/CanvasScaler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ViewRegistry.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/Commands.h"
#include "shell/GameEntry.h"
#include "shell/GameFacade.h"
#include "shell/UserProxy.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"
#include "ui/framework/UIWindowRegistry.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace merrowin::app {

// A window name or sample data the gallery cannot use; the message names it.
class GalleryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens one window of the view registry once the game has booted, on a canvas of its own over what
// the game shows, and hands it the sample data (--window NAME --args JSON). Given several names
// (--window A,B,C, a tour), it opens them one after another in the same boot, each closed after
// TOUR_FRAMES frames before the next opens, so that every window can be tried without a boot apiece.
class WindowOpener {
public:
    static constexpr std::int64_t TOUR_FRAMES = 10;

    // Throws GalleryError for a name the registry lacks or arguments that are not a JSON object.
    WindowOpener(const std::string& name, const std::optional<std::string>& argsJson);

    // Shows the window as a player sees it: the boot makes the player one past the first levels and
    // their tutorials, who comes to the home page (a window of a level opens over a level of theirs),
    // and the pop-up queue stays held so that nothing else opens over the window. Call before the boot;
    // a run that plays a level of its own (--level) leaves the player as they are.
    void StageSeasonedPlayer();
    // The level that player has reached.
    int32_t StagedLevel() const;

    // After every frame; opens the window on the first one after the boot (on a tour, the next
    // window once the one before has stood its frames). Throws GalleryError when its prefab cannot
    // be made or its view cannot bind it.
    void AfterFrame(bool booted);
    bool Opened() const { return mView != nullptr; }
    engine::UIView* View() const { return mView; }
    // A tour has closed its last window.
    bool TourDone() const { return mEntries.size() > 1 && mNext >= mEntries.size() && !mView; }

    // Makes the window of `entry` under `parent`: its prefab instantiated, named as the window, and
    // its view bound (and shown `args` when it takes any). Throws GalleryError.
    static engine::UIView& Open(const engine::ViewEntry& entry, engine::GameObject& parent,
                                const nlohmann::json& args = nlohmann::json::object());

private:
    void OpenNext();
    void CloseCurrent();

    std::vector<const engine::ViewEntry*> mEntries;
    std::size_t mNext = 0;
    nlohmann::json mArgs;
    engine::UIView* mView = nullptr;
    std::string mWindowClass;                    // the game's window class, when the window is one
    engine::WeakRef<engine::GameObject> mCanvas; // the gallery's own canvas otherwise
    std::int64_t mFrames = 0;
    const engine::ViewEntry* mShowPending = nullptr; // shows its sample data after the next frame
};

inline WindowOpener::WindowOpener(const std::string& names, const std::optional<std::string>& argsJson)
    : mArgs(nlohmann::json::object()) {
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t end = std::min(names.find(',', start), names.size());
        const std::string name = names.substr(start, end - start);
        const engine::ViewEntry* entry = engine::ViewRegistry::Instance().Find(name);
        if (!entry) throw GalleryError("no window '" + name + "' (merrowin --window list shows them)");
        mEntries.push_back(entry);
        start = end + 1;
    }
    if (argsJson) {
        const std::string& name = mEntries.front()->name;
        if (mEntries.size() > 1) throw GalleryError("--args goes with one window, not a list of them");
        try {
            mArgs = nlohmann::json::parse(*argsJson);
        } catch (const nlohmann::json::parse_error& error) {
            throw GalleryError("--args for " + name + " is not JSON: " + error.what());
        }
        if (!mArgs.is_object())
            throw GalleryError("--args for " + name + " is a JSON object, not " + mArgs.dump());
    }
}

// The sorting order of the gallery's own canvas on the top layer: over the windows a boot opens.
inline constexpr int GALLERY_ORDER = 1000;

// The level the gallery's player has reached: past the tutorials of the first levels.
inline constexpr int32_t GALLERY_LEVEL = 21;

// Windows that stand over a level: the gallery starts the player's level under them.
inline bool IsLevelWindow(std::string_view name) {
    static constexpr std::array<std::string_view, 12> LEVEL_WINDOWS{"GameViewPorvantaUI",
                                                                    "PauseViewUI",
                                                                    "GameLoseUI",
                                                                    "GameLose2View",
                                                                    "GameWinPorvantaUI",
                                                                    "GameWinBonusUI",
                                                                    "GameWinDecorateUI",
                                                                    "GameWinBannerView",
                                                                    "GuideInfoView",
                                                                    "GuideItemView",
                                                                    "GameItemExpansionUseView",
                                                                    "WinningStreakBonus"};
    return std::find(LEVEL_WINDOWS.begin(), LEVEL_WINDOWS.end(), name) != LEVEL_WINDOWS.end();
}

inline int32_t WindowOpener::StagedLevel() const {
    // The level screen and the home page alone may be shown for another level's player: {"level": N}
    // (the features that level unlocked have started their rounds by the first screen).
    const bool staged = mEntries.size() == 1 && (mEntries.front()->name == "GameViewPorvantaUI" ||
                                                 mEntries.front()->name == "HomePageUI");
    if (staged && mArgs.contains("level") && mArgs["level"].is_number_integer())
        return std::max(1, mArgs["level"].get<int32_t>());
    return GALLERY_LEVEL;
}

inline void WindowOpener::StageSeasonedPlayer() {
    GameEntry::sBeforeFirstScreen = [level = StagedLevel()] {
        UserProxy* user = UserProxy::Instance();
        if (!user) return;
        user->SetFirstEnterGame(false);
        if (user->CurLevel() < level) user->SetCurLevel(level);
        // Such a player saw the winning streak's announcement when it unlocked and the board
        // features' guides when they came: either would stand over a window of a level instead of
        // the one asked for.
        user->GetUserData().winningStreakVo.firstUnlock = false;
        for (int32_t id = GuideManager::GUIDE_BREAD; id <= GuideManager::GUIDE_DOUBLE_PASSENGER_QUEUE; ++id)
            user->CompletedGuide(id);
        // The activities took their state from the new player at their start; one of this level's
        // player had its rounds running by now, so they look again before the first screen.
        if (GameEntry* entry = GameEntry::Instance()) entry->TickEveryOneSecond();
    };
    UIOrderedPopupHelper::Instance().SetHeld(true);
}

inline void WindowOpener::AfterFrame(bool booted) {
    if (!booted) return;
    if (!mView) {
        if (mNext < mEntries.size() && (mNext == 0 || mEntries.size() > 1)) OpenNext();
        return;
    }
    if (const engine::ViewEntry* pending = std::exchange(mShowPending, nullptr))
        pending->showArgs(*mView, mArgs);
    if (mEntries.size() > 1 && ++mFrames >= TOUR_FRAMES) CloseCurrent();
}

inline void WindowOpener::CloseCurrent() {
    if (!mWindowClass.empty()) UIManager::Instance().CloseUIWindow(std::string_view(mWindowClass), false);
    if (engine::GameObject* canvas = mCanvas.Get()) canvas->Destroy();
    mView = nullptr;
    mWindowClass.clear();
    mCanvas = nullptr;
    mFrames = 0;
    mShowPending = nullptr;
}

inline void WindowOpener::OpenNext() {
    const engine::ViewEntry& entry = *mEntries[mNext++];
    engine::Log::Info("gallery: opening " + entry.name);
    // A window class of the game opens as the game opens it: on its layer, with its mediator.
    for (const auto& [className, registered] : UIWindowRegistry::Instance().Entries()) {
        if (UIWindowRegistry::ShortName(className) != entry.name) continue;
        // A window of a level stands over one: the player's current main level starts first, as the
        // home page's start button starts it (a new player's boot has started it already).
        if (IsLevelWindow(entry.name) && !GameManager::Instance().CurrentGamePlay()) {
            LeaveHomeScreen();
            GameFacade::Instance().SendNotification(Commands::START_MAIN_LEVEL, GameStartChannel::HomePage);
        }
        UIWindowBase* window = UIManager::Instance().OpenUIWindow(className, false, false);
        if (!window) throw GalleryError("window " + entry.name + " did not open");
        // Its sample data, the defaults when none is given: a window stands as its gallery stages it.
        if (entry.showArgs) entry.showArgs(*window, mArgs);
        mView = window;
        mWindowClass = className;
        return;
    }
    // Under the window layer's camera, whose scaler sizes the canvas as the game's windows are sized.
    engine::Camera* camera = UIManager::Instance().UICamera();
    engine::GameObject& canvas =
        engine::GameObject::Create("GalleryCanvas", camera ? &camera->GetTransform() : nullptr);
    if (!camera) canvas.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(1);
    // Over the home screen the gallery boots to, as a pop-up stands over it.
    auto& sorting = canvas.AddComponent<engine::Canvas>();
    sorting.overrideSorting = true;
    sorting.sortingLayerName = UILayerManager::SortingLayerOf(UIType::PopUp);
    sorting.sortingOrder = GALLERY_ORDER;
    canvas.AddComponent<engine::RectTransform>();
    mCanvas = &canvas;
    // Its sample data a frame later: the canvas under the camera takes its size in the frame's late
    // update, and a widget placed at a screen point must see that size.
    mView = &Open(entry, canvas);
    if (entry.showArgs) mShowPending = &entry; // with none given, its own defaults
}

inline engine::UIView& WindowOpener::Open(const engine::ViewEntry& entry, engine::GameObject& parent,
                                          const nlohmann::json& args) {
    auto& assets = engine::AssetBundleManager::Instance();
    engine::AssetRequest* request =
        assets.LoadAsset(entry.prefabPath, engine::AssetType::Of<engine::PrefabAsset>());
    const auto* prefab = request->GetAsset<engine::PrefabAsset>();
    const std::string error = request->Error();
    if (!prefab) {
        assets.Release(request);
        throw GalleryError("window " + entry.name + ": no prefab at " + entry.prefabPath + " (" + error +
                           ")");
    }
    engine::GameObject& window = prefab->Instantiate(&parent.GetTransform());
    assets.Release(request);
    window.SetName(entry.name);
    try {
        engine::UIView& view = engine::ViewRegistry::AttachAndBind(entry, window);
        if (entry.showArgs && !args.empty()) entry.showArgs(view, args);
        return view;
    } catch (const engine::ViewBindError& failure) {
        window.Destroy();
        throw GalleryError("window " + entry.name + ": " + failure.what());
    }
}

// A data folder of the gallery's own, made fresh under the temporary folder and removed at the end:
// the gallery moves its player on and plays with their record, never with the player's own save.
class GalleryFolder {
public:
    GalleryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "merrowin-gallery-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a data folder for the gallery under " +
                                     std::filesystem::temp_directory_path().string());
        mPath = pattern;
    }
    GalleryFolder(const GalleryFolder&) = delete;
    GalleryFolder& operator=(const GalleryFolder&) = delete;
    ~GalleryFolder() {
        std::error_code error;
        std::filesystem::remove_all(mPath, error);
    }
    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

} // namespace merrowin::app
