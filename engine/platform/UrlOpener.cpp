/*
 * Starts one child process for each accepted address and keeps its pid in running_ until waitpid
 * has collected it. Collecting only polls, so neither Open nor the destructor waits for a child to
 * exit.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/WebUrl.h"

extern char** environ;

namespace engine {

UrlOpener::UrlOpener(std::string program) : program_(std::move(program)) {}

UrlOpener::~UrlOpener() {
    ReapFinished();
}

UrlOpenResult UrlOpener::Open(std::string_view url, bool allowMailto) {
    ReapFinished();
    if (!IsWebUrl(url) && !(allowMailto && IsMailtoUrl(url))) {
        Log::Warning("Not opening {0}: only http and https addresses go to the browser", url);
        return UrlOpenResult::NotAWebUrl;
    }
    std::string programArg = program_;
    // The view need not end in a null character and argv wants writable strings, hence the local
    // copies.
    std::string urlArg(url);
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t pid = 0;
    // The error comes back as the return value, not in errno.
    const int error = ::posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("Cannot start {0} to open {1}: {2}", program_, url, std::strerror(error));
        return UrlOpenResult::LaunchFailed;
    }
    running_.push_back(pid);
    return UrlOpenResult::Opened;
}

int UrlOpener::ReapFinished() {
    int reaped = 0;
    for (auto it = running_.begin(); it != running_.end();) {
        int status = 0;
        const pid_t done = ::waitpid(*it, &status, WNOHANG);
        // Zero means still running, so the pid is kept.
        if (done == 0) {
            ++it;
            continue;
        }
        // If waitpid itself fails, status says nothing, so the pid is dropped without a warning. A
        // child ended by a signal is logged as -1.
        if (done == *it && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            Log::Warning("{0} could not open the address (exit status {1})", program_,
                         WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        }
        it = running_.erase(it);
        ++reaped;
    }
    return reaped;
}

}  // namespace engine
