#pragma once

#include "ui/framework/UIWindowBase.h"
#include "ui/home/ChromeType.h"

#include <optional>

namespace merrowin {

// The bottom tab bar of the home screen, refreshed with the tab to show. Its tabs and their pages come
// with the home screen.
class MainChromeView : public UIWindowBase {
public:
    // The tab asked for by the last refresh; none before.
    std::optional<ChromeType> ShownTab() const { return mShownTab; }

    // The tab bar sorts at its own order, under the windows above it.
    bool IsChromeBar() const override { return true; }

protected:
    void OnRefresh(const std::vector<std::any>& args) override;

private:
    std::optional<ChromeType> mShownTab;
};

} // namespace merrowin
