/*
 * Holds an RGBA pixel buffer in memory and converts it from and to PNG through libpng. Decoding
 * checks the signature, reads the header, sets up conversion to four bytes per pixel, then reads
 * rows into a temporary buffer that replaces the texture's own only on success. Encoding hands
 * libpng pointers into the existing pixels and collects the output in a vector. Loading reports
 * failure by its result and a stored message, while bad sizes, bad coordinates and failed encoding
 * throw.
 */
#include "platform/render/Texture2D.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>
#include <utility>

namespace platform {
namespace {

// libpng reports errors by longjmp. Every function below that calls setjmp holds only trivially
// destructible locals, and every C++ object the decoder needs (the pixel buffer, the row list, the
// libpng structs' owner) lives in the caller, outside the jump.

struct PngErrorText {
    // A fixed array needs no allocation while an error is being reported, and an empty string
    // means that libpng gave no message.
    char text[160] = {};
};

// Copies the message out before jumping, since it may not outlive the call. strncpy does not
// terminate a message that fills its limit, hence the explicit terminator.
void OnPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<PngErrorText*>(png_get_error_ptr(png));
    if (error && message) {
        std::strncpy(error->text, message, sizeof error->text - 1);
        error->text[sizeof error->text - 1] = '\0';
    }
    // libpng requires an error handler not to return; this lands in the setjmp of whichever helper
    // is running.
    png_longjmp(png, 1);
}

// Warnings are dropped, so a file that libpng can still decode loads without any message.
void OnPngWarning(png_structp, png_const_charp) {}

struct ReadSource {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t offset = 0;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<ReadSource*>(png_get_io_ptr(png));
    // Comparing with the bytes left avoids the overflow that offset + count could have. The offset
    // advances only after this check, so it never passes size and the subtraction cannot wrap.
    if (count > source->size - source->offset) png_error(png, "truncated PNG data");
    std::memcpy(out, source->data + source->offset, count);
    source->offset += count;
}

// Owns the two libpng read structs so that each return from LoadImage frees them. Creation can
// fail and leave either pointer null, so both must be checked before use.
class ReadStructs {
public:
    ReadStructs(PngErrorText* error) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, error, &OnPngError, &OnPngWarning);
        if (png) info = png_create_info_struct(png);
    }
    // Null is passed for whatever was not created.
    ~ReadStructs() { png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr); }
    ReadStructs(const ReadStructs&) = delete;
    ReadStructs& operator=(const ReadStructs&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    size_t rowBytes = 0;
};

