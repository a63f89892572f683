// The scene keeps rectangles, world placements and component lookups between frames; these
// cases change the tree after a read and check that what is read next is what a fresh tree
// in the final state gives.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SceneFixture.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using test_support::SceneFixture;

namespace {

// canvas > parent > child (stretched over the parent, inset) > leaf (a centred box), and a
// second box to move the parent under.
struct ChainFixture : SceneFixture {
    // The members are built in the order they are declared, each from one above it: MakeChild()
    // needs parent, and leaf needs child. Reordering them would use a reference before it is
    // bound.
    GameObject& parent = Box(canvasObject, "Parent", {400, 300}, {50, -20});
    GameObject& other = Box(canvasObject, "Other", {200, 200}, {-300, 400});
    GameObject& child = MakeChild();
    GameObject& leaf = Box(child, "Leaf", {40, 30}, {10, 5});

    GameObject& MakeChild() {
        GameObject& object = parent.CreateChild("Child");
        // Stretched with an inset of 10 on every side, the child is 380 x 280 in the 400 x 300
        // parent. Its size depends on the parent's, so a resize has to reach the leaf through a
        // rectangle that nobody set directly.
        object.Transform().Stretch();
        object.Transform().SetOffsetMin({10, 10});
        object.Transform().SetOffsetMax({-10, -10});
        return object;
    }

    struct Reading {
        engine::Rect childRect;
        std::array<Vector3, 4> leafCorners;
        Vector3 leafPosition;
        // The comparison is exact, with no tolerance: a kept value has to be the very number a
        // fresh computation gives.
        bool operator==(const Reading&) const = default;
    };
    // Reading is also what fills the kept values, so calling this before a change is what gives
    // the test something that could go stale.
    Reading Read() const {
        return {child.Transform().GetRect(), leaf.Transform().GetWorldCorners(),
                leaf.Transform().Position()};
    }
};

struct TransformChange {
    std::string name;
    std::function<void(ChainFixture&)> apply;
    // GoogleTest finds this by its name and signature and prints the case name for the parameter
    // instead of its raw bytes.
    friend void PrintTo(const TransformChange& change, std::ostream* os) { *os << change.name; }
};

class TransformCacheTest : public ::testing::TestWithParam<TransformChange> {};

// The same change is applied to two identical trees, one that has been read already and one that
// has not. If a setter failed to drop a kept value somewhere below it, the first tree would still
// give the old numbers and differ from the second.
TEST_P(TransformCacheTest, DescendantsFollowAChangeMadeAfterTheyWereRead) {
    ChainFixture read;
    const auto before = read.Read();
    GetParam().apply(read);
    const auto after = read.Read();

    ChainFixture fresh;
    GetParam().apply(fresh);
    EXPECT_EQ(after, fresh.Read());
    // A change without effect would let the comparison above pass while proving nothing.
    EXPECT_FALSE(after == before) << "the change should move the leaf";
}

// Each case goes through a different way of changing a transform, so a new setter that affects
// placement needs a case here. The names end up in the test names and have to be unique, without
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Changes, TransformCacheTest,
    ::testing::Values(
        TransformChange{"ParentResized",
                        [](ChainFixture& f) {
                            f.parent.Transform().SetSizeDelta({500, 100});
                        }},
        TransformChange{"ParentMoved",
                        [](ChainFixture& f) {
                            f.parent.Transform().SetAnchoredPosition({-80, 120});
                        }},
        TransformChange{"ParentPivot",
                        [](ChainFixture& f) {
                            // The anchored position stays and the rectangle moves around it: with
                            // the pivot at the top left, its centre shifts by (200, -150).
                            f.parent.Transform().SetPivot({0, 1});
                        }},
        TransformChange{"ParentAnchors",
                        [](ChainFixture& f) {
                            // The size delta is now added to a span: 0.2 * 1080 + 400 = 616 wide
                            // and 0.2 * 1920 + 300 = 684 high.
                            f.parent.Transform().SetAnchors({0.2f, 0.1f}, {0.4f, 0.3f});
                        }},
        TransformChange{"ParentScaled",
                        [](ChainFixture& f) {
                            f.parent.Transform().SetLocalScale({2, 0.5f, 1});
                        }},
        TransformChange{"ParentRotated",
                        [](ChainFixture& f) { f.parent.Transform().SetLocalRotation(30); }},
        TransformChange{"ParentWorldPositionSet",
                        [](ChainFixture& f) {
                            f.parent.Transform().SetPosition({100, 200, 3});
                        }},
        TransformChange{"ParentSizedOnOneAxis",
                        [](ChainFixture& f) {
                            // Leaves the child 90 - 20 = 70 high.
                            f.parent.Transform().SetSizeWithCurrentAnchors(
                                engine::RectTransform::Axis::Vertical, 90);
                        }},
        TransformChange{"ParentStretched", [](ChainFixture& f) { f.parent.Transform().Stretch(); }},
        TransformChange{"ChildOffsetChanged",
                        [](ChainFixture& f) {
                            // The child becomes 400 - 10 - 60 = 330 wide and 300 - 10 = 290 high,
                            // so its centre, and the leaf with it, moves by (-25, 5).
                            f.child.Transform().SetOffsetMax({-60, 0});
                        }},
        TransformChange{"ChildMovedUnderAnotherParent",
                        [](ChainFixture& f) { f.child.SetParent(&f.other, false); }},
        TransformChange{"ParentMovedUnderAnotherParent",
                        [](ChainFixture& f) { f.parent.SetParent(&f.other, false); }},
        TransformChange{"ScreenResized",
                        [](ChainFixture& f) {
                            // No object in the chain is touched here; the change comes from the
                            // canvas scale, which drops to 600 / 1920 = 0.3125.
                            f.scene.SetScreenSize({800, 600});
                        }}),
    [](const auto& info) { return info.param.name; });

