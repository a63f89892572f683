#pragma once

#include "screens/game/BoardLineClear.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace Velmora::scripts::AppShell {
class Application;
}

namespace Velmora::scripts::UI {

// What the screens add to the running application before its first frame: the ad component,
// the effects' entity component and entity views, the pooled views of every theme, the current
// theme's sprites, the effects' sound, the toast, and the Classic screen with its result popups.
void InstallGameScreens(AppShell::Application& app);

// Choices of a run that change how the screens show the game.
struct GameScreenOptions {
    LineClearStyle LineClear = LineClearStyle::Serial;
    // The level editor, reading and writing levels under this folder (a package folder).
    std::optional<std::filesystem::path> EditorFolder = std::nullopt;
    // The debug switch is on from the start (the debug panel shows over the screens).
    bool Debug = false;
};
// InstallGameScreens with those choices, for ApplicationOptions::InstallComponents.
std::function<void(AppShell::Application&)> GameScreensInstaller(GameScreenOptions options);

}  // namespace Velmora::scripts::UI