// Reads the header and sets every transform that turns the file into 8-bit RGBA rows.
bool ReadHeader(png_structp png, png_infop info, ReadSource* source, Header* header) {
    // setjmp returns 0 when first called and nonzero when a libpng error jumps back. The jump
    // target is valid only while this function runs, so each helper sets its own.
    if (setjmp(png_jmpbuf(png))) return false;
    // Set before the header is read, so oversized images are refused there, before any pixel
    // buffer is allocated.
    png_set_user_limits(png, Texture2D::kMaxSide, Texture2D::kMaxSide);
    png_set_read_fn(png, source, &ReadBytes);
    png_read_info(png, info);
    int depth = 0;
    int colourType = 0;
    png_get_IHDR(png, info, &header->width, &header->height, &depth, &colourType, nullptr, nullptr, nullptr);
    // Turns palette entries into RGB, widens grey below 8 bits and turns tRNS transparency into an
    // alpha channel.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Images with neither alpha nor tRNS get an opaque fourth byte; with tRNS the expansion
    // already supplies it, and a filler would be one channel too many.
    if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Must follow the transforms, because it recomputes the row size from them: a 10-pixel RGB row
    // grows from 30 to 40 bytes.
    png_read_update_info(png, info);
    header->rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool ReadRows(png_structp png, png_infop info, png_bytepp rows) {
    // Rows already written stay in the caller's buffer on failure, which the caller then discards.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    // The end chunk too: a file cut anywhere is refused, not shown half decoded.
    png_read_end(png, info);
    return true;
}

struct WriteSink {
    std::vector<uint8_t>* out = nullptr;
};

// Appends encoded bytes to the vector. An exception must not unwind through libpng's C code, so
// running out of memory is turned into a libpng error.
void WriteBytes(png_structp png, png_bytep data, png_size_t count) {
    auto* sink = static_cast<WriteSink*>(png_get_io_ptr(png));
    bool failed = false;
    try {
        sink->out->insert(sink->out->end(), data, data + count);
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    // Outside the handler: jumping out of a catch block would skip the exception's destruction.
    if (failed) png_error(png, "out of memory");
}

// Memory output has nothing to flush, but passing null would let libpng fall back to its stdio
// flush.
void FlushBytes(png_structp) {}

bool WriteRows(png_structp png, png_infop info, WriteSink* sink, png_uint_32 width, png_uint_32 height,
               png_bytepp rows) {
    // An error in any write step returns here as false, possibly with part of the file already in
    // the sink.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, sink, &WriteBytes, &FlushBytes);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

}  // namespace

Texture2D::Texture2D(int width, int height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw TextureError("Texture2D: size " + std::to_string(width) + " x " + std::to_string(height) +
                           " outside 0.." + std::to_string(kMaxSide));
    m_width = width;
    m_height = height;
    // All zero bytes make a new texture transparent black; 0 x 0 is allowed and holds no pixels.
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 0);
}

// Gives the byte index of a pixel's red component, with rows stored one after another. At width 4,
// pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
size_t Texture2D::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        throw TextureError("Texture2D: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                           ") outside " + std::to_string(m_width) + " x " + std::to_string(m_height));
    return (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4u;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    const size_t at = Offset(x, y);
    return {m_pixels[at], m_pixels[at + 1], m_pixels[at + 2], m_pixels[at + 3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    const size_t at = Offset(x, y);
    m_pixels[at] = c.r;
    m_pixels[at + 1] = c.g;
    m_pixels[at + 2] = c.b;
    m_pixels[at + 3] = c.a;
}

// Replaces size and pixels together, or leaves both as they were and sets only the error text.
bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    constexpr size_t kSignature = 8;
    if (bytes.size() < kSignature || png_sig_cmp(bytes.data(), 0, kSignature) != 0) {
        m_lastError = "not PNG data";
        return false;
    }
    // Declared before the structs so that it outlives them, as libpng keeps a pointer to it.
    PngErrorText error;
    ReadStructs structs(&error);
    if (!structs.png || !structs.info) {
        m_lastError = "libpng could not start";
        return false;
    }
    ReadSource source{bytes.data(), bytes.size(), 0};
    Header header;
    if (!ReadHeader(structs.png, structs.info, &source, &header)) {
        m_lastError = error.text[0] ? error.text : "bad PNG header";
        return false;
    }
    // The row size check confirms that the transforms gave exactly four bytes per pixel, which the
    // pixel offsets depend on.
    if (header.width == 0 || header.height == 0 || header.width > static_cast<png_uint_32>(kMaxSide) ||
        header.height > static_cast<png_uint_32>(kMaxSide) || header.rowBytes != size_t{header.width} * 4u) {
        m_lastError = "unsupported PNG layout";
        return false;
    }
    std::vector<uint8_t> pixels(header.rowBytes * header.height);
    std::vector<png_bytep> rows(header.height);
    // libpng writes through these pointers straight into one block: a 3 x 2 image has 12-byte rows
    // starting at 0 and 12.
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = pixels.data() + y * header.rowBytes;
    if (!ReadRows(structs.png, structs.info, rows.data())) {
        m_lastError = error.text[0] ? error.text : "bad PNG data";
        return false;
    }
    // Nothing can fail from here on, so the old image is given up only now.
    m_width = static_cast<int>(header.width);
    m_height = static_cast<int>(header.height);
    m_pixels = std::move(pixels);
    m_lastError.clear();
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    if (m_width == 0 || m_height == 0) throw TextureError("Texture2D: an empty texture has no PNG form");
    PngErrorText error;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, &OnPngError, &OnPngWarning);
    // If either struct is missing, `written` stays false and the code goes straight to the
    // clean-up and the throw.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<uint8_t> out;
    bool written = false;
    if (info) {
        std::vector<png_bytep> rows(static_cast<size_t>(m_height));
        const size_t rowBytes = static_cast<size_t>(m_width) * 4u;
        // libpng only reads the rows it is given.
        auto* base = const_cast<uint8_t*>(m_pixels.data());
        for (size_t y = 0; y < rows.size(); ++y) rows[y] = base + y * rowBytes;
        WriteSink sink{&out};
        written = WriteRows(png, info, &sink, static_cast<png_uint_32>(m_width),
                            static_cast<png_uint_32>(m_height), rows.data());
    }
    // Runs before the throw below, so a failed encoding still releases the structs.
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    if (!written) throw TextureError(std::string("Texture2D: PNG encoding failed: ") + error.text);
    return out;
}

}  // namespace platform
