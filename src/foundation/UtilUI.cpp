/*
 * Implements the parts of Util that reach into the scene, the UI widgets, files and the device,
 * together with encodings, digests and random numbers. Anonymous helpers do the groundwork:
 * EncodeText feeds the Base64 and text MD5 calls, Md5 and Hex turn bytes into digests, SetCollider
 * backs the collider setters and WrapLines backs ClampContentForUILabel. State that outlives a
 * call is the Well512 generator behind the Rand family, the pairs left by ParseData and the text
 * buffer of SpritePath. Object helpers pass a null result along, so their calls can be chained
 * without checks in between.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "foundation/ResourcesManager.h"
#include "foundation/Util.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/DateTime.h"
#include "platform/base/Formatter.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextUtil.h"
#include "platform/core/Application.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Device.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace Tollbrook {

// One list serves the whole process: each ParseData replaces what the last one left, so keys must
// be fetched before another query is parsed.
std::vector<std::pair<std::string, std::string>> Util::m_response_data;

namespace {

// 180 divided by pi.
constexpr float kRad2Deg = 57.29578f;

float Dot(platform::Vector3 a, platform::Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order of the operands matters: swapping them flips the sign, and AngleDir reads left or
// right from that sign.
platform::Vector3 Cross(platform::Vector3 a, platform::Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The unsigned angle between two vectors in degrees; 0 when either is (nearly) zero.
float UnsignedAngle(platform::Vector3 from, platform::Vector3 to) {
    const float denominator = std::sqrt(Dot(from, from) * Dot(to, to));
    // Stops a division by zero for a vector without length.
    if (denominator < 1e-15f) return 0;
    // Rounding can push the quotient of parallel vectors slightly past 1, where acos would return
    // NaN.
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return static_cast<float>(std::acos(static_cast<double>(cosine))) * kRad2Deg;
}

// The number of bytes the code point takes in UTF-8, by the limits of that encoding: U+007F takes
// 1, U+0080 takes 2, U+FFFF takes 3.
int Utf8Length(char32_t codePoint) {
    if (codePoint < 0x80) return 1;
    if (codePoint < 0x800) return 2;
    if (codePoint < 0x10000) return 3;
    return 4;
}

std::string EncodeText(std::string_view text, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::UTF8:
            return std::string(text);
        case TextEncoding::ASCII: {
            std::string out;
            size_t pos = 0;
            char32_t codePoint = 0;
            // One '?' stands for a whole code point, however many bytes it had, so "é" becomes a
            // single '?'.
            while (platform::TextUtil::NextCodePoint(text, pos, codePoint))
                out.push_back(codePoint < 0x80 ? static_cast<char>(codePoint) : '?');
            return out;
        }
        case TextEncoding::Unicode: {
            std::string out;
            // UTF-16 with the low byte first and no byte order mark: "A" becomes the bytes 0x41
            // 0x00. A character beyond U+FFFF takes two units and so four bytes.
            for (char16_t unit : platform::TextUtil::ToUtf16(text)) {
                out.push_back(static_cast<char>(unit & 0xFF));
                out.push_back(static_cast<char>(unit >> 8));
            }
            return out;
        }
    }
    return std::string(text);
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::UTF8:
        case TextEncoding::ASCII:
            return std::string(bytes);
        case TextEncoding::Unicode: {
            std::u16string units;
            // Pairs the bytes low first, mirroring EncodeText; an odd last byte is dropped. The
            // casts to uint8_t keep a negative char from filling the upper bits of the unit.
            for (size_t i = 0; i + 1 < bytes.size(); i += 2)
                units.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) |
                                                      (static_cast<uint8_t>(bytes[i + 1]) << 8)));
            return platform::TextUtil::FromUtf16(units);
        }
    }
    return std::string(bytes);
}

// MD5 (RFC 1321), enough for file names and download checks.
class Md5 {
public:
    // Input may arrive in pieces of any size: bytes gather in m_block and each full 64 are mixed
    // in at once, so the cuts between calls do not change the digest.
    void Update(const uint8_t* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            m_block[m_blockSize++] = data[i];
            if (m_blockSize == 64) {
                Transform();
                m_blockSize = 0;
            }
        }
        m_length += size;
    }

    // Pads the message and reads out the state. The padding stays in the object, so one Md5 gives
    // one digest and takes no more data afterwards.
    std::array<uint8_t, 16> Finish() {
        // Must be taken before the padding, because Update counts the padding bytes into m_length
        // as well.
        const uint64_t bits = m_length * 8;
        const uint8_t one = 0x80;
        Update(&one, 1);
        // Zeros fill the block up to byte 56, leaving 8 for the length. A 55-byte message needs
        // none; with 60 bytes the 0x80 makes 61, three zeros complete that block and 56 more fill
        // the next.
        const uint8_t zero = 0;
        while (m_blockSize != 56) Update(&zero, 1);
        std::array<uint8_t, 8> length{};
        for (int i = 0; i < 8; ++i) length[static_cast<size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
        // These 8 bytes bring the block to 64 and trigger the last Transform, so m_state is final
        // only after this call.
        Update(length.data(), length.size());
        std::array<uint8_t, 16> digest{};
        for (size_t i = 0; i < 4; ++i)
            for (size_t b = 0; b < 4; ++b) digest[i * 4 + b] = static_cast<uint8_t>(m_state[i] >> (8 * b));
        return digest;
    }

private:
    // n must lie in 1 to 31, since a shift by 32 is undefined; the table below holds 4 to 23.
    static uint32_t Rotate(uint32_t x, uint32_t n) { return (x << n) | (x >> (32 - n)); }

    // Mixes the 64 bytes of m_block into m_state; call it only when the block is full.
    void Transform() {
        static constexpr uint32_t kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                                5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                                4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                                6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
        // Built at the first block and kept: entry i is the absolute sine of i + 1 radians, scaled
        // by 2^32 and cut to an integer.
        static const std::array<uint32_t, 64> kSine = [] {
            std::array<uint32_t, 64> k{};
            for (size_t i = 0; i < 64; ++i)
                k[i] = static_cast<uint32_t>(
                    std::floor(std::fabs(std::sin(static_cast<double>(i + 1))) * 4294967296.0));
            return k;
        }();
        // The words are assembled byte by byte, low byte first, so the digest does not depend on
        // the byte order of the machine.
        std::array<uint32_t, 16> w{};
        for (size_t i = 0; i < 16; ++i)
            w[i] = static_cast<uint32_t>(m_block[i * 4]) | (static_cast<uint32_t>(m_block[i * 4 + 1]) << 8) |
                   (static_cast<uint32_t>(m_block[i * 4 + 2]) << 16) |
                   (static_cast<uint32_t>(m_block[i * 4 + 3]) << 24);
        uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
        // Four rounds of 16 steps, each with its own mixing function and its own order of the
        // message words. The second round starts at word (5 * 16 + 1) % 16 = 1 and goes on with 6,
        // the third starts at 5 and the fourth at 0.
        for (uint32_t i = 0; i < 64; ++i) {
            uint32_t f = 0;
            uint32_t g = 0;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            // The order of these assignments matters: d is saved before it is overwritten, c takes
            // the old b, and the new b still needs the old a, which is replaced last.
            const uint32_t next = d;
            d = c;
            c = b;
            b = b + Rotate(a + f + kSine[i] + w[g], kShift[i]);
            a = next;
        }
        // The result is added to the earlier state rather than replacing it, which chains each
        // block to those before it.
        m_state[0] += a;
        m_state[1] += b;
        m_state[2] += c;
        m_state[3] += d;
    }

    // The starting values set by RFC 1321; changing one changes every digest.
    std::array<uint32_t, 4> m_state{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    std::array<uint8_t, 64> m_block{};
    size_t m_blockSize = 0;
    // Counts bytes; Finish turns them into bits.
    uint64_t m_length = 0;
};

template <class Shape>
platform::SceneObject* SetCollider(platform::SceneObject* obj, int layer, std::string_view tag,
                                   bool isTrigger) {
    // Hands the null back, so a wrapper can return it unchanged.
    if (!obj) return obj;
    obj->layer(layer);
    if (!tag.empty()) obj->tag(tag);
    // An existing collider of the same shape is reused, so a repeated call changes its trigger
    // flag and adds no second one. A collider of another shape is not looked for and stays beside
    // the new one.
    Shape* collider = obj->GetComponent<Shape>();
    if (!collider) collider = obj->AddComponent<Shape>();
    collider->isTrigger(isTrigger);
    return obj;
}

std::string Hex(const std::array<uint8_t, 16>& digest, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(32);
    // The high half of each byte is written first, so 0xAF reads "AF" and 16 bytes always give 32
    // characters.
    for (uint8_t byte : digest) {
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 0xF]);
    }
    return out;
}

// Reads the file in chunks, so its size does not decide how much memory is used.
std::string Md5OfFile(const std::filesystem::path& file, bool upper) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UtilError("cannot read '" + file.string() + "' for its MD5");
    std::vector<char> buffer(1200000);
    Md5 md5;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // A read that meets the end of the file fails the stream but may still have delivered
        // bytes, so the count is taken and hashed before the loop tests the stream again.
        const std::streamsize got = in.gcount();
        if (got > 0) md5.Update(reinterpret_cast<const uint8_t*>(buffer.data()), static_cast<size_t>(got));
    }
    // The loop also ends at a normal end of file; only bad() marks a real read error, which must
    // not pass as the digest of a shortened file.
    if (in.bad()) throw UtilError("reading '" + file.string() + "' failed");
    return Hex(md5.Finish(), upper);
}

// WELL512 (Panneton, L'Ecuyer, Matsumoto), seeded once from the clock.
class Well512 {
public:
    Well512() {
        uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (uint32_t& word : m_state) {
            // A linear congruential step spreads the clock value over the 16 words. The upper half
            // is kept because the low bits of such a generator repeat after short periods.
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            word = static_cast<uint32_t>(seed >> 32);
        }
    }

    // Combines the words at m_index and at 13 and 9 places further on, replaces two words of the
    // state and returns the second. Masking with 15 keeps each index within the 16 words.
    uint32_t Next() {
        uint32_t a = m_state[m_index];
        uint32_t c = m_state[(m_index + 13) & 15];
        const uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
        c = m_state[(m_index + 9) & 15];
        c ^= (c >> 11);
        a = m_state[m_index] = b ^ c;
        const uint32_t d = a ^ ((a << 5) & 0xDA442D24u);
        // Adding 15 modulo 16 steps back by one, so index 0 is followed by 15.
        m_index = (m_index + 15) & 15;
        a = m_state[m_index];
        m_state[m_index] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
        return m_state[m_index];
    }

    // Uniform in [min, max] (min when max < min).
    int64_t Range(int64_t min, int64_t max) {
        // An empty or single-value range returns at once without a draw, so it does not advance
        // the sequence.
        if (max <= min) return min;
        const uint64_t span = static_cast<uint64_t>(max - min) + 1;
        // Range(1, 6) has a span of 6; if Next() gives 14, the remainder 2 makes the result 3.
        return min + static_cast<int64_t>(Next() % span);
    }

private:
    std::array<uint32_t, 16> m_state{};
    uint32_t m_index = 0;
};

// Made and seeded at the first use. The Rand family shares this one sequence, so an extra draw
// anywhere shifts the later ones; RandomIndex and Random draw from platform::Random instead.
Well512& Generator() {
    static Well512 generator;
    return generator;
}

std::string EscapeUri(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // isalnum is undefined for a negative char, which bytes of 0x80 and above can be. Escaping
        // goes byte by byte, so a space becomes "%20" and "é" becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kDigits[byte >> 4]);
            out.push_back(kDigits[byte & 0xF]);
        }
    }
    return out;
}

// Greedy word wrap at `width`, as the label's metric measures; a word wider than the width breaks
// between code points.
std::vector<std::string> WrapLines(std::string_view text, int fontSize, int spacingX, float width) {
    std::vector<std::string> lines;
    size_t lineStart = 0;
    // The test includes the end of the text, so empty text gives one empty line and "a\n" gives
    // "a" and an empty line.
    while (lineStart <= text.size()) {
        const size_t newline = text.find('\n', lineStart);
        const std::string_view paragraph = text.substr(
            lineStart, newline == std::string_view::npos ? std::string_view::npos : newline - lineStart);
        std::string line;
        size_t pos = 0;
        // The index within `line` of the latest space, the preferred place to break; npos while
        // the line has none.
        size_t lastSpace = std::string::npos;
        while (pos < paragraph.size()) {
            const size_t start = pos;
            char32_t codePoint = 0;
            platform::TextUtil::NextCodePoint(paragraph, pos, codePoint);
            std::string candidate = line;
            candidate.append(paragraph.substr(start, pos - start));
            // The test for an empty line lets a character wider than the whole width stand alone;
            // without it an empty line would be pushed for it.
            if (!line.empty() && platform::UILabel::MeasureLine(candidate, fontSize, spacingX) > width) {
                if (lastSpace != std::string::npos && codePoint != U' ') {
                    // When "foo ba" has no room for "r", "foo" is pushed and "bar" starts the next
                    // line; the space between them is dropped.
                    lines.push_back(line.substr(0, lastSpace));
                    line = line.substr(lastSpace + 1);
                    line.append(paragraph.substr(start, pos - start));
                } else {
                    // Without a space to go back to, or with a space as the character that
                    // overflows, the line is pushed as it stands. That overflowing space is
                    // swallowed and does not open the next line.
                    lines.push_back(line);
                    line =
                        codePoint == U' ' ? std::string() : std::string(paragraph.substr(start, pos - start));
                }
                // The index belonged to the line just pushed and would point at the wrong place in
                // the new one.
                lastSpace = std::string::npos;
            } else {
                line = std::move(candidate);
            }
            // If the space was swallowed the line is empty, and 0 - 1 wraps round to npos, which
            // again means that there is no space.
            if (codePoint == U' ') lastSpace = line.size() - 1;
        }
        lines.push_back(line);
        if (newline == std::string_view::npos) break;
        lineStart = newline + 1;
    }
    return lines;
}

}  // namespace

std::string_view Util::SpritePath(std::string_view folder, std::string_view name, std::string_view suffix) {
    // Assigning keeps the buffer's capacity. `name` and `suffix` must not view an earlier result,
    // because the buffer is overwritten before they are read.
    static std::string path;
    path.assign(folder);
    path += name;
    path += suffix;
    return path;
}

void Util::SetUILabel(const platform::Ref<platform::UILabel>& label, std::string_view text) {
    if (label) label->text(text);
}

void Util::SetUISpriteFileName(const platform::Ref<platform::UISprite>& sprite, std::string_view spriteName,
                               bool autoSize) {
    if (!sprite) return;
    // The name goes in before the atlas entry is fetched, so the size follows the new picture. An
    // entry 40 wide with paddings of 3 and 5 makes the sprite 48 wide.
    sprite->spriteName(spriteName);
    if (!autoSize) return;
    if (const platform::UIAtlasSprite* entry = sprite->GetAtlasSprite())
        sprite->SetDimensions(entry->width + entry->paddingLeft + entry->paddingRight,
                              entry->height + entry->paddingTop + entry->paddingBottom);
}

void Util::SetUITexture(const platform::Ref<platform::UITexture>& texture, std::string_view folderPath,
                        std::string_view fileName) {
    if (!texture) return;
    const std::string path = platform::Formatter::Format("{0}/{1}", folderPath, fileName);
    const std::shared_ptr<TextureAsset> asset =
        ResourcesManager::LoadAsset<TextureAsset>(AssetBundleType::Texture, path);
    if (!asset || !asset->loaded()) return;
    texture->texturePath(asset->path());
    // The pixel size comes from the sprite index; a picture it does not list keeps the widget's size
    // rather than collapsing to nothing.
    if (asset->width() > 0 && asset->height() > 0) texture->SetDimensions(asset->width(), asset->height());
}

void Util::SetPanelDepth(const platform::Ref<platform::UIPanel>& panel, int depth) {
    if (!panel) return;
    panel->depth(depth);
    panel->sortingOrder(depth);
}

// Particle systems and skeletons are their own renderers here, so "has its renderer" always holds.
void Util::SetParticleDepth(const platform::Ref<platform::ParticleSystem>& particle, int depth) {
    if (particle) particle->sortingOrder(depth);
}

void Util::SetSkeletonDepth(const platform::Ref<platform::SkeletonAnimation>& skeleton, int depth) {
    if (skeleton) skeleton->sortingOrder(depth);
}

platform::SceneObject* Util::CreateCopy(const platform::Ref<platform::Transform>& parent,
                                        const ObjectTemplate& original) {
    if (!parent || !original) return nullptr;
    platform::SceneObject* copy = original.Instantiate(parent.get());
    // A Ref tests false once its target is gone, so the parent is checked again after the template
    // has been instantiated.
    if (!copy || !parent) return nullptr;
    copy->transform()->SetParent(parent.get(), true);
    // Set after attaching, because keeping the world pose under a scaled parent can change the
    // local scale.
    copy->transform()->localScale(platform::Vector3::one());
    return copy;
}

void Util::CheckRange(size_t size, int start, int length) {
    // `start` is compared with the size first, so the subtraction cannot wrap, and no sum is
    // formed that could overflow. With 5 elements, start 3 and length 3 fail as 3 > 2, while start
    // 5 and length 0 pass.
    if (start < 0 || length < 0 || static_cast<size_t>(start) > size ||
        static_cast<size_t>(length) > size - static_cast<size_t>(start))
        throw UtilError(platform::Formatter::Format(
            "ArraySlice: {0} elements from {1} lie outside an array of {2}", length, start, size));
}

std::vector<int> Util::ArrayCreate(int count, int fill) {
    // A negative count cast to size_t would ask for an enormous vector.
    if (count < 0) throw UtilError(platform::Formatter::Format("ArrayCreate: negative count {0}", count));
    return std::vector<int>(static_cast<size_t>(count), fill);
}

platform::Transform* Util::FindChild(const platform::Ref<platform::Transform>& parent,
                                     std::string_view name) {
    if (!parent) return nullptr;
    // Looks at direct children only and returns the first match, so deeper objects and later
    // namesakes are not found.
    for (platform::Transform* child : parent->children())
        if (child->sceneObject()->name() == name) return child;
    return nullptr;
}

void Util::DestroyAllChilds(const platform::Ref<platform::SceneObject>& obj) {
    if (obj) DestroyAllChilds(platform::Ref<platform::Transform>(obj->transform()));
}

void Util::DestroyAllChilds(const platform::Ref<platform::Transform>& transform) {
    if (!transform) return;
    // platform::Destroy acts at the end of the frame, so the children can still be met right after
    // this call. Their own descendants need no separate walk.
    for (platform::Transform* child : transform->children()) platform::Destroy(child->sceneObject());
}

// Resets the local position to zero and the scale to one, of the transform itself or, with
// `children`, of its direct children instead. Rotation and active state are left alone.
void Util::Show(const platform::Ref<platform::Transform>& transform, bool children) {
    if (!transform) return;
    auto reset = [](platform::Transform* t) {
        t->localPosition(platform::Vector3::zero());
        t->localScale(platform::Vector3::one());
    };
    if (!children) {
        reset(transform.get());
        return;
    }
    for (platform::Transform* child : transform->children()) reset(child);
}

void Util::Active(const platform::Ref<platform::SceneObject>& obj) {
    if (obj) obj->SetActive(true);
}

void Util::Deactive(const platform::Ref<platform::SceneObject>& obj) {
    if (obj) obj->SetActive(false);
}

platform::Transform* Util::InstantiateInParent(const platform::Ref<platform::Transform>& parent,
                                               const ObjectTemplate& original) {
    if (!parent || !original) return nullptr;
    // The copy starts without a parent, so its local angles are world angles and can take the
    // parent's rotation directly; after SetParent they would count relative to the parent. Unlike
    // in CreateCopy, the local scale is not reset.
    platform::SceneObject* copy = original.Instantiate(nullptr);
    if (!copy || !parent) return nullptr;
    platform::Transform* t = copy->transform();
    t->position(parent->position());
    t->localEulerAngles({0, 0, parent->worldRotationZ()});
    t->SetParent(parent.get(), true);
    return t;
}

platform::SceneObject* Util::SetBoxCollider(platform::SceneObject* obj, int layer, std::string_view tag,
                                            bool isTrigger) {
    return SetCollider<platform::BoxCollider2D>(obj, layer, tag, isTrigger);
}

platform::Transform* Util::SetBoxCollider(platform::Transform* transform, int layer, std::string_view tag,
                                          bool isTrigger) {
    if (transform) SetBoxCollider(transform->sceneObject(), layer, tag, isTrigger);
    // Returns its argument even when null, so InstantiateWithBoxCollider can pass on a failed copy
    // untested.
    return transform;
}

platform::SceneObject* Util::SetSphereCollider(platform::SceneObject* obj, int layer, std::string_view tag,
                                               bool isTrigger) {
    return SetCollider<platform::CircleCollider2D>(obj, layer, tag, isTrigger);
}

platform::Transform* Util::SetSphereCollider(platform::Transform* transform, int layer, std::string_view tag,
                                             bool isTrigger) {
    if (transform) SetSphereCollider(transform->sceneObject(), layer, tag, isTrigger);
    return transform;
}

platform::Transform* Util::InstantiateWithBoxCollider(const platform::Ref<platform::Transform>& parent,
                                                      const ObjectTemplate& original, int layer,
                                                      std::string_view tag, bool isTrigger) {
    return SetBoxCollider(InstantiateInParent(parent, original), layer, tag, isTrigger);
}

platform::Transform* Util::InstantiateWithSphereCollider(const platform::Ref<platform::Transform>& parent,
                                                         const ObjectTemplate& original, int layer,
                                                         std::string_view tag, bool isTrigger) {
    return SetSphereCollider(InstantiateInParent(parent, original), layer, tag, isTrigger);
}

platform::SceneObject* Util::RemoveMesh(platform::SceneObject* obj) {
    // Removes the renderer component only; the object and its other components stay.
    if (obj)
        if (platform::MeshRenderer* mesh = obj->GetComponent<platform::MeshRenderer>())
            platform::Destroy(mesh);
    return obj;
}

platform::Transform* Util::RemoveMesh(platform::Transform* transform) {
    if (transform) RemoveMesh(transform->sceneObject());
    return transform;
}

void Util::LoadTexture(platform::Material* material, std::string_view texturePath) {
    if (!material) {
        platform::Log::Error("Material Not Found");
        return;
    }
    material->mainTexture(texturePath);
}

void Util::UnloadTexture(platform::Material* material, std::string_view texturePath) {
    if (!material) return;
    // The material lets go of the texture before its in-use mark is cleared.
    material->mainTexture("");
    platform::Application::current().resources().MarkInUse(texturePath, false);
}

// Compares the full vectors; no component is dropped first, and the result lies in 0 to 180.
float Util::CalcYZAngle(platform::Vector3 from, platform::Vector3 to) {
    return UnsignedAngle(from, to);
}

float Util::AngleDir(platform::Vector3 forward, platform::Vector3 target, platform::Vector3 up) {
    // The sign tells on which side of `forward` the target lies, seen around `up`. With forward
    // {0, 0, 1}, target {1, 0, 0} and up {0, 1, 0} the result is 1; parallel or opposite vectors
    // give 0.
    const float direction = Dot(Cross(forward, target), up);
    if (direction > 0) return 1;
    if (direction < 0) return -1;
    return 0;
}

// Extends the unsigned angle to a full turn around the y axis: from +z, a target at +x gives 90
// and one at -x gives 270.
float Util::ContAngle(platform::Vector3 forward, platform::Vector3 target) {
    const float angle = UnsignedAngle(forward, target);
    if (AngleDir(forward, target, {0, 1, 0}) != -1) return angle;
    const float turned = 360 - angle;
    // An angle that measures 0 would come out as 360; mapping it to 0 keeps the result below a
    // full turn.
    return turned == 360 ? 0 : turned;
}

float Util::CalcAngle(platform::Vector3 forward, platform::Vector3 target, int type) {
    switch (type) {
        case 1:
            forward.y = target.y = 0;
            break;
        case 2:
            forward.x = target.x = 0;
            break;
        case 3:
            forward.z = target.z = 0;
            break;
        default:
            break;
    }
    // With types 2 and 3 the cross product has no y part, so the direction is 0 and the result
    // stays within 0 to 180; type 1 can use the full turn.
    return ContAngle(forward, target);
}

platform::Vector3 Util::GetVector3xy(platform::Vector3 v, float z) {
    return {v.x, v.y, z};
}

float Util::GetAngle(platform::Vector3 start, platform::Vector3 end) {
    const platform::Vector3 d = end - start;
    // Measured from the +x axis towards +y, between -180 and 180: an end straight above the start
    // gives 90.
    return static_cast<float>(std::atan2(static_cast<double>(d.y), static_cast<double>(d.x))) * kRad2Deg;
}

float Util::getAngle(float x1, float y1, float x2, float y2) {
    // The x difference comes first here, so the angle is measured from the +y axis towards +x:
    // straight up gives 0 and right gives 90, the reverse of GetAngle for the same points.
    return static_cast<float>(std::atan2(static_cast<double>(x2 - x1), static_cast<double>(y2 - y1))) *
           kRad2Deg;
}

platform::Vector2 Util::GetDistanceWithAngle(float angle, float distance) {
    return {platform::Numbers::Cos(angle) * distance, platform::Numbers::Sin(angle) * distance};
}

int Util::GetScreenSize() {
    const platform::UIRoot* root = platform::UIRoot::First();
    if (!root) return 0;
    int height = root->manualHeight();
    const platform::Device& device = platform::Application::current().device();
    // The width test guards the division. A screen of 1000 by 450 has a ratio of 0.45 and loses
    // the 45; a ratio of exactly 0.5 does not.
    if (device.isIPhone() && device.screenWidth() > 0 &&
        static_cast<float>(device.screenHeight()) / static_cast<float>(device.screenWidth()) < 0.5f)
        height -= 45;
    return height;
}

std::string Util::CutLongText(std::string_view text, int byteBudget) {
    std::string sofar;
    int count = 0;
    size_t pos = 0;
    char32_t codePoint = 0;
    while (true) {
        const size_t start = pos;
        if (!platform::TextUtil::NextCodePoint(text, pos, codePoint)) break;
        sofar.append(text.substr(start, pos - start));
        // A character costs 1 when it is ASCII and 2 otherwise, even if it takes 3 or 4 bytes in
        // UTF-8.
        count += std::min(Utf8Length(codePoint), 2);
        if (count > byteBudget) {
            // Takes off the character that broke the budget, all its bytes at once. "abcdef" with
            // a budget of 5 becomes "abcde..."; the dots are not counted in the budget.
            sofar.resize(sofar.size() - (pos - start));
            return platform::Formatter::Format("{0}{1}", sofar, "...");
        }
    }
    return std::string(text);
}

// Counts UTF-8 bytes, so a character of three bytes counts 3 here but 2 in CutLongText.
int Util::TextByteLength(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string Util::SubStringB(std::optional<std::string_view> text, int start, int length) {
    if (!text || start < 0 || length < 0 || static_cast<size_t>(start) > text->size()) return {};
    // The sum is formed in size_t, so a large start and length cannot overflow int, and the end is
    // held to the text.
    const size_t end = std::min(text->size(), static_cast<size_t>(start) + static_cast<size_t>(length));
    std::string out;
    size_t pos = 0;
    char32_t codePoint = 0;
    while (true) {
        const size_t at = pos;
        if (!platform::TextUtil::NextCodePoint(*text, pos, codePoint)) break;
        // A character cut by either edge is left out. In "aéb" the "é" takes bytes 1 and 2, so
        // start 1 with length 1 gives "" and with length 2 gives "é".
        if (at >= static_cast<size_t>(start) && pos <= end) out.append(text->substr(at, pos - at));
        if (pos >= end) break;
    }
    return out;
}

std::string Util::Base64Encode(std::string_view text, TextEncoding encoding) {
    return platform::TextUtil::Base64Encode(EncodeText(text, encoding));
}

std::string Util::Base64Decode(std::string_view text, TextEncoding encoding) {
    if (!IsValidBase64String(text)) throw UtilError("Not valid base64 string");
    std::optional<std::string> bytes = platform::TextUtil::Base64Decode(text);
    // The decoder can still refuse text that passed the pattern; both cases carry the same
    // message, so callers see one kind of failure.
    if (!bytes) throw UtilError("Not valid base64 string");
    return DecodeText(*bytes, encoding);
}

bool Util::IsValidBase64String(std::string_view text) {
    if (text.empty() || text.front() == '{') return false;
    // Static, so the pattern is compiled once and not at each call.
    static const std::regex kPattern(
        "(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=|[A-Za-z0-9+/]{4})$");
    const std::string trimmed(platform::TextUtil::Trim(text));
    return std::regex_search(trimmed, kPattern);
}

std::string Util::GetPlainToEnc64(std::string_view text) {
    if (text.empty()) return {};
    std::u16string units = platform::TextUtil::ToUtf16(text);
    // The key is applied per UTF-16 unit and repeats when the text is longer. Its ASCII letters
    // change only the low seven bits, so a surrogate stays a surrogate of the same half and pairs
    // survive FromUtf16.
    for (size_t i = 0; i < units.size(); ++i)
        units[i] =
            static_cast<char16_t>(units[i] ^ static_cast<char16_t>(userNameKey[i % userNameKey.size()]));
    return platform::TextUtil::Base64Encode(platform::TextUtil::FromUtf16(units));
}

std::string Util::GetEnc64ToPlain(std::string_view text) {
    if (text.empty()) return {};
    // Undoes GetPlainToEnc64 in reverse order; the same XOR applied twice restores each unit. Text
    // that Base64Decode refuses throws UtilError here too.
    std::u16string units = platform::TextUtil::ToUtf16(Base64Decode(text));
    for (size_t i = 0; i < units.size(); ++i)
        units[i] =
            static_cast<char16_t>(units[i] ^ static_cast<char16_t>(userNameKey[i % userNameKey.size()]));
    return platform::TextUtil::FromUtf16(units);
}

std::string Util::MD5(std::span<const uint8_t> bytes) {
    Md5 md5;
    md5.Update(bytes.data(), bytes.size());
    return Hex(md5.Finish(), true);
}

std::string Util::MD5(std::string_view asciiText) {
    // Characters beyond ASCII are hashed as '?', so "é" and "ü" give the same digest; name an
    // encoding where they must differ.
    return MD5(asciiText, TextEncoding::ASCII);
}

std::string Util::MD5(std::string_view text, TextEncoding encoding) {
    const std::string bytes = EncodeText(text, encoding);
    return MD5(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string Util::MD5File(const std::filesystem::path& file) {
    return Md5OfFile(file, false);
}

std::string Util::MD5File2(const std::filesystem::path& file) {
    return Md5OfFile(file, true);
}

void Util::ParseData(std::string_view query) {
    m_response_data.clear();
    for (const std::string& piece : platform::TextUtil::Split(query, '&')) {
        // Only the first "=" splits a piece, so "a=b=c" gives the key "a" and the value "b=c".
        // Nothing is percent-decoded.
        const size_t equals = piece.find('=');
        std::string key = piece.substr(0, equals);
        std::string value = equals == std::string::npos ? std::string() : piece.substr(equals + 1);
        auto it = std::find_if(m_response_data.begin(), m_response_data.end(),
                               [&](const auto& pair) { return pair.first == key; });
        // A repeated key is overwritten in its first place: "a=1&b=2&a=3" leaves a=3, then b=2.
        if (it != m_response_data.end())
            it->second = std::move(value);
        else
            m_response_data.emplace_back(std::move(key), std::move(value));
    }
}

std::optional<std::string> Util::GetParseData(std::string_view key) {
    for (const auto& [k, v] : m_response_data)
        if (k == key) return v;
    // nullopt means that the key was not in the query, while a key without "=" gives an empty
    // string.
    return std::nullopt;
}

void Util::ResetParseData() {
    m_response_data.clear();
}

float Util::Rand() {
    // Gives 0.0000001 to 0.9999999, so neither 0 nor 1 can come out.
    return static_cast<float>(Generator().Range(1, 9999999)) / 10000000.0f;
}

int Util::Rand(int a, int b) {
    // Both bounds can be drawn, so index picks must pass the size minus 1, as Shuffle does.
    return static_cast<int>(Generator().Range(a, b));
}

float Util::RandFloat(float a, float b) {
    // The bounds need no order: with b below a the result runs down from a.
    return a + (b - a) * Rand();
}

std::string Util::getRandString(int /*minLength*/, int /*maxLength*/) {
    // A draw of 0.5 gives 49999.5 and so "49999". Small draws give shorter texts, down to "0",
    // because no leading zeros are added.
    return platform::Formatter::Format("{0}", platform::Numbers::TruncateToInt32(Rand() * 99999.0f));
}

