#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/IClock.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/IRenderer.h"

namespace engine {

struct DisplayOptions {
    // No SDL video at all: the null renderer and an input queue fed by hand.
    bool headless = false;
    // Window size in screen coordinates; the headless screen's size in pixels. Portrait, half
    // the reference canvas, so it fits a desktop screen.
    Vector2 size{540, 960};
    // The smallest the player may make the window: a quarter of the reference canvas, where
    // the board and its pieces can still be hit. Never more than `size`.
    Vector2 minimumSize{270, 480};
    // The software renderer: the same pixels everywhere (screenshots, golden pictures).
    bool softwareRenderer = false;
    std::string title = "Velmora Blocks";
    // A PNG for the window's icon; none when empty or unreadable (logged).
    std::filesystem::path icon{};
    // Shown, scaled to cover the window, on the backdrop colour the moment the window opens,
    // before any start-up work, so the window is never an empty black box; empty for the
    // colour alone.
    std::filesystem::path firstFramePicture{};
    Color backdrop = Color::Black();
};

// Where the game is shown and where its input comes from: an SDL window or nothing.
class IDisplay {
  public:
    virtual ~IDisplay() = default;
    // Drawable size in pixels.
    virtual Vector2 ScreenSize() const = 0;
    virtual IRenderer& Renderer() = 0;
    virtual IInputSource& Input() = 0;

    // An idle game's sleep: returns when an event arrives, Wake is called, or `timeout` has
    // passed. A display with nothing to wait on returns at once.
    virtual void WaitForEvent(Duration /*timeout*/) {}
    // Any thread: ends a WaitForEvent early.
    virtual void Wake() {}
    // The window was shown, exposed or changed since the last call, so its pixels must be
    // drawn again even where the scene did not change. Taken once.
    virtual bool TakeRedrawRequest() { return false; }
    // The first frame's picture as a texture of this display's renderer, so the loading
    // screen that shows it next need not read it again; none when there is none.
    virtual std::shared_ptr<Texture> FirstFramePicture() const { return nullptr; }
};

// Throws std::runtime_error with SDL's reason when a window cannot be opened.
std::unique_ptr<IDisplay> CreateDisplay(const DisplayOptions& options);

}  // namespace engine
