#pragma once

namespace Velmora::GameEditor::scripts {

// The level editor as the program's screen: it replaces the first screen start-up opens, and
// comes back whenever a played level leads home (or to the Classic game).
class EditorSession {
  public:
    void Step();
};

}  // namespace Velmora::GameEditor::scripts
