/*
 * Turns the arguments after the program name into one Options value, or throws OptionsError with a
 * message that can be shown as it stands. ParseOptions works in two passes: a loop reads each
 * option and checks its value alone, then a row of tests checks how the options combine, so their
 * order on the command line does not matter. The default folders are worked out by separate
 * functions that take the environment's values as parameters, and the caller passes the results
 * in. Numbers go through WholeNumber, which holds them to the MAX_ limits. Apart from looking
 * whether folders exist, nothing here touches the outside world.
 */
#pragma once

// Command line of the game. Header-only so the tests can parse with the executable's own code.
#include "framework/StringTool.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace merrowin::app {

// An empty optional means the option was not given, which is different from a given 0: "--frames
// 0" sets frames to 0, while no --frames leaves it empty. Options that depend on each other, such
// as taps and level, are independent fields here; only ParseOptions enforces the combinations.
struct Options {
    bool help = false;
    bool headless = false;
    bool trace = false;
    bool verbose = false;
    std::optional<std::int64_t> frames; // none: run until the application quits
    std::optional<std::int64_t> now;    // the game clock's start, unix seconds; none: the system clock
    std::optional<std::uint32_t> seed;  // the random sources' seed; none: unpredictable
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::int32_t> level;         // main level to jump into after the boot
    std::optional<std::filesystem::path> taps; // tap file to replay in that level (headless)
    std::optional<std::int32_t> bonus;         // with --level: bonus level to play instead
    std::optional<std::int32_t> challenge;     // with --level: the daily challenge of that day (yyyymmdd)
    bool autoplay = false;                     // the autoplaying player plays that level (headless)
    bool autoplayRandom = false;               // ... tapping a random tappable vehicle each time
    std::optional<std::string> window;         // a window to open after the boot; "list": list them
    std::optional<std::string> windowArgs;     // JSON handed to that window
    std::optional<std::int32_t> career;        // main levels a new player plays through (headless)
    std::optional<std::int64_t> monkey;        // presses a new player makes at anything (headless)
    std::filesystem::path dataDir;
    // Needed because dataDir is filled in either way, so its value cannot tell a chosen folder
    // from the default.
    bool dataDirGiven = false; // --data-dir was on the command line
    std::filesystem::path assetDir;
};

