/*
 * Encrypts and decrypts text with AES-128-CBC, either as bare ciphertext or inside a signed text
 * envelope. Both directions derive the key and IV from the current settings, so text made under
 * one password and salt needs the same pair to be read. For an envelope, Decrypt recomputes the
 * digest that Encrypt attached and goes on to decode and decrypt only if it matches.
 */
#include "foundation/Aes.h"

#include <openssl/crypto.h>

#include <optional>
#include <vector>

#include "foundation/Crypto.h"
#include "foundation/PrefsManager.h"
#include "foundation/Timef.h"
#include "platform/base/TextUtil.h"

namespace Tollbrook {
namespace {

struct KeyAndIv {
    std::string key;
    std::string iv;
};

// One 32-byte stream is cut in two: bytes 0 to 15 are the key and bytes 16 to 31 the IV. Changing
// the order or the lengths would make existing ciphertext unreadable.
KeyAndIv Derive() {
    const std::string stream = Crypto::Pbkdf2HmacSha1(Aes::getDefaultKey(), Aes::getSalt(), Aes::kIterations,
                                                      Crypto::kAes128KeyBytes + Crypto::kAesBlockBytes);
    return {stream.substr(0, Crypto::kAes128KeyBytes), stream.substr(Crypto::kAes128KeyBytes)};
}

// Keeps empty parts, so "a::b" gives three and an empty text gives one. The parts are views into
// `text`, which must outlive them.
std::vector<std::string_view> SplitAtColons(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t colon = text.find(':', start);
        parts.push_back(
            text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (colon == std::string_view::npos) return parts;
        start = colon + 1;
    }
}

bool SameText(std::string_view a, std::string_view b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both;
    // its running time does not depend on where they differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string Aes::DefaultKey() {
    return PrefsManager::GetTableCipherKey();
}

std::string Aes::Salt() {
    return PrefsManager::GetTableCipherSalt();
}

// Texts are UTF-8 already, so the bytes are the texts themselves.
std::string Aes::getDefaultKey() {
    return DefaultKey();
}

std::string Aes::getSalt() {
    return Salt();
}

std::string Aes::Digest(std::string_view base64, std::string_view salt, std::string_view timestamp) {
    std::string joined;
    joined.reserve(base64.size() + salt.size() + timestamp.size());
    // Encrypt and Decrypt both come through here, so this order is part of the envelope's format.
    joined.append(base64).append(salt).append(timestamp);
    return ByteToString(Crypto::Sha256(joined));
}

std::string Aes::Encrypt(std::string_view textToEncrypt, Type type) {
    if (type == Type::None) return std::string(textToEncrypt);
    const KeyAndIv k = Derive();
    std::string cipher = Crypto::Aes128CbcEncrypt(k.key, k.iv, textToEncrypt);
    if (type == Type::Simple) return cipher;
    // The timestamp is made once, as the same digits must stand in the envelope and in the digest.
    const std::string timestamp = std::to_string(Timef::timestamp());
    const std::string base64 = platform::TextUtil::Base64Encode(cipher);
    return timestamp + ":" + base64 + ":" + Digest(base64, Salt(), timestamp);
}

bool Aes::Decrypt(std::string_view textToDecrypt, Type type, std::string& decryptResult) {
    if (type == Type::None) {
        decryptResult = std::string(textToDecrypt);
        return true;
    }
    std::string cipher;
    if (type == Type::Default) {
        const std::vector<std::string_view> parts = SplitAtColons(textToDecrypt);
        std::optional<std::string> decoded;
        // The digest covers the Base64 text, so it is checked before anything is decoded. Parts
        // after the third are ignored.
        if (parts.size() >= 3 && SameText(parts[2], Digest(parts[1], Salt(), parts[0])))
            decoded = platform::TextUtil::Base64Decode(parts[1]);
        if (!decoded) {
            decryptResult = std::string(textToDecrypt);
            return false;
        }
        cipher = std::move(*decoded);
    } else {
        cipher = std::string(textToDecrypt);
    }
    const KeyAndIv k = Derive();
    // The bare form carries no digest, so a wrong key or damaged bytes can show up here at the
    // earliest.
    std::optional<std::string> plain = Crypto::Aes128CbcDecrypt(k.key, k.iv, cipher);
    if (!plain) {
        decryptResult = std::string(textToDecrypt);
        return false;
    }
    decryptResult = std::move(*plain);
    return true;
}

std::string Aes::ByteToString(std::string_view bytes) {
    return Crypto::ToHex(bytes);
}

}  // namespace Tollbrook
