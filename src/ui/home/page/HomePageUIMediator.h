#pragma once

#include "engine/Mediator.h"

#include <string>
#include <vector>

namespace merrowin {

class HomePageUI;

// Binds the home page: its start buttons into a level (a main level only with a heart or while hearts
// are free), settings, the limited gift, the winning streak and the decoration entry, and the
// notifications that change what the page shows. The background finds the page's counters through it.
class HomePageUIMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "HomePageUIMediator";

    explicit HomePageUIMediator(HomePageUI& window);

    // The page, or null when the view is not a home page.
    HomePageUI* homePage() const;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;

    void StartMainLevel();
    void StartBonusLevel();
    // Closes the background, the page and the tab bar, without animation.
    static void CloseHomePage();
    void CloseToDecorate();
    void UpdateCoinNum();
    void OnDecorate();
    // Tutorial step 2: the hand, the bubble and the mask over the page, the decoration icon raised.
    void HighlightDecorateIcon();
};

} // namespace merrowin
