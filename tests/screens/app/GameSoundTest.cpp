#include "app_shell/application/Application.h"
#include "app_shell/constant/AppConstant.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/sound/BgmPlayer.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/HeadlessDisplay.h"
#include "engine/scene/GameObject.h"
#include "framework/settings/SettingsStore.h"
#include "framework/sound/SoundManager.h"
#include "screens/app/GameScreens.h"
#include "screens/classic/UIGameClassic.h"
#include "screens/popup/UISettings.h"
#include "support/HeadlessApplication.h"
#include "support/ScopedTempDir.h"
#include "tools/content_server/ContentServer.h"

#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using namespace Velmora::scripts;
using FrameworkComponents::BgmPlayer;

// The game as it ships, headless on its fixed step, with the player's music switched on: what
// the sound service and the silent device play is what a player would hear.
class GameSoundTest : public test_support::ServedApplicationTest {
  protected:
    GameSoundTest() : ServedApplicationTest("game-sound") {
        options_.Seed = 5;
        options_.InstallComponents = UI::InstallGameScreens;
        // Music starts muted on a fresh install; this player has turned it on.
        GameFramework::SettingsStore stored(options_.DataFolder /
                                            std::string(AppShell::Application::kSettingsFileName));
        stored.SetBool("IsMuteMusic", false);
        // And is past the tutorial, which keeps the settings shut.
        stored.SetInt("GuideStep", 3);
        EXPECT_TRUE(stored.Save());
        app_ = std::make_unique<AppShell::Application>(options_);
    }

    // Start-up waits for the loopback server's answers, which take real time, not frames.
    bool RunUntilPlaying() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            if (!app_->Frame()) return false;
            if (MusicPending() || MusicSounding()) return true;
        }
        return false;
    }
    // Frames until done() holds, at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double until = Now() + seconds;
        while (Now() < until) {
            if (!app_->Frame()) return false;
            if (done()) return true;
        }
        return false;
    }
    // Frames for `seconds` of game time.
    void Pass(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until)
            ASSERT_TRUE(app_->Frame());
    }
    double Now() { return app_->Host().Loop().GetTime().UnscaledTimeSinceStart(); }

    static UI::UIGameClassic* Screen() {
        if (!GameEntry::UI) return nullptr;
        return dynamic_cast<UI::UIGameClassic*>(
            GameEntry::UI->GetUIForm(UI::UIGameClassic::AssetName));
    }
    static BgmPlayer* Bgm() {
        UI::UIGameClassic* screen = Screen();
        return screen ? screen->GetGameObject().GetComponent<BgmPlayer>() : nullptr;
    }
    static bool MusicSounding() {
        BgmPlayer* bgm = Bgm();
        return bgm && bgm->SoundId() > 0 && GameEntry::Sound->IsPlayingSound(bgm->SoundId());
    }
    static bool MusicPending() { return Bgm() && Bgm()->IsStartPending(); }
    static int MusicPlays() { return GameEntry::Sound->PlayingSoundCount("Music"); }
    int SoundingEffects() { return app_->Host().Audio().ActiveEffectCount(); }

    // Presses the object at that path under the form's root and lets go; how many plays the
    // press itself started.
    int Press(GameFramework::UIFormLogic* form, const char* path) {
        EXPECT_NE(form, nullptr) << path;
        if (!form) return 0;
        engine::GameObject* button = form->GetGameObject().FindChild(path);
        EXPECT_NE(button, nullptr) << path;
        if (!button) return 0;
        auto& display = dynamic_cast<engine::HeadlessDisplay&>(app_->Host().Display());
        const engine::Vector2 at = button->Transform().Position().XY();
        const int before = SoundingEffects();
        display.Inject(engine::InputEvent::Down(at));
        EXPECT_TRUE(app_->Frame());
        const int started = SoundingEffects() - before;
        display.Inject(engine::InputEvent::Up(at));
        EXPECT_TRUE(app_->Frame());
        return started;
    }
    static GameFramework::UIFormLogic* Settings() {
        return GameEntry::UI ? GameEntry::UI->GetUIForm(UI::UISettings::AssetName) : nullptr;
    }
    // The settings popup, open and taking presses.
    bool OpenSettings() {
        Press(Screen(), "TopBar/BtnSettings");
        return RunUntil([] { return Settings() && Settings()->Available(); }, 2) &&
               (Pass(0.4), true);
    }
    // Replay from the settings popup; how many plays the replay press started.
    int PressReplay() {
        EXPECT_TRUE(OpenSettings());
        return Press(Settings(), "Panel/Buttons/BtnReplay");
    }

    std::unique_ptr<AppShell::Application> app_;
};