// A bad command line; the message is meant for the player.
class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The ranges named here are plain text, as are those in the messages of ParseOptions, so a change
// to a MAX_ constant has to be made in all three places. In this raw string quotes and backslashes
// stand for themselves, and a closing parenthesis directly followed by a double quote would end
// it.
inline constexpr std::string_view USAGE = R"(Usage: merrowin [options]

  --help            show this help and exit
  --headless        run without a window, frames at a fixed step
  --frames N        stop after N frames (default: run until quit; where no window can be
                    opened, the run falls back to headless and stops after 60 seconds)
  --screenshot FILE draw off-screen at a fixed step (no display needed) and write the
                    last frame to FILE as a PNG (default: after 1 frame; with --level, the
                    frames count from the level's start; with --window, from its opening,
                    and 60 of them, so that its opening has played)
  --data-dir DIR    folder of the player's saved data
                    (default: $XDG_DATA_HOME/merrowin or ~/.local/share/merrowin; with
                    --window, a new folder of its own that is removed afterwards, since
                    the gallery stages a player of its own)
  --assets DIR      root of the asset tree (default: the build's asset tree)
  --trace           print every notification name as it is sent, one per line, to stderr
  --verbose         show every log line on stderr, not only warnings and errors (all of
                    them always go to merrowin.log in the data folder)
  --now SECONDS     start the game clock at this unix time (0 to 253402300799), in the UTC
                    zone; it then advances with the frames
  --seed N          seed the engine's random source, the level generator and the source of
                    fresh ids (0 to 4294967295); with --level it also replaces the level row's seed
  --level N         after the boot, start main level N as the player of --data-dir would on
                    that level (a fresh data folder is a new player); from the home page, once
                    the pop-ups it opens are closed by their own buttons
  --bonus K         with --level N: play bonus level K instead, as the player at main level N
  --challenge DAY   with --level N: play the daily challenge of DAY (yyyymmdd, e.g. 20270105)
                    instead, as the player at main level N
  --taps FILE       with --headless and --level: replay FILE in the level, one step a line
                    (# starts a comment), each a press at a point of the screen made as a
                    finger's, through the windows first, then the board:
                      ID        the on-screen centre of vehicle ID (fails, naming what takes
                                the press, when something else does)
                      guide     where the tutorial hand points, once it shows (fails after
                                600 frames with no hand)
                      at X Y    the point X, Y of the 540 x 960 screen, from the top-left
                                (fails after 600 frames when nothing takes a press there)
                      ui PATH   the centre of the widget at PATH ("CommonTipsDialog/uiRoot/
                                okBtn") as soon as it is shown and interactable (fails after
                                600 frames, naming what covers it)
                      undo, shuffle, exchange, expansion
                                that booster's button on the booster bar (its free or free-once
                                button while shown; fails after 600 frames when the slot is
                                locked or covered)
                    Vehicle, booster, guide and at steps are made once nothing drives and
                    nobody walks; ui, guide and at steps also after the level's end. Then the run waits for the level's end
                    and for the last press to be handled
  --autoplay [random]
                    with --headless and --level: the autoplaying player plays the level,
                    pressing on screen: at each moment nothing drives and nobody walks, the
                    vehicle its solver picks from the board as it stands (where the tutorial
                    hand points while one shows), or a shuffle or an extra slot from the
                    booster bar (free or in stock) when that vehicle would lose; with "random",
                    a random vehicle among those a tap would send to a slot (--seed seeds the
                    choice)
  --career N        with --headless: a new player plays main levels 1 to N through the home
                    page, the win window and every window on the way, pressing only on the
                    screen, and prints a line per level; 0 when all are won and the home
                    page shows at the end, 1 with the level and the open windows when stuck
  --monkey N        with --headless: a new player makes N presses at anything from the first
                    boot: mostly a widget that is shown and usable or a vehicle, chosen at
                    random, else a random point, the back key, a hold or a drag; now and
                    then the player quits and starts the game again on the same data folder,
                    or a new player of a random main level takes over in a folder of its own.
                    Prints a line of figures per 1000 presses and at the end; 0 when no fault
                    was found, 1 naming the press and the open windows on a crash, a screen
                    with nothing to press for 600 frames, a touch lock held over 15 s, a
                    press that broke the ledger, or a restart that lost coins, items, hearts
                    or the level. --seed (default: a random one, printed) and --now (default:
                    the system clock's, printed) make a run repeat exactly
  --window NAME     after the boot, open window NAME (with --screenshot: the gallery, which
                    renders it off-screen); "--window list" prints every window and exits;
                    "--window A,B,C" opens each in turn in one boot, 10 frames apiece, and
                    the run ends after the last (within --frames)
  --args JSON       with --window: sample data for the window, a JSON object

With --taps, --autoplay and --career every press is checked by the ledger: at most one store
request, coin spend, retry, exit or revive a press, every change of coins and items matched
by its analytics event, and one "WinGame" or "FailGame" a level; a press that breaks it ends
the run with status 1, naming the press, the open windows and the numbers.

Exit status: 0 done (with --taps or --autoplay: the level was won), 1 error (a bad tap file
or vehicle id, a press that lands elsewhere, a press the ledger refuses, and in a headless run
a level that cannot start),
2 bad command line; with --taps or --autoplay also 3 the level was lost, 4 it did not end
within the frames (--frames, default 36000).
)";

// $XDG_DATA_HOME/merrowin when that is an absolute path, else $HOME/.local/share/merrowin; empty when
// neither is known.
inline std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask. An empty one is
    // not absolute either, so it falls through to HOME in the same way.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "merrowin";
    // An empty HOME counts as unset; joined as it is, it would give ".local/share/merrowin" under
    // whatever folder the game was started from.
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local/share/merrowin";
    // The empty path is a signal to ParseOptions, which refuses it unless --data-dir replaced it
    // or only help was asked for.
    return {};
}

