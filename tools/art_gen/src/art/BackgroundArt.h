#pragma once

#include "art/Theme.h"
#include "raster/Image.h"

namespace artgen {

inline constexpr int kScreenWidth = 1080;
inline constexpr int kScreenHeight = 1920;

enum class Scene { Game, Home, Map };

// A full-screen backdrop: the theme's sky as a soft gradient, its lights and its motif (sun
// and clouds, bubbles, leaves, or stars and moon), and a few faint floating blocks. Drawn for
// the 1080x1920 canvas and scaled to the size asked for, so that thumbnails are the same
// picture.
Image background(const Theme& theme, Scene scene, int width = kScreenWidth,
                 int height = kScreenHeight);

// The launch screen's backdrop, shown before a theme is loaded.
Image loadingBackground(int width = kScreenWidth, int height = kScreenHeight);

}  // namespace artgen
