#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace merrowin::engine {

// A save file that cannot be read or written; the message says which and why (never the password).
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of one save file: a JSON object of key -> value behind a small header.
//   plain:  "MRWS" version mode=0 | u32 length | u32 crc32 | JSON text
//   sealed: "MRWS" version mode=1 | salt[16] | iv[12] | u32 length | AES-256-GCM(JSON text) | tag[16]
// The key of a sealed file is PBKDF2-HMAC-SHA256 of the password and the file's salt; the header is
// authenticated with the text, so a wrong password and any change of a byte fail the same way. Every
// write has a fresh IV. The files of a data folder sealed under one password share one salt (see
// SaveFile), and derived keys are kept for the run, so a run derives one key per password, which the
// start-up begins in the background (PrepareKey).
namespace SaveCodec {

// The derivation's iteration count: a setting. Files are written and read under the current count, so
// every build keeps the default; only a test or fuzz harness that never meets real files lowers it.
inline constexpr int DEFAULT_KEY_DERIVATION_ITERATIONS = 100000;
int KeyDerivationIterations();
// Throws std::invalid_argument below 1.
void SetKeyDerivationIterations(int iterations);

// Starts deriving the key of the sealed file whose first bytes are `bytes` on another thread, so that
// its first decoding does not wait for it; does nothing for anything else.
void PrepareKey(std::string_view bytes, const std::string& password);
// Drops the keys derived so far (the next use of each file derives again, as a new run does).
void ForgetDerivedKeys();
// Waits for the derivations still running and ends their threads, keeping their keys: a run that ends
// before it needed a prepared key leaves no thread working behind it.
void FinishKeyDerivations();

// A fresh random salt for a new sealed file.
std::string NewSalt();

// How many key derivations ran in this process so far, prepared ones included (for tests).
unsigned long KeyDerivationCount();

struct Decoded {
    nlohmann::json values = nlohmann::json::object();
    std::string salt; // empty for a plain file
};

std::string EncodePlain(const nlohmann::json& values);
// `salt` empty: a fresh random salt.
std::string EncodeSealed(const nlohmann::json& values, const std::string& password, std::string salt = {});

// `password` null: the file must be plain; otherwise it must be sealed under that password.
// Throws SaveFileError.
Decoded Decode(std::string_view bytes, const std::string* password);

} // namespace SaveCodec

} // namespace merrowin::engine
