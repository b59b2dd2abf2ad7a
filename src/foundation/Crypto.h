#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tollbrook {

// The crypto library does not work as asked (out of memory, a missing algorithm): never the data's fault.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The primitives under the encrypted table files, on libcrypto. Bytes travel as std::string.
class Crypto {
public:
    static constexpr size_t kAesBlockBytes = 16;
    static constexpr size_t kAes128KeyBytes = 16;
    static constexpr size_t kSha256Bytes = 32;

    Crypto() = delete;

    // AES-128 in CBC mode with PKCS#7 padding: the ciphertext is always a whole number of blocks, one more
    // than the input fills. Throws std::invalid_argument for a key or IV that is not 16 bytes.
    static std::string Aes128CbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
    // nullopt for a ciphertext that is not whole blocks or whose padding does not check out (wrong key,
    // damaged bytes).
    static std::optional<std::string> Aes128CbcDecrypt(std::string_view key, std::string_view iv,
                                                       std::string_view cipher);
    // `length` bytes of the PBKDF2 stream with HMAC-SHA1.
    static std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                                      size_t length);
    static std::string Sha256(std::string_view bytes);
    // Two lower-case hexadecimal digits per byte.
    static std::string ToHex(std::string_view bytes);
};

}  // namespace Tollbrook
