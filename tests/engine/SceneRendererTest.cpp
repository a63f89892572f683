#include "engine/ui/SceneRenderer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/SceneFixture.h"

namespace {

class Broken final : public engine::Graphic {
  public:
    void Render(const engine::RenderContext&) override { throw std::runtime_error("too big"); }
};

}  // namespace

TEST(SceneRendering, AGraphicThatFailsIsLoggedOnceAndTheRestStillDraws) {
    test_support::SceneFixture f;
    engine::NullRenderer renderer;
    engine::SceneRenderer sceneRenderer(renderer);
    engine::ScopedLogCapture capture;
    f.Box(f.canvasObject, "Before", {10, 10}).AddComponent<engine::Image>();
    f.Box(f.canvasObject, "Label", {10, 10}).AddComponent<Broken>();
    f.Box(f.canvasObject, "After", {10, 10}).AddComponent<engine::Image>();

    sceneRenderer.Render(f.scene);
    sceneRenderer.Render(f.scene);
    EXPECT_EQ(sceneRenderer.LastQueue().TriangleCount(), 4u);
    std::size_t failures = 0;
    for (const auto& line : capture.Lines())
        if (line.text.find("\"Label\" failed: too big") != std::string::npos) ++failures;
    EXPECT_EQ(failures, 1u);
}

TEST(SceneRendering, FullyFadedGroupsDrawNothing) {
    test_support::SceneFixture f;
    engine::NullRenderer renderer;
    engine::SceneRenderer sceneRenderer(renderer);
    engine::GameObject& form = f.Box(f.canvasObject, "Form", {100, 100});
    form.AddComponent<engine::Image>();
    f.Box(form, "Inside", {10, 10}).AddComponent<engine::Image>();
    engine::CanvasGroup& group = form.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    sceneRenderer.Render(f.scene);
    EXPECT_EQ(sceneRenderer.LastQueue().TriangleCount(), 0u);
    group.SetAlpha(0.25f);
    sceneRenderer.Render(f.scene);
    ASSERT_EQ(sceneRenderer.LastQueue().Vertices().size(), 8u);
    EXPECT_FLOAT_EQ(sceneRenderer.LastQueue().Vertices()[7].color.a, 0.25f);
    // Both plain rectangles share a draw call.
    EXPECT_EQ(sceneRenderer.LastQueue().Items().size(), 1u);
}

TEST(SceneRendering, AMissingPictureGivesNoTextureAndSaysWhich) {
    engine::NullRenderer renderer;
    engine::ScopedLogCapture capture;
    EXPECT_EQ(engine::LoadTexture(renderer, "no/such/cover.png"), nullptr);
    EXPECT_TRUE(capture.Contains("no/such/cover.png"));
    EXPECT_FALSE(engine::SaveScreenshot(renderer, "never.png"));
    EXPECT_TRUE(capture.Contains("keeps no pixels"));
}
