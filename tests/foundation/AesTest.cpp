/*
 * Checks the three Aes modes: what encryption returns, that decryption restores the same bytes,
 * and that altered input is refused. The Default envelope is three parts joined by colons: a
 * timestamp, the Simple ciphertext as Base64, and a hex SHA-256 digest over the other two and the
 * salt. Key and salt are read from PrefsManager, so changing them affects later calls. A failed
 * Decrypt returns false and puts its input in the output string.
 */
#include "foundation/Aes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Crypto.h"
#include "foundation/PrefsManager.h"
#include "foundation/Timef.h"
#include "platform/base/TextUtil.h"
#include "platform/testing/TestApplication.h"

using namespace Tollbrook;

namespace {

struct AesTest : ::testing::Test {
    platform::TestApplication t;
    // Bytes of every value, a colon and invalid UTF-8 among them.
    const std::string plain = std::string("{\"Stages\":[{\"ID\":1}]}\0:\xff\xfe", 26);
};

// Keeps empty parts: "a::b" gives "a", "" and "b", and text without a colon gives one part.
std::vector<std::string> Parts(const std::string& envelope) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t colon; (colon = envelope.find(':', start)) != std::string::npos; start = colon + 1)
        parts.push_back(envelope.substr(start, colon - start));
    parts.push_back(envelope.substr(start));
    return parts;
}

}  // namespace

TEST_F(AesTest, EveryTypeRoundTripsTheBytes) {
    for (Aes::Type type : {Aes::Type::None, Aes::Type::Simple, Aes::Type::Default}) {
        SCOPED_TRACE(EnumName(type));
        const std::string sealed = Aes::Encrypt(plain, type);
        EXPECT_EQ(sealed == plain, type == Aes::Type::None);
        std::string opened;
        EXPECT_TRUE(Aes::Decrypt(sealed, type, opened));
        // The text holds a zero byte after its first 21 bytes, so a result cut off there would
        // differ.
        EXPECT_EQ(opened, plain);
    }
}

TEST_F(AesTest, DefaultEnvelopeCarriesTheTimestampTheCiphertextAndItsDigest) {
    Timef::timestamp(1'700'000'000'123);
    const std::string envelope = Aes::Encrypt(plain, Aes::Type::Default);
    const std::vector<std::string> parts = Parts(envelope);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], std::to_string(Timef::timestamp()));
    EXPECT_EQ(parts[0].substr(0, 10), "1700000000");
    EXPECT_EQ(platform::TextUtil::Base64Decode(parts[1]), Aes::Encrypt(plain, Aes::Type::Simple));
    // The digest covers the Base64 text, not the decoded bytes, then the salt and the timestamp,
    // in that order.
    EXPECT_EQ(parts[2], Crypto::ToHex(Crypto::Sha256(
                            parts[1] + std::string(PrefsManager::kDefaultTableCipherSalt) + parts[0])));
}

TEST_F(AesTest, TamperedOrMalformedEnvelopeIsRefusedAndLeftUnchanged) {
    const std::string envelope = Aes::Encrypt(plain, Aes::Type::Default);
    const std::vector<std::string> parts = Parts(envelope);
    const size_t base64At = parts[0].size() + 1;
    // The 64 zeros have the length of a real digest, so that case fails on content. The leading
    // "1" alters the timestamp alone, as if 1700 became 11700.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"no colon", "abc"},
        {"one colon", parts[0] + ":" + parts[1]},
        {"digest changed", parts[0] + ":" + parts[1] + ":" + std::string(64, '0')},
        {"timestamp changed", "1" + envelope},
        {"middle is no Base64", parts[0] + ":***:" + parts[2]},
    };
    // Every character of the Base64 part, changed to another Base64 character.
    for (size_t i = 0; i < parts[1].size(); ++i) {
        std::string changed = envelope;
        // An 'A' becomes 'B' and anything else 'A', so each copy differs from the original in one
        // character.
        changed[base64At + i] = changed[base64At + i] == 'A' ? 'B' : 'A';
        cases.emplace_back("Base64 character " + std::to_string(i), changed);
    }
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        std::string result = "stale";
        EXPECT_FALSE(Aes::Decrypt(text, Aes::Type::Default, result));
        EXPECT_EQ(result, text);
    }
}

TEST_F(AesTest, KeyAndSaltComeFromTheSettingsWithTheBuiltInDefaults) {
    EXPECT_EQ(Aes::DefaultKey().size(), 16u);
    EXPECT_EQ(Aes::Salt().size(), 19u);
    const std::string withDefaults = Aes::Encrypt(plain, Aes::Type::Simple);
    PrefsManager::SetTableCipherKey(PrefsManager::kDefaultTableCipherKey);
    PrefsManager::SetTableCipherSalt(PrefsManager::kDefaultTableCipherSalt);
    EXPECT_EQ(Aes::Encrypt(plain, Aes::Type::Simple), withDefaults);

    struct Case {
        const char* name;
        void (*change)();
    };
    // Both replacements keep the default lengths, 16 and 19, so the content alone makes the
    // difference.
    const Case cases[] = {
        {"key", [] { PrefsManager::SetTableCipherKey("AnotherKeyOf16ch"); }},
        {"salt", [] { PrefsManager::SetTableCipherSalt("AnotherSaltOf19char"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings go back to the defaults first; otherwise the salt case would still run
        // with the other key.
        PrefsManager::SetTableCipherKey(PrefsManager::kDefaultTableCipherKey);
        PrefsManager::SetTableCipherSalt(PrefsManager::kDefaultTableCipherSalt);
        c.change();
        EXPECT_NE(Aes::Encrypt(plain, Aes::Type::Simple), withDefaults);
        std::string result;
        // Sealed under the old settings: the padding no longer checks out.
        EXPECT_FALSE(Aes::Decrypt(withDefaults, Aes::Type::Simple, result));
        EXPECT_EQ(result, withDefaults);
    }
}

TEST_F(AesTest, ByteToStringIsLowerCaseHex) {
    // 01 checks that the leading zero is kept, and ab that a byte above 0x7f is not sign-extended.
    EXPECT_EQ(Aes::ByteToString(std::string("\x01\xab\x7f", 3)), "01ab7f");
}
