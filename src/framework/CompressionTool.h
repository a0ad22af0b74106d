#pragma once

#include <cstddef>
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

// A gzip stream that decodes to more bytes than its caller takes (what a "zip bomb" is made for).
class GzipTooLargeError : public GzipFormatError {
public:
    using GzipFormatError::GzipFormatError;
};

// Gzip (one member, RFC 1952). The header carries no time stamp, so the same bytes always compress to
// the same stream.
namespace CompressionTool {

void CompressFile(const std::filesystem::path& originFilePath, const std::filesystem::path& outFilePath);
void DecompressFile(const std::filesystem::path& originFilePath, const std::filesystem::path& outFilePath);
// Throws GzipTooLargeError, before holding more, once the output would pass `maxSize` bytes.
std::vector<uint8_t> Decompress(std::span<const uint8_t> origin, size_t maxSize = SIZE_MAX);
std::vector<uint8_t> Compress(const std::filesystem::path& originFilePath);
std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);

} // namespace CompressionTool
} // namespace merrowin
