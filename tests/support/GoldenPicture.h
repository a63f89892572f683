#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Surface.h"

namespace test_support {

// Pixels whose channels differ by more than a rounding step.
inline int CountDifferentPixels(const engine::Surface& a, const engine::Surface& b) {
    int different = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const engine::Rgba8 p = a.Pixel(x, y), q = b.Pixel(x, y);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            if (d > 2) ++different;
        }
    return different;
}

// Compares a rendered picture with its stored golden picture. With UPDATE_GOLDEN_PICTURES set it
// writes the picture instead and skips. A mismatch leaves the picture in the temporary folder
// under actualName. Exact on this machine; a few glyph edges may differ where FreeType differs.
// Call it through ASSERT_NO_FATAL_FAILURE / as the last statement of a test.
inline void ExpectMatchesGolden(const engine::Surface& picture, const std::filesystem::path& golden,
                                const std::string& actualName) {
    if (std::getenv("UPDATE_GOLDEN_PICTURES")) {
        ASSERT_TRUE(picture.SavePng(golden));
        GTEST_SKIP() << "wrote " << golden;
    }
    const auto stored = engine::Surface::LoadPng(golden);
    ASSERT_TRUE(stored.has_value()) << "missing " << golden;
    ASSERT_EQ(stored->Width(), picture.Width());
    ASSERT_EQ(stored->Height(), picture.Height());
    const int different = CountDifferentPixels(picture, *stored);
    if (different > 0) picture.SavePng(std::filesystem::temp_directory_path() / actualName);
    EXPECT_LE(different, picture.Width() * picture.Height() / 500)
        << different << " pixels differ; the picture is in the temporary folder";
}

}  // namespace test_support
