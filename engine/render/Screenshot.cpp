/*
 * Reads back the last rendered frame and saves it as PNG; a throwing read or an empty result is
 * logged and returns false before any file is written.
 */
#include "engine/core/Log.h"
#include "engine/render/IRenderer.h"

namespace engine {

bool SaveScreenshot(IRenderer& renderer, const std::filesystem::path& path) {
    std::optional<Surface> pixels;
    try {
        pixels = renderer.ReadPixels();
    } catch (const std::exception& e) {
        Log::Error("Screenshot failed: {0}", e.what());
        return false;
    }
    if (!pixels) {
        Log::Error("Screenshot failed: this renderer keeps no pixels ({0})", path.string());
        return false;
    }
    return pixels->SavePng(path);
}

}  // namespace engine
