#pragma once

#include "engine/Lifetime.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/home/ChromeType.h"

#include <optional>
#include <string>
#include <vector>

namespace merrowin {

class MainChromeTab;

// The bar of five tabs at the bottom of the home screen (shop, home, leaderboard, daily challenge,
// card collection). It stays open under the tab pages; selecting a tab closes the previous tab's page
// and opens the new one as a page of the bar.
class MainChromeView : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.MainChromeView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/MainChromeView.prefab";

    MainChromeView() { fullScreen = true; }

    engine::WeakRef<MainChromeTab> shopTab, homeTab, leaderboardTab, dailyChallengeTab, collectionCardTab;
    ChromeType mCurrentType = ChromeType::Shop;

    // The tab asked for by the last refresh; none before.
    std::optional<ChromeType> ShownTab() const { return mShownTab; }

    void OnSelect(ChromeType chromeType);
    void ChangeTo(ChromeType chromeType) { OnSelect(chromeType); }
    // Opens the page of the current tab.
    void OpenChromeUI();
    // The tab of the current type; null outside the five.
    MainChromeTab* GetCurrentTab() const { return TabOf(mCurrentType); }
    MainChromeTab* TabOf(ChromeType type) const;
    static bool IsUnlocked(ChromeType chromeType) {
        (void)chromeType;
        return true;
    }
    // The red points of the leaderboard, daily challenge and collection tabs from their features.
    void ShowRedPoint();
    // The page classes a tab opens and those it closes when left.
    static std::string PageOf(ChromeType type);
    static std::vector<std::string> PagesClosedOnLeaving(ChromeType type);

    // The tab bar sorts at its own order, under the windows above it.
    bool IsChromeBar() const override { return true; }
    // The bar stays while the player is outside a level.
    void OnBackPressed() override {}

protected:
    void OnBind() override;
    void OnRefresh(const std::vector<std::any>& args) override;

private:
    std::optional<ChromeType> mShownTab;
};

} // namespace merrowin
