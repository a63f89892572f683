/*
 * Carries pictures from PNG files to textures and from a renderer back to PNG, turning a
 * std::exception from the renderer into a log line and a null or false result.
 */
#include "engine/core/Log.h"
#include "engine/render/IRenderer.h"

namespace engine {

std::shared_ptr<Texture> LoadTexture(IRenderer& renderer, const std::filesystem::path& path) {
    auto pixels = Surface::LoadPng(path);
    if (!pixels) return nullptr;
    try {
        return renderer.CreateTexture(*pixels);
    } catch (const std::exception& e) {
        Log::Error("Texture {0} cannot be made: {1}", path.string(), e.what());
        return nullptr;
    }
}

bool SaveScreenshot(IRenderer& renderer, const std::filesystem::path& path) {
    std::optional<Surface> pixels;
    try {
        pixels = renderer.ReadPixels();
    } catch (const std::exception& e) {
        Log::Error("Screenshot failed: {0}", e.what());
        return false;
    }
    // An empty result is not an exception: NullRenderer returns nullopt, while SdlRenderer throws
    // when its read fails.
    if (!pixels) {
        Log::Error("Screenshot failed: this renderer keeps no pixels ({0})", path.string());
        return false;
    }
    return pixels->SavePng(path);
}

}  // namespace engine
