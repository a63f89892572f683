/*
 * Checks that particle emitters simulate with the scene's frames and reach the render queue as
 * quads with the right count, place, size, blend and order. A test emits particles, steps the
 * frame loop, renders the scene into a null renderer and then inspects the last queue. Simulation
 * is driven by the frames and drawing by the explicit Render call, so a test needs both before it
 * looks at the queue.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/render/NullRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleGraphic.h"
#include "engine/ui/SceneRenderer.h"
#include "support/SceneFixture.h"

using engine::BlendMode;
using engine::ParticleGraphic;
using engine::Vector2;
using engine::particles::ParticleSettings;

namespace {

// Still particles of one size that live a second, on a scene drawn into the null renderer.
struct ParticleScene : ::testing::Test {
    // Equal ends in the lifetime and size ranges leave nothing to chance, so counts and edge
    // lengths can be compared with fixed numbers.
    static ParticleSettings Still(float size) {
        ParticleSettings s;
        s.sprite = "spark";
        s.lifetime = {1, 1};
        s.size = {size, size};
        return s;
    }
    void Frame() { fx.frames.Step(std::chrono::milliseconds(100)); }

    test_support::SceneFixture fx;
    // Declared before sceneRenderer, which is constructed from it.
    engine::NullRenderer renderer;
    engine::SceneRenderer sceneRenderer{renderer};
};

}  // namespace

TEST_F(ParticleScene, EveryLiveParticleDrawsOneQuadUntilItDies) {
    auto& emitter =
        fx.Box(fx.canvasObject, "Burst", {10, 10}).AddComponent<ParticleGraphic>(Still(8));
    emitter.System().Emit(12);
    Frame();
    sceneRenderer.Render(fx.scene);
    // Two triangles to a quad: 12 x 2 = 24.
    EXPECT_EQ(sceneRenderer.LastQueue().TriangleCount(), 24u);

    // Ten more steps bring the age to 1.1 s, past the one-second lifetime.
    fx.frames.Steps(10, std::chrono::milliseconds(100));
    sceneRenderer.Render(fx.scene);
    EXPECT_EQ(emitter.System().Count(), 0u);
    EXPECT_EQ(sceneRenderer.LastQueue().TriangleCount(), 0u);
}

TEST_F(ParticleScene, QuadsAreCentredOnTheEmitterInTheParentsSpaceAndSizedByItsScale) {
    // The canvas maps 1080 x 1920 reference units onto the screen one to one.
    engine::GameObject& parent = fx.Box(fx.canvasObject, "Board", {10, 10}, {100, 0});
    parent.Transform().SetLocalScale({2, 2, 1});
    auto& emitter =
        fx.Box(parent, "Burst", {10, 10}, {20, 10}).AddComponent<ParticleGraphic>(Still(8));
    emitter.System().Emit(1);
    Frame();
    sceneRenderer.Render(fx.scene);

    const auto vertices = sceneRenderer.LastQueue().Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    const Vector2 centre = emitter.Transform().Position().XY();
    // Vertices 0 and 2 are opposite corners, so their midpoint is the quad's centre; 0 and 1 span
    // one side, 8 x the parent's scale of 2 = 16.
    const Vector2 mid = (vertices[0].position + vertices[2].position) / 2;
    EXPECT_EQ(mid, centre);
    EXPECT_NEAR(Vector2::Distance(vertices[0].position, vertices[1].position), 16, 1e-3);
}

TEST_F(ParticleScene, BurstFiredRightAfterAMoveStartsAtTheNewPlace) {
    engine::GameObject& object = fx.Box(fx.canvasObject, "Burst", {10, 10});
    auto& emitter = object.AddComponent<ParticleGraphic>(Still(8));
    // A frame at the old place first, so that a position remembered from it would show in the
    // burst.
    Frame();
    object.Transform().SetAnchoredPosition({300, -200});
    // Emits through the component, with no frame between the move and the burst.
    emitter.Emit(2);
    for (const auto& p : emitter.System().Particles())
        EXPECT_EQ(p.position, (Vector2{300, -200}));
}

TEST_F(ParticleScene, AdditiveParticlesDrawInTheirCanvasSortingOrder) {
    // After the board's canvas in the tree, yet its lower sorting order puts it behind.
    engine::GameObject& effects = fx.MakeCanvas("Effects", -1);
    auto& emitter = fx.Box(effects, "Burst", {10, 10}).AddComponent<ParticleGraphic>(Still(8));
    emitter.SetBlend(BlendMode::Additive);
    fx.Box(fx.canvasObject, "Board", {100, 100}).AddComponent<engine::Image>();
    emitter.System().Emit(3);
    Frame();
    sceneRenderer.Render(fx.scene);

    const auto items = sceneRenderer.LastQueue().Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].blend, BlendMode::Additive);
    // Three quads of six indices each, drawn as one item ahead of the board's image.
    EXPECT_EQ(items[0].indexCount, 18u);
    EXPECT_EQ(items[1].blend, BlendMode::Alpha);
}

TEST_F(ParticleScene, InactiveEmitterNeitherSimulatesNorDraws) {
    engine::GameObject& object = fx.Box(fx.canvasObject, "Burst", {10, 10});
    auto& emitter = object.AddComponent<ParticleGraphic>(Still(8));
    emitter.System().Emit(4);
    object.SetActive(false);
    // Two seconds, twice the lifetime: had the emitter kept simulating while inactive, none of the
    // four would be left at the end.
    fx.frames.Steps(20, std::chrono::milliseconds(100));
    sceneRenderer.Render(fx.scene);
    EXPECT_EQ(sceneRenderer.LastQueue().TriangleCount(), 0u);
    object.SetActive(true);
    Frame();
    EXPECT_EQ(emitter.System().Count(), 4u);
}
