#include "engine/platform/SdlDisplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/HeadlessDisplay.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Surface.h"
#include "engine/scene/Letterbox.h"

namespace engine {

namespace {

void SetIcon(SDL_Window& window, const std::filesystem::path& icon) {
    if (icon.empty()) return;
    const auto picture = Surface::LoadPng(icon);
    if (!picture) {
        Log::Warning("Window - icon {0} not readable; the window goes without.", icon.string());
        return;
    }
    SDL_SetWindowIcon(&window, picture->Get());
}

// The backdrop colour at once, then the picture over it once decoded; the picture's texture.
// A picture decoded already (while the OpenGL renderer was made) is the first frame itself: a
// present less of a renderer that is still warming up.
std::shared_ptr<Texture> PresentFirstFrame(IRenderer& renderer, const DisplayOptions& options,
                                           std::future<std::optional<Surface>>& pixels) {
    RenderQueue queue;
    const auto presentBackdrop = [&] {
        renderer.Render(queue, options.backdrop);
        renderer.Present();
    };
    const bool decoded =
        pixels.valid() && pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!decoded) presentBackdrop();
    if (!pixels.valid()) return nullptr;
    std::shared_ptr<Texture> texture;
    if (auto picture = pixels.get()) {
        try {
            texture = renderer.CreateTexture(*picture);
        } catch (const std::exception& e) {
            Log::Error("Texture {0} cannot be made: {1}", options.firstFramePicture.string(),
                       e.what());
        }
    }
    if (!texture) {
        if (decoded) presentBackdrop();
        return nullptr;
    }
    const Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    const Rect r = Letterbox::Cover(renderer.OutputSize(), size).viewport;
    queue.AddQuad(texture,
                  {Vector2{r.XMin(), r.YMin()}, Vector2{r.XMin(), r.YMax()},
                   Vector2{r.XMax(), r.YMax()}, Vector2{r.XMax(), r.YMin()}},
                  {0, 0}, {1, 1}, Color::White(), std::nullopt);
    renderer.Render(queue, options.backdrop);
    renderer.Present();
    return texture;
}

std::future<std::optional<Surface>> DecodeFirstFramePicture(const DisplayOptions& options) {
    if (options.firstFramePicture.empty()) return {};
    return std::async(std::launch::async, [path = options.firstFramePicture] {
        auto pixels = Surface::LoadPng(path);
        ReleaseSdlThreadState();
        return pixels;
    });
}

}  // namespace

SdlDisplay::VideoSubsystem::VideoSubsystem() {
    // One pointer: the finger events drive it, so neither kind is copied into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(fmt::format("Video start failed: {0}", SDL_GetError()));
}

SdlDisplay::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SdlDisplay::SdlDisplay(const DisplayOptions& options)
    : firstFramePixels_(DecodeFirstFramePicture(options)) {
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(options.size.x), static_cast<int>(options.size.y),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(fmt::format("Window open failed: {0}", SDL_GetError()));
    window_.reset(window);
    noComposeTable_.reset();
    renderer_ = std::make_unique<SdlRenderer>(*window, options.softwareRenderer);
    // After the renderer, which may have put a new X window under the SDL one: the hints go
    // on the window that stays.
    // A window opened smaller than that on purpose (tests, tools) is not grown.
    SDL_SetWindowMinimumSize(window,
                             static_cast<int>(std::min(options.minimumSize.x, options.size.x)),
                             static_cast<int>(std::min(options.minimumSize.y, options.size.y)));
    SetIcon(*window, options.icon);
    firstFramePicture_ = PresentFirstFrame(*renderer_, options, firstFramePixels_);
    guard_.emplace(*window);
}

SdlDisplay::~SdlDisplay() {
    renderer_.reset();
    window_.reset();
    guard_.reset();
}

void SdlDisplay::Pump::Poll(std::vector<InputEvent>& out) {
    // Sizes read after the pump, so a resize in this batch is already in them.
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetWindowSize(display_.window_.get(), &w, &h);
    const Vector2 windowSize{static_cast<float>(w), static_cast<float>(h)};
    const Vector2 drawable = display_.ScreenSize();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Shown, exposed, resized, focus: whatever the window went through, draw it again,
        // all of it (its pixels may be gone).
        if (event.type == SDL_WINDOWEVENT) {
            display_.redrawRequested_ = true;
            display_.renderer_->InvalidateWindow();
        }
        if (auto translated = translator_.Translate(event, windowSize, drawable))
            out.push_back(*translated);
    }
    // Waits for the answers to last frame's drawing, so a window destroyed from outside is
    // noticed on this frame rather than whenever its error happens to be read.
    display_.guard_->Sync();
    if (display_.guard_->WindowLost() && !lossReported_) {
        lossReported_ = true;
        out.push_back(InputEvent::QuitRequest());
    }
}

void SdlDisplay::WaitForEvent(Duration timeout) {
    // Whole milliseconds, rounded up, so a timer's wake is never early.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
    if (ms <= 0) return;
    // Short naps between looks at the queue rather than SDL_WaitEventTimeout: while SDL waits
    // it wakes itself by sending an X event to the window from its second connection, and a
    // window destroyed from outside makes that send fail where no handler of ours can catch it
    // (SDL restores its own before closing that connection), which ends the process. A look
    // every few milliseconds costs next to nothing; no event is taken, the next frame's pump
    // reads it.
    constexpr std::int64_t kNapMs = 4;
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::min<std::int64_t>(ms, 60'000));
    for (;;) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
        const Uint64 now = SDL_GetTicks64();
        if (now >= end) return;
        SDL_Delay(static_cast<Uint32>(std::min<Uint64>(end - now, kNapMs)));
    }
}

void SdlDisplay::Wake() {
    if (wakeEvent_ == static_cast<Uint32>(-1)) return;
    SDL_Event event{};
    event.type = wakeEvent_;
    SDL_PushEvent(&event);
}

std::unique_ptr<IDisplay> CreateDisplay(const DisplayOptions& options) {
    if (options.headless) return std::make_unique<HeadlessDisplay>(options.size);
    return std::make_unique<SdlDisplay>(options);
}

}  // namespace engine
