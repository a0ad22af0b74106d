// Loads arbitrary bytes as a save file: loading must fail with SaveFileError or give values that
// survive being written and read again, and must never crash or hang.
#include "engine/Log.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

using namespace merrowin::engine;

namespace {

const std::string PASSWORD = SavePasswords::DEFAULT_SHARED;
// The sealed seed is written under this salt, and every input is read under it: the salt only feeds the
// key derivation, which is slow by design and would otherwise run for nearly every sealed input.
const std::string SEED_SALT = "merrowin-fuzzing";
constexpr size_t SALT_AT = 6;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "merrowin-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        SaveFile::SetDataFolder(pattern);
        Log::SetSink(nullptr);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void DecodeAndRoundTrip(const std::string& bytes, const std::string* password) {
    SaveCodec::Decoded decoded;
    try {
        decoded = SaveCodec::Decode(bytes, password);
    } catch (const SaveFileError&) {
        return;
    }
    std::string again = password ? SaveCodec::EncodeSealed(decoded.values, *password, decoded.salt)
                                 : SaveCodec::EncodePlain(decoded.values);
    if (SaveCodec::Decode(again, password).values != decoded.values) std::abort();
}

// The whole load path of the store, with its keeping aside of a file it cannot read.
void LoadFromFile(const std::string& bytes) {
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    SaveSettings settings = SaveSettings::File("/FuzzData");
    std::ofstream(SaveFile::PathOf(settings), std::ios::binary)
        .write(bytes.data(), std::streamsize(bytes.size()));
    try {
        SaveFile::Load("record", settings);
    } catch (const SaveFileError&) {
        if (std::filesystem::exists(SaveFile::PathOf(settings))) std::abort(); // must have been kept aside
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Folder();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    DecodeAndRoundTrip(bytes, nullptr);
    std::string sealed = bytes;
    if (sealed.size() >= SALT_AT + SEED_SALT.size()) sealed.replace(SALT_AT, SEED_SALT.size(), SEED_SALT);
    DecodeAndRoundTrip(sealed, &PASSWORD);
    LoadFromFile(bytes);
    return 0;
}
