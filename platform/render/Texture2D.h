#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A size that cannot be a texture (negative or beyond the limit): a caller error.
class TextureError : public std::invalid_argument {
public:
    explicit TextureError(const std::string& message) : std::invalid_argument(message) {}
};

// One pixel of a picture texture, 8 bits per channel.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    friend bool operator==(const Color32&, const Color32&) = default;
};

// A picture in memory: 32-bit RGBA pixels, rows from the top, as downloaded pictures need (textures of the
// content are resource paths and carry no pixels). PNG bytes come in through LoadImage and go out through
// EncodeToPNG.
class Texture2D {
public:
    // Either side larger than this is refused, so a hostile header cannot ask for gigabytes.
    static constexpr int kMaxSide = 8192;

    // Transparent black pixels; throws TextureError for a negative side or one above kMaxSide.
    Texture2D(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // width x height x 4 bytes, RGBA, top row first.
    const std::vector<uint8_t>& rawPixels() const { return m_pixels; }

    // Throws TextureError outside the picture.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);

    // Replaces size and pixels with the PNG's. False, with the texture unchanged and the reason in
    // lastError(), for anything that is not a whole, valid PNG (truncated, corrupt, oversized).
    [[nodiscard]] bool LoadImage(std::span<const uint8_t> bytes);
    // Why the last LoadImage failed; empty after a success.
    const std::string& lastError() const { return m_lastError; }

    // The pixels as an 8-bit RGBA PNG. Throws TextureError if libpng fails (out of memory).
    std::vector<uint8_t> EncodeToPNG() const;

    // Marks pixel changes as final; a front end uploads the texture again when the count moves.
    void Apply() { ++m_applyCount; }
    int applyCount() const { return m_applyCount; }

private:
    size_t Offset(int x, int y) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
    std::string m_lastError;
    int m_applyCount = 0;
};

}  // namespace platform
