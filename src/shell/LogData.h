#pragma once

#include <string>
#include <vector>

namespace merrowin {

// Keys of the one-time analytics events already sent.
struct LogData {
    std::vector<std::string> guideLog;
    std::vector<std::string> loginLog;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("guideLog", self.guideLog);
        visit("loginLog", self.loginLog);
    }
};

} // namespace merrowin
