/*
 * Checks how an anchored rectangle is turned into world, screen and local coordinates, and what
 * happens to its values when the parent changes. The parameterised test places a child in a fixed
 * 1000 x 2000 parent; the plain tests build objects under the fixture's canvas and compare what
 * they read back with hand-worked numbers. World units are window pixels with y pointing up, and
 * the canvas is fitted from a 1080 x 1920 reference to the window by one factor, k. Where a test
 * compares before and after, the first readings have to be taken before the change.
 */
#include "engine/scene/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/SceneFixture.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using test_support::SceneFixture;

namespace {

// The tolerance is absolute and applies to each coordinate on its own. A thousandth leaves room
// for float rounding at coordinates near 1000, where neighbouring floats are about 0.00006 apart;
// the letterboxing round trip passes a looser 1e-2 because it goes through several scales and
// back.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Width and height are extents, not the far corner: {450, 975, 100, 50} reaches to (550, 1025).
void ExpectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct PlacementCase {
    const char* name;
    // Anchors are fractions of the parent's size, the pivot a fraction of the rectangle's own.
    // sizeDelta is added to the span between the anchors, so it is the full size where they
    // coincide and negative for an inset. anchoredPosition moves the pivot away from the point
    // that lies at the pivot's fraction of that span.
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect world;  // in a 1000 x 2000 parent whose bottom-left is at the world origin
};

class RectPlacement : public testing::TestWithParam<PlacementCase> {};

}  // namespace

TEST_P(RectPlacement, AnchorsPivotAndSizeGiveTheWorldRectangle) {
    const PlacementCase& c = GetParam();
    SceneFixture f;
    GameObject& parent = f.scene.CreateObject("Parent");
    // Pivot and anchors at zero put the bottom-left corner of this root object on the world
    // origin, so the expected rectangles read as plain offsets inside the parent.
    parent.Transform().SetPivot({0, 0});
    parent.Transform().SetAnchors({0, 0}, {0, 0});
    parent.Transform().SetSizeDelta({1000, 2000});
    RectTransform& rt = parent.CreateChild("Child").Transform();
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchoredPosition);

    ExpectNear(rt.GetWorldBounds(), c.world);
    // The local rectangle has the pivot at the origin.
    const Rect local = rt.GetRect();
    // The rectangle starts a pivot's share of its size left of and below the origin: pivot (1, 1)
    // with 200 x 100 gives (-200, -100). The world size can stand in for the local one because
    // nothing here is scaled.
    EXPECT_NEAR(local.x, -c.pivot.x * c.world.width, 1e-3f);
    EXPECT_NEAR(local.y, -c.pivot.y * c.world.height, 1e-3f);
}

