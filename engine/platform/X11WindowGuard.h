#pragma once

#include <SDL.h>

namespace engine {

// Keeps a window that someone else destroyed (`xdotool windowclose`, a window manager's
// kill) from ending the process. Xlib's default error handler exits on the first request
// about a window that is gone, and every frame sends some (drawing, event queries), so the
// game would die without saving. While a guard lives, errors about its window are swallowed
// and mark it lost; the display turns that into a quit request, and the game ends as after
// any close. Errors about anything else go to the handler that was there before.
//
// One guard at a time (Xlib has one error handler per process); a second one, or a window
// that is not an X11 one, guards nothing. Main thread only.
class X11WindowGuard {
  public:
    explicit X11WindowGuard(SDL_Window& window);
    // Waits for the server's answers to what was sent (the window's own destruction among
    // them), so the last errors about the lost window still arrive here, then puts the
    // previous handler back.
    ~X11WindowGuard();
    X11WindowGuard(const X11WindowGuard&) = delete;
    X11WindowGuard& operator=(const X11WindowGuard&) = delete;

    bool Active() const { return display_ != nullptr; }
    bool WindowLost() const;
    // Waits for the answers to every request sent so far, so an error about the window
    // arrives now.
    void Sync();

  private:
    void* display_ = nullptr;  // the X Display*, opaque here to keep Xlib's macros out
};

}  // namespace engine
