#pragma once

namespace merrowin {

// The dynamic-difficulty state saved inside the player record; its fields come with the difficulty rules.
struct DifficultyLevelVo {
    template <class Self, class Visit> static void VisitFields(Self&, Visit&&) {}
};

} // namespace merrowin