// The asset tree the build wrote, or else the one installed next to the executable's folder.
inline std::filesystem::path DefaultAssetDir(const std::filesystem::path& buildAssetDir,
                                             const std::filesystem::path& executable) {
    // With an error code a folder that cannot be examined counts as absent and the search goes on,
    // where the other overload would throw.
    std::error_code error;
    if (!buildAssetDir.empty() && std::filesystem::is_directory(buildAssetDir, error)) return buildAssetDir;
    // For /opt/m/bin/merrowin this is /opt/m/bin/../assets, that is /opt/m/assets. It is returned
    // without a look at whether it exists.
    return executable.parent_path() / ".." / "assets";
}

// The whole text as a number from `min` to `max`; `what` says what the option needs. The input is
// quoted only as a short printable prefix.
template <class T>
T WholeNumber(std::string_view option, std::string_view text, std::string_view what,
              T min = std::numeric_limits<T>::min(), T max = std::numeric_limits<T>::max()) {
    T number{};
    // from_chars ignores the locale and accepts neither leading spaces nor a plus sign. A minus
    // sign is accepted only when T is signed, so "-1" fails for the unsigned seed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Each test catches something the others miss: error covers text with no digits and numbers
    // too large for T, end covers trailing characters ("12x" stops at the x), and the bounds cover
    // numbers that fit T but not the option. All of them give the same message.
    if (error != std::errc() || end != text.data() + text.size() || number < min || number > max)
        throw OptionsError(std::string(option) + " needs " + std::string(what) + ", not '" +
                           StringTool::PrintablePrefix(text) + "'");
    return number;
}

// Bounds that keep the clock's milliseconds and the frame counters far from overflowing.
inline constexpr std::int64_t MAX_NOW = 253402300799;     // 9999-12-31 23:59:59 UTC
// At 60 frames a second this is about 16.7 billion seconds, or some 528 years. MAX_NOW in
// milliseconds is about 2.5e14, while a signed 64-bit number reaches about 9.2e18.
inline constexpr std::int64_t MAX_FRAMES = 1000000000000; // over 500 years at 60 frames a second
// Bounds --level, --bonus and --career alike.
inline constexpr std::int32_t MAX_LEVEL = 99999;          // level arithmetic stays far from overflow
inline constexpr std::int64_t MAX_PRESSES = 100000000;    // a monkey run of days, not of ages

