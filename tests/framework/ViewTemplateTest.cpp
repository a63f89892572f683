/*
 * Checks that a template runs its builder anew for each Instantiate call, on a new child of the
 * given parent, and that a builder which throws leaves the parent without that child. Each test
 * makes its own scene fixture, so the expected child counts cover just what the test itself added.
 */
#include "framework/resource/ViewTemplate.h"

#include "engine/scene/Scene.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using GameFramework::ViewTemplate;

TEST(ViewTemplate, EveryInstanceIsAFreshChildBuiltByTheBuilder) {
    test_support::SceneFixture fixture;
    ViewTemplate cell("Assets/Velmora/Theme_4/Prefab/GameCellUnder.prefab",
                      [](engine::GameObject& root) {
                          root.CreateChild("Face");
                          root.Transform().SetSizeDelta({96, 96});
                      });
    engine::GameObject& a = cell.Instantiate(fixture.canvasObject);
    engine::GameObject& b = cell.Instantiate(fixture.canvasObject);
    EXPECT_NE(&a, &b);
    // The name comes from the asset path, without folders and extension.
    EXPECT_EQ(a.Name(), "GameCellUnder");
    EXPECT_EQ(a.Parent(), &fixture.canvasObject);
    EXPECT_NE(a.FindChild("Face"), nullptr);
    EXPECT_NE(b.FindChild("Face"), a.FindChild("Face"));
    EXPECT_EQ(b.Transform().SizeDelta(), (engine::Vector2{96, 96}));
    EXPECT_EQ(fixture.canvasObject.ChildCount(), 2u);
}

TEST(ViewTemplate, AFailingBuilderLeavesNoHalfBuiltObject) {
    test_support::SceneFixture fixture;
    ViewTemplate broken("Assets/Velmora/Broken.prefab", [](engine::GameObject& root) {
        root.CreateChild("Part");
        throw std::runtime_error("no sprite");
    });
    EXPECT_THROW(broken.Instantiate(fixture.canvasObject), std::runtime_error);
    // The root already had its "Part" child when the builder threw, so a count of zero means it
    // was taken off the canvas again before the exception reached the caller.
    EXPECT_EQ(fixture.canvasObject.ChildCount(), 0u);
    // An empty builder is refused in the constructor, before any Instantiate call.
    EXPECT_THROW(ViewTemplate("Assets/Velmora/Empty.prefab", {}), std::invalid_argument);
}

}  // namespace
