// merrowin-content: packs and unpacks the table file, encodes and decodes level files, checks window
// prefabs, indexes sprite atlases and renders the sounds.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ContentCommands.h"

namespace {

// The stream is the caller's choice: stdout when help was asked for, stderr when it follows a
// mistake.
void PrintUsage(std::FILE* out) {
    std::fputs("usage: merrowin-content <command> ...\n"
               "  level encode IN.json [-o OUT]   write a level file from plain level JSON\n"
               "  level decode IN [-o OUT]        print the level JSON of a level file\n"
               "  tables pack DIR OUT             pack content/tables/<table>.json into the table file\n"
               "  tables dump FILE [--table NAME] print the tables of a table file as JSON\n"
               "  ui check UI_DIR                 check every window prefab of content/ui\n"
               "  ui prefab IN -o OUT --content UI_DIR   check one prefab and write it for the asset tree\n"
               "  ui atlas ATLAS_DIR -o OUT       index an atlas folder of SVG sprites\n"
               "  audio synth IN.json -o OUT      render a sound of content/audio as a WAV file\n",
               out);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The empty test must come first, since args[0] does not exist without arguments. Help that
    // was asked for returns 0; a bare call returns 2.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        PrintUsage(args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    // A copy, because the erase below removes the element it comes from.
    const std::string group = args[0];
    args.erase(args.begin());
    // Each group sees its arguments without the group name and numbers them from 0: "tables pack D
    // O" arrives as pack, D, O. Its status becomes the exit status of the program, 2 meaning bad
    // arguments as it does here.
    if (group == "level") return content::RunLevelCommand(args);
    if (group == "tables") return content::RunTablesCommand(args);
    if (group == "ui") return content::RunUiCommand(args);
    if (group == "audio") return content::RunAudioCommand(args);
    std::fprintf(stderr, "merrowin-content: unknown command '%s'\n", group.c_str());
    PrintUsage(stderr);
    return 2;
}
