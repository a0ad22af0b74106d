/*
 * Routes an already built text to the engine log by level, dropping unknown levels.
 */
#include "services/VantorelLog.h"

#include "engine/Log.h"

namespace merrowin {

void VantorelLog::Write(int level, const std::string& text) {
    if (level == 0) engine::Log::Info(text);
    if (level == 1) engine::Log::Warning(text);
    if (level == 2) engine::Log::Error(text);
}

} // namespace merrowin
