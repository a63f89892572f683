#pragma once

namespace Velmora::scripts::UI {

// Keeps the debug panel over the screens while the game's debug switch is on (from --debug,
// or the settings popup's hidden switch), once start-up has shown its first screen.
class DebugSession {
  public:
    void Step();
};

}  // namespace Velmora::scripts::UI
