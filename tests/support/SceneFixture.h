#pragma once

#include <chrono>

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "support/ManualFrameLoop.h"

namespace test_support {

// A scene on a hand-stepped frame loop with one root canvas scaled to the reference
// resolution, the way every screen of the game is set up.
struct SceneFixture {
    explicit SceneFixture(engine::Vector2 screen = {1080, 1920}) { scene.SetScreenSize(screen); }

    ManualFrameLoop frames;
    engine::Scene scene{frames.loop};
    engine::GameObject& canvasObject = MakeCanvas("Canvas", 0);

    engine::GameObject& MakeCanvas(std::string name, int sortingOrder) {
        engine::GameObject& object = scene.CreateObject(std::move(name));
        object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
        object.AddComponent<engine::CanvasScaler>();
        return object;
    }

    // A child with anchors and pivot at the centre, of that size, at that anchored position.
    engine::GameObject& Box(engine::GameObject& parent, std::string name, engine::Vector2 size,
                            engine::Vector2 position = {}) {
        return parent.CreateChild(std::move(name), size, position);
    }

    void Frame() { frames.Step(std::chrono::milliseconds(16)); }
};

}  // namespace test_support
