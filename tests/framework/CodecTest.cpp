/*
 * Pins the byte-level behaviour of the RC4, Base64 and gzip helpers, alone and chained. The
 * chained text form compresses, then encrypts, then encodes as Base64, and DecryptGzip undoes
 * those steps in reverse. Failures surface as distinct exception types: invalid_argument for an
 * empty key, Base64FormatError, GzipFormatError and GzipTooLargeError. Known vectors fix
 * compatibility with other implementations, while round trips cover sizes and limits.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "framework/Base64.h"
#include "framework/CompressionTool.h"
#include "framework/RC4.h"

using namespace merrowin;

namespace {
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
} // namespace

TEST(RC4, MatchesPublishedTestVectors) {
    const struct {
        const char* key;
        const char* plain;
        std::vector<uint8_t> cipher;
    } cases[] = {
        {"Key", "Plaintext", {0xBB, 0xF3, 0x16, 0xE8, 0xD9, 0x40, 0xAF, 0x0A, 0xD3}},
        {"Wiki", "pedia", {0x10, 0x21, 0xBF, 0x04, 0x20}},
        {"Secret", "Attack at dawn", {0x45, 0xA0, 0x1F, 0x64, 0x5F, 0xC3, 0x5B, 0x38, 0x35, 0x52, 0x54, 0x4B, 0x9B, 0xF5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RC4::Encrypt(Bytes(c.key), Bytes(c.plain)), c.cipher) << c.key;
        EXPECT_EQ(RC4::Decrypt(Bytes(c.key), c.cipher), Bytes(c.plain)) << c.key;
    }
}

TEST(RC4, OutputReadTwiceContinuesTheKeystream) {
    // RC4 XORs the keystream into the data, so zero input yields the bare keystream. Two reads of
    // 4 bytes must equal one 8-byte encryption; restarting the key schedule on the second read
    // would repeat bytes 0 to 3.
    const std::vector<uint8_t> zeros(4, 0);
    RC4::Output output = RC4::EncryptOutput(Bytes("Key"), zeros);
    const std::vector<uint8_t> first = output.Read();
    const std::vector<uint8_t> second = output.Read();
    std::vector<uint8_t> joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    EXPECT_EQ(joined, RC4::Encrypt(Bytes("Key"), std::vector<uint8_t>(8, 0)));
}

TEST(RC4, EmptyKeyFails) {
    EXPECT_THROW(RC4::EncryptInitalize({}), std::invalid_argument);
    EXPECT_THROW(RC4::Encrypt("", "text"), std::invalid_argument);
}

TEST(RC4, TextFormsRoundTripAndAreDeterministic) {
    for (const std::string& text : std::vector<std::string>{"", "a", "{\"cells\":[]}", std::string(5000, 'z')}) {
        EXPECT_EQ(RC4::Decrypt("k3y", RC4::Encrypt("k3y", text)), text);
        EXPECT_EQ(RC4::DecryptGzip("k3y", RC4::EncryptGZip("k3y", text)), text);
        // Equal output for equal input depends on the gzip header holding no clock value.
        EXPECT_EQ(RC4::EncryptGZip("k3y", text), RC4::EncryptGZip("k3y", text));
    }
    EXPECT_EQ(RC4::Encrypt("k3y", ""), "");
    // Header and trailer only, still a valid stream.
    EXPECT_FALSE(RC4::EncryptGZip("k3y", "").empty());
}

TEST(RC4, NonAsciiCharactersComeBackAsQuestionMarks) {
    // U+00E4 (two UTF-8 bytes) is one character; U+1F600 is two UTF-16 units.
    EXPECT_EQ(RC4::Decrypt("k", RC4::Encrypt("k", "a\xC3\xA4z")), "a?z");
    // The code point lies outside the 16-bit range, so it takes a surrogate pair and each half
    // becomes one question mark.
    EXPECT_EQ(RC4::Decrypt("k", RC4::Encrypt("k", "\xF0\x9F\x98\x80")), "??");
    // Keys go through the same replacement as text, so a key of one non-ASCII character is the
    // same key as "?".
    EXPECT_EQ(RC4::Decrypt("\xC3\xA4", RC4::Encrypt("?", "same key")), "same key");
}

TEST(RC4, DecryptGzipMapsHighBytesToQuestionMarks) {
    // Assembled from raw bytes so that 0xE4 is really inside the compressed data; DecryptGzip has
    // to replace it after unpacking.
    const std::vector<uint8_t> raw{'"', 'M', 0xE4, 'r', '"'};
    const std::string text = Base64::Encode(RC4::Encrypt(Bytes("k"), CompressionTool::Compress(raw)));
    EXPECT_EQ(RC4::DecryptGzip("k", text), "\"M?r\"");
}

TEST(RC4, WrongKeyIsAGzipError) {
    const std::string text = RC4::EncryptGZip("right", "{\"cells\":[]}");
    // RC4 has no integrity check and decrypts with a wrong key without complaint. The garbage is
    // noticed when it fails to parse as gzip.
    EXPECT_THROW(RC4::DecryptGzip("wrong", text), GzipFormatError);
}

TEST(Base64, EncodesAndDecodesRfcVectors) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(c.plain)), c.encoded);
        EXPECT_EQ(Base64::Decode(c.encoded), Bytes(c.plain));
    }
    // Whitespace is skipped before, inside and after the text, so it does not count towards the
    // groups of four.
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmE=\t"), Bytes("fooba"));
}

TEST(Base64, RejectsMalformedText) {
    // Covers lengths that are not a multiple of four, a character outside the alphabet, padding
    // that is too long or too early, and data following padding.
    for (const char* text : {"Zm9", "Zm9vY", "Zm9v!", "Z===", "=Zm9", "Zg==Zg==", "Zg=", "Zm=v", "Zg==="})
        EXPECT_THROW(Base64::Decode(text), Base64FormatError) << text;
}

TEST(CompressionTool, RoundTripsAndWritesNoTimeStamp) {
    const std::vector<uint8_t> data = Bytes("level level level level");
    const std::vector<uint8_t> packed = CompressionTool::Compress(data);
    // A gzip member has at least a 10-byte header and an 8-byte trailer, which also makes the
    // indexing below valid.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1F);
    EXPECT_EQ(packed[1], 0x8B);
    // Bytes 4 to 7 are the header's modification time.
    EXPECT_EQ((std::vector<uint8_t>(packed.begin() + 4, packed.begin() + 8)), (std::vector<uint8_t>(4, 0)));
    EXPECT_EQ(CompressionTool::Decompress(packed), data);
}

TEST(CompressionTool, RejectsDamagedStreams) {
    const std::vector<uint8_t> packed = CompressionTool::Compress(Bytes("some level text to pack"));
    std::vector<uint8_t> truncated(packed.begin(), packed.end() - 5);
    std::vector<uint8_t> badCrc = packed;
    // The last 8 bytes are the CRC-32 followed by the length, 4 bytes each, so size - 6 falls
    // inside the CRC.
    badCrc[badCrc.size() - 6] ^= 0xFF;
    std::vector<uint8_t> trailing = packed;
    trailing.push_back('x');
    for (const auto& bytes : {truncated, badCrc, trailing, Bytes(""), Bytes("not gzip at all")})
        EXPECT_THROW(CompressionTool::Decompress(bytes), GzipFormatError);
}

TEST(CompressionTool, OutputPastTheCallersLimitIsRefused) {
    const std::vector<uint8_t> text(100000, ' ');
    const std::vector<uint8_t> packed = CompressionTool::Compress(text);
    // The limit is inclusive and counts unpacked bytes: 100000 passes at 100000 and fails at
    // 99999, however small the packed form is.
    EXPECT_EQ(CompressionTool::Decompress(packed, text.size()), text);
    EXPECT_THROW(CompressionTool::Decompress(packed, text.size() - 1), GzipTooLargeError);
    EXPECT_THROW(CompressionTool::Decompress(packed, 0), GzipTooLargeError);
    EXPECT_EQ(RC4::DecryptGzip("key", RC4::EncryptGZip("key", "level"), 5), "level");
    EXPECT_THROW(RC4::DecryptGzip("key", RC4::EncryptGZip("key", "level"), 4), GzipTooLargeError);
}

TEST(CompressionTool, FileFormsRoundTripLargerThanOneChunk) {
    const auto dir = std::filesystem::temp_directory_path() / ("merrowin_gzip_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string text;
    // 7919 shares no factor with 1000, so every residue from 0 to 999 occurs 20 times. That gives
    // 20 * 3890 = 77800 bytes of varied text.
    for (int n = 0; n < 20000; ++n) text += std::to_string(n * 7919 % 1000) + ",";
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before CompressFile reads the file.
        std::ofstream(dir / "in.txt", std::ios::binary) << text;
    }
    CompressionTool::CompressFile(dir / "in.txt", dir / "in.gz");
    EXPECT_EQ(CompressionTool::Compress(dir / "in.txt"), CompressionTool::Compress(Bytes(text)));
    CompressionTool::DecompressFile(dir / "in.gz", dir / "out.txt");
    std::ifstream in(dir / "out.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
    EXPECT_THROW(CompressionTool::CompressFile(dir / "missing", dir / "x.gz"), std::runtime_error);
    std::filesystem::remove_all(dir);
}
