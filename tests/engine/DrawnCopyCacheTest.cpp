// Copies kept as drawn: what the cache keeps and lets go, and that a frame drawn from kept
// copies shows the same pixels as one SDL resampled afresh.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/SdlDisplay.h"
#include "engine/render/DrawnCopyCache.h"
#include "support/RenderSamples.h"

using engine::Color;
using engine::DrawnCopyKey;
using engine::RenderQueue;
using engine::Vector2;

namespace {

// --- the cache itself

class DrawnCopies : public ::testing::Test {
  protected:
    static constexpr std::size_t kBudget = 100;
    static constexpr std::uint64_t kKeepFrames = 3;

    // Asks for `key` as a draw would; the made value is the number of values made so far.
    int* Ask(const DrawnCopyKey& key, std::size_t bytes = 10, bool canMake = true) {
        return cache.Get(key, [&]() -> std::optional<std::pair<int, std::size_t>> {
            if (!canMake) return std::nullopt;
            return std::pair{++made, bytes};
        });
    }

    engine::DrawnCopyCache<int> cache{kBudget, kKeepFrames};
    int made = 0;
};

DrawnCopyKey Key(std::uint64_t texture, int width = 10) {
    return {texture, 0, 0, 20, 20, width, width, false};
}

TEST_F(DrawnCopies, KeepsOnlyWhatTwoFramesRunningAskFor) {
    cache.BeginFrame();
    EXPECT_EQ(Ask(Key(1)), nullptr);
    EXPECT_EQ(Ask(Key(1)), nullptr) << "asked twice in one frame is not two frames";
    cache.BeginFrame();
    int* kept = Ask(Key(1));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, 1);
    EXPECT_EQ(Ask(Key(1)), kept) << "the kept value serves every later ask";
    EXPECT_EQ(made, 1);

    // A size that changes every frame is never made.
    for (int width = 11; width < 16; ++width) {
        cache.BeginFrame();
        EXPECT_EQ(Ask(Key(2, width)), nullptr);
    }
    // Nor one asked for with a frame between.
    cache.BeginFrame();
    EXPECT_EQ(Ask(Key(3)), nullptr);
    cache.BeginFrame();
    cache.BeginFrame();
    EXPECT_EQ(Ask(Key(3)), nullptr);
    EXPECT_EQ(made, 1);
}

