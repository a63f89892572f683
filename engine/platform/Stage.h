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
// and headless, except that a window may skip frames that change nothing on it.
class Stage {
  public:
    Stage(IDisplay& display, FrameLoop& loop);

    Scene& GetScene() { return scene_; }
    EventSystem& Events() { return events_; }
    SceneRenderer& Renderer() { return renderer_; }
    IDisplay& Display() { return display_; }

    // One frame. False once the window was asked to close (the frame is still run).
    bool Frame();
    // A window's frames that would show what it shows already are neither drawn nor
    // presented. Off by default: headless runs and tests draw every frame.
    void SetSkipUnchangedFrames(bool skip) { skipUnchanged_ = skip; }
    // The last frame drew nothing and nothing in it moves on its own (FrameLoop busy): the
    // game may sleep until input, a post or a timer.
    bool LastFrameIdle() const { return idle_; }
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
    bool skipUnchanged_ = false;
    bool idle_ = false;
    std::function<void(bool)> pauseHandler_;
};

}  // namespace engine
