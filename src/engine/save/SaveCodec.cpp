/*
 * Turns JSON values into save file bytes and back, either plain with a CRC-32 checksum or sealed
 * with AES-256-GCM under a key that PBKDF2 derives from a password. Both forms share a prefix,
 * whose mode byte tells Decode which reader to use. Sizes are checked first, and the JSON is
 * parsed only after the checksum or tag matches. Derived keys live in one shared map, which
 * PrepareKey can fill ahead on a worker thread and DeriveKey reads, waiting if needed.
 */
#include "engine/save/SaveCodec.h"

#include "engine/JsonNesting.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>
#include <zlib.h>

namespace merrowin::engine::SaveCodec {
namespace {

constexpr std::string_view MAGIC = "MRWS";
constexpr unsigned char VERSION = 1;
constexpr unsigned char MODE_PLAIN = 0;
constexpr unsigned char MODE_SEALED = 1;
constexpr size_t SALT_SIZE = 16;
constexpr size_t IV_SIZE = 12;
constexpr size_t TAG_SIZE = 16;
constexpr size_t KEY_SIZE = 32;
constexpr size_t PREFIX_SIZE = 6; // magic, version, mode
// Prefix, 4-byte text length, 4-byte checksum: 14 bytes.
constexpr size_t PLAIN_HEADER = PREFIX_SIZE + 8;
// Prefix, salt, IV, 4-byte text length: 6 + 16 + 12 + 4 = 38 bytes. The tag is not counted,
// because it follows the encrypted text.
constexpr size_t SEALED_HEADER = PREFIX_SIZE + SALT_SIZE + IV_SIZE + 4;
// Save files hold a few records; anything near this is not one of ours.
constexpr uint32_t MAX_PAYLOAD = 64u << 20;
// Records nest a handful of levels; a limit keeps a crafted file from exhausting the stack.
constexpr int MAX_NESTING = 64;

using Key = std::array<unsigned char, KEY_SIZE>;

// Lowest byte first whatever the machine's own byte order: 258 is written as 02 01 00 00.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Reverses PutU32. The caller must have checked that four bytes exist at `at`. Going through
// unsigned char keeps a byte such as 0xff from widening to a negative number.
uint32_t GetU32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::string Prefix(unsigned char mode) {
    std::string out(MAGIC);
    out.push_back(static_cast<char>(VERSION));
    out.push_back(static_cast<char>(mode));
    return out;
}

std::string Text(const nlohmann::json& values) {
    // Replace rather than throw on text that is not UTF-8 (a profile name typed on a device, say).
    return values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RandomBytes(size_t n) {
    std::string out(n, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(n)) != 1)
        throw SaveFileError("no secure random source for the save file");
    return out;
}

// The count is not written into the file, so a sealed file opens only under the count it was
// sealed with.
int& Iterations() {
    static int iterations = DEFAULT_KEY_DERIVATION_ITERATIONS;
    return iterations;
}

// Atomic because Pbkdf2 also runs on the worker threads that PrepareKey starts.
std::atomic<unsigned long> gDerivations{0};

Key Pbkdf2(const std::string& password, const std::string& salt, int iterations) {
    ++gDerivations;
    Key key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), KEY_SIZE, key.data()) != 1)
        throw SaveFileError("the save file key could not be derived");
    return key;
}

// A derived key, or the derivation still running on another thread (PrepareKey).
struct DerivedKey {
    Key key{};
    // Valid only until its result is fetched: get() empties the future, so an invalid one means
    // `key` is ready.
    std::future<Key> pending;
};

// Only the game's thread touches the map; a prepared derivation only computes its key.
std::map<std::string, DerivedKey>& DerivedKeys() {
    static std::map<std::string, DerivedKey> keys;
    return keys;
}

void ClearDerivedKeys() {
    // Overwrites the finished keys before their memory is released. OPENSSL_cleanse is not
    // optimised away as a plain memset could be.
    for (auto& entry : DerivedKeys())
        OPENSSL_cleanse(entry.second.key.data(), entry.second.key.size());
    DerivedKeys().clear(); // waits for derivations still running
}

