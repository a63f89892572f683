/*
 * Checks the path from platform events to the screen: SDL events are translated into the engine's
 * input events, a stage consumes these and runs one frame, and a renderer draws the result. The
 * translator tests feed hand-made SDL events and need no window. The headless display takes
 * injected input and counts what would be drawn, while the SDL display uses its software renderer
 * so that real pixels can be read back and compared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/platform/HeadlessDisplay.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/platform/Stage.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "support/ManualFrameLoop.h"
#include "support/ScopedTempDir.h"

using engine::InputEvent;
using engine::Vector2;

namespace {

// Fills the button part of the event union, so it suits button presses and releases but not motion
// events. Coordinates are window units counted from the top left.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
// unlike the mouse's whole window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

}  // namespace

TEST(SdlEvents, MouseAndOneFingerBecomeOnePointerInBottomUpPixels) {
    engine::SdlEventTranslator t;
    const Vector2 window{540, 960}, drawable{1080, 1920};  // a high-density display

    auto down = t.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60), window, drawable);
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->type, InputEvent::Type::PointerDown);
    // The drawable has twice the window's size in each direction, so (100, 60) becomes (200, 120)
    // from the top, and y is then flipped to 1920 - 120 = 1800.
    EXPECT_EQ(down->position, (Vector2{200, 1920 - 120}));
    // SDL's mouse copy of a touch is dropped; the finger itself drives the pointer.
    EXPECT_FALSE(
        t.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), window, drawable));

    auto touch = t.Translate(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), window, drawable);
    ASSERT_TRUE(touch.has_value());
    // The fractions are scaled by the drawable size: x is 0.25 * 1080 = 270, and y is flipped to
    // (1 - 0.75) * 1920 = 480.
    EXPECT_EQ(touch->position, (Vector2{270, 480}));
    EXPECT_FALSE(t.Translate(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f), window, drawable));  // 2nd
    // The release of a finger that does not drive the pointer must be dropped too, or it would end
    // the press the first finger still holds.
    EXPECT_FALSE(t.Translate(Finger(SDL_FINGERUP, 8, 0.5f, 0.5f), window, drawable));
    EXPECT_EQ(t.Translate(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), window, drawable)->type,
              InputEvent::Type::PointerMove);
    EXPECT_EQ(t.Translate(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), window, drawable)->type,
              InputEvent::Type::PointerUp);
    // Once the first finger lifted, the next one drives.
    EXPECT_TRUE(t.Translate(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f), window, drawable));
}

TEST(SdlEvents, EscapeBackspaceAndThePhoneBackKeyAreBack) {
    engine::SdlEventTranslator t;
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        auto back = t.Translate(Key(key), {1, 1}, {1, 1});
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->type, InputEvent::Type::Back);
    }
    EXPECT_FALSE(t.Translate(Key(SDLK_ESCAPE, 1), {1, 1}, {1, 1}));  // a held key repeats nothing
    EXPECT_FALSE(t.Translate(Key(SDLK_a), {1, 1}, {1, 1}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(t.Translate(quit, {1, 1}, {1, 1})->type, InputEvent::Type::Quit);
}

TEST(SdlEvents, MinimisingOrLeavingTheAppGoesToTheBackgroundAndRestoringComesBack) {
    engine::SdlEventTranslator t;
    struct Case {
        Uint32 type;
        Uint8 windowEvent;
        InputEvent::Type expected;
    };
    // A window event is told apart by its second field. The two application events carry their
    // meaning in the type alone, so that field is 0 for them.
    const Case cases[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, InputEvent::Type::Background},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, InputEvent::Type::Foreground},
        {SDL_APP_WILLENTERBACKGROUND, 0, InputEvent::Type::Background},
        {SDL_APP_DIDENTERFOREGROUND, 0, InputEvent::Type::Foreground},
    };
    for (const auto& c : cases) {
        SDL_Event e{};
        e.type = c.type;
        e.window.event = c.windowEvent;
        const auto translated = t.Translate(e, {1, 1}, {1, 1});
        ASSERT_TRUE(translated.has_value()) << c.type;
        EXPECT_EQ(translated->type, c.expected) << c.type;
    }
    SDL_Event moved{};
    moved.type = SDL_WINDOWEVENT;
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_FALSE(t.Translate(moved, {1, 1}, {1, 1}));
}

namespace {

// Being both a component and a click handler lets the event system find it on the object that was
// hit.
struct Tapped : engine::Component, engine::IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
};

// A full-screen target under a scaled canvas.
Tapped& AddTarget(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    engine::GameObject& target = canvas.CreateChild("Target");
    target.Transform().Stretch();
    // The Image gives the pointer something to hit; it is also the one quad the renderer counts.
    target.AddComponent<engine::Image>();
    return target.AddComponent<Tapped>();
}

}  // namespace

TEST(HeadlessStage, RunsTheFrameFromInjectedInputWithoutVideo) {
    engine::HeadlessDisplay display({1080, 1920});
    test_support::ManualFrameLoop frames;
    engine::Stage stage(display, frames.loop);
    Tapped& target = AddTarget(stage.GetScene());

    display.Inject(InputEvent::Down({540, 960}));
    display.Inject(InputEvent::Up({540, 960}));
    // The order of the queue matters: (540, 960) lies outside a 540 by 540 screen, so the tap
    // lands only if it is handled before the resize.
    display.Inject(InputEvent::Resized({540, 540}));
    EXPECT_TRUE(stage.Frame());
    EXPECT_EQ(target.clicks, 1);
    EXPECT_EQ(frames.Frame(), 1);
    // The resize reached the scaler: the canvas now fits a square screen.
    EXPECT_EQ(stage.GetScene().ScreenSize(), (Vector2{540, 540}));
    // The canvas fits whole into the square: 540 / 1080 = 0.5 for the width and 540 / 1920 =
    // 0.28125 for the height, and the smaller factor wins.
    EXPECT_NEAR(stage.GetScene().Root(0).Transform().LossyScale().x, 540.0f / 1920, 1e-6);
    const auto stats = display.Renderer().Stats();
    EXPECT_EQ(stats.frames, 1u);
    // One image is one quad, drawn as two triangles.
    EXPECT_EQ(stats.triangles, 2u);
    // The headless renderer keeps no picture, so reading pixels gives an empty result rather than
    // an error.
    EXPECT_FALSE(display.Renderer().ReadPixels().has_value());

    display.Inject(InputEvent::QuitRequest());
    // A quit request is reported through the return value, which tells the caller to stop running
    // frames.
    EXPECT_FALSE(stage.Frame());
}

TEST(Renderers, RefuseTexturesOfAnotherRenderer) {
    engine::NullRenderer a, b;
    engine::RenderQueue queue;
    // The refusal depends on which renderer made the texture and not on the geometry, so corners
    // that are all zero will do. The same queue is accepted by b.
    queue.AddQuad(b.CreateTexture(engine::Surface::Create(4, 4)), {}, {0, 0}, {1, 1},
                  engine::Color::White(), std::nullopt);
    EXPECT_THROW(a.Render(queue, engine::Color::Black()), std::invalid_argument);
    EXPECT_NO_THROW(b.Render(queue, engine::Color::Black()));
}

TEST(Renderers, ATextureMayOutliveItsSdlRenderer) {
    engine::DisplayOptions options;
    options.size = {64, 64};
    options.softwareRenderer = true;
    // Declared outside the block so that this handle is still held when the display and its
    // renderer are destroyed.
    std::shared_ptr<engine::Texture> kept;
    {
        engine::SdlDisplay display(options);
        kept = display.Renderer().CreateTexture(engine::Surface::Create(8, 8));
        engine::RenderQueue queue;
        queue.AddQuad(kept, {Vector2{0, 0}, Vector2{0, 8}, Vector2{8, 8}, Vector2{8, 0}}, {0, 0},
                      {1, 1}, engine::Color::White(), std::nullopt);
        display.Renderer().Render(queue, engine::Color::Black());
    }
    // SDL freed it with its renderer; dropping our handle afterwards must not free it again.
    EXPECT_EQ(kept->Width(), 8);
    kept.reset();
}

TEST(Renderers, TheSoftwareRendererClipsToTheCanvasSoBarsStayClear) {
    engine::DisplayOptions options;
    options.size = {200, 100};  // a portrait canvas in a landscape window: bars left and right
    options.softwareRenderer = true;
    engine::SdlDisplay display(options);
    test_support::ManualFrameLoop frames;
    engine::Stage stage(display, frames.loop);
    engine::GameObject& canvas = stage.GetScene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    engine::GameObject& wide = canvas.CreateChild("Wide");
    // At the canvas scale of 100 / 1920 this is about 521 pixels wide, far more than the 200 pixel
    // window, so without clipping the red would cover the bars.
    wide.Transform().SetSizeDelta({10000, 10000});
    wide.AddComponent<engine::Image>().SetColor(engine::Color(1, 0, 0, 1));
    stage.Renderer().SetBackground(engine::Color(0, 0, 1, 1));
    stage.Frame();

    const auto pixels = display.Renderer().ReadPixels();
    ASSERT_TRUE(pixels.has_value());
    // The canvas is 100 * 1080 / 1920 = 56.25 wide, centred: x from 71.875 to 128.125.
    EXPECT_EQ(pixels->Pixel(100, 50), (engine::Rgba8{255, 0, 0, 255}));
    // x = 10 and x = 190 lie in the left and right bars, where the blue background must remain.
    EXPECT_EQ(pixels->Pixel(10, 50), (engine::Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(pixels->Pixel(190, 50), (engine::Rgba8{0, 0, 255, 255}));
}

TEST(Window, KeepsAMinimumSizeWhereTheGameStaysUsable) {
    engine::DisplayOptions options;
    options.softwareRenderer = true;
    engine::SdlDisplay display(options);
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(display.Window(), &w, &h);
    // The minimum of 270 by 480 is a quarter of 1080 by 1920 in each direction, so it keeps the
    // portrait shape.
    EXPECT_EQ(w, 270);
    EXPECT_EQ(h, 480);
}

// The window opens on its first picture, before the game does any start-up work.
TEST(Window, OpensShowingTheFirstFramePictureScaledToCover) {
    testsupport::ScopedTempDir temp("first-frame");
    std::filesystem::create_directories(temp.Path());
    // Portrait like the game's pictures: red above, blue below.
    std::vector<engine::Rgba8> pixels(9 * 16, engine::Rgba8{255, 0, 0, 255});
    // Pixels are stored row by row from the top, so indexes 72 to 143 are rows 8 to 15, the lower
    // half.
    for (int i = 9 * 8; i < 9 * 16; ++i)
        pixels[static_cast<std::size_t>(i)] = {0, 0, 255, 255};
    const auto picture = temp.Path() / "first.png";
    ASSERT_TRUE(engine::Surface::FromPixels(9, 16, pixels).SavePng(picture));

    struct Case {
        const char* name;
        std::filesystem::path picture;
        engine::Rgba8 top, bottom;
    };
    const engine::Rgba8 backdrop{0, 128, 0, 255};
    // An empty path and a file that cannot be read both fall back to the plain backdrop; neither
    // stops the window from opening.
    const Case cases[] = {
        {"picture", picture, {255, 0, 0, 255}, {0, 0, 255, 255}},
        {"no picture", {}, backdrop, backdrop},
        {"unreadable picture", temp.Path() / "missing.png", backdrop, backdrop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DisplayOptions options;
        // Covering takes the larger factor, 300 / 9 = 33.3, which makes the picture about 533
        // pixels high. The middle 200 show rows 5 to 11, so the change from red to blue falls at
        // half the window's height.
        options.size = {300, 200};  // wider than the picture: its middle band fills the window
        options.softwareRenderer = true;
        options.firstFramePicture = c.picture;
        options.backdrop = engine::Color::FromRgba8(0, 128, 0);
        engine::SdlDisplay display(options);
        // Nothing was rendered since the display was constructed, so these pixels come from the
        // constructor itself.
        const auto shown = display.Renderer().ReadPixels();
        ASSERT_TRUE(shown.has_value());
        // The columns near both edges show that the picture fills the width. Fitted whole, it
        // would be 112.5 pixels wide and leave x = 2 and x = 297 uncovered.
        for (int x : {2, 150, 297}) {
            EXPECT_EQ(shown->Pixel(x, 10), c.top) << x;
            EXPECT_EQ(shown->Pixel(x, 190), c.bottom) << x;
        }
    }
}

// A worker's post wakes an idle window through the event queue, and the wake is no input.
TEST(Window, AWakeEndsTheIdleSleepAndLeavesNoInput) {
    engine::DisplayOptions options;
    options.size = {64, 64};
    options.softwareRenderer = true;
    engine::SdlDisplay display(options);
    std::vector<InputEvent> input;
    // Takes away whatever opening the window queued, so that the sleep below can be ended by the
    // wake and not by a leftover event.
    display.Input().Poll(input);
    input.clear();
    display.Wake();
    // The wake is posted before the sleep begins and must still end it. If it were lost, the test
    // would hang for up to an hour.
    display.WaitForEvent(std::chrono::hours(1));
    // The sleep takes nothing off the queue: the next frame's pump reads it.
    SDL_PumpEvents();
    // Peeking with a null buffer counts the matching events without removing them. The range holds
    // application-defined events, so the one found is the wake.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT), 1);
    display.Input().Poll(input);
    EXPECT_TRUE(input.empty());
    // Poll has taken the wake off the queue without turning it into input; if it stayed, it would
    // end the next sleep at once.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT), 0);
}
