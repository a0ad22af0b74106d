// Level decoding must fail cleanly, with LevelLoadError, on any input, within the loader's limits of
// size and nesting. The first byte picks where the input enters the chain, so the fuzzer also reaches
// the JSON reader: '0' level-file text, '1' gzip data, anything else level JSON. A level that parses
// also goes through the checks the game makes before it builds a board.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/CompressionTool.h"
#include "framework/RC4.h"
#include "level/Level.h"
#include "level/LevelCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        std::string json;
        if (data[0] == '0') {
            json = merrowin::LevelCodec::Decode(body, merrowin::LevelCodec::GetLevelKey(), "fuzz");
        } else if (data[0] == '1') {
            try {
                json = merrowin::RC4::AsciiText(merrowin::CompressionTool::Decompress(
                    {data + 1, size - 1}, merrowin::Level::MAX_JSON_BYTES));
            } catch (const merrowin::GzipFormatError&) {
                return 0;
            }
        } else {
            json = std::string(body);
        }
        merrowin::Level::Validate(merrowin::Level::FromJson(json, "fuzz"), "fuzz");
    } catch (const merrowin::LevelLoadError&) {
    }
    return 0;
}
