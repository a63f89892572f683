#pragma once

#include "app_shell/application/Application.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace test_support {

// The real application as the headless tests run it: a fixed step, the shipped data of the
// source tree, the build's generated art and sounds, the player's data in
// the folder given and the content server given.
inline Velmora::scripts::AppShell::ApplicationOptions HeadlessApplicationOptions(
    const std::filesystem::path& playerFolder, std::string serverAddress) {
    Velmora::scripts::AppShell::ApplicationOptions options;
    options.Headless = true;
    options.FixedStep = std::chrono::microseconds(16'667);
    options.DataFolder = playerFolder;
    options.ShippedDataFolder = GAME_SHIPPED_DATA_DIR;
    options.GeneratedDataFolder = GAME_GENERATED_DATA_DIR;
    options.ServerAddress = std::move(serverAddress);
    // A test of ads switches them on; others must not find a screen covered by one.
    options.Ads = false;
    return options;
}

}  // namespace test_support
