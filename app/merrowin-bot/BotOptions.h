/*
 * Turns the bot tool's argument list into a BotOptions value, or throws BotOptionsError with a
 * message for the user. ParseBotOptions reads the command word first, because that word decides
 * which options the rest of the line may use, then passes numbers and names to ParseInt,
 * ParseLevelType and ParseStrategy. The name table and StrategyName serve both directions, so the
 * names printed in reports are the ones accepted on the command line. A seed or difficulty that is
 * left out stays an empty optional, which the code that plays the level replaces with a default.
 */
#pragma once

// Command line of the bot tool. Header-only so the tests parse with the executable's own code.
#include "bot/AISystem.h"
#include "level/Level.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace merrowin::app {

enum class BotCommand { Help, Play, Check };

struct BotOptions {
    BotCommand command = BotCommand::Help;
    // Required by play; for check an empty type widens the run to several types or, with given
    // levels, to Main.
    std::optional<LevelType> type;
    std::vector<int32_t> levels; // play: exactly one; check: none means every shipped level
    // Optional rather than 0 by default, since 0 is a seed a user can ask for.
    std::optional<int32_t> seed;
    std::optional<int32_t> diff;
    AIStrategy strategy = AIStrategy::Slow;
    bool json = false;
    std::filesystem::path assetDir;
};

// A bad command line; the message is meant for the user.
class BotOptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view BOT_USAGE = R"(Usage: merrowin-bot COMMAND [options]

Commands:
  play --type T --level N [--seed S] [--diff D] [--strategy Slow|Fast|Path] [--json]
        plays one level headless and prints the result, the fail reason, the vehicles left and
        every pick (entity id and colour)
        --seed S      seed of the queues (default: the level row's LevelSeed)
        --diff D      difficulty (default: the one a new player gets)
        --strategy    Slow (default), Fast or Path
        --json        print the run as JSON
        a level whose data the checker rejects gives the result Fault and its findings
  check [--type T] [--json] [LEVELS...]
        checks the level data and plays every given level (default: every shipped level of
        every type, or of type T) on every core; prints each fault by level, in level order,
        and a summary (levels, wins, faults, time); exits 1 on any fault
        --json        print every level's faults and the summary as JSON

Options of both commands:
  --assets DIR      root of the asset tree (default: the build's asset tree)
  --help            show this help and exit

Level types: Main, Bonus, Challenge, ABTest0520, BLDTest0520, ABTest0624 (or 0-5).
)";

// Main has to stay first: RunCheck walks this table in order and stops after the first entry when
// levels are given without a type. The order is also the order of the check report.
inline constexpr std::array<std::pair<std::string_view, LevelType>, 6> LEVEL_TYPE_NAMES{{
    {"Main", LevelType::Main},
    {"Bonus", LevelType::Bonus},
    {"Challenge", LevelType::Challenge},
    {"ABTest0520", LevelType::ABTest0520},
    {"BLDTest0520", LevelType::BLDTest0520},
    {"ABTest0624", LevelType::ABTest0624},
}};

inline std::string_view LevelTypeName(LevelType type) {
    for (const auto& [name, value] : LEVEL_TYPE_NAMES)
        if (value == type) return name;
    return "?";
}

inline std::string_view StrategyName(AIStrategy strategy) {
    switch (strategy) {
    case AIStrategy::Fast:
        return "Fast";
    case AIStrategy::Path:
        return "Path";
    case AIStrategy::Slow:
        break;
    }
    return "Slow";
}

// Accepts the text only if all of it is one int32_t: "12x" stops at the x and is refused, as are
// an empty text, a leading "+" or space, and 3000000000, which overflows. A leading "-" is fine.
// `option` just names the culprit in the message.
inline int32_t ParseInt(std::string_view option, std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw BotOptionsError(std::string(option) + " needs a whole number, not \"" + std::string(text) +
                              "\"");
    return value;
}

inline LevelType ParseLevelType(std::string_view text) {
    for (const auto& [name, value] : LEVEL_TYPE_NAMES)
        if (text == name) return value;
    // A single digit is cast straight to the enum, so "4" becomes the LevelType with value 4. The
    // range test keeps the cast within the six types; "6" or "04" falls through to the error.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '5') return static_cast<LevelType>(text[0] - '0');
    throw BotOptionsError("unknown level type \"" + std::string(text) + "\"");
}

inline AIStrategy ParseStrategy(std::string_view text) {
    // Compares with StrategyName, so a new strategy needs its case there and an entry in this
    // list. The match is case-sensitive.
    for (AIStrategy strategy : {AIStrategy::Slow, AIStrategy::Fast, AIStrategy::Path})
        if (text == StrategyName(strategy)) return strategy;
    throw BotOptionsError("unknown strategy \"" + std::string(text) + "\" (Slow, Fast or Path)");
}

// Parses the arguments after the program name. Options take their value as the next argument or
// after "=".
inline BotOptions ParseBotOptions(std::span<const std::string_view> args,
                                  std::filesystem::path defaultAssetDir) {
    BotOptions options;
    options.assetDir = std::move(defaultAssetDir);
    if (args.empty()) throw BotOptionsError("missing command (play or check)");

    std::size_t i = 0;
    if (args[0] == "--help") return options;
    if (args[0] == "play")
        options.command = BotCommand::Play;
    else if (args[0] == "check")
        options.command = BotCommand::Check;
    else
        throw BotOptionsError("unknown command \"" + std::string(args[0]) + "\" (play or check)");

    for (i = 1; i < args.size(); ++i) {
        std::string_view name = args[i];
        // "--level=5" is split into the name "--level" and the value "5". "--level=" gives an
        // empty value, not a missing one, and ParseInt then refuses it.
        std::optional<std::string_view> inlineValue;
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Call at most once per option: without an inline value it moves i on, so the loop skips
        // the argument it consumed. The next argument is taken whatever it looks like, so "--type
        // --json" reads "--json" as the type.
        const auto value = [&]() -> std::string_view {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw BotOptionsError(std::string(name) + " needs a value");
            return args[++i];
        };
        const bool play = options.command == BotCommand::Play;
        if (name == "--help") {
            // Returns before the checks for required options, so "play --help" works without a
            // type or level.
            options.command = BotCommand::Help;
            return options;
        } else if (name == "--assets") {
            options.assetDir = std::string(value());
        } else if (name == "--type") {
            options.type = ParseLevelType(value());
        } else if (play && name == "--level") {
            // Assigns instead of appending, so a repeated --level keeps the last one and play
            // never has more than one level.
            options.levels = {ParseInt(name, value())};
        } else if (play && name == "--seed") {
            options.seed = ParseInt(name, value());
        } else if (play && name == "--diff") {
            options.diff = ParseInt(name, value());
        } else if (play && name == "--strategy") {
            options.strategy = ParseStrategy(value());
        } else if (name == "--json") {
            if (inlineValue) throw BotOptionsError("--json takes no value");
            options.json = true;
        } else if (!play && !name.starts_with("-")) {
            // Bare arguments are levels for check alone. One that starts with "-" does not get
            // here, so a negative level is reported as an unknown option.
            options.levels.push_back(ParseInt("a level", name));
        } else {
            throw BotOptionsError("unknown option \"" + std::string(name) + "\" for " + std::string(args[0]));
        }
    }
    // RunPlay dereferences type and reads the first level without testing them; it relies on these
    // two checks.
    if (options.command == BotCommand::Play) {
        if (!options.type) throw BotOptionsError("play needs --type");
        if (options.levels.empty()) throw BotOptionsError("play needs --level");
    }
    return options;
}

} // namespace merrowin::app
