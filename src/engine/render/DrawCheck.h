#pragma once

// What the drawing check (SceneDrawer::SetDrawCheck) says about what it compares.
#include "engine/render/DrawList.h"

#include <span>
#include <string>

namespace merrowin::engine {

// Whether two commands draw exactly the same.
bool SameDrawCommand(const DrawCommand& a, const DrawCommand& b);
// One command as a line of text: its kind and what it shows.
std::string DescribeDrawCommand(const DrawCommand& command);
// Up to `most` commands, one after the other; "nothing" for none.
std::string DescribeDrawCommands(std::span<const DrawCommand> commands, std::size_t most = 3);

} // namespace merrowin::engine
