#pragma once

#include <string>

namespace merrowin {

// Ad revenue received and not yet reported, as an invariant-culture decimal text.
struct TaichiData {
    std::string revenue = "0";

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("revenue", self.revenue);
    }
};

} // namespace merrowin
