/*
 * Drives a BgmPlayer on a scene object and checks delayed starts, replacement, pausing, muting and
 * teardown. Two clocks are involved: the scene's frame loop, and the harness's Frame, which
 * answers loads and moves the sound device on. Pass steps both together, while a bare Frame moves
 * only the sound side, which is enough once a start has no delay left to wait for.
 */
#include "app_shell/sound/BgmPlayer.h"
#include "support/SceneFixture.h"
#include "tests/app_shell/sound/SoundHarness.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace soundtest;
using namespace std::chrono_literals;
using Velmora::scripts::FrameworkComponents::BgmPlayer;

class BgmPlayerTest : public ::testing::Test, public SoundHarness {
  protected:
    // Game frames and the sound service's frames together.
    void Pass(std::chrono::milliseconds span) {
        // Steps are whole 100 ms slices, so a span rounds up: 250ms would run three steps and pass
        // 300 ms.
        for (auto left = span; left > 0ms; left -= 100ms) {
            scene.frames.Step(100ms);
            Frame(100ms);
        }
    }

    test_support::SceneFixture scene;
    engine::GameObject& screen = scene.scene.CreateObject("GameScreen");
    // The component belongs to the SoundHarness base, which is built before these members, so its
    // address is valid here.
    BgmPlayer& player = screen.AddComponent<BgmPlayer>(&component);
};

TEST_F(BgmPlayerTest, StoppedWithinTheDelayTheMusicNeverStarts) {
    player.Play(1.0f);
    Pass(500ms);
    player.Stop();
    Pass(2000ms);
    EXPECT_EQ(player.SoundId(), 0);
    EXPECT_FALSE(component.IsBgmPlaying());
    EXPECT_TRUE(starts.empty());
}

TEST_F(BgmPlayerTest, TheMusicStartsOnceTheDelayHasPassed) {
    player.Play(1.0f);
    Pass(900ms);
    EXPECT_EQ(player.SoundId(), 0);
    EXPECT_TRUE(player.IsStartPending());
    // The total is now 1100 ms, so the two checks sit on either side of the one-second delay and
    // not on its edge.
    Pass(200ms);
    ASSERT_GT(player.SoundId(), 0);
    EXPECT_TRUE(component.IsBgmPlaying());
    EXPECT_TRUE(sounds.IsPlayingSound(player.SoundId()));
}

TEST_F(BgmPlayerTest, NoDelayStartsAtOnceAndPlayingAgainReplacesTheMusic) {
    player.Play(0.0f);
    const int first = player.SoundId();
    ASSERT_GT(first, 0);
    // Lets the first music's load be answered, so the second Play replaces a sound that is really
    // playing.
    Frame();
    player.Play(0.0f);
    Frame();
    EXPECT_NE(player.SoundId(), first);
    EXPECT_FALSE(sounds.IsPlayingSound(first));
    EXPECT_EQ(sounds.PlayingSoundCount("Music"), 1);
}

TEST_F(BgmPlayerTest, PauseAndResumeOnlyTheKeptMusic) {
    player.Resume();  // nothing kept: nothing happens
    player.Pause();
    EXPECT_FALSE(player.IsPaused());
    player.Play(0.0f);
    Frame();
    const int id = player.SoundId();
    player.Resume();
    EXPECT_FALSE(sounds.IsPausedSound(id)) << "resume only what was paused";
    player.Pause();
    EXPECT_TRUE(player.IsPaused());
    EXPECT_TRUE(sounds.IsPausedSound(id));
    player.Resume();
    EXPECT_FALSE(player.IsPaused());
    EXPECT_FALSE(sounds.IsPausedSound(id));
    player.Stop();
    EXPECT_FALSE(sounds.IsPlayingSound(id));
}

TEST_F(BgmPlayerTest, MutedMusicGivesNoId) {
    component.SetMusicMute(true);
    player.Play(0.0f);
    EXPECT_EQ(player.SoundId(), 0);
}

TEST_F(BgmPlayerTest, DestroyingTheScreenDropsAPendingStart) {
    player.Play(1.0f);
    Pass(300ms);
    // Destroyed with 700 ms of the delay left. The player goes with its screen, so the checks
    // below read only the component and the recorded starts.
    scene.scene.Destroy(screen);
    Pass(2000ms);
    EXPECT_FALSE(component.IsBgmPlaying());
    EXPECT_TRUE(starts.empty());
}

}  // namespace