// --- canvas-group alpha and activity, as the draw walk hands them to the renderer

struct DrawFixture : SceneFixture {
    // Each box is the parent of the next, and both groups sit above the icon, so its alpha is the
    // product of theirs unless one of them opts out. Declaration order matters here as well.
    GameObject& panel = Box(canvasObject, "Panel", {400, 400});
    GameObject& row = Box(panel, "Row", {300, 100});
    GameObject& icon = Box(row, "Icon", {50, 50});
    engine::CanvasGroup& panelGroup = panel.AddComponent<engine::CanvasGroup>();
    engine::CanvasGroup& rowGroup = row.AddComponent<engine::CanvasGroup>();
    DrawFixture() { icon.AddComponent<engine::Image>(); }

    // The icon's alpha in this frame's draw list, or -1 when it is not drawn.
    float IconAlpha() const {
        // A graphic is matched by the address of its object, and a new walk is made for each call.
        for (const auto& entry : engine::CollectDrawOrder(scene))
            if (&entry.graphic->GetGameObject() == &icon) return entry.alpha;
        // Lies outside the range of alphas, so "not drawn" cannot be confused with a fully faded
        // icon at 0.
        return -1;
    }
};

TEST(DrawWalkInheritance, AlphaFollowsGroupChangesAboveAGraphicAlreadyDrawn) {
    DrawFixture f;
    f.panelGroup.SetAlpha(0.5f);
    f.rowGroup.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(f.IconAlpha(), 0.25f);
    // The walk carries alpha down as it goes, while this call works it out for a single object;
    // the two have to agree.
    EXPECT_FLOAT_EQ(f.IconAlpha(), engine::CanvasGroup::AlphaInHierarchy(f.icon));

    f.panelGroup.SetAlpha(0.2f);
    EXPECT_FLOAT_EQ(f.IconAlpha(), 0.1f);
    // The row now ignores the panel's 0.2, leaving its own 0.5.
    f.rowGroup.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(f.IconAlpha(), 0.5f);
    // A disabled group loses its ignore flag along with its alpha, so the panel's 0.2 gets through
    // again.
    f.rowGroup.SetEnabled(false);
    EXPECT_FLOAT_EQ(f.IconAlpha(), 0.2f);
    f.panel.SetActive(false);
    EXPECT_FLOAT_EQ(f.IconAlpha(), -1);
    f.panel.SetActive(true);
    EXPECT_FLOAT_EQ(f.IconAlpha(), 0.2f);
    // A group added after the walk has run is found by the next one.
    f.icon.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(f.IconAlpha(), 0.1f);
}

