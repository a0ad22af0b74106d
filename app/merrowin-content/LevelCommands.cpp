// merrowin-content level ...: level JSON to level file and back, through the game's own codec.
#include "ContentCommands.h"
#include "ContentFiles.h"
#include "framework/FileTool.h"
#include "level/Level.h"
#include "level/LevelCodec.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace content {
namespace {

constexpr const char* USAGE =
    "usage: merrowin-content level encode IN.json [-o OUT] [--key KEY]\n"
    "       merrowin-content level decode IN [-o OUT] [--key KEY]\n"
    "  encode  checks plain level JSON as the game loads it and writes the level file\n"
    "          (ASCII JSON, gzip, RC4, Base64)\n"
    "  decode  prints the level JSON of a level file\n"
    "  -o OUT     write to OUT instead of standard output\n"
    "  --key KEY  level key (default: MERROWIN_LEVEL_KEY, else the game's key)\n";

// An empty command or input means "not seen yet"; ParseOptions fills them in that order and
// rejects them if still empty at the end. Without output the result goes to standard output, and
// without key RunLevelCommand asks LevelCodec for one.
struct Options {
    std::string command;
    std::string input;
    std::optional<std::string> output;
    std::optional<std::string> key;
};

// Thrown for bad arguments only. RunLevelCommand answers it with the usage text and status 2,
// where other exceptions give status 1.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t n = 0; n < args.size(); ++n) {
        const std::string& arg = args[n];
        // Takes the next argument by advancing the loop's own n, so the loop then steps past it:
        // with "encode a.json -o b", n goes from 2 to 3 here and to 4 in the loop. The value may
        // itself start with "-".
        const auto value = [&]() -> std::string {
            if (n + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++n];
        };
        if (arg == "-o") {
            options.output = value();
        } else if (arg == "--key") {
            options.key = value();
            if (options.key->empty()) throw UsageError("--key needs a non-empty key");
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError("unknown option '" + arg + "'");
        } else if (options.command.empty()) {
            options.command = arg;
        } else if (options.input.empty()) {
            options.input = arg;
        } else {
            throw UsageError("unexpected argument '" + arg + "'");
        }
    }
    // Checked after the loop, so options may stand before, between or after the command and the
    // input.
    if (options.command != "encode" && options.command != "decode")
        throw UsageError(options.command.empty() ? "missing command" : "unknown command '" + options.command + "'");
    if (options.input.empty()) throw UsageError("missing input file");
    return options;
}

} // namespace

int RunLevelCommand(const std::vector<std::string>& args) {
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
    }
    try {
        const Options options = ParseOptions(args);
        // GetLevelKey is an argument of value_or, so it runs even when --key was given.
        const std::string key = options.key.value_or(merrowin::LevelCodec::GetLevelKey());
        const std::string text = ReadFile(options.input);
        std::string result;
        if (options.command == "encode") {
            // Refuse what the game would refuse to load, by the game's own checks.
            merrowin::Level::Validate(merrowin::Level::FromJson(text, options.input), options.input);
            // Encode gets the original text, not a rewritten Level, so the parsed level serves the
            // checks alone. An invalid_argument carries no file name of its own here, so the
            // input's name is put in front.
            try {
                result = merrowin::LevelCodec::Encode(text, key);
            } catch (const std::invalid_argument& e) {
                throw std::runtime_error(options.input + ": " + e.what());
            }
        } else {
            result = merrowin::LevelCodec::Decode(text, key, options.input);
        }
        // Reached only once the whole result exists, so input that fails to parse, validate or
        // decode leaves an existing OUT untouched.
        if (options.output) {
            merrowin::FileTool::WriteAllBytesAtomically(*options.output, result);
        } else {
            std::cout << result << std::flush;
        }
        return 0;
    } catch (const UsageError& e) {
        // This handler must stand before the one for std::exception, a base of UsageError, or bad
        // arguments would end with status 1 and no usage text.
        std::fprintf(stderr, "merrowin-content level: %s\n%s", e.what(), USAGE);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "merrowin-content level: %s\n", e.what());
        return 1;
    }
}

} // namespace content
