/*
 * Turns level JSON into level-file text and back, and holds the process-wide level key. Encode and
 * Decode work with the key they are given and do not read the stored one, so a caller passes
 * GetLevelKey() when it wants that key.
 */
#include "level/LevelCodec.h"

#include <cstdlib>
#include <stdexcept>

#include "framework/Base64.h"
#include "framework/CompressionTool.h"
#include "framework/RC4.h"
#include "level/Level.h"

namespace merrowin {
namespace {

constexpr std::string_view DEFAULT_LEVEL_KEY = "Tq7rBx2LpW";

// The environment is read once, on the first call; later changes to the variable have no effect. A
// variable set to an empty string counts as unset.
std::string& LevelKey() {
    static std::string key = [] {
        const char* env = std::getenv("MERROWIN_LEVEL_KEY");
        return std::string(env && *env ? env : DEFAULT_LEVEL_KEY);
    }();
    return key;
}

} // namespace

const std::string& LevelCodec::GetLevelKey() { return LevelKey(); }

void LevelCodec::SetLevelKey(std::string key) { LevelKey() = std::move(key); }

std::string LevelCodec::Encode(std::string_view json, std::string_view key) {
    for (size_t n = 0; n < json.size(); ++n) {
        // Without the cast, a signed char would make bytes from 128 up negative and they would
        // pass the check.
        if (static_cast<unsigned char>(json[n]) >= 128)
            throw std::invalid_argument("level JSON is not ASCII (byte " + std::to_string(n) +
                                        "); write other characters as \\u escapes");
    }
    return RC4::EncryptGZip(key, json);
}

std::string LevelCodec::Decode(std::string_view text, std::string_view key, std::string_view source) {
    const std::string where(source);
    // The specific errors are caught ahead of std::invalid_argument so that each keeps its own
    // message. Exceptions of other types leave unchanged.
    try {
        return RC4::DecryptGzip(key, text, Level::MAX_JSON_BYTES);
    } catch (const GzipTooLargeError&) {
        throw LevelLoadError(where + ": the level file decodes to more than " +
                             std::to_string(Level::MAX_JSON_BYTES) + " bytes; a level is far smaller");
    } catch (const Base64FormatError& e) {
        throw LevelLoadError(where + ": not a level file: " + e.what());
    } catch (const GzipFormatError& e) {
        throw LevelLoadError(where + ": cannot decode the level file (wrong level key or damaged file): " +
                             e.what());
    } catch (const std::invalid_argument& e) {
        throw LevelLoadError(where + ": " + e.what());
    }
}

} // namespace merrowin
