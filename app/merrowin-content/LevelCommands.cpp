#include <cstdio>

#include "ContentCommands.h"

namespace content {
int RunLevelCommand(const std::vector<std::string>&) {
    std::fputs("merrowin-content: level commands are not built yet\n", stderr);
    return 2;
}
} // namespace content