// Salt, cost and a digest of the password (the password itself is not kept).
std::string KeyIndex(const std::string& password, const std::string& salt, int iterations) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    EVP_Digest(password.data(), password.size(), digest, &digestSize, EVP_sha256(), nullptr);
    // Salt and digest have fixed lengths, 16 and 32 bytes, so the joined parts cannot run into
    // each other. With the count included, a key made at another cost is not found by mistake.
    std::string index =
        salt + std::string(reinterpret_cast<char*>(digest), digestSize) + "/" + std::to_string(iterations);
    OPENSSL_cleanse(digest, sizeof digest);
    return index;
}

// PBKDF2 is slow on purpose; a run reads and rewrites the same few files, so derived keys are kept.
Key DeriveKey(const std::string& password, const std::string& salt) {
    auto& cache = DerivedKeys();
    const int iterations = Iterations();
    std::string index = KeyIndex(password, salt, iterations);
    if (auto it = cache.find(index); it != cache.end()) {
        if (it->second.pending.valid()) {
            try {
                // Blocks until the worker is done, then stores the key so that later calls return
                // it at once.
                it->second.key = it->second.pending.get();
            } catch (...) {
                // The future is spent after a throw; an entry left behind would pass off its unset
                // key as a derived one.
                cache.erase(it);
                throw;
            }
        }
        return it->second.key;
    }
    Key key = Pbkdf2(password, salt, iterations);
    // Dropping everything at 16 entries keeps the map bounded. `key` is a local copy, so it
    // survives the clearing.
    if (cache.size() >= 16) ClearDerivedKeys();
    cache[std::move(index)].key = key;
    return key;
}

// Frees the context on every way out, exceptions included. The pointer is null if allocation
// failed, so users test it first.
struct CipherContext {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx{EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free};
};

void CheckNesting(std::string_view text) {
    if (JsonNestingTooDeepAt(text, MAX_NESTING) != std::string_view::npos)
        throw SaveFileError("save file content is nested too deeply");
}

nlohmann::json ParseValues(std::string_view text) {
    // The raw text is checked before a tree is built from it.
    CheckNesting(text);
    nlohmann::json values;
    try {
        values = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw SaveFileError(std::string("save file content is not valid JSON: ") + e.what());
    }
    if (!values.is_object()) throw SaveFileError("save file content is not a JSON object");
    return values;
}

Decoded DecodePlain(std::string_view bytes) {
    if (bytes.size() < PLAIN_HEADER) throw SaveFileError("save file is truncated");
    uint32_t length = GetU32(bytes, PREFIX_SIZE);
    uint32_t crc = GetU32(bytes, PREFIX_SIZE + 4);
    // The size test above keeps this subtraction from wrapping below zero. Requiring equality
    // refuses a missing byte as well as an extra one.
    if (length > MAX_PAYLOAD || bytes.size() - PLAIN_HEADER != length)
        throw SaveFileError("save file is truncated or has bytes past its end");
    std::string_view text = bytes.substr(PLAIN_HEADER);
    if (crc32(0L, Bytes(text), static_cast<uInt>(text.size())) != crc)
        throw SaveFileError("save file is damaged (checksum mismatch)");
    return {ParseValues(text), {}};
}

