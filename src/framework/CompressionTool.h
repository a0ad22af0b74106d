#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace merrowin {

// Data that is not one complete gzip stream (a damaged file, a wrong key before it, a failed checksum).
class GzipFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gzip (one member, RFC 1952). The header carries no time stamp, so the same bytes always compress to
// the same stream.
namespace CompressionTool {

void CompressFile(const std::filesystem::path& originFilePath, const std::filesystem::path& outFilePath);
void DecompressFile(const std::filesystem::path& originFilePath, const std::filesystem::path& outFilePath);
std::vector<uint8_t> Decompress(std::span<const uint8_t> origin);
std::vector<uint8_t> Compress(const std::filesystem::path& originFilePath);
std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);

} // namespace CompressionTool
} // namespace merrowin
