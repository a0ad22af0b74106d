#include "ui/home/MainChromeView.h"

namespace merrowin {

void MainChromeView::OnRefresh(const std::vector<std::any>& args) {
    if (args.empty()) return;
    if (const auto* tab = std::any_cast<ChromeType>(&args.front())) mShownTab = *tab;
}

} // namespace merrowin
