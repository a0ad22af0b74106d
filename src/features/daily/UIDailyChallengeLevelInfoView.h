#pragma once

#include "ui/framework/UIWindowBase.h"
#include "ui/level/GuideManager.h"

namespace merrowin {

// The daily-challenge level's information window. Its content comes with the daily challenge; closing
// it already hands over to the tutorial, as the level screen expects.
class UIDailyChallengeLevelInfoView : public UIWindowBase {
public:
    void OnClose() override { GuideManager::Instance().StartGuideWhenEnterGame(); }
};

} // namespace merrowin
