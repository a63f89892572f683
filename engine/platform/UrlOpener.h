#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class UrlOpenResult { Opened, NotAWebUrl, LaunchFailed };

// Hands http(s) addresses to the desktop's browser through `program` (xdg-open), started
// directly with the address as its one argument, never through a shell, so nothing in an
// address (remote data, about links) is ever run as a command. The program is not waited
// for: a browser may stay in the foreground for as long as it is open.
class UrlOpener {
  public:
    explicit UrlOpener(std::string program = "xdg-open");
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Opened once the program has started; LaunchFailed (logged) when it cannot be started.
    // With `allowMailto` a single "mailto:" address (a contact link) is handed on too.
    UrlOpenResult Open(std::string_view url, bool allowMailto = false);

    // Collects the programs that have exited, logging those that reported failure; returns
    // how many. Called by Open too, so none lingers as a zombie for long.
    int ReapFinished();

  private:
    std::string program_;
    std::vector<pid_t> running_;
};

}  // namespace engine
