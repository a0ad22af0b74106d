#pragma once

#include <string>
#include <string_view>

namespace merrowin {

// The text form of a level file: Base64 of RC4 (level key) of gzip of the level's ASCII JSON. The game
// and the content tool both go through here.
namespace LevelCodec {

// The level key: MERROWIN_LEVEL_KEY when set in the environment, else the built-in default. Never log it.
const std::string& GetLevelKey();
void SetLevelKey(std::string key);

// Level JSON to level-file text. The JSON must be ASCII (std::invalid_argument otherwise), so that it
// comes back unchanged.
std::string Encode(std::string_view json, std::string_view key);

// Level-file text to level JSON; throws LevelLoadError naming `source` when the text is not Base64 or
// does not decipher to a gzip stream (what a wrong key gives), or decodes to more than
// Level::MAX_JSON_BYTES.
std::string Decode(std::string_view text, std::string_view key, std::string_view source);

} // namespace LevelCodec
} // namespace merrowin