std::string Util::getRandString(std::string_view alphabet, int minLength, int maxLength) {
    // The fallback also keeps the pick below from indexing an empty alphabet.
    if (alphabet.empty()) alphabet = "abcdefghijklmnopqrstuvwxyz";
    // A length of zero or less gives an empty string. The picks are single bytes, so the alphabet
    // should hold only one-byte characters.
    const int length = Rand(minLength, maxLength);
    std::string out;
    for (int i = 0; i < length; ++i)
        out.push_back(alphabet[static_cast<size_t>(Rand(0, static_cast<int>(alphabet.size()) - 1))]);
    return out;
}

std::vector<uint8_t> Util::MakeDummy(int size) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(Rand(0, 255)));
    return bytes;
}

std::string Util::GetDeviceKey() {
    // The key is the clock reading of the moment, so a later call gives another one; a caller that
    // needs it to stay the same must store it.
    return platform::Formatter::Format("{0}", platform::DateTime::Now().Ticks());
}

void Util::SendMail(std::string_view address, std::string_view subject, std::string_view body) {
    // Subject and body are escaped because an "&" inside them would end the field early; the
    // address goes in as given.
    platform::Application::current().device().OpenURL(platform::Formatter::Format(
        "mailto:{0}?subject={1}&body={2}", address, EscapeUri(subject), EscapeUri(body)));
}

