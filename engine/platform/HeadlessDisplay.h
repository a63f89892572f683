#pragma once

#include "engine/input/InputEvent.h"
#include "engine/platform/Display.h"
#include "engine/render/NullRenderer.h"

namespace engine {

// The display of `--headless` runs and tests: a screen of a fixed size (changed only by an
// injected resize, as a window would be), the null renderer, and input that tests and
// scripted runs push.
class HeadlessDisplay final : public IDisplay {
  public:
    explicit HeadlessDisplay(Vector2 size = {1080, 1920}) : renderer_(size) {}

    Vector2 ScreenSize() const override { return renderer_.OutputSize(); }
    IRenderer& Renderer() override { return renderer_; }
    IInputSource& Input() override { return input_; }

    // Queued for the next frame. A resize also resizes the screen when it is polled.
    void Inject(const InputEvent& event) { input_.Push(event); }

  private:
    class Source final : public IInputSource {
      public:
        explicit Source(NullRenderer& renderer) : renderer_(renderer) {}
        void Push(const InputEvent& event) { queue_.Push(event); }
        void Poll(std::vector<InputEvent>& out) override;

      private:
        NullRenderer& renderer_;
        QueuedInputSource queue_;
    };

    NullRenderer renderer_;
    Source input_{renderer_};
};

}  // namespace engine
