#pragma once

#include "shell/UserProxy.h"
#include "ui/home/icons/GameWinCollectIcon.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class TextGraphic;
} // namespace engine

// What the two ranking-race icons share: the countdown, the player's place, the tap into the reward,
// race or sign-up window, and the family's collect animation with the score just earned as its label.
class GameRankingIcon : public GameWinCollectIcon {
public:
    // The race as the icon reads it; a race without its proxies is hidden.
    struct RaceShow {
        bool shown = false;
        bool running = false;
        bool settlement = false;
        bool signedUp = false;
        int64_t remainingSeconds = 0;
    };

    engine::WeakRef<engine::Button> btnRace;
    engine::WeakRef<engine::TextGraphic> txtTimer;
    engine::WeakRef<engine::GameObject> redPoint;
    engine::WeakRef<engine::TextGraphic> txtRanking;

    // The rank text: the player's place while the race shows ranks, else empty.
    void UpdateRanking();
    void RefreshRanking() { UpdateRanking(); }
    // `hitCallback` runs when the token lands, `completedCallback` 0.5 s later; either may be empty.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);
    // The window a tap opens now: the reward while the race waits for settlement, else the race once
    // signed up, else its sign-up.
    std::string_view TapWindow() const;

protected:
    GameRankingIcon() = default;

    virtual RaceShow ReadRace() const = 0;
    // The player's place in the race's field; none without an entry.
    virtual std::optional<int32_t> PlayerRanking() const = 0;
    virtual bool ShowsRankIn(const RaceShow& race) const = 0;
    // The collected label: the score of the win and the level's reward multiple.
    virtual CollectedLabel Label() const = 0;
    virtual const char* RewardView() const = 0;
    virtual const char* RaceView() const = 0;
    virtual const char* SignUpView() const = 0;
    // Whether the label starts from the middle also when unmultiplied.
    virtual bool ResetsPlainLabel() const { return true; }
    // When the animation starts, and at the hit once the effect shows.
    virtual void OnAnimationStart() {}
    virtual void OnHit() {}

    // The place of the player's entry in a race server's field; none without one.
    template <class Server> static std::optional<int32_t> RankingIn(const Server* server);

    // Visibility, countdown and red point: the per-second refresh.
    void RefreshActivity();
    void BindRanking(std::string_view buttonPath);
    void Start() override;
};

template <class Server> std::optional<int32_t> GameRankingIcon::RankingIn(const Server* server) {
    const UserProxy* user = UserProxy::Instance();
    if (!server || !user) return std::nullopt;
    const auto* me = server->GetPlayerByUserId(user->UserId());
    if (!me) return std::nullopt;
    return me->ranking;
}

} // namespace merrowin
