/*
 * Checks the raster layer from the bottom up: signed distances of shapes, the coverage made from
 * them, paints, blending, blur, and the final conversion to bytes. Expected numbers are worked out
 * by hand or from geometry, not taken from stored images. Two conventions run through it all:
 * distances are negative inside a shape, and pixel (x, y) is sampled at its centre, (x + 0.5, y +
 * 0.5).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "io/Bitmap.h"
#include "raster/Blur.h"
#include "raster/Fill.h"

namespace artgen {
namespace {

using namespace shapes;

// Each pixel adds its covered share, so the sum is the shape's area in square pixels.
float totalCoverage(const Mask& m) {
    return std::accumulate(m.values().begin(), m.values().end(), 0.0f);
}

TEST(Coverage, PixelCentredOnACircleEdgeIsHalfCovered) {
    // Circle of radius 10 around (20.5, 20.5): pixel (30, 20) has its centre (30.5, 20.5)
    // exactly on the edge, (29, 20) lies one pixel inside and (31, 20) one outside.
    const Mask m = rasterize(circle({20.5f, 20.5f}, 10.0f), 41, 41);
    EXPECT_NEAR(m.at(30, 20), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(m.at(29, 20), 1.0f);
    EXPECT_FLOAT_EQ(m.at(31, 20), 0.0f);
    EXPECT_FLOAT_EQ(m.at(20, 20), 1.0f);
}

TEST(Coverage, CircleCoversItsAreaAtEverySize) {
    for (float r : {3.5f, 10.0f, 40.25f}) {
        // Leaves room around the circle so that no edge is cut off: radius 40.25 gives 86 pixels
        // for a diameter of 80.5, or 2.75 on each side.
        const int size = static_cast<int>(2 * r) + 6;
        const Mask m = rasterize(circle({size * 0.5f, size * 0.5f}, r), size, size);
        const float area = kPi * r * r;
        EXPECT_NEAR(totalCoverage(m), area, area * 0.01f) << "radius " << r;
    }
}

TEST(Coverage, FeatherSpreadsTheEdgeSymmetrically) {
    // A wide feather keeps the edge at the half-way mark and the area unchanged.
    const Shape c = circle({50, 50}, 30);
    const Mask crisp = rasterize(c, 100, 100);
    const Mask soft = rasterize(c, 100, 100, 8.0f);
    // The centre of (79, 49) is about 29.5 from the middle, half a pixel inside the edge, so its
    // value is a little over one half.
    EXPECT_NEAR(soft.at(79, 49), coverage(c({79.5f, 49.5f}), 8.0f), 1e-6f);
    // This centre is about 2.5 pixels outside the circle and the next one about 3.5 inside;
    // without a feather they would be exactly 0 and 1.
    EXPECT_GT(soft.at(82, 49), 0.0f);  // reaches past the crisp edge...
    EXPECT_LT(soft.at(76, 49), 1.0f);  // ...and fades inside it
    EXPECT_NEAR(totalCoverage(soft), totalCoverage(crisp), totalCoverage(crisp) * 0.02f);
}

// A shape with one point that must be inside and one that must be outside, chosen near the feature
// named in what.
struct SignCase {
    const char* what;
    Shape shape;
    Vec2 inside;
    Vec2 outside;
};

TEST(Shapes, SignSeparatesInsideFromOutside) {
    // The outside points sit where a cruder shape would still contain them. In the first case (89,
    // 79) is within the 80x60 rectangle, but it lies 19.8 from the corner's centre (75, 65), more
    // than the radius of 15.
    const SignCase cases[] = {
        {"rounded rect corner is cut", roundedRect({50, 50}, {40, 30}, 15), {50, 79}, {89, 79}},
        {"star notch is outside", star({50, 50}, 40, 15), {50, 15}, polar({50, 50}, 30, kPi / 5)},
        {"concave L keeps its notch empty",
         polygon({{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}}),
         {10, 50},
         {40, 40}},
        {"polygon wound the other way",
         polygon({{0, 60}, {20, 60}, {20, 20}, {60, 20}, {60, 0}, {0, 0}}),
         {50, 10},
         {40, 40}},
        {"capsule is round at its ends", capsule({10, 10}, {50, 10}, 5), {54, 10}, {54, 14}},
        {"arc leaves its gap open", arc({50, 50}, 30, 4, 0.5f, 2 * kPi - 1.0f),
         polar({50, 50}, 30, kPi), polar({50, 50}, 30, 0)},
        {"subtract punches a hole",
         subtract(circle({50, 50}, 30), circle({50, 50}, 10)),
         {50, 25},
         {50, 50}},
        {"intersect keeps the overlap",
         intersect(circle({40, 50}, 20), circle({60, 50}, 20)),
         {50, 50},
         {25, 50}},
        {"below curve fills under it",
         belowCurve([](float) { return 30.0f; }, 0, 100, 100),
         {50, 60},
         {50, 10}},
        {"rotated box turns with it",
         rotate(roundedRect({50, 50}, {40, 5}, 0), kPi / 2, {50, 50}),
         {50, 85},
         {85, 50}},
    };
    // Both comparisons are strict, so a point exactly on an edge would fail either way.
    for (const SignCase& c : cases) {
        EXPECT_LT(c.shape(c.inside), 0.0f) << c.what;
        EXPECT_GT(c.shape(c.outside), 0.0f) << c.what;
    }
}

TEST(Shapes, DistancesAreInPixels) {
    // The second argument is half the size: this box runs from -10 to 10, so (15, 0) is 5 outside
    // and (0, -7) is 3 inside.
    const Shape box = roundedRect({0, 0}, {10, 10}, 4);
    EXPECT_NEAR(box({15, 0}), 5.0f, 1e-5f);
    EXPECT_NEAR(box({0, -7}), -3.0f, 1e-5f);
    // Beyond a rounded corner the distance is to the corner's circle (centre (6, 6), radius 4).
    EXPECT_NEAR(box({12, 12}), std::sqrt(72.0f) - 4.0f, 1e-4f);
    const Shape tri = polygon({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_NEAR(tri({5, -3}), 3.0f, 1e-5f);
    // Scaling must scale the distance too: the radius becomes 10, so x = 13 is 3 away. Scaling
    // only the point would give 6.5 - 5 = 1.5.
    EXPECT_NEAR(scale(circle({0, 0}, 5), 2.0f, {0, 0})({13, 0}), 3.0f, 1e-5f);
    // An offset of 2 moves the edge outwards to radius 7, which leaves 3 at x = 10.
    EXPECT_NEAR(offset(circle({0, 0}, 5), 2.0f)({10, 0}), 3.0f, 1e-5f);
}

TEST(Gradients, LinearHoldsItsEndColoursAndClampsBeyond) {
    const Color a = Color::hex(0xFF0000);
    const Color b = Color::hex(0x0000FF);
    // The axis runs from x = 10 to 110, so x = 60 is at (60 - 10) / 100 = 0.5, an equal mix.
    const Paint p = Paint::linear({10, 0}, {110, 0}, a, b);
    const Rgba at0 = p.at({10, 5});
    const Rgba at1 = p.at({110, 5});
    const Rgba mid = p.at({60, 5});
    EXPECT_FLOAT_EQ(at0.r, 1.0f);
    EXPECT_FLOAT_EQ(at0.b, 0.0f);
    EXPECT_FLOAT_EQ(at1.b, 1.0f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(p.at({-50, 0}).r, 1.0f);
    EXPECT_FLOAT_EQ(p.at({500, 0}).b, 1.0f);
    // Only the position along the axis counts.
    EXPECT_FLOAT_EQ(p.at({60, 400}).r, mid.r);
}

TEST(Gradients, StopsBetweenEndsAreHit) {
    const Paint p = Paint::linear({0, 0}, {0, 100},
                                  {{0.0f, kBlack}, {0.25f, kWhite}, {1.0f, Color::hex(0x00FF00)}});
    // The 0.25 stop falls at y = 25 on this 100 pixel axis, and y = 12.5 is half way from black to
    // white.
    EXPECT_FLOAT_EQ(p.at({0, 25}).r, 1.0f);
    EXPECT_NEAR(p.at({0, 12.5f}).r, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(p.at({0, 100}).g, 1.0f);
}

TEST(Gradients, RadialReachesItsOuterColourAtTheRadius) {
    // Distance is measured against each axis's own radius: 20 pixels down is 20 / 40, half way,
    // while 20 pixels across is already the end.
    const Paint p = Paint::radial({50, 50}, {20, 40}, {{0.0f, kWhite}, {1.0f, kBlack}});
    EXPECT_FLOAT_EQ(p.at({50, 50}).r, 1.0f);
    EXPECT_NEAR(p.at({70, 50}).r, 0.0f, 1e-5f);  // the short radius across
    EXPECT_NEAR(p.at({50, 90}).r, 0.0f, 1e-5f);  // the long one down
    EXPECT_NEAR(p.at({50, 70}).r, 0.5f, 1e-5f);
}

TEST(Gradients, FadingToTransparentKeepsTheHue) {
    // Straight-alpha interpolation would turn the middle purple; premultiplied keeps it red.
    const Paint p =
        Paint::linear({0, 0}, {100, 0}, Color::hex(0xFF0000), Color::hex(0x0000FF, 0.0f));
    // The middle is the average of (1, 0, 0, 1) and (0, 0, 0, 0), which is (0.5, 0, 0, 0.5);
    // dividing by alpha gives full red again.
    const Color mid = unpremultiply(p.at({50, 0}));
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.r, 1.0f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.0f, 1e-5f);
}

struct BlendCase {
    Blend mode;
    Rgba dst;
    Rgba src;
    Rgba expected;
};

TEST(Compositing, PremultipliedModes) {
    // Colours here are premultiplied, so half-transparent red stores 0.5 in r, not 1.
    const Rgba halfRed{0.5f, 0, 0, 0.5f};
    const Rgba blue{0, 0, 1, 1};
    const Rgba halfBlue{0, 0, 0.5f, 0.5f};
    const Rgba none{};
    // Over with two half-transparent colours keeps half of dst: blue is 0.5 * 0.5 = 0.25 and alpha
    // 0.5 + 0.25 = 0.75. Atop keeps dst's alpha, so red is also scaled by it: 0.5 * 0.5 = 0.25.
    // Erase uses only the source's alpha, leaving 1 - 0.25 = 0.75 of dst.
    const BlendCase cases[] = {
        {Blend::Over, blue, halfRed, {0.5f, 0, 0.5f, 1}},
        {Blend::Over, none, halfRed, halfRed},
        {Blend::Over, halfBlue, halfRed, {0.5f, 0, 0.25f, 0.75f}},
        {Blend::Behind, halfRed, blue, {0.5f, 0, 0.5f, 1}},
        {Blend::Behind, blue, halfRed, blue},
        {Blend::Atop, halfBlue, halfRed, {0.25f, 0, 0.25f, 0.5f}},
        {Blend::Atop, none, halfRed, none},
        {Blend::Screen, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.75f, 0.75f, 0.75f, 1}},
        {Blend::Multiply, {1, 0.5f, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.25f, 0, 1}},
        {Blend::Erase, blue, {0, 0, 0, 0.25f}, {0, 0, 0.75f, 0.75f}},
    };
    for (const BlendCase& c : cases) {
        const Rgba out = blendPixel(c.dst, c.src, c.mode);
        EXPECT_NEAR(out.r, c.expected.r, 1e-6f) << static_cast<int>(c.mode);
        EXPECT_NEAR(out.g, c.expected.g, 1e-6f) << static_cast<int>(c.mode);
        EXPECT_NEAR(out.b, c.expected.b, 1e-6f) << static_cast<int>(c.mode);
        EXPECT_NEAR(out.a, c.expected.a, 1e-6f) << static_cast<int>(c.mode);
    }
}

TEST(Compositing, FillBlendsOnlyUnderTheShape) {
    Image img(20, 20);
    fill(img, roundedRect(Box{0, 0, 20, 20}, 0), Color::hex(0x0000FF));
    // Box takes corners, not a size: it ends at (10, 10), which is why (12, 12) below must stay
    // pure blue.
    fill(img, roundedRect(Box{5, 5, 10, 10}, 0), Color::hex(0xFF0000, 0.5f));
    EXPECT_NEAR(img.at(7, 7).r, 0.5f, 1e-6f);
    EXPECT_NEAR(img.at(7, 7).b, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(img.at(12, 12).r, 0.0f);
    EXPECT_FLOAT_EQ(img.at(12, 12).b, 1.0f);
}

TEST(Blur, KeepsTheMassAndSpreadsLikeAGaussian) {
    Mask m(101, 101);
    // A single lit pixel shows the blur's own kernel. The 50 pixels on each side are over 8 sigma,
    // so practically nothing is lost at the border.
    m.at(50, 50) = 1.0f;
    const float sigma = 6.0f;
    blur(m, sigma);
    double sum = 0, varX = 0;
    for (int y = 0; y < m.height(); ++y) {
        for (int x = 0; x < m.width(); ++x) {
            sum += m.at(x, y);
            varX += m.at(x, y) * (x - 50) * (x - 50);
        }
    }
    EXPECT_NEAR(sum, 1.0, 1e-4);
    // The root of the variance around x = 50 is the spread actually reached; it may differ from
    // sigma by 10%, here 0.6 pixels.
    EXPECT_NEAR(std::sqrt(varX / sum), sigma, sigma * 0.1);
    EXPECT_FLOAT_EQ(m.at(40, 50), m.at(60, 50));
    EXPECT_FLOAT_EQ(m.at(50, 40), m.at(50, 60));
}

TEST(Bitmap, UnpremultipliesAndRoundsToBytes) {
    Image img(3, 1);
    // Dividing by alpha gives 0.5, 0 and 1; 0.5 * 255 = 127.5 rounds up to 128.
    img.at(0, 0) = {0.25f, 0.0f, 0.5f, 0.5f};
    img.at(1, 0) = {0.3f, 0.3f, 0.3f, 0.0f};   // no alpha: no colour either
    img.at(2, 0) = {1.2f, -0.1f, 0.5f, 1.0f};  // out of range clamps
    const Bitmap b = toBitmap(img);
    // Four bytes for each pixel, in the order red, green, blue, alpha.
    const std::uint8_t expected[] = {128, 0, 255, 128, 0, 0, 0, 0, 255, 0, 128, 255};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(b.rgba[i], expected[i]) << i;
}

}  // namespace
}  // namespace artgen
