#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"
#include "ui/level/LoseCarousel.h"

#include <array>
#include <string>

namespace merrowin {

namespace engine {
class FontText;
class GameObject;
class Image;
class Slider;
} // namespace engine

class UIBalloonRaceAvatar;
class UILevelRaceAvatar;

// The event pages of the lose screens' carousel. Each is the view on an item the carousel made from
// the list's template of its name, and fills itself from its event at the moment Init runs; an item
// handed out again by the list's pool is filled anew.

// What the win-streak event's next target is, which leaving the level now would put out of reach.
class GameLoseWinStreakWarning final : public engine::UIView {
public:
    static constexpr const char* TEMPLATE = "winstreak_warning";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Lose/prefab_lose_winstreak_warning.prefab";

    engine::WeakRef<engine::FontText> txtCurWinStreak, txtNextWinStreak;
    engine::WeakRef<engine::GameObject> rootTransform;

    void Init();
    // The page's scale on the current screen.
    static float GetScale();
    // (height / width) / (16 / 9) x 0.66: the page keeps its share of a taller screen.
    static float ScaleFor(float width, float height);

protected:
    void OnBind() override;
};

// The winning streak's bonus draining away: the streak is shown, then after a second runs down to 0.
class GameLoseWinningStreakWarning final : public engine::UIView {
public:
    static constexpr const char* TEMPLATE = "winningstreak_warning";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Lose/prefab_lose_winningstreak_warning.prefab";

    engine::WeakRef<engine::FontText> txtUnlockProgress;
    engine::WeakRef<engine::Slider> unlockProgress;

    void Init();

protected:
    void OnBind() override;

private:
    // The drain of the last Init; a new Init or the item's end stops it.
    engine::LifetimeScope mDrain;
};

// A race's standing from first place down, one avatar line per place.
template <class Avatar> class GameLoseRaceWarning : public engine::UIView {
public:
    static constexpr int LINES = 5;

    std::array<engine::WeakRef<Avatar>, LINES> playerInfoList;

protected:
    void OnBind() override;
};

extern template class GameLoseRaceWarning<UIBalloonRaceAvatar>;
extern template class GameLoseRaceWarning<UILevelRaceAvatar>;

class GameLoseBalloonRaceWarning final : public GameLoseRaceWarning<UIBalloonRaceAvatar> {
public:
    static constexpr const char* TEMPLATE = "balloon_race_warning";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Lose/prefab_lose_balloon_race_warning.prefab";

    void Init();
};

class GameLoseLevelRaceWarning final : public GameLoseRaceWarning<UILevelRaceAvatar> {
public:
    static constexpr const char* TEMPLATE = "level_race_warning";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Lose/prefab_lose_level_race_warning.prefab";

    void Init();
};

// The player's avatar and how far they stand in a streak race.
class GameStreakRaceTips : public engine::UIView {
public:
    engine::WeakRef<engine::Image> avatar, avatarFrame, avatarBadge;
    engine::WeakRef<engine::FontText> txtProgress;

    void Init();

protected:
    void OnBind() override;
    // [progress, goal] of the page's race.
    virtual std::array<int32_t, 2> Progress() const = 0;
};

// The temple-gold race: players still in after the streak the player held before this level, of the
// field that started.
class GameTempleGoldTips final : public GameStreakRaceTips {
public:
    static constexpr const char* TEMPLATE = "temple_gold_tip";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Lose/prefab_lose_temple_gold_tip.prefab";

protected:
    std::array<int32_t, 2> Progress() const override;
};

// The jungle adventure: the streak last shown of the stage's target.
class GameJungleAdventureTips final : public GameStreakRaceTips {
public:
    static constexpr const char* TEMPLATE = "jungle_adventure_tip";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Lose/prefab_lose_jungle_adventure_tip.prefab";

protected:
    std::array<int32_t, 2> Progress() const override;
};

// An event's answer to "would leaving the level now cost something"; no event registered, nothing.
template <class P> bool NeedsExitWarning() {
    const P* proxy = P::Instance();
    return proxy && proxy->NeedWarningWhenExitGame();
}

// A carousel page of an event page's template; its item is filled by the page's Init. Throws
// std::invalid_argument for a name that is no event page.
LoseCarousel::Page EventPage(const std::string& templateName);
// A carousel page of a bundle template ("bundle_2" ...) offering `shopId`.
LoseCarousel::Page BundlePage(const std::string& templateName, int32_t shopId, bool revive);
// Any page by its template's name, a bundle with the shop id it has for a player who never paid.
// Throws std::invalid_argument for a name that is no page.
LoseCarousel::Page PageByName(const std::string& templateName, bool revive);

} // namespace merrowin
