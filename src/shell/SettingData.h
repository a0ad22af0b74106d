/*
 * A plain record of player choices and progress flags that describes itself through VisitFields,
 * which passes each field with its name to a visitor. The initial values are what a new record
 * holds, and what a field keeps when a visitor does not set it.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace merrowin {

// The values are spelled out, so adding an enumerator between them does not renumber the existing
// ones.
enum class AnimType : int32_t { Scale = 0, Drop = 1 };

// The player's settings, tutorial flags and pop-up flags.
struct SettingData {
    bool soundOpened = true;
    bool musicOpened = true;
    bool notiOpened = true;
    bool vibrate = false;
    int32_t boxOpenCount = 0;
    bool popRate = false; // shown in this run; cleared at every start
    bool popNoti = false;
    // Starts true, unlike the pop-up flags around it, so a new record has the bubble still to
    // show.
    bool needShowNextDayBubble = true;
    bool level1GuideEnd = false;
    bool level6GuideEnd = false;
    bool level10GuideEnd = false;
    bool level12GuideEnd = false;
    bool level14GuideEnd = false;
    bool level16GuideEnd = false;
    bool level21GuideEnd = false;
    bool levelKeyLockGuideEnd = false;
    bool levelBombGuideEnd = false;
    bool levelConjoinedEnd = false;
    // Progress within the guide, kept apart from level16GuideEnd, which is a plain flag.
    int32_t level16GuideStep = 0;
    bool popGDPR = false;
    AnimType animType = AnimType::Scale;
    int32_t levelStartTimes = 0;
    bool popProfile = false;
    bool popHardTip = false;
    // A list can take further guides without a new field here or a new line in VisitFields.
    std::vector<int32_t> guideCompletedList;

    // Self may be const or not, so one list serves both reading and filling a record. A new field
    // needs its line here, or visitors never see it. The strings are the names visitors know;
    // changing one makes it a different field to them.
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("soundOpened", self.soundOpened);
        visit("musicOpened", self.musicOpened);
        visit("notiOpened", self.notiOpened);
        visit("vibrate", self.vibrate);
        visit("boxOpenCount", self.boxOpenCount);
        visit("popRate", self.popRate);
        visit("popNoti", self.popNoti);
        visit("needShowNextDayBubble", self.needShowNextDayBubble);
        visit("level1GuideEnd", self.level1GuideEnd);
        visit("level6GuideEnd", self.level6GuideEnd);
        visit("level10GuideEnd", self.level10GuideEnd);
        visit("level12GuideEnd", self.level12GuideEnd);
        visit("level14GuideEnd", self.level14GuideEnd);
        visit("level16GuideEnd", self.level16GuideEnd);
        visit("level21GuideEnd", self.level21GuideEnd);
        visit("levelKeyLockGuideEnd", self.levelKeyLockGuideEnd);
        visit("levelBombGuideEnd", self.levelBombGuideEnd);
        visit("levelConjoinedEnd", self.levelConjoinedEnd);
        visit("level16GuideStep", self.level16GuideStep);
        visit("popGDPR", self.popGDPR);
        // Passed as the enum itself, so a visitor has to accept an enum besides bool, int32_t and
        // a vector.
        visit("animType", self.animType);
        visit("levelStartTimes", self.levelStartTimes);
        visit("popProfile", self.popProfile);
        visit("popHardTip", self.popHardTip);
        visit("guideCompletedList", self.guideCompletedList);
    }
};

} // namespace merrowin