TEST_F(DrawnCopies, TellsKeysApartByEveryField) {
    const DrawnCopyKey base{7, 1, 2, 3, 4, 5, 6, false};
    std::vector<DrawnCopyKey> keys(8, base);
    keys[1].texture = 8;
    keys[2].x = 9;
    keys[3].y = 9;
    keys[4].w = 9;
    keys[5].h = 9;
    keys[6].width = 9;
    keys[7].unblended = true;
    for (int frame = 0; frame < 2; ++frame) {
        cache.BeginFrame();
        for (const auto& key : keys)
            Ask(key, 1);
    }
    EXPECT_EQ(cache.Count(), keys.size());
    std::vector<int> values;
    for (const auto& key : keys)
        values.push_back(*Ask(key));
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(DrawnCopies, LetsGoOfWhatWentUnusedAndOfTheLeastRecentlyUsedPastTheBudget) {
    const auto keep = [this](const DrawnCopyKey& key, std::size_t bytes) {
        cache.BeginFrame();
        Ask(key, bytes);
        cache.BeginFrame();
        return Ask(key, bytes) != nullptr;
    };
    ASSERT_TRUE(keep(Key(1), 40));
    ASSERT_TRUE(keep(Key(2), 40));
    EXPECT_EQ(cache.Bytes(), 80u);
    Ask(Key(1));  // 1 is now the more recently used
    cache.BeginFrame();
    Ask(Key(1));
    ASSERT_TRUE(keep(Key(3), 40));
    EXPECT_EQ(cache.Count(), 2u);
    EXPECT_EQ(cache.Bytes(), 80u);
    EXPECT_NE(Ask(Key(1)), nullptr);
    EXPECT_NE(Ask(Key(3)), nullptr);

    // Bigger than the whole budget: never kept, and nothing is pushed out for it.
    EXPECT_FALSE(keep(Key(4), kBudget + 1));
    EXPECT_EQ(cache.Count(), 2u);

    // Unused for longer than the keep frames: gone.
    for (std::uint64_t i = 0; i <= kKeepFrames; ++i)
        cache.BeginFrame();
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(DrawnCopies, OneThatCannotBeMadeIsAskedForAgainLater) {
    cache.BeginFrame();
    Ask(Key(1));
    cache.BeginFrame();
    EXPECT_EQ(Ask(Key(1), 10, false), nullptr);
    EXPECT_EQ(cache.Count(), 0u);
    cache.BeginFrame();
    Ask(Key(1));
    cache.BeginFrame();
    EXPECT_NE(Ask(Key(1)), nullptr);
}

// --- in the software renderer

using test_support::QuadCorners;

class KeptCopies : public ::testing::Test {
  protected:
    KeptCopies()
        : display(Options()), renderer(static_cast<engine::SdlRenderer&>(display.Renderer())) {}

    static engine::DisplayOptions Options() {
        engine::DisplayOptions options;
        options.size = {96, 64};
        options.softwareRenderer = true;
        return options;
    }

    // The whole window drawn, not only what changed since the last frame.
    engine::Surface Draw(const RenderQueue& queue) {
        renderer.InvalidateWindow();
        renderer.Render(queue, Color(0.1f, 0.2f, 0.3f, 1));
        auto pixels = renderer.ReadPixels();
        EXPECT_TRUE(pixels.has_value());
        return std::move(*pixels);
    }

    static bool Same(const engine::Surface& a, const engine::Surface& b) {
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (!(a.Pixel(x, y) == b.Pixel(x, y))) return false;
        return true;
    }

    engine::SdlDisplay display;
    engine::SdlRenderer& renderer;
};

// Scaled down and up, at fractional positions, tinted, faded, added, opaque; and in one item
// a rotated quad of the same texture after the scaled ones, which draws from the texture as
// the item set it (making a kept copy sets the texture's blending for its own copy).
TEST_F(KeptCopies, DrawTheSamePixelsAsSdlResamplingEveryFrame) {
    const auto sprite = renderer.CreateTexture(test_support::GradientPicture(32, 32, 120, 200));
    const auto opaque = renderer.CreateTexture(test_support::GradientPicture(48, 40, 255, 90));
    ASSERT_TRUE(opaque->Opaque());
    RenderQueue queue;
    queue.AddQuad(opaque, QuadCorners(0, 0, 96, 64), {0, 0}, {1, 1}, Color::White(), std::nullopt);
    queue.AddQuad(sprite, QuadCorners(2.5f, 3.25f, 13, 13), {0, 0}, {1, 1}, Color::White(),
                  std::nullopt);
    queue.AddQuad(sprite, QuadCorners(20, 4, 40, 21), {0, 0}, {0.5f, 1}, Color(1, 0.6f, 0.3f, 0.8f),
                  std::nullopt);
    queue.AddQuad(sprite, {Vector2{70, 4}, Vector2{64, 14}, Vector2{74, 20}, Vector2{80, 10}},
                  {0, 0}, {1, 1}, Color::White(), std::nullopt);
    queue.AddQuad(sprite, QuadCorners(4, 30, 20, 20), {0, 0}, {1, 1}, Color::White(), std::nullopt,
                  engine::BlendMode::Additive);
    queue.AddQuad(opaque, QuadCorners(30, 30, 24, 20), {0, 0}, {1, 1}, Color::White(),
                  std::nullopt);

    renderer.SetKeepCopies(false);
    const auto afresh = Draw(queue);
    renderer.SetKeepCopies(true);
    const auto first = Draw(queue);   // asked for once
    const auto making = Draw(queue);  // asked for again: made and drawn from
    const auto kept = Draw(queue);    // drawn from what was kept
    EXPECT_EQ(renderer.KeptCopies(), 5u);
    EXPECT_TRUE(Same(afresh, first));
    EXPECT_TRUE(Same(afresh, making));
    EXPECT_TRUE(Same(afresh, kept));
}

// Textures made and let go in turn, as screens come and go: a freed texture's address soon
// serves a new one, whose pixels must show and not a copy kept of the old.
TEST_F(KeptCopies, ANewTextureNeverShowsTheKeptCopyOfAGoneOne) {
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const std::uint8_t red = i % 2 ? 255 : 0;
        RenderQueue queue;
        queue.AddQuad(renderer.CreateTexture(engine::Surface::FromPixels(
                          8, 8, std::vector<engine::Rgba8>(64, {red, 0, 0, 255}))),
                      QuadCorners(10, 10, 20, 20), {0, 0}, {1, 1}, Color::White(), std::nullopt);
        Draw(queue);
        EXPECT_EQ(Draw(queue).Pixel(20, 44).r, red);
    }
}

}  // namespace
