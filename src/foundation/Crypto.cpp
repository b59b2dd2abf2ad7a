/*
 * Wraps libcrypto's EVP calls for AES-128-CBC, PBKDF2 and SHA-256, and writes bytes as
 * hexadecimal. Both cipher directions check key, IV and length first, take a context from
 * NewContext, then run an update and a final step into an oversized string that is cut to the
 * bytes written. Bad arguments raise std::invalid_argument and library failures raise CryptoError,
 * while ciphertext that does not decrypt gives nullopt. No state is kept between calls.
 */
#include "foundation/Crypto.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace Tollbrook {
namespace {

// Lets unique_ptr release the context on every way out, including the throws and early returns
// below.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// EVP takes lengths as int. The margin of 64 leaves room for the extra padding block, so written +
// last cannot overflow either.
int CheckedLength(std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max() - 64))
        throw std::invalid_argument("Crypto: input too large");
    return static_cast<int>(bytes.size());
}

// EVP_CipherInit_ex receives bare pointers without lengths and would read 16 bytes from a shorter
// string, so the sizes are checked before it.
void CheckKeyAndIv(std::string_view key, std::string_view iv) {
    if (key.size() != Crypto::kAes128KeyBytes || iv.size() != Crypto::kAesBlockBytes)
        throw std::invalid_argument("Crypto: AES-128 needs a 16-byte key and a 16-byte IV");
}

// Padding is left at EVP's default, which is PKCS#7 turned on; both directions depend on that.
CipherContext NewContext(bool encrypt, std::string_view key, std::string_view iv) {
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) throw CryptoError("Crypto: no cipher context");
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv),
                          encrypt ? 1 : 0) != 1)
        throw CryptoError("Crypto: AES-128-CBC does not start");
    return context;
}

}  // namespace

std::string Crypto::Aes128CbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    CheckKeyAndIv(key, iv);
    const int length = CheckedLength(plain);
    CipherContext context = NewContext(true, key, iv);
    // Padding adds 1 to 16 bytes, so one spare block is enough. For 20 input bytes the buffer is
    // 36, the update writes 16, the final step 16, and the result is cut to 32.
    std::string out(plain.size() + kAesBlockBytes, '\0');
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), Bytes(out), &written, Bytes(plain), length) != 1 ||
        EVP_CipherFinal_ex(context.get(), Bytes(out) + written, &last) != 1)
        throw CryptoError("Crypto: AES-128-CBC encryption failed");
    out.resize(static_cast<size_t>(written + last));
    return out;
}

std::optional<std::string> Crypto::Aes128CbcDecrypt(std::string_view key, std::string_view iv,
                                                    std::string_view cipher) {
    CheckKeyAndIv(key, iv);
    // Padding gives even an empty plaintext one full block, so an empty ciphertext cannot come
    // from Aes128CbcEncrypt.
    if (cipher.empty() || cipher.size() % kAesBlockBytes != 0) return std::nullopt;
    const int length = CheckedLength(cipher);
    CipherContext context = NewContext(false, key, iv);
    std::string out(cipher.size() + kAesBlockBytes, '\0');
    int written = 0;
    int last = 0;
    // The update holds back the last block until its padding can be checked. For 32 bytes that
    // hide 20, it writes 16 and the final step writes 4.
    if (EVP_CipherUpdate(context.get(), Bytes(out), &written, Bytes(cipher), length) != 1)
        return std::nullopt;
    // A final block whose padding is wrong is refused here.
    if (EVP_CipherFinal_ex(context.get(), Bytes(out) + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

std::string Crypto::Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                                   size_t length) {
    if (iterations < 1) throw std::invalid_argument("Crypto: PBKDF2 needs at least one iteration");
    if (length > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw std::invalid_argument("Crypto: PBKDF2 length too large");
    std::string out(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), CheckedLength(password), Bytes(salt), CheckedLength(salt),
                          iterations, EVP_sha1(), static_cast<int>(length), Bytes(out)) != 1)
        throw CryptoError("Crypto: PBKDF2-HMAC-SHA1 failed");
    return out;
}

std::string Crypto::Sha256(std::string_view bytes) {
    std::string out(kSha256Bytes, '\0');
    unsigned int written = 0;
    // The digest length is compared as well, so a short result cannot pass as a full 32-byte hash.
    if (EVP_Digest(bytes.data(), bytes.size(), Bytes(out), &written, EVP_sha256(), nullptr) != 1 ||
        written != kSha256Bytes)
        throw CryptoError("Crypto: SHA-256 failed");
    return out;
}

std::string Crypto::ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // char may be signed; without the cast a byte such as 0xAF could shift to a negative
        // index. As unsigned it gives 10 and 15, hence "af".
        const auto byte = static_cast<unsigned char>(c);
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

}  // namespace Tollbrook
