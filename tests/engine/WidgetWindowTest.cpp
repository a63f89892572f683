// The widgets in a real window, driven through SDL's own event queue: a tap switches the
// toggle, a drag that starts on a list row scrolls the list instead of pressing the row, a tap
// presses the play button. Runs on the dummy video driver with the other tests; to look at
// it in a real window, run it under Xvfb with a path for the picture:
//   WIDGET_WINDOW_PICTURE=widgets.png SDL_VIDEODRIVER=x11 xvfb-run -a
//     build/tests/engine_tests --gtest_filter='WidgetWindow.*'
// (one command line).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/SdlDisplay.h"
#include "engine/platform/Stage.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"
#include "support/ManualFrameLoop.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

GameObject& Panel(GameObject& parent, std::string name, Vector2 size, Vector2 position,
                  Color color) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.Transform().SetSizeDelta(size);
    object.Transform().SetAnchoredPosition(position);
    object.AddComponent<engine::Image>().SetColor(color);
    return object;
}

void Label(GameObject& parent, std::string text, int size) {
    GameObject& object = parent.CreateChild("Label");
    object.Transform().Stretch();
    engine::Text& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
}

// A 540 x 960 window showing the reference canvas at half size: canvas points are halved,
// and SDL counts window rows from the top.
struct WidgetWindow {
    WidgetWindow() : display(Options()), stage(display, frames.loop) { Build(); }

    static engine::DisplayOptions Options() {
        engine::DisplayOptions options;
        options.size = {540, 960};
        options.softwareRenderer = true;
        return options;
    }

    void Build() {
        GameObject& canvas = stage.GetScene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        GameObject& background = Panel(canvas, "Background", {}, {}, Color::FromRgba8(24, 30, 56));
        background.Transform().Stretch();

        GameObject& play =
            Panel(canvas, "Play", {420, 140}, {0, 490}, Color::FromRgba8(70, 190, 110));
        Label(play, "Play", 64);
        playButton = &play.AddComponent<engine::Button>();
        handles.push_back(playButton->OnClick([this] { ++playClicks; }));

        GameObject& track =
            Panel(canvas, "Music", {200, 90}, {0, 240}, Color::FromRgba8(90, 90, 110));
        GameObject& lit = Panel(track, "Lit", {200, 90}, {}, Color::FromRgba8(250, 200, 60));
        knob = &Panel(track, "Knob", {80, 80}, {}, Color::White());
        toggle = &track.AddComponent<engine::Toggle>();
        toggle->SetKnob(knob->Transform(), {-55, 0}, {55, 0});
        toggle->SetOnGraphic(&lit);

        GameObject& bar =
            Panel(canvas, "Progress", {600, 30}, {0, 90}, Color::FromRgba8(60, 60, 80));
        GameObject& fill = Panel(bar, "Fill", {}, {}, Color::FromRgba8(240, 130, 60));
        fill.Transform().SetAnchors({0, 0}, {1, 1});
        fill.Transform().SetSizeDelta({0, 0});
        auto& slider = bar.AddComponent<engine::Slider>();
        slider.SetFillRect(&fill.Transform());
        slider.SetValue(0.3f);

        GameObject& view =
            Panel(canvas, "List", {700, 700}, {0, -400}, Color::FromRgba8(40, 48, 80));
        view.AddComponent<engine::RectMask>();
        scroll = &view.AddComponent<engine::ScrollRect>();
        scroll->SetInertia(false);
        content = &view.CreateChild("Content");
        content->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        content->Transform().SetPivot({0.5f, 1});
        content->Transform().SetSizeDelta({700, 0});
        auto& column = content->AddComponent<engine::VerticalLayoutGroup>();
        column.SetPadding({20, 20, 20, 20});
        column.SetSpacing(16);
        column.SetChildControlWidth(true);
        column.SetChildControlHeight(true);
        column.SetChildForceExpandWidth(true);
        content->AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(&content->Transform());
        for (int i = 1; i <= 10; ++i) {
            const auto shade = static_cast<std::uint8_t>(i % 2 ? 120 : 150);
            GameObject& row = Panel(*content, "Row", {}, {}, Color::FromRgba8(80, shade, 200));
            row.AddComponent<engine::LayoutElement>().SetPreferredHeight(120);
            Label(row, "Level " + std::to_string(i), 48);
            handles.push_back(row.AddComponent<engine::Button>().OnClick([this] { ++rowClicks; }));
        }
    }

