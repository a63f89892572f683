#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/platform/Stage.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "support/ManualFrameLoop.h"
#include "support/ParamName.h"

using namespace std::chrono_literals;
using engine::Duration;
using engine::InputEvent;
using engine::Vector2;

namespace {

// The null renderer, counting what reaches the screen.
class CountingRenderer final : public engine::IRenderer {
  public:
    std::shared_ptr<engine::Texture> CreateTexture(const engine::Surface& pixels) override {
        return inner_.CreateTexture(pixels);
    }
    Vector2 OutputSize() const override { return inner_.OutputSize(); }
    void Render(const engine::RenderQueue& queue, engine::Color background) override {
        ++renders;
        inner_.Render(queue, background);
    }
    void Present() override { ++presents; }
    std::optional<engine::Surface> ReadPixels() override { return std::nullopt; }
    engine::RenderStats Stats() const override { return inner_.Stats(); }
    std::uint64_t RendererId() const override { return inner_.RendererId(); }

    int renders = 0;
    int presents = 0;

  private:
    engine::NullRenderer inner_{{540, 960}};
};

// A window as the stage sees it: input pushed by the test, a redraw the test asks for.
class FakeWindow final : public engine::IDisplay {
  public:
    Vector2 ScreenSize() const override { return renderer.OutputSize(); }
    engine::IRenderer& Renderer() override { return renderer; }
    engine::IInputSource& Input() override { return input; }
    bool TakeRedrawRequest() override { return std::exchange(redraw, false); }

    CountingRenderer renderer;
    engine::QueuedInputSource input;
    bool redraw = false;
};

// A window's stage on a hand-stepped clock, with one picture on its canvas.
struct IdleStage : ::testing::Test {
    IdleStage() {
        stage.SetSkipUnchangedFrames(true);
        engine::GameObject& canvas = stage.GetScene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        image = &canvas.CreateChild("Picture", {100, 100}, {}).AddComponent<engine::Image>();
    }

    void Frame() {
        frames.clock.Advance(16ms);
        stage.Frame();
    }
    // Frames until the screen has settled: the first one draws.
    void Settle() {
        for (int i = 0; i < 3; ++i)
            Frame();
    }
    int Draws() const { return window.renderer.renders; }
    int Presents() const { return window.renderer.presents; }

