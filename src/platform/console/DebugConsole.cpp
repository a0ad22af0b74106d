/*
 * Turns lines of text into calls of registered handlers. Execute splits a line into words, finds
 * the command by its first word, converts the rest to the declared argument types and runs the
 * handler; ExecuteFile feeds it a file line by line. Output and errors go both to the engine log
 * and to a bounded list of recent lines kept by the console. Commands must be registered before a
 * line names them.
 */
#include "platform/console/DebugConsole.h"

#include "engine/Log.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace merrowin::platform {
namespace {

// An unset variable and an empty one both give "", so callers cannot tell them apart.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The texts complete the "is not ..." message in Execute, as in "argument 2 'x' is not an
// integer".
const char* TypeName(DebugConsole::ArgType type) {
    switch (type) {
    case DebugConsole::ArgType::Int:
        return "an integer";
    case DebugConsole::ArgType::UInt:
        return "a whole number of 0 or more";
    case DebugConsole::ArgType::Float:
        return "a number";
    case DebugConsole::ArgType::String:
        return "a text";
    }
    return "a value";
}

std::optional<DebugConsole::Arg> Parse(const std::string& word, DebugConsole::ArgType type) {
    const char* first = word.data();
    const char* last = word.data() + word.size();
    switch (type) {
    case DebugConsole::ArgType::Int: {
        int32_t value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        // The whole word must be used up: "12x" stops at the x and is refused. An empty word or a
        // number too large for the type sets the error.
        if (error != std::errc() || end != last) return std::nullopt;
        return value;
    }
    case DebugConsole::ArgType::UInt: {
        uint32_t value = 0;
        if (!word.empty() && word[0] == '-') return std::nullopt;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last) return std::nullopt;
        return value;
    }
    case DebugConsole::ArgType::Float: {
        float value = 0;
        // The decimal separator is a point whatever the locale. Exponents such as "1e3" are
        // accepted, and so are "inf" and "nan", so a handler can receive a value that is not
        // finite.
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last) return std::nullopt;
        return value;
    }
    case DebugConsole::ArgType::String:
        return word;
    }
    return std::nullopt;
}

} // namespace

DebugConsole& DebugConsole::Instance() {
    static DebugConsole console;
    return console;
}

bool DebugConsole::IsEnabledBySetting() {
    // Only the exact text "on" counts; "ON" or "1" leave it off. Register and Execute do not
    // consult this setting.
    return Env("MERROWIN_DEBUG_CONSOLE") == "on";
}

std::optional<std::string> DebugConsole::CommandFileSetting() {
    std::string path = Env("MERROWIN_DEBUG_CONSOLE_FILE");
    if (path.empty()) return std::nullopt;
    return path;
}

void DebugConsole::Register(std::string alias, std::string description, std::vector<ArgType> args,
                            Handler handler) {
    // The alias is copied here because it is still needed as the map key below. Registering an
    // alias again replaces the earlier command.
    Command command{alias, std::move(description), std::move(args), std::move(handler)};
    mCommands.insert_or_assign(std::move(alias), std::move(command));
}

const DebugConsole::Command* DebugConsole::Find(std::string_view alias) const {
    const auto found = mCommands.find(alias);
    return found == mCommands.end() ? nullptr : &found->second;
}

// Words are split at whitespace with no quoting, so a text argument cannot contain a space. A
// blank line returns false without a message.
bool DebugConsole::Execute(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string alias;
    if (!(words >> alias)) return false;
    const Command* command = Find(alias);
    if (command == nullptr) {
        LogError("unknown command '" + alias + "'");
        return false;
    }
    std::vector<std::string> given;
    for (std::string word; words >> word;)
        given.push_back(word);
    if (given.size() != command->args.size()) {
        LogError("'" + alias + "' takes " + std::to_string(command->args.size()) + " argument(s), not " +
                 std::to_string(given.size()));
        return false;
    }
    // Every argument is converted before the handler runs, so a bad one leaves the command without
    // any effect.
    Args args;
    for (size_t i = 0; i < given.size(); ++i) {
        std::optional<Arg> value = Parse(given[i], command->args[i]);
        if (!value) {
            LogError("'" + alias + "': argument " + std::to_string(i + 1) + " '" + given[i] + "' is not " +
                     TypeName(command->args[i]));
            return false;
        }
        args.push_back(std::move(*value));
    }
    // Echoed before the call so that the handler's own output follows it.
    Log("> " + std::string(line));
    command->handler(args);
    return true;
}

bool DebugConsole::ExecuteFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        LogError("cannot read the console command file " + path);
        return false;
    }
    for (std::string line; std::getline(file, line);) {
        // Cuts at the first '#' wherever it stands, even inside an argument.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // The result is ignored: a failing line is logged and the next one still runs. True from
        // this function means only that the file could be opened.
        Execute(line);
    }
    return true;
}

void DebugConsole::Log(std::string line) {
    engine::Log::Info("console: " + line);
    Keep(std::move(line));
}

void DebugConsole::LogError(std::string line) {
    engine::Log::Error("console: " + line);
    Keep(std::move(line));
}

void DebugConsole::Keep(std::string line) {
    // Leaves MAX_LINES - 1 of the newest lines to make room for one more: with a limit of 5 and 5
    // lines kept, the oldest goes and 4 remain.
    if (mLines.size() >= MAX_LINES) mLines.erase(mLines.begin(), mLines.end() - (MAX_LINES - 1));
    mLines.push_back(std::move(line));
    // Counts each added line, since the size of the list stops changing once it is full.
    ++mRevision;
}

} // namespace merrowin::platform
