/*
 * Packs and unpacks gzip data, in memory or between files, on top of zlib. Compression takes the
 * whole input at once and makes a single deflate call. Decompression runs through Inflater, which
 * is fed one or more pieces, passes decoded chunks to a sink and must be closed with Finish to
 * learn whether the stream was complete. File failures surface as std::runtime_error with the path
 * and system message, bad gzip data as GzipFormatError.
 */
#include "framework/CompressionTool.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <zlib.h>

namespace merrowin {
namespace {

constexpr int GZIP_WINDOW_BITS = 15 + 16; // deflate window of 32 KiB, gzip wrapper only
constexpr size_t FILE_CHUNK = 10240;
constexpr size_t MEMORY_CHUNK = 20480;

// Reads errno, so it has to be called straight after the failing operation.
std::runtime_error FileError(const char* what, const std::filesystem::path& path) {
    return std::runtime_error(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError("cannot open", path);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw FileError("cannot read", path);
    return bytes;
}

std::ofstream CreateFile(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError("cannot create", path);
    return out;
}

void Write(std::ofstream& out, const uint8_t* data, size_t size, const std::filesystem::path& path) {
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw FileError("cannot write", path);
}

// Owns one inflate stream; feeds it input pieces and hands every decoded chunk to `sink`.
class Inflater {
public:
    explicit Inflater(size_t chunkSize) : mChunk(chunkSize) {
        if (inflateInit2(&mStream, GZIP_WINDOW_BITS) != Z_OK) throw std::bad_alloc();
    }
    ~Inflater() { inflateEnd(&mStream); }
    // A copy would share the zlib state, and both destructors would then end it.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // The sink receives chunks before the stream's closing checksum is checked, so what it
    // gathered counts only once Finish has returned.
    void Feed(std::span<const uint8_t> input, const std::function<void(const uint8_t*, size_t)>& sink) {
        if (input.empty()) return;
        // Exactly one gzip stream is accepted; a second one appended to the first is an error,
        // whether it arrives in this piece or a later one.
        if (mEnded) throw GzipFormatError("gzip: data after the end of the stream");
        mStream.next_in = const_cast<Bytef*>(input.data());
        mStream.avail_in = static_cast<uInt>(input.size());
        // Each pass offers the whole chunk again as output space, so a small input may call the
        // sink many times.
        while (mStream.avail_in > 0 && !mEnded) {
            mStream.next_out = mChunk.data();
            mStream.avail_out = static_cast<uInt>(mChunk.size());
            const int rc = inflate(&mStream, Z_NO_FLUSH);
            if (rc == Z_STREAM_END) {
                mEnded = true;
            } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
                throw GzipFormatError(std::string("gzip: ") + (mStream.msg ? mStream.msg : "invalid data"));
            }
            const size_t produced = mChunk.size() - mStream.avail_out;
            // Z_BUF_ERROR only means that no progress was possible. With nothing produced, another
            // pass would change nothing, so the loop ends and waits for more input.
            if (produced > 0) sink(mChunk.data(), produced);
            else if (rc == Z_BUF_ERROR) break;
        }
        if (mEnded && mStream.avail_in > 0) throw GzipFormatError("gzip: data after the end of the stream");
    }

    void Finish() const {
        // Cut-off input shows up only here, and so does empty input, which Feed lets through.
        if (!mEnded) throw GzipFormatError("gzip: unexpected end of data");
    }

private:
    // Zeroed, since inflateInit2 reads the allocator fields and takes null as zlib's own
    // allocators.
    z_stream mStream{};
    std::vector<uint8_t> mChunk;
    bool mEnded = false;
};

} // namespace

std::vector<uint8_t> CompressionTool::Compress(std::span<const uint8_t> bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // zlib keeps a pointer to this header, so it has to live until deflate has written it.
    gz_header header{};
    header.time = 0; // no time stamp: equal input, equal output
    header.os = 3;   // Unix, whatever machine wrote it
    deflateSetHeader(&stream, &header);

    // Sized for the worst case after the header is set, because the single Z_FINISH call below
    // must fit all its output; anything but Z_STREAM_END counts as failure.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    // Comes before the check, so the zlib state is freed on failure too.
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) throw std::runtime_error("gzip: compression failed");
    return out;
}

std::vector<uint8_t> CompressionTool::Decompress(std::span<const uint8_t> origin, size_t maxSize) {
    std::vector<uint8_t> out;
    Inflater inflater(MEMORY_CHUNK);
    inflater.Feed(origin, [&](const uint8_t* data, size_t size) {
        // out.size() never exceeds maxSize, so the subtraction cannot wrap, where adding the sizes
        // could. With a limit of 100 and 90 bytes held, a chunk of 20 is refused before it is
        // stored.
        if (size > maxSize - out.size())
            throw GzipTooLargeError("gzip: the data decodes to more than " + std::to_string(maxSize) +
                                    " bytes");
        out.insert(out.end(), data, data + size);
    });
    inflater.Finish();
    return out;
}

std::vector<uint8_t> CompressionTool::Compress(const std::filesystem::path& originFilePath) {
    return Compress(ReadWholeFile(originFilePath));
}

void CompressionTool::CompressFile(const std::filesystem::path& originFilePath,
                                   const std::filesystem::path& outFilePath) {
    // Done before the output is opened, so an unreadable input leaves an existing output file as
    // it was.
    const std::vector<uint8_t> compressed = Compress(ReadWholeFile(originFilePath));
    std::ofstream out = CreateFile(outFilePath);
    Write(out, compressed.data(), compressed.size(), outFilePath);
}

void CompressionTool::DecompressFile(const std::filesystem::path& originFilePath,
                                     const std::filesystem::path& outFilePath) {
    std::ifstream in(originFilePath, std::ios::binary);
    if (!in) throw FileError("cannot open", originFilePath);
    // Empties the output while the input is still unread, so the two paths must name different
    // files.
    std::ofstream out = CreateFile(outFilePath);
    Inflater inflater(FILE_CHUNK);
    std::vector<uint8_t> buffer(FILE_CHUNK);
    while (true) {
        in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
        // The final read is usually short and sets the fail state, yet its bytes count; the next
        // one gets 0 and ends the loop.
        const auto got = static_cast<size_t>(in.gcount());
        if (got == 0) break;
        inflater.Feed({buffer.data(), got},
                      [&](const uint8_t* data, size_t size) { Write(out, data, size, outFilePath); });
    }
    // Checked before Finish, so that a disk error is not reported as a truncated gzip stream.
    if (in.bad()) throw FileError("cannot read", originFilePath);
    inflater.Finish();
    // Forces buffered bytes out now, as an error while the destructor closes the file would go
    // unnoticed.
    out.flush();
    if (!out) throw FileError("cannot write", outFilePath);
}

} // namespace merrowin
