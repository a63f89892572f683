/*
 * Runs Xvfb as a child process and learns its display number through a pipe. A failed start leaves
 * display_ empty instead of throwing, while pid_ separately tells the destructor whether there is
 * a child to stop.
 */
#include "support/ScopedXServer.h"

#include <cstdio>

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;
// LeakSanitizer's switch, when the program is built with it.
extern "C" void __lsan_disable() __attribute__((weak));

namespace test_support {

ScopedXServer::ScopedXServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string writeFd = std::to_string(fds[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", writeFd,     "-screen",
                                  "0",    "640x480x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // posix_spawnp needs the closing null; the other entries point into args, which must stay
    // unchanged until the spawn.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go before the read loop, or a child that dies early would
    // never produce end of file and read would block.
    close(fds[1]);
    if (spawned != 0) {
        pid_ = -1;
        close(fds[0]);
        return;
    }
    // The display number and a newline, written once the server is listening; end of file
    // when it could not start.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    // The bytes "7" and newline give ":7".
    if (!number.empty()) display_ = ":" + number;
}

ScopedXServer::~ScopedXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Reaps the child, so no zombie stays behind.
    waitpid(pid_, &status, 0);
}

// Call only when Available() is true, since Display() dereferences display_.
bool ScopedXServer::DestroyWindowFromOutside(SDL_Window& sdlWindow) const {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills in the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&sdlWindow, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    const Window window = info.info.x11.window;
    ::Display* other = XOpenDisplay(Display().c_str());
    if (other == nullptr) throw std::runtime_error("ScopedXServer - no second connection");
    XDestroyWindow(other, window);
    // XDestroyWindow only queues the request; XSync sends it and waits until the server has
    // handled it.
    XSync(other, False);
    XCloseDisplay(other);
    return true;
}

void ScopedXServer::IgnoreLeaksInThisProcess() {
    // The weak symbol is null when no sanitizer is linked in.
    if (__lsan_disable != nullptr) __lsan_disable();
}

void ScopedXServer::ExitWithoutLeakCheck(int code) {
    // _exit skips the stdio flush, so buffered output would be lost without this.
    std::fflush(nullptr);
    ::_exit(code);
}

}  // namespace test_support
