#pragma once

#include <functional>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SceneRenderer.h"

namespace engine {

// The game's main loop around one display: each Frame takes the display's input (pointer and
// back key to the event system, resizes to the scene), runs one frame of the loop (timers,
// coroutines, component updates), then draws the scene and presents it. The same in a window
// and headless.
class Stage {
  public:
    Stage(IDisplay& display, FrameLoop& loop);

    Scene& GetScene() { return scene_; }
    EventSystem& Events() { return events_; }
    SceneRenderer& Renderer() { return renderer_; }
    IDisplay& Display() { return display_; }

    // One frame. False once the window was asked to close (the frame is still run).
    bool Frame();
    // Told when the app goes to the background (true) and comes back (false), before the
    // frame's updates run.
    void SetPauseHandler(std::function<void(bool paused)> handler) {
        pauseHandler_ = std::move(handler);
    }
    bool QuitRequested() const { return quit_; }

  private:
    IDisplay& display_;
    FrameLoop& loop_;
    Scene scene_;
    EventSystem events_{scene_};
    SceneRenderer renderer_;
    std::vector<InputEvent> input_;
    bool quit_ = false;
    std::function<void(bool)> pauseHandler_;
};

}  // namespace engine
