#pragma once

#include <SDL.h>

#include <memory>

#include "engine/platform/Display.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

// A resizable SDL window with its renderer and event pump. SDL's video subsystem is started
// for the window's lifetime.
class SdlDisplay final : public IDisplay {
  public:
    // Throws std::runtime_error with SDL's reason.
    explicit SdlDisplay(const DisplayOptions& options);
    ~SdlDisplay() override;

    Vector2 ScreenSize() const override { return renderer_->OutputSize(); }
    IRenderer& Renderer() override { return *renderer_; }
    IInputSource& Input() override { return input_; }
    SDL_Window* Window() const { return window_.get(); }

  private:
    class Pump final : public IInputSource {
      public:
        explicit Pump(SdlDisplay& display) : display_(display) {}
        void Poll(std::vector<InputEvent>& out) override;

      private:
        SdlDisplay& display_;
        SdlEventTranslator translator_;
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

    VideoSubsystem video_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SdlRenderer> renderer_;
    Pump input_{*this};
};

}  // namespace engine