    test_support::ManualFrameLoop frames;
    FakeWindow window;
    engine::Stage stage{window, frames.loop};
    engine::tween::TweenManager tweens{frames.loop};
    engine::Image* image = nullptr;
    std::vector<engine::Task<void>> pending;
};

TEST_F(IdleStage, AFrameThatChangesNothingNeitherDrawsNorPresentsAndIsIdle) {
    Frame();
    EXPECT_EQ(Draws(), 1);
    EXPECT_EQ(Presents(), 1);
    Frame();
    Frame();
    EXPECT_EQ(Draws(), 1);
    EXPECT_EQ(Presents(), 1);
    EXPECT_TRUE(stage.LastFrameIdle());
}

TEST_F(IdleStage, HeadlessStagesStillDrawEveryFrame) {
    stage.SetSkipUnchangedFrames(false);
    Settle();
    EXPECT_EQ(Draws(), 3);
    EXPECT_EQ(Presents(), 3);
    EXPECT_FALSE(stage.LastFrameIdle());
}

// What happens between two settled frames, and whether the next frame must be drawn.
struct Waker {
    std::string name;
    std::function<void(IdleStage&)> act;
    bool draws;
};

class WhatWakesTheStage : public IdleStage, public ::testing::WithParamInterface<Waker> {};

TEST_P(WhatWakesTheStage, TheNextFrameIsNotIdle) {
    Settle();
    ASSERT_TRUE(stage.LastFrameIdle());
    const int draws = Draws();
    GetParam().act(*this);
    Frame();
    EXPECT_FALSE(stage.LastFrameIdle());
    EXPECT_EQ(Draws() - draws, GetParam().draws ? 1 : 0);
    EXPECT_EQ(Presents(), Draws());
}

engine::Task<void> WaitAFrame() {
    co_await engine::NextFrame();
}

INSTANTIATE_TEST_SUITE_P(
    IdleStage, WhatWakesTheStage,
    ::testing::Values(
        Waker{"PointerInput",
              [](IdleStage& s) {
                  s.window.input.Push(InputEvent::Move({10, 10}));
              },
              true},
        Waker{"WindowExposed", [](IdleStage& s) { s.window.redraw = true; }, true},
        Waker{"SceneChanged",
              [](IdleStage& s) {
                  s.image->SetColor(engine::Color{1, 0, 0, 1});
              },
              true},
        // Still in its delay: nothing moved yet, but the next frames must come on time.
        Waker{"TweenWaiting",
              [](IdleStage& s) {
                  s.tweens.To<float>([] { return 0.f; }, [](float) {}, 1.f, 1.0).SetDelay(5.0);
              },
              false},
        Waker{"TweenMovingThePicture",
              [](IdleStage& s) {
                  engine::Image* image = s.image;
                  s.tweens.To<float>([image] { return image->GetColor().a; },
                                     [image](float a) {
                                         auto c = image->GetColor();
                                         c.a = a;
                                         image->SetColor(c);
                                     },
                                     0.f, 1.0);
              },
              true},
        Waker{"PostedTask", [](IdleStage& s) { s.frames.loop.Post([] {}); }, false},
        Waker{"PostedFromAWorker",
              [](IdleStage& s) {
                  std::thread worker([&s] { s.frames.loop.Post([] {}); });
                  worker.join();
              },
              false},
        Waker{"CoroutineWaitingForAFrame", [](IdleStage& s) { s.pending.push_back(WaitAFrame()); },
              false}),
    [](const auto& info) { return testsupport::ParamName(info.param.name); });

}  // namespace

namespace {

// How long an idle game may sleep before a timer is due.
TEST(FrameLoopTimers, TheNextTimerIsMeasuredInClockTimeFromNow) {
    test_support::ManualFrameLoop frames;
    EXPECT_EQ(frames.loop.TimeToNextTimer(), std::nullopt);
    std::vector<engine::Task<void>> waits;
    waits.push_back(engine::Delay(400ms));
    waits.push_back(engine::DelayUnscaled(900ms));
    frames.Step(16ms);
    EXPECT_EQ(frames.loop.TimeToNextTimer(), Duration(384ms));
    // Half speed: the 384 ms of game time left take 768 ms of the clock, before the
    // unscaled wait's 884 ms.
    frames.loop.SetTimeScale(0.5);
    EXPECT_EQ(frames.loop.TimeToNextTimer(), Duration(768ms));
    // Time the clock moved since the frame counts.
    frames.clock.Advance(100ms);
    EXPECT_EQ(frames.loop.TimeToNextTimer(), Duration(668ms));
    // Game time standing still: only the unscaled wait, due 900 ms after the frame, counts.
    frames.loop.SetTimeScale(0);
    EXPECT_EQ(frames.loop.TimeToNextTimer(), Duration(784ms));
    waits.push_back(engine::NextFrame());
    EXPECT_EQ(frames.loop.TimeToNextTimer(), Duration::zero());
}

TEST(MainThreadQueueWake, EveryAcceptedPostWakesTheSleeperAndAClosedQueueDoesNot) {
    engine::MainThreadQueue queue;
    int wakes = 0;
    queue.SetWakeHandler([&wakes] { ++wakes; });
    std::thread worker([&queue] { queue.Post([] {}); });
    worker.join();
    queue.Post([] {});
    EXPECT_EQ(wakes, 2);
    queue.SetWakeHandler({});
    queue.Post([] {});
    EXPECT_EQ(wakes, 2);
    queue.SetWakeHandler([&wakes] { ++wakes; });
    queue.Close();
    queue.Post([] {});
    EXPECT_EQ(wakes, 2);
}

}  // namespace
