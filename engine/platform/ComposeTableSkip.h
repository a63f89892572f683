#pragma once

#include <optional>
#include <string>

namespace engine {

// While one lives, X11's input method reads an empty compose table instead of the locale's
// (en_US.UTF-8: about 6,000 lines, 25 ms of a window's opening, parsed when SDL's video starts).
// The game takes no text input, so compose sequences would have nothing to compose. The
// variable the table is named by (XCOMPOSEFILE) is as it was once the guard goes, so programs
// the game starts later (a browser) see the player's own.
//
// Setting and clearing the variable is not safe while another thread reads the environment:
// hold one only where the other threads decode pictures and read none.
class ComposeTableSkip {
  public:
    static constexpr const char* kVariable = "XCOMPOSEFILE";

    ComposeTableSkip();
    ~ComposeTableSkip();
    ComposeTableSkip(const ComposeTableSkip&) = delete;
    ComposeTableSkip& operator=(const ComposeTableSkip&) = delete;

  private:
    std::optional<std::string> previous_;
};

}  // namespace engine