Decoded DecodeSealed(std::string_view bytes, const std::string& password) {
    if (bytes.size() < SEALED_HEADER + TAG_SIZE) throw SaveFileError("save file is truncated");
    uint32_t length = GetU32(bytes, SEALED_HEADER - 4);
    if (length > MAX_PAYLOAD || bytes.size() - SEALED_HEADER - TAG_SIZE != length)
        throw SaveFileError("save file is truncated or has bytes past its end");
    std::string salt(bytes.substr(PREFIX_SIZE, SALT_SIZE));
    std::string_view iv = bytes.substr(PREFIX_SIZE + SALT_SIZE, IV_SIZE);
    std::string_view sealed = bytes.substr(SEALED_HEADER, length);
    std::string tag(bytes.substr(SEALED_HEADER + length, TAG_SIZE));
    // The slow derivation waits until the sizes have been checked.
    Key key = DeriveKey(password, salt);

    CipherContext c;
    std::string text(length, '\0');
    int n = 0, tail = 0;
    // The order matters: cipher, IV length, key and IV, the header as authenticated data (null
    // output), the text, the expected tag, then the final call that compares tags. The chain stops
    // at the first failure. Since the tag covers the header, a changed salt or length fails too.
    bool ok = c.ctx && EVP_DecryptInit_ex(c.ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx.get(), EVP_CTRL_GCM_SET_IVLEN, IV_SIZE, nullptr) == 1 &&
              EVP_DecryptInit_ex(c.ctx.get(), nullptr, nullptr, key.data(), Bytes(iv)) == 1 &&
              EVP_DecryptUpdate(c.ctx.get(), nullptr, &n, Bytes(bytes), SEALED_HEADER) == 1 &&
              EVP_DecryptUpdate(c.ctx.get(), reinterpret_cast<unsigned char*>(text.data()), &n, Bytes(sealed),
                                static_cast<int>(length)) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) == 1 &&
              EVP_DecryptFinal_ex(c.ctx.get(), reinterpret_cast<unsigned char*>(text.data()) + n, &tail) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    // A wrong password gives a wrong key, which fails the tag just as changed bytes do, so the two
    // cannot be told apart. `text` must not be used before this point.
    if (!ok) throw SaveFileError("wrong password or damaged save file");
    // Returning the salt lets the caller pass it to EncodeSealed, which then finds the cached key.
    return {ParseValues(text), std::move(salt)};
}

} // namespace

int KeyDerivationIterations() {
    return Iterations();
}

void SetKeyDerivationIterations(int iterations) {
    if (iterations < 1) throw std::invalid_argument("the key derivation needs at least one iteration");
    // Keys already in the map stay there, filed under the old count.
    Iterations() = iterations;
}

void ForgetDerivedKeys() {
    ClearDerivedKeys();
}

// Waits for each pending derivation in turn, so that no worker started by PrepareKey is left
// running. A failed one does not throw here.
void FinishKeyDerivations() {
    auto& cache = DerivedKeys();
    for (auto it = cache.begin(); it != cache.end();) {
        if (!it->second.pending.valid()) {
            ++it;
            continue;
        }
        try {
            it->second.key = it->second.pending.get(); // the last reference: its thread is joined
            ++it;
        } catch (...) {
            it = cache.erase(it); // the next use derives again and reports the failure
        }
    }
}

// Starts deriving a sealed file's key in the background, so a later Decode finds it done or waits
// only for the rest. The first 38 bytes are enough. Input that does not look sealed is skipped
// silently; Decode is where it gets reported.
void PrepareKey(std::string_view bytes, const std::string& password) {
    if (bytes.size() < SEALED_HEADER || bytes.substr(0, MAGIC.size()) != MAGIC ||
        static_cast<unsigned char>(bytes[4]) != VERSION ||
        static_cast<unsigned char>(bytes[5]) != MODE_SEALED)
        return;
    std::string salt(bytes.substr(PREFIX_SIZE, SALT_SIZE));
    const int iterations = Iterations();
    auto& cache = DerivedKeys();
    std::string index = KeyIndex(password, salt, iterations);
    // Pending entries count too, so preparing the same file twice derives once.
    if (cache.contains(index)) return;
    if (cache.size() >= 16) ClearDerivedKeys();
    // Password, salt and count are copied into the lambda, so the worker touches neither the
    // caller's strings nor the shared map.
    cache[std::move(index)].pending = std::async(
        std::launch::async, [password, salt, iterations] { return Pbkdf2(password, salt, iterations); });
}

