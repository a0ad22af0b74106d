#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

// The RC4 stream cipher (no keystream bytes dropped) and the text form of level files:
// Base64 of RC4 of gzip of ASCII text. Keys and texts pass through 7-bit ASCII: any other character
// becomes '?', and so does any byte above 127 on the way back.
class RC4 {
public:
    using State = std::array<uint8_t, 256>;

    // A keystream applied lazily to `data`. Reading it again continues the keystream instead of
    // starting over, so read it once.
    class Output {
    public:
        Output(State state, std::span<const uint8_t> data);
        std::vector<uint8_t> Read();

    private:
        State mState;
        std::vector<uint8_t> mData;
        uint8_t mI = 0;
        uint8_t mJ = 0;
    };

    // Text forms. Empty keys throw std::invalid_argument; bad Base64 throws Base64FormatError; data that
    // is not gzip after deciphering (a wrong key, for one) throws GzipFormatError.
    static std::string Encrypt(std::string_view key, std::string_view data);
    static std::string EncryptGZip(std::string_view key, std::string_view data);
    static std::string Decrypt(std::string_view key, std::string_view data);
    // Gzip data decoding to more than `maxSize` bytes throws GzipTooLargeError.
    static std::string DecryptGzip(std::string_view key, std::string_view data, size_t maxSize = SIZE_MAX);

    // Byte forms; enciphering and deciphering are the same operation.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> data);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> data);

    static Output EncryptOutput(std::span<const uint8_t> key, std::span<const uint8_t> data);
    static State EncryptInitalize(std::span<const uint8_t> key);
    static void Swap(State& s, int i, int j);

    // 7-bit ASCII conversions of the text forms.
    static std::vector<uint8_t> AsciiBytes(std::string_view text);
    static std::string AsciiText(std::span<const uint8_t> bytes);
};

} // namespace merrowin