// Take StretchedPivotOffCentre: the anchors span 0.25 to 0.75 of 1000 and 0 to 0.5 of 2000, so the
// size is 500 x 1000. Pivot (0, 1) picks the point (250, 1000) of that span, the position moves it
// to (255, 1005), and the bottom edge is 1005 - 1000 = 5. The case name becomes part of the test
// name, so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RectPlacement,
                         testing::Values(PlacementCase{"CentredBox",
                                                       {0.5f, 0.5f},
                                                       {0.5f, 0.5f},
                                                       {0.5f, 0.5f},
                                                       {100, 50},
                                                       {0, 0},
                                                       {450, 975, 100, 50}},
                                         PlacementCase{"BottomLeftPivotMoved",
                                                       {0.5f, 0.5f},
                                                       {0.5f, 0.5f},
                                                       {0, 0},
                                                       {100, 50},
                                                       {10, 20},
                                                       {510, 1020, 100, 50}},
                                         PlacementCase{"TopRightCorner",
                                                       {1, 1},
                                                       {1, 1},
                                                       {1, 1},
                                                       {200, 100},
                                                       {-10, -10},
                                                       {790, 1890, 200, 100}},
                                         PlacementCase{"StretchedWithInsets",
                                                       {0, 0},
                                                       {1, 1},
                                                       {0.5f, 0.5f},
                                                       {-40, -60},
                                                       {0, 0},
                                                       {20, 30, 960, 1940}},
                                         PlacementCase{"HorizontalBandAtTop",
                                                       {0, 1},
                                                       {1, 1},
                                                       {0.5f, 1},
                                                       {0, 300},
                                                       {0, -50},
                                                       {0, 1650, 1000, 300}},
                                         PlacementCase{"StretchedPivotOffCentre",
                                                       {0.25f, 0},
                                                       {0.75f, 0.5f},
                                                       {0, 1},
                                                       {0, 0},
                                                       {5, 5},
                                                       {255, 5, 500, 1000}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, SettingOneOffsetKeepsTheOther) {
    SceneFixture f;
    RectTransform& rt = f.canvasObject.CreateChild("Panel").Transform();
    rt.SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot ties each offset to both the size delta and the anchored position.
    // Offsets (10, 20) and (-10, -20) amount to a size delta of (-20, -40) and a position of (10 -
    // 20 * 0.3, 20 - 40 * 0.7) = (4, -8), so a setter that adjusted just one of the two would
    // shift the opposite corner.
    rt.SetPivot({0.3f, 0.7f});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-10, -20});
    EXPECT_EQ(rt.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt.OffsetMax(), (Vector2{-10, -20}));

    rt.SetOffsetMin({rt.OffsetMin().x, 136});  // a bottom inset, as settings sets it
    EXPECT_EQ(rt.OffsetMin(), (Vector2{10, 136}));
    EXPECT_EQ(rt.OffsetMax(), (Vector2{-10, -20}));
    // The canvas is 1080 x 1920 here: 1080 - 10 - 10 = 1060 wide and 1920 - 136 - 20 = 1764 high.
    ExpectNear(rt.GetWorldBounds(), Rect{10, 136, 1060, 1764});
}

TEST(RectTransform, SizeWithCurrentAnchorsKeepsAnchorsAndSetsTheSize) {
    SceneFixture f;
    RectTransform& rt = f.canvasObject.CreateChild("Bar").Transform();
    // Across, the anchors span the whole 1080, so a width of 300 has to be held as a size delta of
    // -780. Up and down they coincide, and the size delta is the height itself.
    rt.SetAnchors({0, 0.5f}, {1, 0.5f});
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    EXPECT_EQ(rt.Size(), (Vector2{300, 40}));
    EXPECT_EQ(rt.AnchorMin(), (Vector2{0, 0.5f}));
    EXPECT_EQ(rt.SizeDelta(), (Vector2{300 - 1080, 40}));
}

TEST(RectTransform, ScalerLetterboxesTheReferenceCanvasIntoAWideWindow) {
    SceneFixture f({1000, 1000});
    // The smaller of 1000 / 1080 and 1000 / 1920 is used, so the whole reference fits. That makes
    // k about 0.52 and the canvas 562.5 wide, with a bar of 218.75 on each side.
    const float k = 1000.0f / 1920.0f;
    // Bars left and right: the canvas is 1080 k wide, centred.
    ExpectNear(f.canvasObject.Transform().GetWorldBounds(),
               Rect{(1000 - 1080 * k) / 2, 0, 1080 * k, 1000});
    // A box at the canvas's top-left corner lands at the viewport's top-left corner.
    GameObject& box = f.canvasObject.CreateChild("Corner");
    box.Transform().SetAnchors({0, 1}, {0, 1});
    box.Transform().SetPivot({0, 1});
    box.Transform().SetSizeDelta({100, 100});
    // Index 1 is the top-left corner and index 3 the bottom-right one.
    const auto corners = box.Transform().GetWorldCorners();
    ExpectNear(corners[1], Vector3{(1000 - 1080 * k) / 2, 1000, 0});
    ExpectNear(corners[3], Vector3{(1000 - 1080 * k) / 2 + 100 * k, 1000 - 100 * k, 0});
}

