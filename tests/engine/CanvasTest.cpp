/*
 * Checks the order in which graphics under canvases are drawn, which of them a pointer hits, and
 * how canvas groups pass alpha and input settings down the tree. The layered fixture stacks images
 * over one point, so that drawing and hitting can be compared as plain lists of names, the hit
 * list being the draw list read backwards. The tests change an order, a flag or a sibling position
 * and ask for the lists again at once, without running a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "support/SceneFixture.h"

using engine::Canvas;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Vector2;
using test_support::SceneFixture;

namespace {

// Full-screen images under canvases of chosen orders, all covering the same point.
struct LayeredFixture : SceneFixture {
    engine::EventSystem events{scene};
    static constexpr Vector2 kCentre{540, 960};

    // Stretching ties the new object to its parent's rectangle, so layers nested to any depth
    // still cover the shared point. The Image is what makes the object appear in the draw and hit
    // lists.
    GameObject& Layer(GameObject& parent, std::string name) {
        GameObject& object = parent.CreateChild(std::move(name));
        object.Transform().Stretch();
        object.AddComponent<engine::Image>();
        return object;
    }
    GameObject& NestedCanvas(GameObject& parent, std::string name, int order, bool override) {
        // The object gets its Image before its Canvas, and that Image is sorted with the canvas on
        // the same object. This is why the canvas's own name shows up at the canvas's position in
        // the lists.
        GameObject& object = Layer(parent, std::move(name));
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(order);
        canvas.SetOverrideSorting(override);
        return object;
    }
    std::vector<std::string> DrawNames() const {
        std::vector<std::string> names;
        // Entries come back to front: the last name is painted over the others.
        for (const auto& entry : engine::CollectDrawOrder(scene))
            names.push_back(entry.graphic->GetGameObject().Name());
        return names;
    }
    std::vector<std::string> HitNames() const {
        std::vector<std::string> names;
        for (const auto& hit : events.RaycastAll(kCentre))
            names.push_back(hit.object->Name());
        return names;
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST(CanvasSorting, BatchesDrawBySortingOrderThenTreeOrderAndHitsComeTopFirst) {
    LayeredFixture f;
    GameObject& a = f.Layer(f.canvasObject, "A");
    f.NestedCanvas(a, "Popup", 10, true);    // its own batch, above the root's
    f.NestedCanvas(a, "Inline", 99, false);  // no override: drawn in tree order with A
    f.Layer(f.canvasObject, "B");
    GameObject& top = f.MakeCanvas("TopRoot", 5);
    f.Layer(top, "C");
    GameObject& tie = f.MakeCanvas("TieRoot", 5);  // same order as TopRoot: later in the tree
    f.Layer(tie, "D");

    // The root canvas sorts below 5, so A, Inline and B come first; C and D share order 5 and keep
    // tree order; Popup has 10 and comes last. Inline's 99 has no effect because it does not
    // override sorting.
    EXPECT_EQ(f.DrawNames(), (Names{"A", "Inline", "B", "C", "D", "Popup"}));
    EXPECT_EQ(f.HitNames(), (Names{"Popup", "D", "C", "B", "Inline", "A"}));
    EXPECT_EQ(f.events.ObjectUnder(LayeredFixture::kCentre)->Name(), "Popup");

    // Moving a canvas's order re-sorts its whole batch.
    f.canvasObject.GetComponent<Canvas>()->SetSortingOrder(7);
    // With the root at 7 its batch moves between the two canvases at 5 and Popup at 10. Inline
    // moves along, since its effective order is the root's 7 and not its own 99.
    EXPECT_EQ(f.DrawNames(), (Names{"C", "D", "A", "Inline", "B", "Popup"}));
    EXPECT_EQ(f.scene.Find("Canvas/A/Inline")->GetComponent<Canvas>()->EffectiveSortingOrder(), 7);
}

TEST(CanvasSorting, InactiveDisabledAndCanvaslessGraphicsNeitherDrawNorHit) {
    LayeredFixture f;
    f.Layer(f.canvasObject, "Off").SetActive(false);
    f.Layer(f.canvasObject, "Disabled").GetComponent<engine::Image>()->SetEnabled(false);
    GameObject& hiddenCanvas = f.NestedCanvas(f.canvasObject, "HiddenCanvas", 3, true);
    f.Layer(hiddenCanvas, "UnderHidden");
    // Disabling the canvas component hides the image on its own object as well as the layer below
    // it, although both objects stay active.
    hiddenCanvas.GetComponent<Canvas>()->SetEnabled(false);
    GameObject& loose = f.scene.CreateObject("Loose");  // under no canvas
    loose.Transform().SetSizeDelta({5000, 5000});
    loose.AddComponent<engine::Image>();
    f.Layer(f.canvasObject, "Shown");

    EXPECT_EQ(f.DrawNames(), (Names{"Shown"}));
    EXPECT_EQ(f.HitNames(), (Names{"Shown"}));
}

// Low spans x from -300 to 100 around the centre and High from -100 to 300, so they overlap
// between -100 and 100. The left edge counts as inside and the right edge as outside, which keeps
// a point on a shared border from hitting two neighbours.
TEST(CanvasSorting, HitsOverlappingBoxesByRectangleTopmostFirst) {
    LayeredFixture f;
    GameObject& low = f.Box(f.canvasObject, "Low", {400, 400}, {-100, 0});
    low.AddComponent<engine::Image>();
    GameObject& high = f.Box(f.canvasObject, "High", {400, 400}, {100, 0});
    high.AddComponent<engine::Image>();
    const Vector2 centre = LayeredFixture::kCentre;

    EXPECT_EQ(f.events.ObjectUnder(centre), &high);                    // both: the later sibling
    EXPECT_EQ(f.events.ObjectUnder(centre + Vector2{-250, 0}), &low);  // only the low one
    EXPECT_EQ(f.events.ObjectUnder(centre + Vector2{301, 0}), nullptr);
    // The right edge belongs to the next rectangle, not to this one.
    EXPECT_EQ(f.events.ObjectUnder(centre + Vector2{300, 0}), nullptr);
    EXPECT_EQ(f.events.ObjectUnder(centre + Vector2{-300, 0}), &low);
    // As first sibling High is drawn beneath Low, so the same point now hits Low.
    high.SetAsFirstSibling();
    EXPECT_EQ(f.events.ObjectUnder(centre), &low);
}

TEST(CanvasSorting, NothingOutsideTheCanvasIsHitInTheLetterboxBars) {
    LayeredFixture f;
    f.scene.SetScreenSize({1000, 1000});  // bars left and right of a 562.5-wide canvas
    // At the canvas scale of 1000 / 1920 the box is about 1562 pixels wide and reaches over both
    // bars. The canvas itself covers x from 218.75 to 781.25, so x = 100 misses because of the
    // canvas bounds and not because of the box.
    GameObject& wide = f.Box(f.canvasObject, "Wide", {3000, 300});
    wide.AddComponent<engine::Image>();
    EXPECT_EQ(f.events.ObjectUnder({500, 500}), &wide);
    EXPECT_EQ(f.events.ObjectUnder({100, 500}), nullptr);
}

TEST(CanvasGroups, AlphaMultipliesDownTheTreeUntilAGroupIgnoresItsParents) {
    SceneFixture f;
    GameObject& form = f.canvasObject.CreateChild("Form");
    form.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& piece = form.CreateChild("Piece");
    CanvasGroup& pieceGroup = piece.AddComponent<CanvasGroup>();
    pieceGroup.SetAlpha(0.6f);
    GameObject& face = piece.CreateChild("Face");

    // Face has no group of its own: 0.5 from Form times 0.6 from Piece gives 0.3.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaInHierarchy(face), 0.3f);
    pieceGroup.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaInHierarchy(face), 0.6f);
    pieceGroup.SetIgnoreParentGroups(false);
    pieceGroup.SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaInHierarchy(face), 0.5f);
    // Alpha is clamped to the range 0 to 1 when set, so 7 is stored as 1.
    pieceGroup.SetAlpha(7);
    EXPECT_FLOAT_EQ(pieceGroup.Alpha(), 1);
}

TEST(CanvasGroups, AGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    LayeredFixture f;
    GameObject& below = f.Layer(f.canvasObject, "Below");
    GameObject& fading = f.Layer(f.canvasObject, "Fading");
    f.Layer(fading, "Inside");
    CanvasGroup& group = fading.AddComponent<CanvasGroup>();

    EXPECT_EQ(f.HitNames(), (Names{"Inside", "Fading", "Below"}));
    group.SetBlocksRaycasts(false);
    // The flag on Fading also covers its child Inside, so the pointer falls through both to Below.
    EXPECT_EQ(f.HitNames(), (Names{"Below"}));
    // Blocking raycasts and being interactable are separate settings: switching off the first
    // leaves the second as it was.
    EXPECT_TRUE(CanvasGroup::InteractableInHierarchy(*f.scene.Find("Canvas/Fading/Inside")));
    group.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::InteractableInHierarchy(*f.scene.Find("Canvas/Fading/Inside")));
    EXPECT_TRUE(CanvasGroup::InteractableInHierarchy(below));
    // A raycast target switched off is passed through the same way.
    group.SetBlocksRaycasts(true);
    // Unlike the group's flag, this one concerns a single Image, so the child Inside is still hit.
    // The group is still not interactable here, which shows that this setting does not remove
    // objects from the hit list.
    fading.GetComponent<engine::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(f.HitNames(), (Names{"Inside", "Below"}));
}
