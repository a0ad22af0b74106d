/*
 * Applies RC4 to byte buffers and wraps that in string forms. EncryptInitalize turns a key into a
 * shuffled table, EncryptOutput pairs the table with a copy of the data, and Read XORs the data
 * with the keystream the table yields. Decrypt simply runs Encrypt again, since the same XOR
 * undoes itself. The string forms encode after enciphering and decode before deciphering.
 */
#include "framework/RC4.h"

#include <stdexcept>
#include <utility>

#include "framework/Base64.h"
#include "framework/CompressionTool.h"
#include "framework/StringTool.h"

namespace merrowin {

RC4::Output::Output(State state, std::span<const uint8_t> data) : mState(state), mData(data.begin(), data.end()) {}

std::vector<uint8_t> RC4::Output::Read() {
    std::vector<uint8_t> out(mData.size());
    for (size_t n = 0; n < mData.size(); ++n) {
        mI = static_cast<uint8_t>(mI + 1);
        mJ = static_cast<uint8_t>(mJ + mState[mI]);
        // The swap has to come before the lookup below: the sum of the two entries is unchanged by
        // it, but the entry that sum selects may not be.
        Swap(mState, mI, mJ);
        out[n] = mData[n] ^ mState[static_cast<uint8_t>(mState[mI] + mState[mJ])];
    }
    return out;
}

RC4::State RC4::EncryptInitalize(std::span<const uint8_t> key) {
    // The key size is the divisor in the shuffle below, so an empty key must stop here.
    if (key.empty()) throw std::invalid_argument("RC4 key is empty");
    State s;
    for (int n = 0; n < 256; ++n) s[n] = static_cast<uint8_t>(n);
    uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        // Short keys repeat: with 3 key bytes, i = 4 uses key[1].
        j = static_cast<uint8_t>(j + key[i % key.size()] + s[i]);
        Swap(s, i, j);
    }
    return s;
}

void RC4::Swap(State& s, int i, int j) { std::swap(s[i], s[j]); }

RC4::Output RC4::EncryptOutput(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    return Output(EncryptInitalize(key), data);
}

std::vector<uint8_t> RC4::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    return EncryptOutput(key, data).Read();
}

std::vector<uint8_t> RC4::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    return Encrypt(key, data);
}

std::vector<uint8_t> RC4::AsciiBytes(std::string_view text) {
    // Per UTF-16 code unit, as the text's characters are counted everywhere else.
    const std::vector<uint8_t> units = StringTool::GetBytes(text);
    std::vector<uint8_t> out;
    out.reserve(units.size() / 2);
    // Each unit is two bytes, low one first: 0x41 0x00 gives 'A', 0xE9 0x00 gives '?'.
    for (size_t n = 0; n + 1 < units.size(); n += 2)
        out.push_back(units[n + 1] == 0 && units[n] < 128 ? units[n] : static_cast<uint8_t>('?'));
    return out;
}

std::string RC4::AsciiText(std::span<const uint8_t> bytes) {
    std::string out(bytes.size(), '?');
    for (size_t n = 0; n < bytes.size(); ++n)
        if (bytes[n] < 128) out[n] = static_cast<char>(bytes[n]);
    return out;
}

std::string RC4::Encrypt(std::string_view key, std::string_view data) {
    return Base64::Encode(Encrypt(AsciiBytes(key), AsciiBytes(data)));
}

std::string RC4::EncryptGZip(std::string_view key, std::string_view data) {
    return Base64::Encode(Encrypt(AsciiBytes(key), CompressionTool::Compress(AsciiBytes(data))));
}

std::string RC4::Decrypt(std::string_view key, std::string_view data) {
    return AsciiText(Decrypt(AsciiBytes(key), Base64::Decode(data)));
}

std::string RC4::DecryptGzip(std::string_view key, std::string_view data, size_t maxSize) {
    return AsciiText(CompressionTool::Decompress(Decrypt(AsciiBytes(key), Base64::Decode(data)), maxSize));
}

} // namespace merrowin
