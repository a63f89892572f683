/*
 * Converts between float images with premultiplied colour and 8-bit bitmaps with straight colour.
 */
#include "io/Bitmap.h"

#include <algorithm>

namespace artgen {

namespace {

std::uint8_t toByte(float v) {
    // Adding 0.5 before the truncating cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Bitmap toBitmap(const Image& img) {
    Bitmap out(img.width(), img.height());
    std::size_t i = 0;
    for (const Rgba& p : img.pixels()) {
        const std::uint8_t a = toByte(p.a);
        // Tests the rounded alpha, so a pixel with alpha 0.001 (0.255 + 0.5 truncates to 0) keeps
        // the zeros the constructor wrote.
        if (a != 0) {
            const Color c = unpremultiply(p);
            out.rgba[i] = toByte(c.r);
            out.rgba[i + 1] = toByte(c.g);
            out.rgba[i + 2] = toByte(c.b);
            out.rgba[i + 3] = a;
        }
        i += 4;
    }
    return out;
}

Image toImage(const Bitmap& bmp) {
    Image img(bmp.width, bmp.height);
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            const std::uint8_t* p = bmp.pixel(x, y);
            img.at(x, y) =
                Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}.premultiplied();
        }
    }
    return img;
}

}  // namespace artgen
