#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace merrowin::platform {

// The testers' command console of development builds: commands registered by alias with typed
// arguments, a log of what they printed, and an open/closed state. It is reachable only when the
// setting MERROWIN_DEBUG_CONSOLE is "on"; a normal run never sees it. MERROWIN_DEBUG_CONSOLE_FILE names
// a file of command lines a run executes once its start-up is done (one command a line, '#' comments).
class DebugConsole {
public:
    enum class ArgType { Int, UInt, Float, String };
    using Arg = std::variant<int32_t, uint32_t, float, std::string>;
    using Args = std::vector<Arg>;
    using Handler = std::function<void(const Args&)>;

    struct Command {
        std::string alias;
        std::string description;
        std::vector<ArgType> args;
        Handler handler;
    };

    static DebugConsole& Instance();
    // The setting MERROWIN_DEBUG_CONSOLE is "on".
    static bool IsEnabledBySetting();
    static std::optional<std::string> CommandFileSetting();

    // A second registration under the same alias replaces the first.
    void Register(std::string alias, std::string description, std::vector<ArgType> args, Handler handler);
    const Command* Find(std::string_view alias) const;
    const std::map<std::string, Command, std::less<>>& Commands() const { return mCommands; }

    // Parses and runs one command line; false (with the reason in the log) for an unknown alias or
    // arguments that do not fit, which change nothing.
    bool Execute(std::string_view line);
    // Every line of the file; false when it cannot be read. Lines that fail are logged and skipped.
    bool ExecuteFile(const std::string& path);

    // The log keeps this many of its last lines; older ones are dropped.
    static constexpr std::size_t MAX_LINES = 200;

    // A line for the console's view (rich-text tags kept); also written to the engine log.
    void Log(std::string line);
    void LogError(std::string line);
    const std::vector<std::string>& Lines() const { return mLines; }
    void ClearLines() {
        mLines.clear();
        ++mRevision;
    }
    // Goes up with every change of the log, so a view knows when to redraw it.
    uint64_t Revision() const { return mRevision; }

    bool IsOpen() const { return mOpen; }
    void Toggle() { mOpen = !mOpen; }

private:
    std::map<std::string, Command, std::less<>> mCommands;
    void Keep(std::string line);

    std::vector<std::string> mLines;
    uint64_t mRevision = 0;
    bool mOpen = false;
};

} // namespace merrowin::platform
