#include "services/Encrypter.h"

#include "engine/BuildSettings.h"
#include "framework/Base64.h"

#include <cstdint>
#include <memory>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <vector>

namespace merrowin {

namespace {

// Single DES lives in the legacy provider; it is loaded into a library context of our own so that the
// rest of the process keeps the default set. Nullptr when the provider is not installed.
EVP_CIPHER* DesCbc() {
    struct Holder {
        OSSL_LIB_CTX* context = nullptr;
        OSSL_PROVIDER* legacy = nullptr;
        OSSL_PROVIDER* standard = nullptr;
        EVP_CIPHER* cipher = nullptr;
        Holder() {
            context = OSSL_LIB_CTX_new();
            if (!context) return;
            legacy = OSSL_PROVIDER_load(context, "legacy");
            standard = OSSL_PROVIDER_load(context, "default");
            if (legacy && standard) cipher = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
        }
        ~Holder() {
            EVP_CIPHER_free(cipher);
            if (standard) OSSL_PROVIDER_unload(standard);
            if (legacy) OSSL_PROVIDER_unload(legacy);
            OSSL_LIB_CTX_free(context);
        }
    };
    static Holder holder;
    return holder.cipher;
}

// Runs the cipher over `input` in the direction asked; nothing on any failure (a wrong key size, bad
// padding, a missing provider).
std::optional<std::vector<uint8_t>> Run(const std::string& key, const uint8_t* input, std::size_t size,
                                        bool encrypt) {
    EVP_CIPHER* cipher = DesCbc();
    if (!cipher || key.size() != 8) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    if (!context) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex2(context.get(), cipher, keyBytes, keyBytes, encrypt ? 1 : 0, nullptr) != 1)
        return std::nullopt;
    std::vector<uint8_t> output(size + 8);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(size)) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) return std::nullopt;
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

Encrypter::Encrypter() : encryptKey(engine::BuildSettings::REQUEST_ENCRYPT_KEY) {}

std::string Encrypter::DESEncrypt(std::string_view data) const {
    const auto bytes =
        Run(encryptKey, reinterpret_cast<const uint8_t*>(data.data()), data.size(), /*encrypt=*/true);
    return bytes ? Base64::Encode(*bytes) : std::string();
}

std::optional<std::string> Encrypter::DESDecrypt(std::string_view text) const {
    std::vector<uint8_t> cipherBytes;
    try {
        cipherBytes = Base64::Decode(text);
    } catch (const Base64FormatError&) {
        return std::nullopt;
    }
    const auto bytes = Run(encryptKey, cipherBytes.data(), cipherBytes.size(), /*encrypt=*/false);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

} // namespace merrowin
