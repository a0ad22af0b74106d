#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace merrowin {

// DES in CBC mode with PKCS7 padding, the 8-byte key doubling as the initialisation vector, Base64 on
// the outside: the cipher of the server-request envelope.
class Encrypter {
public:
    Encrypter();
    explicit Encrypter(std::string key) : encryptKey(std::move(key)) {}

    // Base64 of the enciphered UTF-8 bytes; empty on any failure.
    std::string Encrypt(std::string_view data) const { return DESEncrypt(data); }
    // The deciphered text; nothing when the text is not Base64 or the cipher step fails.
    std::optional<std::string> Decrypt(std::string_view data) const { return DESDecrypt(data); }

    std::string encryptKey;

private:
    std::string DESEncrypt(std::string_view data) const;
    std::optional<std::string> DESDecrypt(std::string_view text) const;
};

} // namespace merrowin