TEST_F(GameSoundTest, MusicStartsThreeSecondsIntoTheGameAndFollowsTheMusicSwitch) {
    ASSERT_TRUE(RunUntilPlaying()) << "the game never started its music";
    ASSERT_TRUE(MusicPending());
    const double started = Now();
    ASSERT_TRUE(RunUntil(MusicSounding, 5));
    EXPECT_NEAR(Now() - started, 3.0, 0.05) << "3 s after the game starts";
    EXPECT_EQ(MusicPlays(), 1);

    // The settings' music toggle: off stops it at once, on starts it again without the wait.
    GameEntry::SoundManager->SetMusicMute(true);
    ASSERT_TRUE(RunUntil([] { return !MusicSounding(); }, 0.1));
    EXPECT_EQ(MusicPlays(), 0);
    EXPECT_FALSE(MusicPending());
    Pass(4);
    EXPECT_EQ(MusicPlays(), 0);
    GameEntry::SoundManager->SetMusicMute(false);
    EXPECT_TRUE(RunUntil(MusicSounding, 0.1));
    EXPECT_EQ(MusicPlays(), 1);
}

TEST_F(GameSoundTest, AReplayStopsTheMusicAndStartsOneCopyThreeSecondsIntoTheNewGame) {
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntil(MusicSounding, 5));
    const std::int32_t first = Bgm()->SoundId();

    PressReplay();
    EXPECT_FALSE(GameEntry::Sound->IsPlayingSound(first)) << "the old game's music stopped";
    EXPECT_EQ(MusicPlays(), 0);
    // The new game starts after its opening; its music waits 3 s more.
    ASSERT_TRUE(RunUntil(MusicPending, 10));
    EXPECT_EQ(MusicPlays(), 0);
    const double started = Now();
    ASSERT_TRUE(RunUntil(MusicSounding, 5));
    EXPECT_NEAR(Now() - started, 3.0, 0.05);
    EXPECT_NE(Bgm()->SoundId(), first);
    EXPECT_EQ(MusicPlays(), 1);
    // Once the new game's sounds have died away, the music is all that sounds.
    EXPECT_TRUE(RunUntil([&] { return SoundingEffects() == 1; }, 5));
}

TEST_F(GameSoundTest, PressingAScreenButtonClicksEvenWithEffectsMuted) {
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntil(MusicSounding, 5));
    // Quiet but for the music, so what a press starts is the press's own.
    ASSERT_TRUE(RunUntil([&] { return SoundingEffects() == 1; }, 5));

    GameEntry::SoundManager->SetSoundMute(true);
    EXPECT_EQ(PressReplay(), 1) << "the click is no effect: muting effects keeps it";
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntil(MusicSounding, 5));
    ASSERT_TRUE(RunUntil([&] { return SoundingEffects() == 1; }, 5));

    GameEntry::SoundManager->SetSoundMute(false);
    EXPECT_EQ(PressReplay(), 1) << "the press plays the click";
    EXPECT_TRUE(GameEntry::SoundManager->ClickPool().IsLoaded(
        FrameworkComponents::SoundManagerComponent::kDefaultClickSound));
}

TEST_F(GameSoundTest, TheSettingsMusicSwitchSilencesAtOnceAndStaysOffAfterARestart) {
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntil(MusicSounding, 5));
    ASSERT_TRUE(OpenSettings());
    Press(Settings(), "Panel/Music/Toggle");
    EXPECT_FALSE(MusicSounding()) << "off at once";
    EXPECT_TRUE(GameEntry::SoundManager->MusicMute());
    const GameFramework::SettingsStore onDisk(
        options_.DataFolder / std::string(AppShell::Application::kSettingsFileName));
    EXPECT_TRUE(onDisk.GetBool("IsMuteMusic")) << "on disk at once, as a killed game keeps it";

    app_.reset();
    app_ = std::make_unique<AppShell::Application>(options_);
    ASSERT_TRUE(RunUntil(
        [] {
            UI::UIGameClassic* screen = Screen();
            return screen && screen->CurrentGame();
        },
        20));
    Pass(5.0);
    EXPECT_FALSE(MusicSounding()) << "the switch is stored";
    ASSERT_TRUE(OpenSettings());
    Press(Settings(), "Panel/Music/Toggle");
    EXPECT_TRUE(RunUntil(MusicSounding, 1)) << "and on again at once";
}

}  // namespace