    // Window pixel of a canvas point.
    static Vector2 W(float x, float y) { return {x / 2, 960 - y / 2}; }

    void Push(Uint32 type, Vector2 at) {
        SDL_Event event{};
        event.type = type;
        const Uint32 window = SDL_GetWindowID(display.Window());
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = window;
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = static_cast<Sint32>(at.x);
            event.motion.y = static_cast<Sint32>(at.y);
        } else {
            event.button.windowID = window;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void Frame() {
        frames.clock.AdvanceSeconds(1.0 / 60);
        stage.Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    test_support::ManualFrameLoop frames;
    engine::tween::TweenManager tweens{frames.loop};
    engine::SdlDisplay display;
    engine::Stage stage;
    std::vector<engine::Button::Handle> handles;
    engine::Button* playButton = nullptr;
    engine::Toggle* toggle = nullptr;
    GameObject* knob = nullptr;
    engine::ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    int playClicks = 0;
    int rowClicks = 0;
};

}  // namespace

TEST(WidgetWindow, PointerEventsFromTheWindowSwitchScrollAndPress) {
    WidgetWindow w;
    w.Frame();  // lays the list out
    EXPECT_FLOAT_EQ(w.content->Transform().Size().y, 40 + 10 * 120 + 9 * 16);
    const float listTop = w.content->Transform().AnchoredPosition().y;

    // The toggle at canvas (540, 1200).
    w.Push(SDL_MOUSEBUTTONDOWN, WidgetWindow::W(540, 1200));
    w.Push(SDL_MOUSEBUTTONUP, WidgetWindow::W(540, 1200));
    w.Frame();

    // Up the list from a row at canvas y 700: 15 moves of 10 window pixels, a frame each.
    // The first move passes the threshold and starts the scroll, so the list follows the
    // next 140 window pixels: 280 canvas units.
    const Vector2 start = WidgetWindow::W(540, 700);
    w.Push(SDL_MOUSEBUTTONDOWN, start);
    w.Frame();
    for (int i = 1; i <= 15; ++i) {
        w.Push(SDL_MOUSEMOTION, start - Vector2{0, 10.0f * i});
        w.Frame();
    }
    w.Push(SDL_MOUSEBUTTONUP, start - Vector2{0, 150});
    w.Frame();

    // The play button at canvas (540, 1450).
    w.Push(SDL_MOUSEBUTTONDOWN, WidgetWindow::W(540, 1450));
    w.Frame();
    w.Frames(8);  // shrinking...
    EXPECT_NEAR(w.playButton->Transform().LocalScale().x, 0.9f, 1e-4);
    w.Push(SDL_MOUSEBUTTONUP, WidgetWindow::W(540, 1450));
    w.Frames(30);

    EXPECT_TRUE(w.toggle->IsOn());
    EXPECT_FLOAT_EQ(w.knob->Transform().AnchoredPosition().x, 55);
    EXPECT_NEAR(w.content->Transform().AnchoredPosition().y, listTop + 280, 1e-3);
    EXPECT_EQ(w.rowClicks, 0);
    EXPECT_EQ(w.playClicks, 1);
    EXPECT_NEAR(w.playButton->Transform().LocalScale().x, 1, 1e-4);

    if (const char* picture = std::getenv("WIDGET_WINDOW_PICTURE")) {
        ASSERT_TRUE(engine::SaveScreenshot(w.display.Renderer(), picture));
    }
}
