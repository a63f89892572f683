#pragma once

#include <SDL.h>

#include <future>
#include <memory>
#include <optional>
#include <utility>

#include "engine/platform/ComposeTableSkip.h"
#include "engine/platform/Display.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/platform/X11WindowGuard.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Surface.h"

namespace engine {

// A resizable SDL window with its renderer and event pump. SDL's video subsystem is started
// for the window's lifetime. Every way a window can be closed ends in a quit request: the
// close button or the window manager's close (SDL_QUIT), SIGTERM (which SDL turns into
// SDL_QUIT), and the window destroyed from outside (X11WindowGuard).
class SdlDisplay final : public IDisplay {
  public:
    // Throws std::runtime_error with SDL's reason.
    explicit SdlDisplay(const DisplayOptions& options);
    ~SdlDisplay() override;

    Vector2 ScreenSize() const override { return renderer_->OutputSize(); }
    IRenderer& Renderer() override { return *renderer_; }
    IInputSource& Input() override { return input_; }
    SDL_Window* Window() const { return window_.get(); }

    void WaitForEvent(Duration timeout) override;
    void Wake() override;
    bool TakeRedrawRequest() override { return std::exchange(redrawRequested_, false); }
    std::shared_ptr<Texture> FirstFramePicture() const override { return firstFramePicture_; }

  private:
    class Pump final : public IInputSource {
      public:
        explicit Pump(SdlDisplay& display) : display_(display) {}
        void Poll(std::vector<InputEvent>& out) override;

      private:
        SdlDisplay& display_;
        SdlEventTranslator translator_;
        bool lossReported_ = false;
    };

    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    };
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };

    // While SDL's video starts and the window is made; before the first picture's decoder.
    std::optional<ComposeTableSkip> noComposeTable_{std::in_place};
    // Read and decoded on a worker while SDL starts and the window and renderer are made,
    // the slowest steps before the first frame; so first of all.
    std::future<std::optional<Surface>> firstFramePixels_;
    VideoSubsystem video_;
    // Made once the window exists; goes after it, so the errors its destruction raises on a
    // window that is already gone are still caught.
    std::optional<X11WindowGuard> guard_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SdlRenderer> renderer_;
    Pump input_{*this};
    // What Wake pushes; SDL hands out the number.
    Uint32 wakeEvent_ = SDL_RegisterEvents(1);
    bool redrawRequested_ = true;
    std::shared_ptr<Texture> firstFramePicture_;
};

}  // namespace engine
