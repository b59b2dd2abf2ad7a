/*
 * Checks Texture2D's PNG decoding and encoding against libpng, together with its size limits and
 * pixel bounds. EncodeWithLibpng turns raw pixels into PNG bytes, ValidPng applies it to a fixed 3
 * x 2 picture, and FirstIdatData finds where the compressed pixels start so that a test can cut or
 * damage them. LoadImage reports bad data by returning false and leaving a text in lastError, and
 * the texture keeps the size it had. Bad sizes and coordinates throw TextureError instead.
 */
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Encodes with libpng's own simplified writer, so the decoder is checked against an encoder it does not
// share code with. `pixels` is in the layout `format` names.
std::vector<uint8_t> EncodeWithLibpng(int width, int height, png_uint_32 format,
                                      const std::vector<uint8_t>& pixels,
                                      const std::vector<uint8_t>& colormap = {}) {
    png_image image{};
    // libpng's simplified API refuses an image whose version is not set. The fields not assigned
    // here stay zero from the braces.
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    // A palette entry is four bytes, RGBA, so a colormap of 8 bytes has 2 entries.
    if (!colormap.empty()) image.colormap_entries = static_cast<png_uint_32>(colormap.size() / 4);
    png_alloc_size_t size = 0;
    const void* map = colormap.empty() ? nullptr : colormap.data();
    // With a null buffer libpng only works out how many bytes the file needs and stores that in
    // size; the second call does the writing. The row stride of 0 means that rows follow each
    // other without padding.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, map));
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, map));
    // The second call sets size to the number of bytes written, so anything beyond that is cut
    // off.
    out.resize(size);
    return out;
}

// 3 x 2 RGBA: every channel differs per pixel, and the alphas cover 0, partial and 255.
const std::vector<uint8_t> kRgba = {
    255, 0,  0,  255, 0,   255, 0,   128, 0, 0, 255, 0,  //
    10,  20, 30, 40,  200, 150, 100, 255, 1, 2, 3,   4,
};

std::vector<uint8_t> ValidPng() {
    return EncodeWithLibpng(3, 2, PNG_FORMAT_RGBA, kRgba);
}

// Offset of the first byte of the first IDAT chunk's data.
size_t FirstIdatData(const std::vector<uint8_t>& png) {
    // Starts behind the 8-byte PNG signature and looks for the chunk's type letters instead of
    // walking the chunk lengths. The loop bound keeps the four letters and the four bytes after
    // them inside the file.
    for (size_t i = 8; i + 8 <= png.size(); ++i)
        if (png[i] == 'I' && png[i + 1] == 'D' && png[i + 2] == 'A' && png[i + 3] == 'T') return i + 4;
    // ADD_FAILURE marks the test as failed but does not stop it, so the function still has to
    // return a value.
    ADD_FAILURE() << "no IDAT chunk";
    return 0;
}

}  // namespace

TEST(Texture2D, NewTextureIsTransparentBlackOfItsSize) {
    Texture2D texture(4, 3);
    EXPECT_EQ(texture.width(), 4);
    EXPECT_EQ(texture.height(), 3);
    // 4 x 3 pixels of four bytes each make 48 bytes. The ASSERT ends the test on a wrong size
    // before the bytes are looked at.
    ASSERT_EQ(texture.rawPixels().size(), 4u * 3u * 4u);
    for (uint8_t byte : texture.rawPixels()) EXPECT_EQ(byte, 0);
}

TEST(Texture2D, SizesOutsideTheLimitAreRefusedWithAnError) {
    for (auto [w, h] : std::vector<std::pair<int, int>>{{-1, 2}, {2, -1}, {Texture2D::kMaxSide + 1, 1}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        EXPECT_THROW(Texture2D(w, h), TextureError);
    }
    // Zero is a permitted side length; it makes an empty texture.
    EXPECT_NO_THROW(Texture2D(0, 0));
}

TEST(Texture2D, PixelsOutsideThePictureThrow) {
    Texture2D texture(2, 2);
    // Valid coordinates are 0 and 1 on both axes, so each pair is one step outside on one side.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_THROW(texture.GetPixel(x, y), TextureError);
        EXPECT_THROW(texture.SetPixel(x, y, {}), TextureError);
    }
    texture.SetPixel(1, 0, {9, 8, 7, 6});
    EXPECT_EQ(texture.GetPixel(1, 0), (Color32{9, 8, 7, 6}));
    // Reads the mirrored coordinate, which would hold the new colour if x and y were swapped.
    EXPECT_EQ(texture.GetPixel(0, 1), (Color32{0, 0, 0, 0}));
}