TEST(RectTransform, LocalWorldAndScreenRoundTripUnderLetterboxing) {
    // Here the width decides: k is 700 / 1080, about 0.648, and the canvas is about 1244 high in a
    // window of 1600.
    SceneFixture f({700, 1600});  // bars above and below
    GameObject& panel = f.Box(f.canvasObject, "Panel", {600, 400}, {-120, 300});
    panel.Transform().SetLocalRotation(30);
    // Unequal scales above a turned child skew it in the world, so the way back has to invert the
    // combined mapping; undoing one rotation and one scale would not return the same point.
    panel.Transform().SetLocalScale({0.8f, 1.25f, 1});
    GameObject& item = f.Box(panel, "Item", {50, 50}, {40, -25});
    item.Transform().SetLocalRotation(-75);
    item.Transform().SetLocalScale({0.45f, 0.45f, 1});

    // The pivot, a corner of the 50 x 50 item and a point well outside it: the conversion is not
    // limited to the rectangle.
    for (Vector3 local : {Vector3{0, 0, 0}, Vector3{25, 25, 0}, Vector3{-113, 56.5f, 0}}) {
        const Vector3 world = item.Transform().TransformPoint(local);
        const Vector2 screen = RectTransform::WorldToScreenPoint(world);
        const auto back = item.Transform().ScreenPointToLocalPoint(screen);
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(back->x, local.x, 1e-2f);
        EXPECT_NEAR(back->y, local.y, 1e-2f);
        ExpectNear(item.Transform().InverseTransformPoint(world), local, 1e-2f);
    }
    // The letterbox scale reaches every level: 50 reference pixels at 0.45 of 0.8.
    const float k = 700.0f / 1080.0f;
    // The x factors of all levels are multiplied with no regard to the rotations between them:
    // 0.648 * 0.8 * 0.45 is about 0.233.
    EXPECT_NEAR(item.Transform().LossyScale().x, k * 0.8f * 0.45f, 1e-5f);
    // The item's centre, found through the screen, is inside it and a far point is not.
    const Vector2 centre = RectTransform::WorldToScreenPoint(item.Transform().Position());
    EXPECT_TRUE(item.Transform().ContainsScreenPoint(centre));
    // Whatever the rotation, no corner is farther from the centre than 25 * sqrt(2) * 0.45 * 1.25
    // * k, about 20 k, so 50 k to the side is outside.
    EXPECT_FALSE(item.Transform().ContainsScreenPoint(centre + Vector2{50 * k, 0}));
}

TEST(RectTransform, ReparentKeepingWorldPoseAdjustsLocalValues) {
    SceneFixture f({540, 960});
    GameObject& a = f.Box(f.canvasObject, "A", {300, 300}, {-200, 100});
    a.Transform().SetLocalRotation(20);
    // Both parents scale x and y equally, so no skew arises and the new local values can reproduce
    // the world pose exactly.
    a.Transform().SetLocalScale({2, 2, 1});
    GameObject& b = f.Box(f.canvasObject, "B", {100, 100}, {250, -400});
    b.Transform().SetLocalRotation(-45);
    b.Transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject& piece = f.Box(a, "Piece", {113, 113}, {30, 40});
    piece.Transform().SetLocalRotation(10);
    piece.Transform().SetLocalScale({0.45f, 0.45f, 1});

    const Vector3 position = piece.Transform().Position();
    const auto corners = piece.Transform().GetWorldCorners();
    const float rotation = piece.Transform().Rotation();
    // The local rotation has to become 75 to keep the world's 30 degrees: 20 + 10 under A, -45 +
    // 75 under B.
    piece.SetParent(&b, true);

    EXPECT_EQ(piece.Parent(), &b);
    ExpectNear(piece.Transform().Position(), position);
    EXPECT_NEAR(piece.Transform().Rotation(), rotation, 1e-3f);
    const auto after = piece.Transform().GetWorldCorners();
    for (int i = 0; i < 4; ++i)
        ExpectNear(after[i], corners[i]);
    // The canvas scale is common to both parents and cancels out, leaving 0.45 * 2 / 0.5 = 1.8.
    EXPECT_NEAR(piece.Transform().LocalScale().x, 0.45f * 2 / 0.5f, 1e-4f);
    // Anchors and size are the object's own and do not change.
    EXPECT_EQ(piece.Transform().SizeDelta(), (Vector2{113, 113}));
}