std::string NewSalt() {
    return RandomBytes(SALT_SIZE);
}

// Rises with each PBKDF2 run, failed ones included, and stays put when the map supplies the key.
unsigned long KeyDerivationCount() {
    return gDerivations.load();
}

std::string EncodePlain(const nlohmann::json& values) {
    std::string text = Text(values);
    std::string out = Prefix(MODE_PLAIN);
    PutU32(out, static_cast<uint32_t>(text.size()));
    // The checksum covers the text alone; DecodePlain checks the length against the file size
    // instead.
    PutU32(out, static_cast<uint32_t>(crc32(0L, Bytes(text), static_cast<uInt>(text.size()))));
    out += text;
    return out;
}

std::string EncodeSealed(const nlohmann::json& values, const std::string& password, std::string salt) {
    // A salt of any other length, an empty one included, is replaced by a random one, which means
    // a new derivation.
    if (salt.size() != SALT_SIZE) salt = RandomBytes(SALT_SIZE);
    // Must be fresh for each call: the key is often reused, and GCM breaks down if one key meets
    // the same IV twice.
    std::string iv = RandomBytes(IV_SIZE);
    std::string text = Text(values);
    Key key = DeriveKey(password, salt);

    std::string out = Prefix(MODE_SEALED) + salt + iv;
    PutU32(out, static_cast<uint32_t>(text.size()));
    size_t header = out.size();
    out.resize(header + text.size() + TAG_SIZE);
    // Taken after the resize, which may move the buffer. GCM output is as long as its input, so a
    // 100-byte text makes 38 + 100 + 16 = 154 bytes.
    auto* body = reinterpret_cast<unsigned char*>(out.data()) + header;

    CipherContext c;
    int n = 0, tail = 0;
    // Mirrors the order in DecodeSealed, except that the tag is read out at the end, since it
    // exists only after the final call.
    bool ok = c.ctx && EVP_EncryptInit_ex(c.ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx.get(), EVP_CTRL_GCM_SET_IVLEN, IV_SIZE, nullptr) == 1 &&
              EVP_EncryptInit_ex(c.ctx.get(), nullptr, nullptr, key.data(), Bytes(iv)) == 1 &&
              EVP_EncryptUpdate(c.ctx.get(), nullptr, &n, Bytes(out), static_cast<int>(header)) == 1 &&
              EVP_EncryptUpdate(c.ctx.get(), body, &n, Bytes(text), static_cast<int>(text.size())) == 1 &&
              EVP_EncryptFinal_ex(c.ctx.get(), body + n, &tail) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, body + text.size()) == 1;
    // Key copy and plain text are wiped before the check, so a failure leaves neither behind; the
    // map keeps its own key.
    OPENSSL_cleanse(key.data(), key.size());
    OPENSSL_cleanse(text.data(), text.size());
    if (!ok) throw SaveFileError("the save file could not be encrypted");
    return out;
}

// A null `password` means a plain file is expected. A mismatch in either direction is refused, so
// a plain file cannot stand in for a sealed one.
Decoded Decode(std::string_view bytes, const std::string* password) {
    if (bytes.size() < PREFIX_SIZE || bytes.substr(0, MAGIC.size()) != MAGIC)
        throw SaveFileError("not a save file");
    unsigned char version = static_cast<unsigned char>(bytes[4]);
    if (version != VERSION) throw SaveFileError("unsupported save file version " + std::to_string(version));
    unsigned char mode = static_cast<unsigned char>(bytes[5]);
    if (mode == MODE_PLAIN) {
        if (password) throw SaveFileError("save file is not encrypted, but it should be");
        return DecodePlain(bytes);
    }
    if (mode == MODE_SEALED) {
        if (!password) throw SaveFileError("save file is encrypted and no password was given");
        return DecodeSealed(bytes, *password);
    }
    throw SaveFileError("unknown save file mode " + std::to_string(mode));
}

} // namespace merrowin::engine::SaveCodec
