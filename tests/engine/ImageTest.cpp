/*
 * Checks the triangles that images are drawn with, first as bare meshes and then as an Image
 * component puts them into a render queue. Area and Covers judge a mesh by the surface its
 * triangles take up, so the radial tests do not depend on how the shape is cut up. A parameterised
 * test adds each shape to a mesh that already holds a quad and compares it with the same shape
 * built alone. The last test renders one image repeatedly, since its mesh is kept between frames.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/ui/Mesh.h"
#include "support/SceneFixture.h"

using engine::FillOrigin;
using engine::Mesh;
using engine::Rect;
using engine::Vector2;

namespace {

// Sums half the absolute cross product of two edges of each triangle, so winding does not matter:
// (0,0), (10,0), (0,10) gives 100 / 2 = 50. Overlapping triangles are counted twice, which makes a
// folded or doubled mesh come out too large.
float Area(const Mesh& m) {
    float area = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vector2 a = m.vertices[m.indices[i]].position;
        const Vector2 b = m.vertices[m.indices[i + 1]].position;
        const Vector2 c = m.vertices[m.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Whether any triangle of the mesh covers the point.
bool Covers(const Mesh& m, Vector2 p) {
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vector2 a = m.vertices[m.indices[i]].position;
        const Vector2 b = m.vertices[m.indices[i + 1]].position;
        const Vector2 c = m.vertices[m.indices[i + 2]].position;
        // The sign tells on which side of the line from p0 to p1 the point q lies, and zero means
        // on the line.
        auto side = [](Vector2 p0, Vector2 p1, Vector2 q) {
            return (p1.x - p0.x) * (q.y - p0.y) - (q.x - p0.x) * (p1.y - p0.y);
        };
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        // A point is inside when it is on the same side of all three edges. Both signs are
        // accepted so that either winding works, and a point on an edge counts as covered.
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

}  // namespace

TEST(RadialFill, SweepsFromItsOriginInTheChosenDirection) {
    // Centred on the origin with y pointing up, so the signs of a point's coordinates name its
    // quadrant. Each quadrant is 50 by 100, a quarter of the 20000 total.
    const Rect r{-50, -100, 100, 200};
    const Mesh quarter = engine::mesh::Radial360(r, {0, 0}, {1, 1}, 0.25f, FillOrigin::Top, true);
    EXPECT_NEAR(Area(quarter), 100 * 200 / 4.0f, 1e-2);
    EXPECT_TRUE(Covers(quarter, {25, 50}));  // clockwise from the top: the upper right
    EXPECT_FALSE(Covers(quarter, {-25, 50}));
    const Mesh counter = engine::mesh::Radial360(r, {0, 0}, {1, 1}, 0.25f, FillOrigin::Top, false);
    EXPECT_TRUE(Covers(counter, {-25, 50}));
    // Three eighths from the bottom, clockwise: bottom-left, then left, into the upper left.
    const Mesh more = engine::mesh::Radial360(r, {0, 0}, {1, 1}, 0.375f, FillOrigin::Bottom, true);
    EXPECT_TRUE(Covers(more, {-40, -50}));
    // The first 0.25 fills the lower left, and the other 0.125 reaches halfway into the upper
    // left. This point lies just above the left axis, where that part begins. The lower right,
    // checked next, would be filled only by a sweep the other way.
    EXPECT_TRUE(Covers(more, {-40, 10}));
    EXPECT_FALSE(Covers(more, {40, -50}));
    EXPECT_TRUE(engine::mesh::Radial360(r, {0, 0}, {1, 1}, 0, FillOrigin::Top, true).Empty());
    EXPECT_NEAR(Area(engine::mesh::Radial360(r, {0, 0}, {1, 1}, 1, FillOrigin::Top, true)), 20000,
                1e-2);
    // Texture coordinates follow the rectangle: the centre samples the region's centre.
    EXPECT_EQ(quarter.vertices[0].uv, (Vector2{0.5f, 0.5f}));
}

TEST(SlicedImage, CornersKeepTheirSizeAndShrinkTogetherWhenTooSmall) {
    engine::NullRenderer renderer;
    engine::Sprite sprite{"panel",
                          renderer.CreateTexture(engine::Surface::Create(30, 30)),
                          {0, 0, 30, 30},
                          {10, 10, 10, 10}};
    const Mesh big = engine::mesh::Sliced({0, 0, 200, 100}, sprite);
    // Three columns by three rows make nine patches, each of two triangles with six indices.
    EXPECT_EQ(big.indices.size(), 9u * 6);
    EXPECT_NEAR(Area(big), 200 * 100, 1e-2);
    EXPECT_EQ(big.vertices[0].position, (Vector2{0, 0}));
    EXPECT_EQ(big.vertices[2].position, (Vector2{10, 10}));  // the bottom-left corner patch
    // Positions count up from the bottom but v counts down from the top of the texture, so a point
    // 10 above the bottom of 30 has v = 20 / 30.
    EXPECT_EQ(big.vertices[2].uv, (Vector2{10 / 30.0f, 20 / 30.0f}));

    const Mesh small = engine::mesh::Sliced({0, 0, 10, 100}, sprite);  // narrower than 10 + 10
    // Corners kept at 10 each would leave a middle column of -10. Area takes absolute values, so
    // the columns would add up to 30 and give 3000 instead of 1000.
    EXPECT_NEAR(Area(small), 10 * 100, 1e-2);
    for (const auto& v : small.vertices)
        EXPECT_TRUE(v.position.x >= 0 && v.position.x <= 10);
}

TEST(ImageWidget, NativeSizeTintAndGroupAlphaReachTheQueue) {
    test_support::SceneFixture f;
    engine::NullRenderer renderer;
    engine::Surface pixels = engine::Surface::Create(64, 32);
    engine::Sprite sprite{"face", renderer.CreateTexture(pixels), {0, 0, 64, 32}, {}};
    engine::GameObject& object = f.Box(f.canvasObject, "Face", {10, 10}, {100, 0});
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetNativeSize();
    EXPECT_EQ(object.Transform().Size(), (Vector2{64, 32}));

    image.SetColor({1, 0.5f, 0.5f, 0.8f});
    engine::RenderQueue queue;
    image.Render({renderer, queue, 0.5f, std::nullopt});
    ASSERT_EQ(queue.Items().size(), 1u);
    EXPECT_EQ(queue.Items()[0].texture, sprite.texture);
    // The image's own alpha times the group's: 0.8 * 0.5 = 0.4. The group's value must not touch
    // the colour channels, so green stays at 0.5.
    EXPECT_FLOAT_EQ(queue.Vertices()[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(queue.Vertices()[0].color.g, 0.5f);
    // World corners: centred at (540 + 100, 960).
    EXPECT_EQ(queue.Vertices()[0].position, (Vector2{640 - 32, 960 - 16}));
    EXPECT_EQ(queue.Vertices()[2].position, (Vector2{640 + 32, 960 + 16}));
    // A graphic faded out completely costs nothing.
    queue.Clear();
    image.Render({renderer, queue, 0, std::nullopt});
    EXPECT_TRUE(queue.Items().empty());
}

namespace {

// Each shape added after a quad already in the mesh: its indexes must count from its own
// first vertex, or it would draw with the quad's corners.
struct AddedShape {
    std::string name;
    // add appends the shape to the mesh it is given, and alone builds the same shape by itself.
    // Both must use the same arguments, or the comparison means nothing.
    std::function<void(Mesh&)> add;
    std::function<Mesh()> alone;
    // GoogleTest finds this by argument-dependent lookup and prints the shape's name in place of
    // its raw bytes.
    friend void PrintTo(const AddedShape& shape, std::ostream* os) { *os << shape.name; }
};

const Rect kShapeRect{10, 20, 200, 100};

engine::Sprite SlicedSprite() {
    // Static, so the renderer outlives the sprites returned. Each call creates another texture,
    // which does no harm here because only positions and texture coordinates are compared.
    static engine::NullRenderer renderer;
    return {"panel",
            renderer.CreateTexture(engine::Surface::Create(30, 30)),
            {0, 0, 30, 30},
            {10, 10, 10, 10}};
}

class AddedShapeTest : public ::testing::TestWithParam<AddedShape> {};

TEST_P(AddedShapeTest, FollowsWhatTheMeshAlreadyHolds) {
    Mesh mesh;
    mesh.AddQuad({-50, -50, 20, 20}, {0, 0}, {1, 1});
    const std::size_t quadVertices = mesh.vertices.size(), quadIndices = mesh.indices.size();
    GetParam().add(mesh);
    const Mesh alone = GetParam().alone();
    // ASSERT and not EXPECT, since the loops below index both meshes by these sizes and would run
    // past the end if they differed.
    ASSERT_EQ(mesh.vertices.size(), quadVertices + alone.vertices.size());
    ASSERT_EQ(mesh.indices.size(), quadIndices + alone.indices.size());
    for (std::size_t i = 0; i < alone.vertices.size(); ++i) {
        EXPECT_EQ(mesh.vertices[quadVertices + i].position, alone.vertices[i].position);
        EXPECT_EQ(mesh.vertices[quadVertices + i].uv, alone.vertices[i].uv);
    }
    // With four vertices in the quad, the shape's index 0 must become 4 and its index 3 must
    // become 7.
    for (std::size_t i = 0; i < alone.indices.size(); ++i)
        EXPECT_EQ(mesh.indices[quadIndices + i], alone.indices[i] + static_cast<int>(quadVertices));
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AddedShapeTest,
    ::testing::Values(AddedShape{"Simple",
                                 [](Mesh& m) {
                                     engine::mesh::AddSimple(m, kShapeRect, {0, 0}, {1, 1});
                                 },
                                 [] {
                                     return engine::mesh::Simple(kShapeRect, {0, 0}, {1, 1});
                                 }},
                      AddedShape{
                          "Sliced",
                          [](Mesh& m) { engine::mesh::AddSliced(m, kShapeRect, SlicedSprite()); },
                          [] { return engine::mesh::Sliced(kShapeRect, SlicedSprite()); }},
                      AddedShape{"RadialPart",
                                 [](Mesh& m) {
                                     // 0.6 is two whole quarters and part of a third, so the shape
                                     // has several pieces whose indices must all be shifted.
                                     engine::mesh::AddRadial360(m, kShapeRect, {0, 0}, {1, 1}, 0.6f,
                                                                FillOrigin::Left, false);
                                 },
                                 [] {
                                     return engine::mesh::Radial360(kShapeRect, {0, 0}, {1, 1},
                                                                    0.6f, FillOrigin::Left, false);
                                 }}),
    [](const auto& info) { return info.param.name; });

}  // namespace

TEST(ImageWidget, EachFrameDrawsTheSameTrianglesAgainAndFollowsAChange) {
    test_support::SceneFixture f;
    engine::NullRenderer renderer;
    engine::GameObject& object = f.Box(f.canvasObject, "Dial", {100, 100});
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetType(engine::Image::Type::Filled);
    image.SetFillAmount(0.3f);
    // Each call fills a new queue, so only the image can carry anything over between frames. The
    // vertices are copied out because the queue ends with the call.
    auto frame = [&] {
        engine::RenderQueue queue;
        image.Render({renderer, queue, 1, std::nullopt});
        return std::vector<engine::Vertex>(queue.Vertices().begin(), queue.Vertices().end());
    };
    const auto first = frame();
    EXPECT_EQ(frame(), first) << "the kept mesh must start empty every frame";
    image.SetFillAmount(0.9f);
    const auto fuller = frame();
    // 0.3 reaches into the second quarter and 0.9 into the fourth, so the fuller dial needs more
    // pieces.
    EXPECT_GT(fuller.size(), first.size());
    image.SetType(engine::Image::Type::Simple);
    // A simple image is one quad. Vertices left over from the filled shape would push the count
    // above four.
    EXPECT_EQ(frame().size(), 4u);
}
