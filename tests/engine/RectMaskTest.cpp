#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SceneRenderer.h"
#include "support/SceneFixture.h"

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using test_support::SceneFixture;

namespace {

// A 400 x 400 viewport in the middle of the canvas holding an item that sticks out of it
// by 200 above.
struct MaskedView : SceneFixture {
    MaskedView() {
        viewport.AddComponent<engine::Image>();
        item.AddComponent<engine::Image>();
    }
    engine::EventSystem events{scene};
    GameObject& viewport = Box(canvasObject, "Viewport", {400, 400});
    engine::RectMask& mask = viewport.AddComponent<engine::RectMask>();
    GameObject& item = Box(viewport, "Item", {200, 400}, {0, 200});

    static constexpr Vector2 kInside{540, 1100};  // inside both
    static constexpr Vector2 kAbove{540, 1300};   // on the item, above the viewport
    const char* HitAt(Vector2 p) const {
        GameObject* hit = events.ObjectUnder(p);
        return hit ? hit->Name().c_str() : "nothing";
    }
};

}  // namespace

TEST(RectMask, ThePointerCannotHitContentOutsideTheMask) {
    MaskedView f;
    EXPECT_STREQ(f.HitAt(MaskedView::kInside), "Item");
    EXPECT_STREQ(f.HitAt(MaskedView::kAbove), "nothing");
}

TEST(RectMask, ADisabledMaskClipsNothing) {
    MaskedView f;
    f.mask.SetEnabled(false);
    EXPECT_STREQ(f.HitAt(MaskedView::kAbove), "Item");
}

TEST(RectMask, ContentIsDrawnCutToTheMaskAndNestedMasksOverlap) {
    MaskedView f;
    GameObject& inner = f.Box(f.item, "Inner", {100, 100}, {150, 0});
    inner.AddComponent<engine::RectMask>();
    GameObject& leaf = f.Box(inner, "Leaf", {50, 50});
    leaf.AddComponent<engine::Image>();

    engine::NullRenderer renderer;
    engine::SceneRenderer sceneRenderer(renderer);
    sceneRenderer.Render(f.scene);
    const auto items = sceneRenderer.LastQueue().Items();
    ASSERT_EQ(items.size(), 2u);  // viewport and item share a clip; the leaf has its own
    EXPECT_EQ(items[0].clip, (Rect{340, 760, 400, 400}));
    // The inner mask spans x 640..740 and y 1110..1210; the viewport ends at y 1160.
    EXPECT_EQ(items[1].clip, (Rect{640, 1110, 100, 50}));

    f.Box(f.viewport, "Sibling", {10, 10}).AddComponent<engine::Image>();
    inner.Transform().SetAnchoredPosition({200, 0});  // past the viewport's right edge too
    sceneRenderer.Render(f.scene);
    EXPECT_EQ(sceneRenderer.LastQueue().Items()[1].clip, (Rect{690, 1110, 50, 50}));
}