TEST(RectTransform, ReparentWithoutKeepingWorldPoseKeepsLocalValues) {
    SceneFixture f;
    GameObject& a = f.Box(f.canvasObject, "A", {300, 300}, {-200, 100});
    GameObject& b = f.Box(f.canvasObject, "B", {100, 100}, {250, -400});
    b.Transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject& piece = f.Box(a, "Piece", {113, 113}, {30, 40});
    piece.Transform().SetLocalRotation(10);

    // With false, the stored local values are kept and the world pose is whatever the new parent
    // makes of them.
    piece.SetParent(&b, false);
    EXPECT_EQ(piece.Transform().AnchoredPosition(), (Vector2{30, 40}));
    EXPECT_EQ(piece.Transform().LocalRotation(), 10);
    EXPECT_EQ(piece.Transform().LocalScale(), Vector3::One());
    // So it now sits where B puts it: B's centre plus half the offset.
    ExpectNear(piece.Transform().Position(), Vector3{540 + 250 + 15, 960 - 400 + 20, 0});
}

TEST(RectTransform, ReparentUnderAZeroScaleParentKeepsLocalValuesInsteadOfInfinities) {
    SceneFixture f;
    GameObject& group = f.Box(f.canvasObject, "Group", {300, 300});
    group.Transform().SetLocalScale({0, 0, 1});  // a group about to pop in from nothing
    GameObject& piece = f.Box(f.canvasObject, "Piece", {113, 113}, {70, 80});

    // Keeping the world pose would mean dividing by the group's scale of 0. The request is dropped
    // in that case and the local values stay as they were, even though true was passed.
    piece.SetParent(&group, true);
    const Vector3 local = piece.Transform().LocalPosition();
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
    EXPECT_EQ(piece.Transform().AnchoredPosition(), (Vector2{70, 80}));
    EXPECT_EQ(piece.Transform().LocalScale(), Vector3::One());
    // Nothing can be hit or found inside a flattened rectangle.
    EXPECT_FALSE(piece.Transform().ScreenPointToLocalPoint({540, 960}).has_value());
    // The return type has no room for "no answer", so a mapping that cannot be inverted gives the
    // zero vector, while the screen version returns an empty optional.
    EXPECT_EQ(piece.Transform().InverseTransformPoint({1, 2, 0}), (Vector3{0, 0, 0}));
}

TEST(RectTransform, WorldPositionSetterPlacesThePivotThroughParentRotation) {
    SceneFixture f;
    // The parent's pivot is at (540 + 100, 960 + 100) = (640, 1060), so the target (640, 1100) is
    // 40 above it.
    GameObject& parent = f.Box(f.canvasObject, "Parent", {200, 200}, {100, 100});
    parent.Transform().SetLocalRotation(90);
    GameObject& child = f.Box(parent, "Child", {10, 10});
    child.Transform().SetPosition({640, 1100, 0});
    ExpectNear(child.Transform().Position(), Vector3{640, 1100, 0});
    // 40 up from the parent's pivot in the world is 40 along the x axis of a parent turned
    // 90 degrees counter-clockwise.
    ExpectNear(child.Transform().LocalPosition(), Vector3{40, 0, 0}, 1e-3f);
}
