/*
 * Holds the cipher, key derivation, digest and hex helpers to known answers from published
 * standards. Hex strings in the case tables become raw bytes through FromHex, and results go back
 * through ToHex for comparison, so a fault in ToHex would show in several tests at once. Failures
 * come in two kinds: a ciphertext that cannot be decrypted gives an empty optional, whereas bad
 * arguments throw std::invalid_argument.
 */
#include "foundation/Crypto.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/TextUtil.h"

using namespace Tollbrook;

namespace {

// Reads two digits at a time, so "2b7e" gives the bytes 0x2b and 0x7e. An odd last digit is
// dropped, and a pair such as "zz" makes std::stoi throw.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

}  // namespace

// NIST SP 800-38A F.2.1 (four blocks) and RFC 3602 cases 1 and 2. The published ciphertexts are unpadded;
// with PKCS#7 a whole padding block follows them.
TEST(Crypto, Aes128CbcMatchesPublishedVectorsAndAddsOnePaddingBlock) {
    struct Case {
        const char* name;
        const char* key;
        const char* iv;
        std::string plain;
        const char* cipher;
    };
    const std::vector<Case> cases = {
        {"SP 800-38A F.2.1", "2b7e151628aed2a6abf7158809cf4f3c", "000102030405060708090a0b0c0d0e0f",
         FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                 "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710"),
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"RFC 3602 case 1", "06a9214036b8a15b512e03d534120006", "3dafba429d9eb430b422da802c9fac41",
         "Single block msg", "e353779c1079aeb82708942dbe77181a"},
        {"RFC 3602 case 2", "c286696d887c9aa0611bbb3e2025a45a", "562e17996d093d28ddb3ba695a2e6f58",
         FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"),
         "d296cd94c2cccf8a3a863028b5e1dc0a7586602d253cfff91b8266bea6d61ab1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = FromHex(c.key);
        const std::string iv = FromHex(c.iv);
        const std::string cipher = Crypto::Aes128CbcEncrypt(key, iv, c.plain);
        // Each plaintext here is a whole number of blocks, so PKCS#7 adds a full extra block: 64
        // bytes become 80.
        ASSERT_EQ(cipher.size(), c.plain.size() + Crypto::kAesBlockBytes);
        EXPECT_EQ(Crypto::ToHex(cipher.substr(0, c.plain.size())), c.cipher);
        // The padding block is sixteen 0x10 bytes chained on the last ciphertext block.
        const std::string lastBlock =
            cipher.substr(c.plain.size() - Crypto::kAesBlockBytes, Crypto::kAesBlockBytes);
        // CBC mixes each block with the ciphertext block before it, so encrypting nothing with the
        // last ciphertext block as IV yields exactly the padding block expected at the end.
        const std::string padding = Crypto::Aes128CbcEncrypt(key, lastBlock, "");
        EXPECT_EQ(cipher.substr(c.plain.size()), padding);
        EXPECT_EQ(Crypto::Aes128CbcDecrypt(key, iv, cipher), std::optional<std::string>(c.plain));
    }
}

TEST(Crypto, Aes128CbcPadsPartialBlocksAndRefusesBadCiphertexts) {
    const std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    for (size_t length : {0u, 1u, 15u, 17u, 31u}) {
        SCOPED_TRACE(length);
        const std::string plain(length, 'k');
        const std::string cipher = Crypto::Aes128CbcEncrypt(key, iv, plain);
        // Padding takes 1 to 16 bytes, so the size always grows: lengths 0 and 15 give 16, while
        // 17 and 31 give 32.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(Crypto::Aes128CbcDecrypt(key, iv, cipher), std::optional<std::string>(plain));
    }
    // These sixteen characters fill one block, so the second and last block of the 32-byte
    // ciphertext is all padding, and that is the block damaged below.
    const std::string cipher = Crypto::Aes128CbcEncrypt(key, iv, "a table document");
    std::string wrongKey = key;
    wrongKey[0] ^= 1;
    std::string damaged = cipher;
    damaged.back() ^= 0x5A;
    struct Case {
        const char* name;
        std::string key;
        std::string cipher;
    };
    // The ciphertext carries no checksum, so a wrong key shows only through broken padding.
    // Garbled bytes can end in valid padding by chance; if the key or text here is changed, a case
    // may need a different altered byte to be refused.
    const std::vector<Case> refused = {
        {"wrong key", wrongKey, cipher},
        {"damaged last block", key, damaged},
        {"not whole blocks", key, cipher.substr(0, cipher.size() - 1)},
        {"empty", key, ""},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Crypto::Aes128CbcDecrypt(c.key, iv, c.cipher), std::nullopt);
    }
    EXPECT_THROW(Crypto::Aes128CbcEncrypt(key.substr(0, 15), iv, "x"), std::invalid_argument);
}

// RFC 6070.
TEST(Crypto, Pbkdf2HmacSha1MatchesPublishedVectors) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        size_t length;
        const char* derived;
    };
    // The 25-byte case needs a second 20-byte SHA-1 block, cut to five bytes. The last case gives
    // explicit lengths, since a plain literal would end at its NUL.
    const std::vector<Case> cases = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.derived);
        EXPECT_EQ(Crypto::ToHex(Crypto::Pbkdf2HmacSha1(c.password, c.salt, c.iterations, c.length)),
                  c.derived);
    }
    EXPECT_THROW(Crypto::Pbkdf2HmacSha1("password", "salt", 0, 20), std::invalid_argument);
}

// FIPS 180-2 examples.
TEST(Crypto, Sha256MatchesPublishedDigests) {
    struct Case {
        std::string message;
        const char* digest;
    };
    // The last message is 56 bytes. With the 0x80 byte and the 8-byte length it needs 65, so the
    // padding spills into a second 64-byte block.
    const std::vector<Case> cases = {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Crypto::ToHex(Crypto::Sha256(c.message)), c.digest);
    }
}

TEST(Crypto, ToHexWritesTwoLowerCaseDigitsPerByte) {
    // The explicit length keeps the NUL at the front, and 0x00 and 0x0f show that leading zeros
    // are written.
    EXPECT_EQ(Crypto::ToHex(std::string("\x00\x0f\xa0\xff", 4)), "000fa0ff");
    EXPECT_EQ(Crypto::ToHex(""), "");
}
