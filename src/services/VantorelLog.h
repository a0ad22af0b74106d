#pragma once

#include <sstream>
#include <string>

namespace merrowin {

// The framework's console log. Its switch starts off and the game never turns it on, so it writes
// nothing in the shipped game.
class VantorelLog {
public:
    static inline bool enabled = false;

    template <class... Parts> static std::string StringBuild(const Parts&... parts) {
        std::ostringstream text;
        (text << ... << parts);
        return text.str();
    }
    template <class... Parts> static void Log(const Parts&... parts) {
        if (enabled) Write(0, StringBuild(parts...));
    }
    template <class... Parts> static void LogWarning(const Parts&... parts) {
        if (enabled) Write(1, StringBuild(parts...));
    }
    template <class... Parts> static void LogError(const Parts&... parts) {
        if (enabled) Write(2, StringBuild(parts...));
    }

private:
    static void Write(int level, const std::string& text);
};

} // namespace merrowin