// Parses the arguments after the program name. Options take their value as the next argument or after
// "="; dataDir and assetDir start from the given defaults.
inline Options ParseOptions(std::span<const std::string_view> args, std::filesystem::path defaultDataDir,
                            std::filesystem::path defaultAssetDir) {
    // The defaults are moved in before the loop, so --data-dir and --assets simply overwrite them.
    // An option given twice keeps its last value: "--level 3 --level 5" plays level 5.
    Options options;
    options.dataDir = std::move(defaultDataDir);
    options.assetDir = std::move(defaultAssetDir);

    // Counted by index because value() below moves i forward when it takes the next argument.
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A view into the caller's argument. Whatever outlasts the call is copied into a path or a
        // string before it is stored in options.
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first "=", so a value may contain more of them: "--frames=120" becomes
        // "--frames" and "120", and JSON after "--args=" keeps its own equals signs. Arguments
        // without the leading "--" stay whole, so "-h=1" ends as an unknown option.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // For options that are simply on or off. A value joined with "=" is refused, so
        // "--trace=0" cannot be mistaken for switching tracing off.
        const auto flag = [&](bool& target) {
            if (inlineValue) throw OptionsError(std::string(name) + " takes no value");
            target = true;
        };
        // Call it at most once for each option: without an inline value every call consumes
        // another argument. The next argument is taken whatever it looks like, so "--frames
        // --trace" fails on "--trace" as a bad number. An inline value may be empty, and
        // "--frames=" does not reach for the next argument.
        const auto value = [&]() -> std::string_view {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw OptionsError(std::string(name) + " needs a value");
            return args[++i];
        };
        // Refuses an empty folder, which matters because an empty dataDir means "no folder known"
        // in the check at the end.
        const auto folder = [&]() {
            const std::string_view text = value();
            if (text.empty()) throw OptionsError(std::string(name) + " needs a folder");
            return std::filesystem::path(text);
        };

        // Help does not stop the parsing, so a bad option beside it still throws, and so does a
        // bad combination. Only the missing data folder is forgiven.
        if (name == "--help" || name == "-h") {
            flag(options.help);
        } else if (name == "--headless") {
            flag(options.headless);
        } else if (name == "--trace") {
            flag(options.trace);
        } else if (name == "--verbose") {
            flag(options.verbose);
        } else if (name == "--frames") {
            // T is spelled out because the plain 0 is an int and could not be matched with the
            // 64-bit limit otherwise. Zero frames is a valid request.
            options.frames = WholeNumber<std::int64_t>(
                name, value(), "a whole number of frames from 0 to 1000000000000", 0, MAX_FRAMES);
        } else if (name == "--now") {
            options.now = WholeNumber<std::int64_t>(
                name, value(), "a unix time in seconds from 0 to 253402300799", 0, MAX_NOW);
        } else if (name == "--seed") {
            // No bounds are passed since the whole range of the type is allowed; 4294967296 is
            // already refused as out of range by from_chars.
            options.seed = WholeNumber<std::uint32_t>(name, value(), "a seed from 0 to 4294967295");
        } else if (name == "--level") {
            options.level =
                WholeNumber<std::int32_t>(name, value(), "a level number from 1 to 99999", 1, MAX_LEVEL);
        } else if (name == "--career") {
            options.career =
                WholeNumber<std::int32_t>(name, value(), "a number of levels from 1 to 99999", 1, MAX_LEVEL);
        } else if (name == "--monkey") {
            options.monkey = WholeNumber<std::int64_t>(
                name, value(), "a number of presses from 1 to 100000000", 1, MAX_PRESSES);
        } else if (name == "--taps") {
            // Only the presence of a name is checked here; the file itself is not opened while
            // parsing.
            const std::string_view text = value();
            if (text.empty()) throw OptionsError("--taps needs a file");
            options.taps = std::filesystem::path(text);
        } else if (name == "--bonus") {
            options.bonus = WholeNumber<std::int32_t>(name, value(), "a bonus level number from 1 to 99999",
                                                      1, MAX_LEVEL);
        } else if (name == "--challenge") {
            // The text is kept in a variable because the message below quotes it again, and a
            // second call of value() would take the following argument.
            const std::string_view text = value();
            // These bounds also guarantee exactly eight digits, which the split into month and day
            // relies on.
            const auto day = WholeNumber<std::int32_t>(name, text, "a day as yyyymmdd", 10000101, 99991231);
            // For 20270105, dividing by 100 gives 202701, whose last two digits are month 1, and
            // the last two digits of the whole are day 5.
            const int month = day / 100 % 100, date = day % 100;
            // The bounds above let through numbers such as 20271301, whose month is 13, so month
            // and day get a range test of their own. It is not a full calendar check: the day is
            // held to 1 to 31 whatever the month.
            if (month < 1 || month > 12 || date < 1 || date > 31)
                throw OptionsError("--challenge needs a day as yyyymmdd, not '" +
                                   StringTool::PrintablePrefix(text) + "'");
            options.challenge = day;
        } else if (name == "--autoplay") {
            // Set directly and not through flag(), because this option may carry a value.
            options.autoplay = true;
            // Looks at the next argument without taking it, and takes it only if it is exactly
            // "random". In "--autoplay --level 5" the "--level" is therefore left for the next
            // turn of the loop.
            if (inlineValue || (i + 1 < args.size() && args[i + 1] == "random")) {
                // The message may read inlineValue without a test: an argument taken from the list
                // has just been compared with "random", so a mismatch can come only from the form
                // with "=". An empty "--autoplay=" is such a mismatch.
                if (value() != "random")
                    throw OptionsError("--autoplay takes no value or 'random', not '" +
                                       StringTool::PrintablePrefix(*inlineValue) + "'");
                options.autoplayRandom = true;
            }
        } else if (name == "--window") {
            // Neither the name nor a list of names is looked up here; the text is stored as it was
            // typed.
            const std::string_view text = value();
            if (text.empty()) throw OptionsError("--window needs a window name, or 'list'");
            options.window = std::string(text);
        } else if (name == "--args") {
            // Stored without being parsed, so malformed JSON, or an empty text, is not reported at
            // this point.
            options.windowArgs = std::string(value());
        } else if (name == "--screenshot") {
            const std::string_view text = value();
            if (text.empty()) throw OptionsError("--screenshot needs a file");
            options.screenshot = std::filesystem::path(text);
        } else if (name == "--data-dir") {
            // folder() may throw, so the flag is set only after a folder has really been read.
            options.dataDir = folder();
            options.dataDirGiven = true;
        } else if (name == "--assets") {
            // The asset tree has to exist already, so a mistyped path is reported at once as a bad
            // command line. The default asset folder gets no such test, and neither does
            // --data-dir.
            options.assetDir = folder();
            std::error_code error;
            if (!std::filesystem::is_directory(options.assetDir, error))
                throw OptionsError("--assets: no such folder: " + options.assetDir.string());
        } else if (name.starts_with("-")) {
            // A lone "-" ends here too. A joined value has already been cut off, so "--foo=1" is
            // reported as "--foo".
            throw OptionsError("unknown option " + std::string(name));
        } else {
            throw OptionsError("unexpected argument '" + std::string(name) + "'");
        }
    }
    // From here on the combinations are checked, now that all options are known. The first broken
    // rule is the one reported, so "--taps f" alone asks for --level, and only with a level does
    // it ask for --headless.
    if (options.screenshot && options.headless)
        throw OptionsError("--screenshot draws off-screen; it cannot be combined with --headless");
    if (options.taps && !options.level) throw OptionsError("--taps needs --level");
    // The arguments have no meaning without a window to receive them, so they are refused instead
    // of being dropped silently.
    if (options.windowArgs && !options.window) throw OptionsError("--args needs --window");
    if (options.taps && !options.headless) throw OptionsError("--taps replays only in a --headless run");
    if (options.career && !options.headless) throw OptionsError("--career plays only in a --headless run");
    // A career begins with a new player at the first boot, while --level and --window each choose
    // another place to go after the boot.
    if (options.career && (options.level || options.window))
        throw OptionsError("--career plays from the first boot; it cannot be combined with --level or --window");
    if (options.monkey && !options.headless) throw OptionsError("--monkey plays only in a --headless run");
    // Also settles career against monkey, which is why the career checks above do not mention it.
    if (options.monkey && (options.level || options.window || options.career))
        throw OptionsError(
            "--monkey plays from the first boot; it cannot be combined with --level, --window or --career");
    // Covers "--autoplay random" as well, since autoplayRandom is set only together with autoplay.
    if (options.autoplay && !options.level) throw OptionsError("--autoplay needs --level");
    // With either option level stays set and means where the player stands, not the level to play.
    // The message names --bonus when both were given.
    if ((options.bonus || options.challenge) && !options.level)
        throw OptionsError(std::string(options.bonus ? "--bonus" : "--challenge") +
                           " needs --level (the player's main level)");
    // Each replaces the level to be played, so with both there would be two answers to which one
    // runs.
    if (options.bonus && options.challenge) throw OptionsError("--bonus and --challenge cannot be combined");
    if (options.autoplay && !options.headless)
        throw OptionsError("--autoplay plays only in a --headless run");
    // Both would be pressing in the same level: the tap file plays fixed steps, the autoplayer
    // picks its own.
    if (options.autoplay && options.taps) throw OptionsError("--autoplay and --taps cannot be combined");
    // Only the default can be empty here, because folder() refuses an empty --data-dir. Help is
    // let through so that it can be shown even where neither HOME nor XDG_DATA_HOME is set.
    if (!options.help && options.dataDir.empty())
        throw OptionsError("no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
    return options;
}

} // namespace merrowin::app
