#pragma once

#include <algorithm>
#include <vector>

namespace artgen {

// Coverage per pixel, 0..1: a shape or a run of text before it gets a paint.
class Mask {
  public:
    Mask() = default;
    Mask(int width, int height)
        : width_(std::max(width, 0)),
          height_(std::max(height, 0)),
          values_(static_cast<std::size_t>(width_) * height_, 0.0f) {}

    int width() const { return width_; }
    int height() const { return height_; }
    float& at(int x, int y) { return values_[static_cast<std::size_t>(y) * width_ + x]; }
    float at(int x, int y) const { return values_[static_cast<std::size_t>(y) * width_ + x]; }
    // Outside the mask there is no coverage, which is what shadows and glows want at edges.
    float sample(int x, int y) const {
        return (x < 0 || y < 0 || x >= width_ || y >= height_) ? 0.0f : at(x, y);
    }
    std::vector<float>& values() { return values_; }
    const std::vector<float>& values() const { return values_; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> values_;
};

}  // namespace artgen
