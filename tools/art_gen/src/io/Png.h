#pragma once

#include <filesystem>

#include "io/Bitmap.h"

namespace artgen {

// Writes a PNG with libpng (creating the folder); throws on failure. The same pixels always
// give the same file: fixed settings and no time stamp.
void writePng(const Bitmap& bmp, const std::filesystem::path& path);
void writePng(const Image& img, const std::filesystem::path& path);

// Reads a PNG back (through SDL_image) as straight RGBA; an empty bitmap when the file does
// not load.
Bitmap readPng(const std::filesystem::path& path);

}  // namespace artgen
