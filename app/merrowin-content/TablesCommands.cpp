#include <cstdio>

#include "ContentCommands.h"

namespace content {
int RunTablesCommand(const std::vector<std::string>&) {
    std::fputs("merrowin-content: table commands are not built yet\n", stderr);
    return 2;
}
} // namespace content