TEST(Texture2D, LoadImageDecodesEveryColourLayoutToRgba) {
    struct Case {
        const char* name;
        png_uint_32 format;
        std::vector<uint8_t> pixels;
        std::vector<uint8_t> colormap;
        std::vector<uint8_t> expected;  // RGBA of the 2 x 1 picture
    };
    // Layouts without alpha come out with alpha 255, and a grey value is copied to all three
    // colours, so 77 becomes 77, 77, 77, 255. In the palette case the pixels are the indexes 1 and
    // 0, so the first pixel takes the second entry, 40, 50, 60, 0.
    const std::vector<Case> cases = {
        {"rgba", PNG_FORMAT_RGBA, {1, 2, 3, 4, 250, 251, 252, 253}, {}, {1, 2, 3, 4, 250, 251, 252, 253}},
        {"rgb gets opaque", PNG_FORMAT_RGB, {1, 2, 3, 200, 100, 50}, {}, {1, 2, 3, 255, 200, 100, 50, 255}},
        {"grey", PNG_FORMAT_GRAY, {0, 77}, {}, {0, 0, 0, 255, 77, 77, 77, 255}},
        {"grey with alpha", PNG_FORMAT_GA, {90, 10, 200, 255}, {}, {90, 90, 90, 10, 200, 200, 200, 255}},
        {"palette with transparency",
         PNG_FORMAT_RGBA_COLORMAP,
         {1, 0},
         {10, 20, 30, 255, 40, 50, 60, 0},
         {40, 50, 60, 0, 10, 20, 30, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting size differs from the picture's, so the checks below show that a load
        // replaces the size as well as the pixels.
        Texture2D texture(7, 7);
        ASSERT_TRUE(texture.LoadImage(EncodeWithLibpng(2, 1, c.format, c.pixels, c.colormap)))
            << texture.lastError();
        EXPECT_EQ(texture.width(), 2);
        EXPECT_EQ(texture.height(), 1);
        EXPECT_EQ(texture.rawPixels(), c.expected);
        EXPECT_TRUE(texture.lastError().empty());
    }
}

TEST(Texture2D, LoadImageKeepsRowsTopFirst) {
    Texture2D texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(ValidPng())) << texture.lastError();
    EXPECT_EQ(texture.GetPixel(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture.GetPixel(2, 0), (Color32{0, 0, 255, 0}));
    // 10, 20, 30, 40 opens the second row of kRgba. A decoder that stored rows bottom first would
    // return it for y = 0.
    EXPECT_EQ(texture.GetPixel(0, 1), (Color32{10, 20, 30, 40}));
    EXPECT_EQ(texture.GetPixel(2, 1), (Color32{1, 2, 3, 4}));
}

TEST(Texture2D, TruncatedPngIsRefusedAndLeavesTheTextureAsItWas) {
    const std::vector<uint8_t> png = ValidPng();
    // The cuts below are placed relative to this offset and to the file's end. The end chunk takes
    // 12 bytes, four each for length, type and checksum, so dropping 12 bytes removes exactly that
    // chunk.
    const size_t idat = FirstIdatData(png);
    // Empty, inside the signature, inside the header, inside the pixel data, just before the end chunk,
    // and one byte short of the whole file.
    for (size_t keep :
         {size_t{0}, size_t{5}, size_t{8}, size_t{20}, idat + 2, png.size() - 12, png.size() - 1}) {
        SCOPED_TRACE(keep);
        Texture2D texture(1, 1);
        // A marker colour: if it is still there after the failed load, the old pixels were not
        // touched.
        texture.SetPixel(0, 0, {5, 6, 7, 8});
        const std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_FALSE(texture.LoadImage(cut));
        EXPECT_FALSE(texture.lastError().empty());
        EXPECT_EQ(texture.width(), 1);
        EXPECT_EQ(texture.height(), 1);
        EXPECT_EQ(texture.GetPixel(0, 0), (Color32{5, 6, 7, 8}));
    }
}

TEST(Texture2D, CorruptPngIsRefused) {
    const std::vector<uint8_t> png = ValidPng();
    struct Case {
        const char* name;
        size_t offset;
    };
    // A flipped byte in the signature, in the header's width, and in the compressed pixels (each caught by
    // the signature check or a chunk checksum).
    const std::vector<Case> cases = {{"signature", 1}, {"header", 18}, {"pixels", FirstIdatData(png) + 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bad = png;
        // XOR with a nonzero value changes the byte whatever it was. Offset 18 lies in the width,
        // which takes bytes 16 to 19: 8 bytes of signature, then 8 for the header chunk's length
        // and type.
        bad[c.offset] ^= 0x5A;
        Texture2D texture(1, 1);
        EXPECT_FALSE(texture.LoadImage(bad));
        EXPECT_FALSE(texture.lastError().empty());
        EXPECT_EQ(texture.width(), 1);
    }
    const std::string text = "<html>404 Not Found</html>";
    Texture2D texture(1, 1);
    // Data without a PNG signature has its own fixed message, which tells this case apart from a
    // damaged picture.
    EXPECT_FALSE(texture.LoadImage({reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
    EXPECT_EQ(texture.lastError(), "not PNG data");
}

TEST(Texture2D, PictureWiderThanTheLimitIsRefused) {
    const int wide = Texture2D::kMaxSide + 1;
    // libpng writes this as a well-formed file, so the width is the only reason to refuse it.
    const std::vector<uint8_t> png =
        EncodeWithLibpng(wide, 1, PNG_FORMAT_GRAY, std::vector<uint8_t>(wide, 7));
    Texture2D texture(1, 1);
    EXPECT_FALSE(texture.LoadImage(png));
    EXPECT_EQ(texture.width(), 1);

    // The limit is inclusive: a picture of exactly kMaxSide pixels must load.
    const std::vector<uint8_t> edge = EncodeWithLibpng(Texture2D::kMaxSide, 1, PNG_FORMAT_GRAY,
                                                       std::vector<uint8_t>(Texture2D::kMaxSide, 7));
    EXPECT_TRUE(texture.LoadImage(edge)) << texture.lastError();
    EXPECT_EQ(texture.width(), Texture2D::kMaxSide);
}

TEST(Texture2D, EncodeToPngGivesAFileLibpngReadsBackPixelForPixel) {
    Texture2D texture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Four bytes per pixel, rows top first. Pixel (2, 1) starts at (1 * 3 + 2) * 4 = 20,
            // where kRgba holds 1, 2, 3, 4.
            const auto at = static_cast<size_t>((y * 3 + x) * 4);
            texture.SetPixel(x, y, {kRgba[at], kRgba[at + 1], kRgba[at + 2], kRgba[at + 3]});
        }
    const std::vector<uint8_t> png = texture.EncodeToPNG();

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    // Beginning the read fills in the size and the file's own format. The wanted output format has
    // to be set after that and before PNG_IMAGE_SIZE, which computes the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> decoded(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, decoded.data(), 0, nullptr));
    EXPECT_EQ(decoded, kRgba);

    // The same bytes also go through the class's own decoder, which must give back the pixels they
    // were made from.
    Texture2D again(1, 1);
    ASSERT_TRUE(again.LoadImage(png));
    EXPECT_EQ(again.rawPixels(), texture.rawPixels());
}

TEST(Texture2D, EmptyTextureHasNoPngForm) {
    // One zero side is enough. Such a texture can be constructed, but PNG does not allow a width
    // or height of zero.
    EXPECT_THROW(Texture2D(0, 3).EncodeToPNG(), TextureError);
}
