#pragma once

#include <string>

#include "engine/core/DurationConversion.h"
#include "engine/input/EventSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "support/SceneFixture.h"

namespace widget_test {

// A scene for widgets on a screen of the reference size (one screen pixel is one canvas
// unit, so positions read the same in both), with the event system, the tween manager the
// widgets animate on, and pointer helpers.
// Canvas points are from the canvas's bottom-left corner; its centre is (540, 960).
struct WidgetFixture : test_support::SceneFixture {
    explicit WidgetFixture(engine::Vector2 screen = {1080, 1920}) : SceneFixture(screen) {}

    engine::EventSystem events{scene};
    engine::tween::TweenManager tweens{frames.loop};
    static constexpr engine::Vector2 kCentre{540, 960};

    // A child with a raycast-target image: what a widget needs to be hit.
    engine::GameObject& Hittable(engine::GameObject& parent, std::string name, engine::Vector2 size,
                                 engine::Vector2 position = {}) {
        engine::GameObject& object = Box(parent, std::move(name), size, position);
        object.AddComponent<engine::Image>();
        return object;
    }

    void Frame(double seconds = 1.0 / 60) { frames.Step(engine::FromSeconds(seconds)); }
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }

    void Down(engine::Vector2 p) { events.Dispatch(engine::InputEvent::Down(p)); }
    void Move(engine::Vector2 p) { events.Dispatch(engine::InputEvent::Move(p)); }
    void Up(engine::Vector2 p) { events.Dispatch(engine::InputEvent::Up(p)); }
    void Tap(engine::Vector2 p) {
        Down(p);
        Up(p);
    }
    // Presses at from, moves to `to` in `steps` equal moves with a frame of `stepSeconds`
    // after each, and releases there (without a frame after the release).
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10,
              double stepSeconds = 1.0 / 60) {
        Down(from);
        for (int i = 1; i <= steps; ++i) {
            Move(engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            Frame(stepSeconds);
        }
        Up(to);
    }
};

}  // namespace widget_test
