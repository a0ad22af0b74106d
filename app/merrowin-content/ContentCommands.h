#pragma once

#include <string>
#include <vector>

// Each returns the process exit status; errors go to stderr.
namespace content {
int RunLevelCommand(const std::vector<std::string>& args);
int RunTablesCommand(const std::vector<std::string>& args);
int RunUiCommand(const std::vector<std::string>& args);
int RunAudioCommand(const std::vector<std::string>& args);
} // namespace content
