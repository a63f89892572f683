/*
 * Checks where row, column and grid layout groups put their children, and when they do so again.
 * The fixture builds objects under a canvas, a test configures a group on one of them, and the
 * layout runs either directly through Rebuild or through a frame. Resulting positions are
 * converted to top-left, y-down rectangles and compared with places worked out by hand. The last
 * tests cover the dirty tracking behind the frame path: one rebuild per change, none when idle,
 * and changes in nested groups reaching the groups above.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "WidgetFixture.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"

using engine::GameObject;
using engine::GridLayoutGroup;
using engine::HorizontalLayoutGroup;
using engine::LayoutElement;
using engine::LayoutPadding;
using engine::Rect;
using engine::TextAnchor;
using engine::Vector2;
using engine::VerticalLayoutGroup;
using widget_test::WidgetFixture;

namespace {

// A 1000 x 300 row and a 400 x 1000 column, each holding children of chosen sizes. Places
// are read as rectangles in the group's own space with the origin at its top-left corner
// and y down, the way a designer reads a layout.
struct LayoutFixture : WidgetFixture {
    GameObject& rowObject = Box(canvasObject, "Row", {1000, 300});
    GameObject& columnObject = Box(canvasObject, "Column", {400, 1000});

    // Children start at (123, 45), away from the expected places, so one that the group fails to
    // move shows up. The returned order is the attachment order, which the expected lists follow.
    std::vector<GameObject*> Fill(GameObject& parent, std::vector<Vector2> sizes) {
        std::vector<GameObject*> children;
        for (Vector2 size : sizes)
            children.push_back(&Box(parent, "Child", size, {123, 45}));
        return children;
    }
    // Goes from the pivot's position in the parent's y-up space to the distance from the parent's
    // top-left corner. With middle pivots in the 1000 x 300 row, a 100 x 50 child at (-430, 85)
    // gives left = -430 - 50 + 500 = 20 and top = 150 - (85 + 25) = 40. The child must have a
    // parent rectangle, since the pointer is dereferenced unchecked.
    static Rect Place(const GameObject& child) {
        const engine::RectTransform& parent = *child.Transform().ParentRect();
        const Rect outer = parent.GetRect();
        const Vector2 centre = child.Transform().LocalPosition().XY();
        const Vector2 size = child.Transform().Size();
        const Vector2 pivot = child.Transform().Pivot();
        const float left = centre.x - size.x * pivot.x - outer.XMin();
        const float top = outer.YMax() - (centre.y + size.y * (1 - pivot.y));
        return {left, top, size.x, size.y};
    }
    static std::vector<Rect> Places(const std::vector<GameObject*>& children) {
        std::vector<Rect> places;
        for (const GameObject* child : children)
            places.push_back(Place(*child));
        return places;
    }
};

using Rects = std::vector<Rect>;

void ExpectPlaces(const std::vector<GameObject*>& children, const Rects& expected,
                  const char* name = "") {
    const Rects places = LayoutFixture::Places(children);
    // Guards the indexing below. A fatal assertion leaves only this helper, so the calling test
    // carries on.
    ASSERT_EQ(places.size(), expected.size()) << name;
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_NEAR(places[i].x, expected[i].x, 1e-3) << name << ", child " << i;
        EXPECT_NEAR(places[i].y, expected[i].y, 1e-3) << name << ", child " << i;
        EXPECT_NEAR(places[i].width, expected[i].width, 1e-3) << name << ", child " << i;
        EXPECT_NEAR(places[i].height, expected[i].height, 1e-3) << name << ", child " << i;
    }
}

}  // namespace

TEST(HorizontalLayout, PaddingSpacingAndAlignmentPlaceTheRow) {
    // For the middle case, 950 - 310 = 640 is spare across, so the row starts at 20 + 320 = 340
    // and the second child at 340 + 100 + 10 = 450. Down, 200 is available: the 50-high child sits
    // at 40 + 75 = 115 and the 100-high one at 40 + 50 = 90. Children are thus aligned one by one
    // across the row.
    const struct {
        const char* name;
        TextAnchor alignment;
        Rects places;
    } cases[] = {
        // Children 100 x 50 and 200 x 100, spacing 10, padding left 20 right 30 top 40
        // bottom 60: the row is 310 long in 950 inside, 200 tall in 300.
        {"upper left", TextAnchor::UpperLeft, {{20, 40, 100, 50}, {130, 40, 200, 100}}},
        {"middle centre", TextAnchor::MiddleCenter, {{340, 115, 100, 50}, {450, 90, 200, 100}}},
        {"lower right", TextAnchor::LowerRight, {{660, 190, 100, 50}, {770, 140, 200, 100}}},
    };
    for (const auto& c : cases) {
        LayoutFixture f;
        auto children = f.Fill(f.rowObject, {{100, 50}, {200, 100}});
        auto& row = f.rowObject.AddComponent<HorizontalLayoutGroup>();
        // The order is left, right, top, bottom.
        row.SetPadding({20, 30, 40, 60});
        row.SetSpacing(10);
        row.SetChildAlignment(c.alignment);
        // Lays out at once, so no frame has to run before the places are read.
        row.Rebuild();
        ExpectPlaces(children, c.places, c.name);
    }
}

TEST(VerticalLayout, ControlledSizesComeFromLayoutElementsAndShareTheSpareRoom) {
    LayoutFixture f;
    auto children = f.Fill(f.columnObject, {{10, 10}, {10, 10}, {10, 10}});
    children[0]->AddComponent<LayoutElement>().SetPreferredHeight(200);
    LayoutElement& flexible = children[1]->AddComponent<LayoutElement>();
    flexible.SetPreferredHeight(100);
    flexible.SetFlexibleHeight(1);
    // Only a minimum is given; it also acts as the preferred height, which is why this child
    // counts as 150 in the sum below.
    children[2]->AddComponent<LayoutElement>().SetMinHeight(150);
    auto& column = f.columnObject.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({10, 10, 0, 0});
    column.SetSpacing(25);
    // Controlling a size replaces the children's own 10 x 10. The width comes from force expand
    // alone: 400 less 10 of padding on either side is 380.
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    column.Rebuild();
    // 200 + 100 + 150 + 2 x 25 = 500 of 1000: the flexible child takes the other 500.
    ExpectPlaces(children, {{10, 0, 380, 200}, {10, 225, 380, 600}, {10, 850, 380, 150}});

    // Short of room, children shrink from preferred towards min together.
    f.columnObject.Transform().SetSizeDelta({400, 400});
    column.Rebuild();
    // Min 0 + 0 + 150 + 50 = 200, preferred 500: 400 is two thirds of the way.
    const float first = 200 * 2 / 3.0f, second = 100 * 2 / 3.0f;
    // (400 - 200) / (500 - 200) = 2/3, so the first two get about 133.3 and 66.7. The third is
    // already at its minimum and keeps 150, starting at 250 and ending exactly at 400.
    ExpectPlaces(
        children,
        {{10, 0, 380, first}, {10, first + 25, 380, second}, {10, first + second + 50, 380, 150}});
}

// Expanding without controlling enlarges a child's slot but not the child: slots are 500 wide, so
// the offset inside one is (500 - 100) / 2 = 200, and the second child lands at 500 + 200 = 700.
TEST(HorizontalLayout, ForceExpandSpreadsChildrenWhoseSizeItDoesNotControl) {
    LayoutFixture f;
    auto children = f.Fill(f.rowObject, {{100, 50}, {100, 50}});
    auto& row = f.rowObject.AddComponent<HorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(true);
    row.SetChildAlignment(TextAnchor::UpperCenter);
    row.Rebuild();
    // Each gets half the row and sits in the middle of its half.
    ExpectPlaces(children, {{200, 0, 100, 50}, {700, 0, 100, 50}});
}

TEST(GridLayout, TheStartCornerAndAxisDecideWhereChildrenGoInAttachmentOrder) {
    // Five 100 x 100 cells, spacing 10, three columns, in a 1000 x 300 group.
    const struct {
        const char* name;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::StartAxis axis;
        // Five cells in three columns need two rows, a block of 320 x 210. The start corner
        // mirrors the order within that block, not within the whole group: from the upper right,
        // the first cell is at x = 220, not 900. By columns, the two rows still follow from the
        // column count, so two children fill a column before the next one starts.
        std::vector<Vector2> topLefts;
    } cases[] = {
        {"upper left by rows",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::StartAxis::Horizontal,
         {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}},
        {"upper right by rows",
         GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::StartAxis::Horizontal,
         {{220, 0}, {110, 0}, {0, 0}, {220, 110}, {110, 110}}},
        {"lower left by rows",
         GridLayoutGroup::Corner::LowerLeft,
         GridLayoutGroup::StartAxis::Horizontal,
         {{0, 110}, {110, 110}, {220, 110}, {0, 0}, {110, 0}}},
        {"lower right by rows",
         GridLayoutGroup::Corner::LowerRight,
         GridLayoutGroup::StartAxis::Horizontal,
         {{220, 110}, {110, 110}, {0, 110}, {220, 0}, {110, 0}}},
        {"upper left by columns",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::StartAxis::Vertical,
         {{0, 0}, {0, 110}, {110, 0}, {110, 110}, {220, 0}}},
    };
    for (const auto& c : cases) {
        LayoutFixture f;
        // The 7 x 7 sizes must give way to the cell size.
        auto children = f.Fill(f.rowObject, std::vector<Vector2>(5, {7, 7}));
        auto& grid = f.rowObject.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({100, 100});
        grid.SetSpacing({10, 10});
        grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid.SetConstraintCount(3);
        grid.SetStartCorner(c.corner);
        grid.SetStartAxis(c.axis);
        grid.Rebuild();
        Rects expected;
        for (Vector2 topLeft : c.topLefts)
            expected.push_back({topLeft.x, topLeft.y, 100, 100});
        ExpectPlaces(children, expected, c.name);
    }
}

// 8 x 113 + 7 x 4 = 932, so the cells fill the container exactly and the pitch is 113 + 4 = 117.
TEST(GridLayout, TheBoardsCellsLieAtPitch117RowByRowFromTheTop) {
    LayoutFixture f;
    GameObject& container = f.Box(f.canvasObject, "Cells", {932, 932});
    auto& grid = container.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({113, 113});
    grid.SetSpacing({4, 4});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(8);
    grid.SetChildAlignment(TextAnchor::MiddleCenter);
    std::vector<GameObject*> cells;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            cells.push_back(&f.Box(container, "Cell", {1, 1}));
    // Adding children and changing settings must have marked the group dirty, otherwise this call
    // would leave the cells unplaced.
    grid.RebuildIfDirty();
    // Cell (x, y) is the (8y + x)-th attached; centres are 117 apart, centred on the board.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Vector2 centre =
                cells[static_cast<std::size_t>(8 * y + x)]->Transform().LocalPosition().XY();
            // Local y points up, hence 3.5 - y: cell (0, 0) is centred at (-409.5, 409.5), half a
            // cell inside the top-left corner at (-466, 466).
            EXPECT_EQ(centre, (Vector2{(x - 3.5f) * 117, (3.5f - y) * 117})) << x << "," << y;
        }
}

TEST(LayoutGroup, ItLaysOutAgainOnlyWhenSomethingItDependsOnChanged) {
    LayoutFixture f;
    auto children = f.Fill(f.rowObject, {{100, 50}, {100, 50}});
    auto& row = f.rowObject.AddComponent<HorizontalLayoutGroup>();
    // Lets the first layout happen before counting begins.
    f.Frame();
    const int settled = row.RebuildCount();
    f.Frames(5);
    EXPECT_EQ(row.RebuildCount(), settled) << "idle frames";

    struct Change {
        const char* name;
        std::function<void()> make;
        float secondLeft;
    };
    // Filled in by the first change and used by two later ones, so the table must run in order. It
    // dangles once the child is destroyed, and no later change may use it.
    GameObject* added = nullptr;
    // Changes accumulate, and secondLeft is the left edge of whatever is at index 1 by then. After
    // "a child moved first" the order is the 50-wide newcomer, then the first original child,
    // which therefore starts at 50. Hidden children keep their index but take no room, so hiding
    // the first puts the second at 0.
    const Change changes[] = {
        {"a child added",
         [&] {
             added = &f.Box(f.rowObject, "New", {50, 50});
         },
         100},
        {"a child hidden", [&] { children[0]->SetActive(false); }, 0},
        {"a child shown", [&] { children[0]->SetActive(true); }, 100},
        {"a child moved first", [&] { added->SetAsFirstSibling(); }, 50},
        {"a child destroyed", [&] { f.scene.Destroy(*added); }, 100},
        {"the spacing", [&] { row.SetSpacing(5); }, 105},
        {"a layout element",
         [&] {
             // Several changes before one frame must still cost a single rebuild. The first child
             // becomes 300 wide, and with spacing 5 the second starts at 305.
             row.SetChildControlWidth(true);
             children[0]->AddComponent<LayoutElement>().SetPreferredWidth(300);
         },
         305},
        {"the group's own size",
         [&] {
             // With the children packed from the left, a narrower row moves nothing; the rebuild
             // count is what shows that the size was noticed.
             f.rowObject.Transform().SetSizeDelta({900, 300});
         },
         305},
    };
    for (const Change& change : changes) {
        const int before = row.RebuildCount();
        change.make();
        f.Frame();
        EXPECT_EQ(row.RebuildCount(), before + 1) << change.name;
        const auto& second = f.rowObject.Child(1);
        EXPECT_FLOAT_EQ(LayoutFixture::Place(second).x, change.secondLeft) << change.name;
    }
}

TEST(LayoutGroup, NestedGroupsAndAFitterGrowAScrollColumnWithItsItems) {
    LayoutFixture f;
    // The map's column: panels of preferred height 615, fitted to its items, hanging from
    // its top edge.
    GameObject& content = f.Box(f.canvasObject, "Content", {400, 10});
    // A pivot on the top edge makes the fitted height grow downwards, so the top stays where it
    // was.
    content.Transform().SetPivot({0.5f, 1});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.SetChildControlHeight(true);
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i)
        f.Box(content, "Panel", {400, 1}).AddComponent<LayoutElement>().SetPreferredHeight(615);
    // A row of two 100-wide boxes inside the column, sized by its own group.
    GameObject& row = f.Box(content, "Boxes", {400, 1});
    auto& rowGroup = row.AddComponent<HorizontalLayoutGroup>();
    rowGroup.SetChildControlHeight(true);
    for (int i = 0; i < 2; ++i)
        f.Box(row, "Box", {100, 1}).AddComponent<LayoutElement>().SetPreferredHeight(80);
    // Read before the first frame, while the content is still 10 high, to compare with the fitted
    // state.
    const float top = content.Transform().GetWorldBounds().YMax();
    f.Frame();
    // One frame has to settle the whole chain: the boxes give the row a preferred height of 80,
    // the column adds it to 3 x 615 = 1845, and the fitter makes the content 1925 high.
    EXPECT_FLOAT_EQ(content.Transform().Size().y, 615 * 3 + 80);
    EXPECT_FLOAT_EQ(content.Transform().GetWorldBounds().YMax(), top);
    EXPECT_FLOAT_EQ(LayoutFixture::Place(row).y, 615 * 3);
    EXPECT_FLOAT_EQ(row.Transform().Size().y, 80);

    // A change deep down re-lays the column above it.
    row.Child(0).GetComponent<LayoutElement>()->SetPreferredHeight(120);
    f.Frame();
    // The row takes the taller of its boxes, 120 against 80, so the content becomes 1845 + 120 =
    // 1965.
    EXPECT_FLOAT_EQ(content.Transform().Size().y, 615 * 3 + 120);
    EXPECT_FLOAT_EQ(row.Transform().Size().y, 120);
    EXPECT_FLOAT_EQ(row.Child(0).Transform().Size().y, 120);
}
