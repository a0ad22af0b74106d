// tables pack DIR OUT: DIR/<table>.json -> the packed table file OUT.
// tables dump FILE [--table NAME]: the tables of a packed file as JSON on stdout.
#include "ContentCommands.h"
#include "framework/FileTool.h"
#include "tables/TableJson.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace content {

namespace {

namespace fs = std::filesystem;
using merrowin::TableJson::GetTableNames;

constexpr const char* USAGE =
    "usage: merrowin-content tables pack DIR OUT\n"
    "       merrowin-content tables dump FILE [--table NAME]\n"
    "  pack  writes the packed table file OUT from DIR/<table>.json (an array of row objects per table)\n"
    "  dump  prints the tables of a packed file as JSON: one table's rows with --table, otherwise an\n"
    "        object of every table that has rows\n";

// Thrown for bad arguments: the usage follows the message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parse errors are rethrown with the file's name, since the JSON library knows only the stream and
// Pack reads many files in one run.
nlohmann::json ParseJsonFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    try {
        return nlohmann::json::parse(file);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(path.filename().string() + ": " + error.what());
    }
}

int Pack(const fs::path& directory, const fs::path& output) {
    if (!fs::is_directory(directory)) throw std::runtime_error(directory.string() + " is not a directory");
    // Collects the sources first and writes later, so a misnamed file stops the command before any
    // table is converted.
    std::map<std::string, fs::path> sources;
    for (const auto& entry : fs::directory_iterator(directory)) {
        // The scan stays in DIR itself and skips subfolders and other extensions. The extension
        // must be exactly ".json", in lower case.
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string table = entry.path().stem().string();
        if (!merrowin::TableJson::IsTableName(table)) {
            throw std::runtime_error(entry.path().filename().string() + ": no table is called \"" + table +
                                     "\"");
        }
        sources.emplace(table, entry.path());
    }
    merrowin::TableWriter writer;
    // Tables are written in the order of GetTableNames, because a directory scan has no fixed
    // order. A table without a JSON file is passed over, so DIR need not hold them all.
    for (std::string_view table : GetTableNames()) {
        const auto source = sources.find(std::string(table));
        if (source == sources.end()) continue;
        merrowin::TableJson::WriteTable(writer, table, ParseJsonFile(source->second),
                                        source->second.filename().string());
    }
    const std::vector<std::uint8_t>& bytes = writer.GetBytes();
    // The bytes are handed over with their length, so zero bytes among them do not cut the file
    // short. They still belong to writer, which has to live until this call returns.
    merrowin::FileTool::WriteAllBytesAtomically(output,
                                                {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    return 0;
}

int Dump(const fs::path& file, const std::optional<std::string>& table) {
    // The name is checked before the file is opened, so a mistyped table is reported as a usage
    // error with status 2 even when FILE is missing.
    if (table && !merrowin::TableJson::IsTableName(*table))
        throw UsageError("no table is called \"" + *table + "\"");
    // The load has to come first: GetTableInstance takes no file, and its pointer is dereferenced
    // at once.
    merrowin::TableManager::LoadTableInEditor(file);
    const merrowin::Table& tables = *merrowin::TableManager::GetTableInstance();
    // The ordered JSON type keeps keys as they were inserted, so the dump follows the order of
    // GetTableNames instead of the alphabet.
    nlohmann::ordered_json output;
    if (table) {
        output = merrowin::TableJson::DumpTable(tables, *table);
    } else {
        output = nlohmann::ordered_json::object();
        for (std::string_view name : GetTableNames()) {
            auto rows = merrowin::TableJson::DumpTable(tables, name);
            // Tables without rows are left out of the full dump. With --table the rows are printed
            // even when there are none.
            if (!rows.empty()) output[std::string(name)] = std::move(rows);
        }
    }
    std::cout << output.dump(2) << '\n';
    // Flushing here brings a failed write, such as a full disk, to light while it can still become
    // status 1.
    return std::cout.flush() ? 0 : 1;
}

int Run(const std::vector<std::string>& args) {
    if (args.empty()) throw UsageError("missing command");
    const std::string& command = args[0];
    if (command == "pack") {
        // The command itself is args[0], so DIR and OUT make three.
        if (args.size() != 3) throw UsageError("pack takes DIR and OUT");
        return Pack(args[1], args[2]);
    }
    if (command == "dump") {
        std::optional<std::string> file;
        std::optional<std::string> table;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--table") {
                // The increment both steps to the name and tests that there is one: for "dump F
                // --table" i goes from 2 to 3, which equals the size. A repeated --table replaces
                // the earlier name.
                if (++i == args.size()) throw UsageError("--table needs a table name");
                table = args[i];
            } else if (!file && !args[i].starts_with("--")) {
                file = args[i];
            } else {
                throw UsageError("unexpected argument '" + args[i] + "'");
            }
        }
        if (!file) throw UsageError("dump takes FILE");
        return Dump(*file, table);
    }
    throw UsageError("unknown command '" + command + "'");
}

} // namespace

// Help is recognised only as the first argument; after a command the word is treated like any
// other argument.
int RunTablesCommand(const std::vector<std::string>& args) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    try {
        return Run(args);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "merrowin-content tables: %s\n%s", error.what(), USAGE);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "merrowin-content tables: %s\n", error.what());
        return 1;
    }
}

} // namespace content