void Util::CreateDirectory(std::string_view path) {
    std::string slashed(path);
    // Outside Windows a backslash is an ordinary character in a name, and "a\b" would become one
    // folder instead of two.
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    if (slashed.empty()) return;
    std::error_code error;
    // The return value is false for a folder that already exists, so only the error code decides
    // about failure.
    std::filesystem::create_directories(slashed, error);
    if (error) throw UtilError("cannot create the folder '" + slashed + "': " + error.message());
}

nlohmann::ordered_json Util::CreateEntityReq(std::string_view name, int id,
                                             std::optional<std::string_view> query,
                                             std::optional<std::vector<std::string>> fields) {
    // ordered_json writes the keys in the order they are added here.
    nlohmann::ordered_json request = nlohmann::ordered_json::object();
    request["name"] = std::string(name);
    // -1, the value of INVALID_INT, means no id, and the key is then left out rather than sent.
    if (id != -1) request["id"] = id;
    if (query) request["query"] = std::string(*query);
    if (fields) request["fields"] = *fields;
    return request;
}

void Util::ClampContentForUILabel(const platform::Ref<platform::UILabel>& label, std::string_view text,
                                  std::string_view suffix) {
    if (!label) return;
    const int fontSize = label->fontSize();
    const int lineStep = fontSize + label->spacingY();
    // The last line needs no spacing below it, so one spacing is added to the height: height 95,
    // font 20 and spacing 5 give 100 / 25 = 4 lines, where 95 / 25 would give 3. The inner max
    // prevents division by zero, the outer one keeps at least one line.
    const int maxLines = std::max(1, (label->height() + label->spacingY()) / std::max(1, lineStep));
    const float width = static_cast<float>(label->width());
    std::vector<std::string> lines = WrapLines(text, fontSize, label->spacingX(), width);
    if (static_cast<int>(lines.size()) <= maxLines) {
        // The text is set as it came; the wrapped lines served only to count.
        label->text(text);
        return;
    }
    // All lines are wrapped at the narrower width, because it is not known beforehand which text
    // ends up on the last line, where the suffix needs the room.
    const float narrowed = width - platform::UILabel::MeasureLine(suffix, fontSize, label->spacingX());
    lines = WrapLines(text, fontSize, label->spacingX(), narrowed);
    std::string clamped;
    for (int i = 0; i < maxLines && i < static_cast<int>(lines.size()); ++i) {
        // The breaks are written into the text, so the lines measured here are the lines handed to
        // the label.
        if (i > 0) clamped.push_back('\n');
        clamped.append(lines[static_cast<size_t>(i)]);
    }
    clamped.append(suffix);
    label->text(clamped);
}

}  // namespace Tollbrook
