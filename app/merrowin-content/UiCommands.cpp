// merrowin-content ui ...: checks window prefabs and indexes the sprite atlases of content/ui.
#include "ContentCommands.h"
#include "ContentFiles.h"
#include "engine/ui/prefab/PrefabSource.h"
#include "engine/ui/prefab/SpriteAtlasFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

namespace content {
namespace {

namespace fs = std::filesystem;
namespace prefab = merrowin::engine::prefab;
namespace atlas = merrowin::engine::atlas;

constexpr const char* USAGE =
    "usage: merrowin-content ui check UI_DIR\n"
    "       merrowin-content ui prefab IN.prefab -o OUT --content UI_DIR\n"
    "       merrowin-content ui atlas ATLAS_DIR -o OUT.spriteatlas\n"
    "  check   checks every prefab under UI_DIR/Prefabs against UI_DIR/art and UI_DIR/palette.json\n"
    "          and prints every problem (file and node named)\n"
    "  prefab  checks one prefab and writes it, palette colours resolved, for the asset tree\n"
    "  atlas   writes the index of ATLAS_DIR/*.svg (sizes, nine-slice borders from <sprite>.json)\n";

// Separates bad arguments (usage text, status 2) from failures of the work itself (message alone,
// status 1) in RunUiCommand.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One shape for all three commands. Parse checks only what they share; Prefab and Atlas check for
// the options they need themselves.
struct Args {
    std::string command;
    std::vector<std::string> inputs;
    std::optional<std::string> output;
    std::optional<std::string> contentDir;
};

Args Parse(const std::vector<std::string>& args) {
    Args parsed;
    for (std::size_t n = 0; n < args.size(); ++n) {
        const std::string& arg = args[n];
        // Moves the loop's n onto the value, so the value is not read again as an input. arg still
        // names the option, as it refers to the element of args and not to n.
        const auto value = [&]() -> std::string {
            if (n + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++n];
        };
        if (arg == "-o")
            parsed.output = value();
        else if (arg == "--content")
            parsed.contentDir = value();
        else if (!arg.empty() && arg[0] == '-')
            throw UsageError("unknown option '" + arg + "'");
        else if (parsed.command.empty())
            parsed.command = arg;
        else
            parsed.inputs.push_back(arg);
    }
    if (parsed.command.empty()) throw UsageError("missing command");
    // Runs before the command name is looked up, so "ui foo" is told that it takes one input, and
    // only "ui foo x" is told that foo is unknown.
    if (parsed.inputs.size() != 1) throw UsageError("ui " + parsed.command + " takes one input");
    return parsed;
}

// "prefab_x.prefab" -> "prefab_x": the name the asset layer gives the template's root.
std::string RootName(const fs::path& file) {
    return file.stem().string();
}

// Parses one file and returns its problems; an empty list means the prefab passed. A non-null out
// receives the root even when there are problems, so the caller must look at the list before using
// it.
std::vector<prefab::PrefabProblem> CheckOne(const fs::path& file, const prefab::PrefabCatalog& catalog,
                                            prefab::PrefabNode* out) {
    prefab::ParsedPrefab parsed = prefab::ParsePrefab(ReadFile(file), file.string(), RootName(file), catalog);
    if (out) *out = std::move(parsed.root);
    return parsed.problems;
}

int Check(const fs::path& uiDir) {
    // Read once and shared by all the files, since each prefab is checked against the same art and
    // palette.
    const prefab::PrefabCatalog catalog = prefab::ReadContentCatalog(uiDir);
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code a missing Prefabs folder reads as false instead of throwing. The list
    // then stays empty, and the command reports 0 prefabs and returns 0.
    if (fs::is_directory(uiDir / "Prefabs", error))
        for (const auto& entry : fs::recursive_directory_iterator(uiDir / "Prefabs"))
            if (entry.is_regular_file() && entry.path().extension() == ".prefab")
                files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the report in the same order from run to run.
    std::sort(files.begin(), files.end());
    std::size_t problems = 0;
    for (const fs::path& file : files)
        for (const prefab::PrefabProblem& problem : CheckOne(file, catalog, nullptr)) {
            std::fprintf(stderr, "%s\n", problem.Text().c_str());
            ++problems;
        }
    // The summary goes to stderr with the problems, and the status is 1 as soon as there is a
    // single problem.
    std::fprintf(stderr, "%zu prefabs checked, %zu problems\n", files.size(), problems);
    return problems == 0 ? 0 : 1;
}

int Prefab(const Args& args) {
    if (!args.output || !args.contentDir) throw UsageError("ui prefab needs -o OUT and --content UI_DIR");
    const prefab::PrefabCatalog catalog = prefab::ReadContentCatalog(*args.contentDir);
    prefab::PrefabNode root;
    const auto problems = CheckOne(args.inputs[0], catalog, &root);
    // All problems are printed before giving up, so one run shows everything to mend in the
    // prefab.
    for (const prefab::PrefabProblem& problem : problems)
        std::fprintf(stderr, "%s\n", problem.Text().c_str());
    // Returning here keeps a prefab with problems from being written; whatever OUT held before
    // stays.
    if (!problems.empty()) return 1;
    WriteFile(*args.output, prefab::ToJson(root).dump(1) + "\n");
    return 0;
}

int Atlas(const Args& args) {
    if (!args.output) throw UsageError("ui atlas needs -o OUT");
    const fs::path folder = args.inputs[0];
    // Tested up front to name the folder in a plain message. It is a runtime_error, so the status
    // is 1 and no usage text follows.
    if (!fs::is_directory(folder)) throw std::runtime_error("no such folder: " + folder.string());
    std::vector<fs::path> svgs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".svg") svgs.push_back(entry.path());
    // Sorted so that the entries of the index do not depend on the order in which the folder is
    // read.
    std::sort(svgs.begin(), svgs.end());
    std::vector<atlas::Entry> entries;
    const std::string atlasName = folder.filename().string();
    for (const fs::path& svg : svgs) {
        atlas::Entry entry;
        entry.name = svg.stem().string();
        // The image is named after the folder and the sprite, with .png in place of .svg:
        // ATLAS_DIR "art/home" with "btn.svg" gives "home/btn.png".
        entry.image = atlasName + "/" + entry.name + ".png";
        entry.size = atlas::ReadSvgSize(ReadFile(svg), svg.string());
        fs::path sidecar = svg;
        sidecar.replace_extension(".json");
        // The sidecar is optional, and without it the border keeps its default. entry.size must be
        // read before this point because the sidecar reader is given it.
        if (fs::is_regular_file(sidecar))
            entry.border = atlas::ReadSliceSidecar(ReadFile(sidecar), sidecar.string(), entry.size);
        entries.push_back(std::move(entry));
    }
    // A sidecar without its SVG is a sprite renamed half-way.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json" &&
            !fs::exists(fs::path(entry.path()).replace_extension(".svg")))
            throw std::runtime_error(entry.path().string() + ": a nine-slice sidecar without its SVG");
    // Written last, after every SVG is read and the scan for stray sidecars has passed, so either
    // kind of failure leaves OUT as it was.
    WriteFile(*args.output, atlas::WriteIndex(entries));
    return 0;
}

} // namespace

int RunUiCommand(const std::vector<std::string>& args) {
    // Help counts at any position, even as the value of an option, and is looked for before
    // parsing so that incomplete arguments do not hide it.
    for (const auto& arg : args)
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
    try {
        const Args parsed = Parse(args);
        if (parsed.command == "check") return Check(parsed.inputs[0]);
        if (parsed.command == "prefab") return Prefab(parsed);
        if (parsed.command == "atlas") return Atlas(parsed);
        throw UsageError("unknown command '" + parsed.command + "'");
    } catch (const UsageError& e) {
        std::fprintf(stderr, "merrowin-content ui: %s\n%s", e.what(), USAGE);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "merrowin-content ui: %s\n", e.what());
        return 1;
    }
}

} // namespace content