TEST(DrawWalkInheritance, AGroupOnASiblingDoesNotReachTheNextSibling) {
    DrawFixture f;
    GameObject& dim = f.Box(f.panel, "Dim", {10, 10});
    dim.AddComponent<engine::CanvasGroup>().SetAlpha(0.1f);
    // Puts the faded box ahead of the row in the walk. If its alpha were still applied on leaving
    // it, the icon would come out at 0.1 * 0.5 = 0.05.
    dim.SetAsFirstSibling();
    f.rowGroup.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(f.IconAlpha(), 0.5f);
}

// --- component lookups by type

struct Clickable final : engine::Component, engine::IPointerClickHandler {
    // Does nothing, as the lookup by interface type is all that is tested.
    void OnPointerClick(engine::PointerEventData&) override {}
};

TEST(ComponentLookup, AComponentAddedAfterALookupIsFoundByItsTypeAndItsBases) {
    SceneFixture f;
    GameObject& object = f.Box(f.canvasObject, "Object", {10, 10});
    // These lookups have to come first: if a "not found" answer is remembered, adding a component
    // must discard it for the component's own type and for its bases and interfaces.
    EXPECT_EQ(object.GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(object.GetComponent<engine::Graphic>(), nullptr);
    EXPECT_EQ(object.GetComponent<engine::IPointerClickHandler>(), nullptr);

    engine::Image& image = object.AddComponent<engine::Image>();
    EXPECT_EQ(object.GetComponent<engine::Image>(), &image);
    EXPECT_EQ(object.GetComponent<engine::Graphic>(), &image);
    EXPECT_EQ(object.GetComponent<engine::Text>(), nullptr);

    Clickable& clickable = object.AddComponent<Clickable>();
    // The interface is a second base of Clickable, so the lookup has to return a pointer to that
    // part of the object, not merely the component's address under another type.
    EXPECT_EQ(object.GetComponent<engine::IPointerClickHandler>(), &clickable);
    engine::Text& text = object.AddComponent<engine::Text>();
    // Results come in the order the components were added.
    EXPECT_EQ(object.GetComponents<engine::Graphic>(),
              (std::vector<engine::Graphic*>{&image, &text}));
    std::vector<engine::Component*> visited;
    object.ForEachComponent<engine::Component>(
        [&](engine::Component& component) { visited.push_back(&component); });
    // The transform counts as a component too and comes before the added ones.
    EXPECT_EQ(visited,
              (std::vector<engine::Component*>{&object.Transform(), &image, &clickable, &text}));
}

TEST(ComponentLookup, AComponentAddedDuringAVisitIsFoundAfterIt) {
    SceneFixture f;
    GameObject& object = f.Box(f.canvasObject, "Object", {10, 10});
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Image>();
    int visits = 0;
    object.ForEachComponent<engine::Image>([&](engine::Image&) {
        ++visits;
        // Adds to the list being walked. The visit covers the two images present at its start; if
        // it took in new ones it would never end, as each visit adds another.
        object.AddComponent<engine::Image>();
    });
    EXPECT_EQ(visits, 2);
    EXPECT_EQ(object.GetComponents<engine::Image>().size(), 4u);
}

TEST(ComponentLookup, ADestroyedObjectsGraphicsLeaveTheDrawList) {
    DrawFixture f;
    // Makes sure the icon was drawn to begin with, or the -1 below would prove nothing.
    ASSERT_GE(f.IconAlpha(), 0);
    // Destroys the icon's parent, so the icon has to leave the list along with it.
    f.scene.Destroy(f.row);
    EXPECT_EQ(f.IconAlpha(), -1);
}

// --- a kept draw-order collector (the scene renderer's) against a fresh walk

struct DrawChange {
    std::string name;
    std::function<void(DrawFixture&)> apply;
    friend void PrintTo(const DrawChange& change, std::ostream* os) { *os << change.name; }
};

// What a draw entry hands the renderer, comparable.
struct EntryReading {
    // Pointers are compared by identity, so two lists are equal only if they name the same
    // graphics and canvases in the same order.
    const engine::Graphic* graphic;
    const engine::Canvas* sortingCanvas;
    const engine::Canvas* rootCanvas;
    engine::Rect clip;
    float alpha;
    bool operator==(const EntryReading&) const = default;
};

// Copies the values out of the entries, so a reading taken earlier does not change when the
// collector is used again.
std::vector<EntryReading> Readings(const std::vector<engine::DrawEntry>& entries) {
    std::vector<EntryReading> readings;
    for (const auto& e : entries)
        readings.push_back({e.graphic, e.sortingCanvas, e.rootCanvas, e.clip, e.alpha});
    return readings;
}

class DrawOrderReuseTest : public ::testing::TestWithParam<DrawChange> {};

// The kept collector has already walked the tree once when the change is made, while
// CollectDrawOrder starts anew each time. Whatever the collector carries over from its first walk
// must not show in the second.
TEST_P(DrawOrderReuseTest, AKeptCollectorGivesWhatAFreshWalkGivesAfterTheChange) {
    DrawFixture f;
    // A second batch and a graphic on every level, so a change can reorder batches.
    GameObject& popup = f.MakeCanvas("Popup", 2);
    f.Box(popup, "Sheet", {200, 200}).AddComponent<engine::Image>();
    f.panel.AddComponent<engine::Image>();
    f.row.AddComponent<engine::Image>();
    engine::DrawOrderCollector kept;
    const auto before = Readings(kept.Collect(f.scene));
    // Both agree before the change, so a later difference can be put down to it.
    ASSERT_EQ(before, Readings(engine::CollectDrawOrder(f.scene)));

    GetParam().apply(f);
    const auto after = Readings(kept.Collect(f.scene));
    EXPECT_EQ(after, Readings(engine::CollectDrawOrder(f.scene)));
    EXPECT_NE(after, before) << "the change should show in the draw list";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DrawOrderReuseTest,
    ::testing::Values(
        DrawChange{"BatchesSwapOrder",
                   [](DrawFixture& f) {
                       // Lifts the main canvas above the popup's order of 2.
                       f.canvasObject.GetComponent<engine::Canvas>()->SetSortingOrder(5);
                   }},
        DrawChange{"NestedCanvasOverridesBelowTheRest",
                   [](DrawFixture& f) {
                       auto& nested = f.row.AddComponent<engine::Canvas>();
                       nested.SetOverrideSorting(true);
                       // The row and its icon now sort by the nested canvas, at -1, apart from the
                       // panel they sit in.
                       nested.SetSortingOrder(-1);
                   }},
        DrawChange{"NestedCanvasOverridesAboveTheRest",
                   [](DrawFixture& f) {
                       auto& nested = f.row.AddComponent<engine::Canvas>();
                       nested.SetOverrideSorting(true);
                       nested.SetSortingOrder(9);
                   }},
        DrawChange{
            "CanvasOfAnEqualOrderAdded",
            [](DrawFixture& f) {
                // Equal orders draw in tree order: after the popup made before it.
                f.Box(f.MakeCanvas("Toast", 2), "Note", {50, 50}).AddComponent<engine::Image>();
            }},
        DrawChange{"SubtreeHidden", [](DrawFixture& f) { f.row.SetActive(false); }},
        DrawChange{
            "GraphicDisabled",
            [](DrawFixture& f) { f.panel.GetComponent<engine::Image>()->SetEnabled(false); }},
        DrawChange{"GraphicsAdded",
                   [](DrawFixture& f) {
                       // Adds forty entries to a list that held a handful, so storage kept from
                       // the first walk has to grow.
                       for (int i = 0; i < 40; ++i)
                           f.Box(f.icon, "More", {5, 5}).AddComponent<engine::Image>();
                   }},
        DrawChange{"GroupFaded", [](DrawFixture& f) { f.panelGroup.SetAlpha(0.3f); }},
        DrawChange{"CanvasDisabled",
                   [](DrawFixture& f) {
                       f.canvasObject.GetComponent<engine::Canvas>()->SetEnabled(false);
                   }}),
    [](const auto& info) { return info.param.name; });

// --- the update list reads each component's carried activity

class UpdateCounter final : public engine::Component {
  public:
    int updates = 0;

  protected:
    // Counts calls, so a frame that updated the component twice would show as well as one that
    // skipped it.
    void Update(const engine::Time&) override { ++updates; }
};

struct ActivityFixture : SceneFixture {
    // The counter sits three levels below the canvas, so hiding either box above it has to reach
    // it from a distance. elsewhere is outside that branch and serves as the other parent.
    GameObject& grandparent = Box(canvasObject, "Grandparent", {10, 10});
    GameObject& parent = Box(grandparent, "Parent", {10, 10});
    GameObject& object = Box(parent, "Object", {10, 10});
    GameObject& elsewhere = Box(canvasObject, "Elsewhere", {10, 10});
    UpdateCounter& counter = object.AddComponent<UpdateCounter>();
};

// The steps run in order on one fixture, and each starts from the state the one before it left.
// Moving, inserting or removing a step can therefore change what later ones should expect.
TEST(UpdateActivity, TheCarriedFlagFollowsEveryChangeAboveAndOnTheComponent) {
    ActivityFixture f;
    struct Step {
        const char* name;
        std::function<void()> change;
        bool updates;
    };
    // Being disabled and being hidden are separate conditions, and both must be clear for an
    // update. That is why enabling the counter while its object is hidden still gives false, and
    // showing the object afterwards gives true.
    const Step steps[] = {
        {"grandparent hidden", [&] { f.grandparent.SetActive(false); }, false},
        {"grandparent shown", [&] { f.grandparent.SetActive(true); }, true},
        {"parent hidden", [&] { f.parent.SetActive(false); }, false},
        {"moved out from under the hidden parent", [&] { f.object.SetParent(&f.elsewhere); }, true},
        {"moved back under it", [&] { f.object.SetParent(&f.parent); }, false},
        {"parent shown", [&] { f.parent.SetActive(true); }, true},
        {"disabled", [&] { f.counter.SetEnabled(false); }, false},
        {"object hidden while disabled", [&] { f.object.SetActive(false); }, false},
        {"enabled while hidden", [&] { f.counter.SetEnabled(true); }, false},
        {"object shown", [&] { f.object.SetActive(true); }, true},
        {"moved under a hidden box",
         [&] {
             // The box is hidden before the object moves in, so the object has to pick up the
             // hidden state from the move itself.
             f.elsewhere.SetActive(false);
             f.object.SetParent(&f.elsewhere);
         },
         false},
        {"that box shown", [&] { f.elsewhere.SetActive(true); }, true},
    };
    for (const Step& step : steps) {
        step.change();
        // Taken after the change, so the difference covers the one frame that follows.
        const int before = f.counter.updates;
        f.Frame();
        EXPECT_EQ(f.counter.updates - before, step.updates ? 1 : 0) << step.name;
        // The flag a caller can ask for must agree with what the update list did.
        EXPECT_EQ(f.counter.IsActiveAndEnabled(), step.updates) << step.name;
    }
}

}  // namespace
