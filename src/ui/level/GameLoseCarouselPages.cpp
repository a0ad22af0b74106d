/*
 * Fills the event and bundle pages of the lose screens' carousel. EventPage, BundlePage and
 * PageByName turn a template name into a LoseCarousel::Page, a name paired with a function that
 * attaches the matching view to an item and calls its Init. OnBind of each view stores weak
 * references to the item's parts, and Init reads the event's proxy and writes to those parts, so
 * binding has to come first. Proxies are fetched inside Init, so a page shows the event as it
 * stands when its item is filled, not when the list was built. A proxy that is absent gives zeros,
 * an empty standing or untouched text.
 */
#include "ui/level/GameLoseCarouselPages.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/events/JungleAdventureProxy.h"
#include "features/events/WinStreakProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/BalloonRaceServerProxy.h"
#include "features/races/LevelRaceServerProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "features/races/UIBalloonRaceSignupView.h"
#include "features/races/UILevelRaceView.h"
#include "framework/AssetLoader.h"
#include "shell/UserProxy.h"
#include "ui/level/GameEndBundle.h"
#include "ui/level/LoseBundleContent.h"

#include <stdexcept>

namespace merrowin {
namespace {

// A reference whose text component is gone is passed over, so callers need no check of their own.
void SetText(const engine::WeakRef<engine::FontText>& ref, const std::string& text) {
    if (engine::FontText* component = ref.Get()) component->SetText(text);
}

std::string OutOf(int32_t n, int32_t cap) {
    return std::to_string(n) + "/" + std::to_string(cap);
}

// Shows line p - 1 for the player at place p, from first place down, as far as lines and players go.
template <class Line, size_t N, class Player>
void ShowStanding(const std::array<engine::WeakRef<Line>, N>& lines, const std::vector<Player>& players) {
    // All lines go dark first because a pooled item can still show the players of its last use;
    // the loop below turns on just the places it finds.
    for (const auto& line : lines)
        if (Line* view = line.Get()) view->GetGameObject().SetActive(false);
    for (size_t place = 1; place <= std::min(N, players.size()); ++place) {
        Line* view = lines[place - 1].Get();
        if (!view) continue;
        // The list need not be sorted by place, hence the search. If two players share a place,
        // the first in the list takes the line; a place nobody holds leaves its line hidden.
        for (const Player& player : players)
            if (player.position == static_cast<int32_t>(place)) {
                view->GetGameObject().SetActive(true);
                view->SetData(player);
                break;
            }
    }
}

} // namespace

// ---- win streak ----

void GameLoseWinStreakWarning::OnBind() {
    rootTransform = &Child("root");
    txtCurWinStreak = &Child<engine::FontText>("root/txtCurWinStreak");
    txtNextWinStreak = &Child<engine::FontText>("root/target/txtNextWinStreak");
}

// At 1080 x 1920 the ratio equals 1.7777778 and the scale is 0.66; at 1080 x 2400 it is 2.2222 /
// 1.7777778 x 0.66 = 0.825. A width of zero or less gives the plain 0.66 instead of a division by
// zero.
float GameLoseWinStreakWarning::ScaleFor(float width, float height) {
    if (width <= 0.0f) return 0.66f;
    return height / width / 1.7777778f * 0.66f;
}

float GameLoseWinStreakWarning::GetScale() {
    const engine::Screen& screen = engine::Engine::Current().GetScreen();
    return ScaleFor(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
}

// The scale is set before the proxy is asked for, so the page is sized to the screen even when
// there is no event to name a target from.
void GameLoseWinStreakWarning::Init() {
    const float f = GetScale();
    if (engine::GameObject* root = rootTransform.Get()) root->GetTransform().SetLocalScale({f, f, 1.0f});
    const WinStreakProxy* proxy = WinStreakProxy::Instance();
    if (!proxy) return;
    int32_t task = proxy->GetTaskIdByWinStreak(proxy->mCurrentCachedWinStreak);
    // At the last task there is no next one: the page names the last target still to hold.
    if (task == proxy->MaxTaskId()) task -= 1;
    SetText(txtNextWinStreak, std::to_string(proxy->GetTaskTarget(task)));
}

// ---- winning streak ----

void GameLoseWinningStreakWarning::OnBind() {
    txtUnlockProgress = &Child<engine::FontText>("progress/txtUnlockProgress");
    unlockProgress = &Child<engine::Slider>("progress");
}

// A streak of 3 with a limit of 10 is written as "3/10" and puts the slider at 0.3. Without a
// proxy both are 0, the text reads "0/0" and the test on cap avoids dividing by zero.
void GameLoseWinningStreakWarning::Init() {
    const WinningStreakProxy* proxy = WinningStreakProxy::Instance();
    const int32_t n = proxy ? proxy->WinningStreakNumber() : 0;
    const int32_t cap = proxy ? proxy->WinningStreakUpLimit() : 0;
    SetText(txtUnlockProgress, OutOf(n, cap));
    engine::Slider* slider = unlockProgress.Get();
    if (slider)
        slider->SetValueWithoutNotify(cap > 0 ? static_cast<float>(n) / static_cast<float>(cap) : 0.0f);
    // A page handed out again starts its own drain; the old one must not write over it.
    mDrain.Cancel();
    // Without a slider the page keeps its opening text, since the text's change to 0 is timed to
    // the end of the slider's drain.
    if (!slider) return;
    const engine::LivenessToken owner = mDrain.Token();
    const engine::WeakRef<engine::Slider> target(slider);
    // Starts from the value just set: 3 of 10 holds at 0.3 for the first second, then falls to 0
    // during the next. The callback holds a weak reference, because the slider may go before the
    // tween does.
    engine::Tweens::Value(owner, slider->Value(), 0.0f, 1.0f,
                          [target](float value) {
                              if (engine::Slider* s = target.Get()) s->SetValueWithoutNotify(value);
                          })
        .SetDelay(1.0f)
        .SetLink(GetGameObject().Token());
    const engine::WeakRef<engine::FontText> text = txtUnlockProgress;
    // A tween of no length used as a timer. Its 2 second delay equals the drain's 1 second delay
    // plus 1 second run, so "3/10" turns into "0/10" as the bar reaches empty; changing either
    // time above means changing this one.
    engine::Tweens::Value(owner, 0.0f, 1.0f, 0.0f, [](float) {})
        .SetDelay(2.0f)
        .SetLink(GetGameObject().Token())
        .OnComplete([text, cap] { SetText(text, OutOf(0, cap)); });
}

// ---- races ----

template <class Avatar> void GameLoseRaceWarning<Avatar>::OnBind() {
    // The avatars are attached to the objects player0 to player4 under "players", and slot k holds
    // first place plus k, the order ShowStanding relies on.
    for (int k = 0; k < LINES; ++k)
        playerInfoList[static_cast<size_t>(k)] = &engine::UIView::AttachTo<Avatar>(
            Child("players/player" + std::to_string(k)), Avatar::PREFAB_PATH);
}

// OnBind is defined in this source file and the header declares these instances extern, so a race
// with another avatar type needs its line both here and there.
template class GameLoseRaceWarning<UIBalloonRaceAvatar>;
template class GameLoseRaceWarning<UILevelRaceAvatar>;

// The players are asked for by the activity's season version, so both proxies are needed. If
// either is missing the empty list is passed, and ShowStanding then just hides the lines.
void GameLoseBalloonRaceWarning::Init() {
    const BalloonRaceServerProxy* server = BalloonRaceServerProxy::Instance();
    const BalloonRaceActivityProxy* activity = BalloonRaceActivityProxy::Instance();
    static const std::vector<BalloonRacePlayer> none;
    ShowStanding(playerInfoList,
                 server && activity ? server->GetRacePlayers(activity->GetSeasonVersion()) : none);
}

void GameLoseLevelRaceWarning::Init() {
    const LevelRaceServerProxy* server = LevelRaceServerProxy::Instance();
    static const std::vector<LevelRacePlayer> none;
    ShowStanding(playerInfoList, server ? server->GetRacePlayers(server->GetVersion()) : none);
}

// ---- streak races ----

void GameStreakRaceTips::OnBind() {
    avatar = &Child<engine::Image>("avatarBg/avatar");
    avatarFrame = &Child<engine::Image>("avatarBg/avatarFrame");
    avatarBadge = &Child<engine::Image>("avatarBg/avatarBadge");
    txtProgress = &Child<engine::FontText>("progress/txtProgress");
}

// Shared by both streak races, which differ in what Progress returns. Without a user the three
// pictures stay as the prefab has them, but the progress text is still written.
void GameStreakRaceTips::Init() {
    if (const UserProxy* user = UserProxy::Instance()) {
        if (engine::Image* image = avatar.Get())
            image->SetSprite(AssetLoader::GetAvatarSprite(user->AvatarId()));
        if (engine::Image* image = avatarFrame.Get())
            image->SetSprite(AssetLoader::GetAvatarFrameSprite(user->AvatarFrameId()));
        if (engine::Image* image = avatarBadge.Get())
            image->SetSprite(AssetLoader::GetAvatarBadgeSprite(user->AvatarBadgeId()));
    }
    const auto [progress, goal] = Progress();
    SetText(txtProgress, OutOf(progress, goal));
}

std::array<int32_t, 2> GameTempleGoldTips::Progress() const {
    const TempleGoldProxy* proxy = TempleGoldProxy::Instance();
    if (!proxy) return {0, 0};
    return {proxy->GetRemainingPlayerCount(proxy->LastWinStreak()), proxy->TotalPlayerCount()};
}

std::array<int32_t, 2> GameJungleAdventureTips::Progress() const {
    const JungleAdventureProxy* proxy = JungleAdventureProxy::Instance();
    if (!proxy) return {0, 0};
    return {proxy->LastWinningStreakNumber(), proxy->TotalWinningStreakNumber()};
}

namespace {

// The template name and the view type are tied together here, so they can't drift apart. The
// function captures nothing and looks up its data when the carousel runs it on an item.
template <class Page> LoseCarousel::Page Made() {
    return {Page::TEMPLATE,
            [](engine::GameObject& item) { engine::UIView::AttachTo<Page>(item, Page::PREFAB_PATH).Init(); }};
}

} // namespace

// A new event page needs its line here, or its name ends in the throw.
LoseCarousel::Page EventPage(const std::string& templateName) {
    if (templateName == GameLoseWinStreakWarning::TEMPLATE) return Made<GameLoseWinStreakWarning>();
    if (templateName == GameLoseWinningStreakWarning::TEMPLATE) return Made<GameLoseWinningStreakWarning>();
    if (templateName == GameLoseBalloonRaceWarning::TEMPLATE) return Made<GameLoseBalloonRaceWarning>();
    if (templateName == GameLoseLevelRaceWarning::TEMPLATE) return Made<GameLoseLevelRaceWarning>();
    if (templateName == GameTempleGoldTips::TEMPLATE) return Made<GameTempleGoldTips>();
    if (templateName == GameJungleAdventureTips::TEMPLATE) return Made<GameJungleAdventureTips>();
    throw std::invalid_argument("no carousel event page is called \"" + templateName + "\"");
}

// Shop id and revive mark are captured by value, since the item is filled after this call has
// returned.
LoseCarousel::Page BundlePage(const std::string& templateName, int32_t shopId, bool revive) {
    return {
        templateName, [shopId, revive](engine::GameObject& item) {
            engine::UIView::AttachTo<GameEndBundle>(item, GameEndBundle::PREFAB_PATH).Init(shopId, revive);
        }};
}

// The paid total passed for "bundle_2" and "bundle_3" is 0. "bundle_4" ignores `revive` and is
// built with false, as GameLoseUI does. Other names go on to EventPage, so "bundle_5" throws
// there.
LoseCarousel::Page PageByName(const std::string& templateName, bool revive) {
    if (templateName == "bundle_2")
        return BundlePage(templateName, LoseBundleContent::ShopIdOfPage(false, 0), revive);
    if (templateName == "bundle_3")
        return BundlePage(templateName, LoseBundleContent::ShopIdOfPage(true, 0), revive);
    if (templateName == "bundle_4") return BundlePage(templateName, LoseBundleContent::STARTER_PACK, false);
    return EventPage(templateName);
}

} // namespace merrowin
