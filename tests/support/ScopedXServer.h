#pragma once

#include <SDL.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace test_support {

// A private virtual X server (Xvfb) for one test, for what only a real X window shows. It
// is ready when the constructor returns: Xvfb names its display through a pipe once it
// accepts connections, so nothing waits on a timer. Stopped (by its own process id) when
// the object goes. Available() is false when no Xvfb can be started; the test then skips.
class ScopedXServer {
  public:
    ScopedXServer();
    ~ScopedXServer();
    ScopedXServer(const ScopedXServer&) = delete;
    ScopedXServer& operator=(const ScopedXServer&) = delete;

    bool Available() const { return display_.has_value(); }
    // ":N", for DISPLAY.
    const std::string& Display() const { return *display_; }

    // Destroys an SDL window's X window through a connection of its own, as `xdotool
    // windowclose` or a window manager's kill does, and waits until the server has done it.
    // False when the window is not an X11 one.
    bool DestroyWindowFromOutside(SDL_Window& window) const;

    // For the child process of a test that opens a real window: the desktop libraries SDL
    // loads for it (D-Bus, Mesa) keep caches for the life of the process and are unloaded
    // before LeakSanitizer can name them, so its report would not be about the game.
    static void IgnoreLeaksInThisProcess();
    // Ends such a child with `code` once its output is flushed, without the exit-time leak
    // check: with those libraries' threads about, LeakSanitizer's own tracer can crash there
    // and turn a clean exit into an abort.
    [[noreturn]] static void ExitWithoutLeakCheck(int code);

  private:
    pid_t pid_ = -1;
    std::optional<std::string> display_;
};

}  // namespace test_support
