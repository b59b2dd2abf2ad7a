#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The cipher of the encrypted table files and its signed envelope. Bytes travel as std::string.
//
// Key and IV are the first 32 bytes of one PBKDF2-HMAC-SHA1 stream (1000 iterations) over the password
// and the salt, both read from the settings (PrefsManager) at every call, so a changed setting takes
// effect at once.
class Aes {
public:
    enum class Type {
        None = 0,     // the plain bytes
        Default = 1,  // "timestamp:base64(ciphertext):sha256hex(base64 + salt + timestamp)"
        Simple = 2,   // the bare ciphertext
    };

    static constexpr int kIterations = 1000;

    Aes() = delete;

    // The password (16 characters) and the salt (19 characters).
    static std::string DefaultKey();
    static std::string Salt();
    // Their UTF-8 bytes.
    static std::string getDefaultKey();
    static std::string getSalt();

    // The bytes of the given type's form; None gives the input back.
    static std::string Encrypt(std::string_view textToEncrypt, Type type);
    // True with the plain bytes in `decryptResult`, or false with the input unchanged there: an envelope
    // without three parts, with a wrong digest or a middle part that is no Base64, or a ciphertext that does
    // not decrypt (wrong key, damaged bytes, bad padding).
    static bool Decrypt(std::string_view textToDecrypt, Type type, std::string& decryptResult);
    // Two lower-case hexadecimal digits per byte.
    static std::string ByteToString(std::string_view bytes);

private:
    static std::string Digest(std::string_view base64, std::string_view salt, std::string_view timestamp);
};

template <>
struct EnumNames<Aes::Type> {
    static constexpr std::pair<Aes::Type, std::string_view> members[] = {
        {Aes::Type::None, "None"},
        {Aes::Type::Default, "Default"},
        {Aes::Type::Simple, "Simple"},
    };
};

}  // namespace Tollbrook
