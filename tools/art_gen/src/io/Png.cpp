#include "io/Png.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "io/Sdl.h"

namespace artgen {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

// libpng reports errors with longjmp, which must not cross C++ objects that have destructors:
// this function holds none between setjmp and the last libpng call.
bool encode(const Bitmap& bmp, std::vector<std::uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info == nullptr ? nullptr : &info);
        return false;
    }
    png_set_write_fn(png, out, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bmp.width),
                 static_cast<png_uint_32>(bmp.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // No filter and deflate's fastest level: the game decodes its atlases and backgrounds at
    // every start, and these decode in less than half the time Paeth with run-length deflate
    // took (a 2048-wide atlas 46 ms instead of 100 ms) for about a third more bytes. Writing
    // is faster too, and the build runs this on every change of the art.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    const std::size_t row = static_cast<std::size_t>(bmp.width) * 4;
    for (int y = 0; y < bmp.height; ++y) {
        png_write_row(png, const_cast<png_bytep>(bmp.rgba.data() + y * row));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void writePng(const Bitmap& bmp, const std::filesystem::path& path) {
    if (bmp.width <= 0 || bmp.height <= 0) {
        throw std::runtime_error("art_gen - refusing to write an empty image: " + path.string());
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(bmp.rgba.size() / 2);
    if (!encode(bmp, &bytes)) throw std::runtime_error("art_gen - cannot encode " + path.string());
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("art_gen - cannot write " + path.string());
}

void writePng(const Image& img, const std::filesystem::path& path) {
    writePng(toBitmap(img), path);
}

Bitmap readPng(const std::filesystem::path& path) {
    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    if (!loaded) return {};
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    Bitmap bmp(rgba->w, rgba->h);
    const std::size_t row = static_cast<std::size_t>(bmp.width) * 4;
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < bmp.height; ++y) {
        std::memcpy(bmp.rgba.data() + y * row, src + static_cast<std::size_t>(y) * rgba->pitch,
                    row);
    }
    return bmp;
}

}  // namespace artgen
