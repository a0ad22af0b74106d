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
// The key derivation is slow by design and runs for nearly every sealed input, which would only slow
// the fuzzer down; the game keeps its default cost. The sealed seed is written under this one.
constexpr int FUZZ_KEY_DERIVATION_ITERATIONS = 1;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "merrowin-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        SaveFile::SetDataFolder(pattern);
        SaveCodec::SetKeyDerivationIterations(FUZZ_KEY_DERIVATION_ITERATIONS);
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
    DecodeAndRoundTrip(bytes, &PASSWORD);
    LoadFromFile(bytes);
    return 0;
}
