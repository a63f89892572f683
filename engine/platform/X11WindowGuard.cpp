#include "engine/platform/X11WindowGuard.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

#include "engine/core/Log.h"

namespace engine {

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

// Xlib calls its handler on the thread that reads the server's answers: the main thread.
std::atomic<unsigned long> watchedWindow{0};
std::atomic<bool> windowLost{false};
ErrorHandler previousHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    const unsigned long window = watchedWindow.load();
    // Once the window is gone, what hung on it (its pictures, input selections) goes too.
    if (window != 0 && (error->resourceid == window || windowLost.load())) {
        if (!windowLost.exchange(true))
            Log::Info("Window - destroyed from outside (error {0} on request {1}); closing.",
                      static_cast<int>(error->error_code), static_cast<int>(error->request_code));
        return 0;
    }
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

X11WindowGuard::X11WindowGuard(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    if (watchedWindow.load() != 0) {
        Log::Warning("Window - another window is already guarded; this one is not.");
        return;
    }
    display_ = info.info.x11.display;
    windowLost = false;
    watchedWindow = info.info.x11.window;
    previousHandler = XSetErrorHandler(OnXError);
}

X11WindowGuard::~X11WindowGuard() {
    if (!Active()) return;
    Sync();
    XSetErrorHandler(previousHandler);
    previousHandler = nullptr;
    watchedWindow = 0;
    windowLost = false;
}

bool X11WindowGuard::WindowLost() const {
    return Active() && windowLost.load();
}

void X11WindowGuard::Sync() {
    if (!Active()) return;
    auto* display = static_cast<Display*>(display_);
    if (windowLost.load()) {
        XSync(display, False);
        return;
    }
    // Asking about the window itself is one round trip that also hears every error of the
    // requests before it, so a window destroyed from outside is noticed whether or not this
    // frame drew into it (the error reaches OnXError).
    XWindowAttributes attributes;
    XGetWindowAttributes(display, static_cast<Window>(watchedWindow.load()), &attributes);
}

}  // namespace engine
