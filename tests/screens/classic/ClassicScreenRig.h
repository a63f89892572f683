#pragma once

#include "app_shell/builtin/AssetLoader.h"

#include "ad_sdk/glue/AdComponent.h"
#include "app_shell/account/AccountComponent.h"
#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/analytics/IAnalyticsEventSink.h"
#include "app_shell/analytics/IUserPropertySink.h"
#include "app_shell/entity/EntityManagerComponent.h"
#include "app_shell/theme/ThemeComponent.h"
#include "app_shell/ui/IUIFormTable.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "app_shell/utility/IDateTimeClock.h"
#include "engine/core/ManualClock.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Display.h"
#include "engine/platform/Stage.h"
#include "engine/tween/TweenManager.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/entity/EntityManager.h"
#include "framework/events/EventBus.h"
#include "framework/pool/ReferencePool.h"
#include "framework/resource/ResourceManager.h"
#include "framework/settings/SettingsStore.h"
#include "framework/ui/UIManager.h"
#include "game_rules/ports/ISoundManager.h"
#include "game_rules/records/GameSnapshotData.h"
#include "screens/adventure/UIGameAdventure.h"
#include "screens/classic/UIGameClassic.h"
#include "screens/game/ClassicRig.h"
#include "screens/game/Shapes.h"
#include "screens/game/TestViewPool.h"
#include "support/RecordingSound.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace classic_test {

using namespace Velmora::scripts;
using GameLogic::Vector2Int;

class FixedDateClock final : public Utility::IDateTimeClock {
  public:
    std::chrono::sys_seconds UtcNow() const override;
    std::optional<std::chrono::year_month_day> LocalDate(std::chrono::sys_seconds) const override;
};

class NoAnalyticsEvents final : public Analytics::IAnalyticsEventSink {
  public:
    void OnEvent(std::string_view, const Analytics::AnalyticsParams&) override {}
};

class NoUserProperties final : public Analytics::IUserPropertySink {
  public:
    void SetUserProperty(std::string_view, Analytics::UserPropertyValue) override {}
    void SetUserPropertyOnce(std::string_view, Analytics::UserPropertyValue) override {}
};

// The Classic screen as the game runs it, headless: the framework's forms and entities on a
// stage over a hand-stepped clock, the player data in a settings file, the screen manager,
// the real board, slot, group and feedback views, the ad component, a scripted generator and
// a sound recorder. The entry object points at all of it for the rig's lifetime.
class ClassicScreenRig {
  public:
    // The settings file is the player's save; a second rig over the same file resumes it.
    explicit ClassicScreenRig(std::filesystem::path settingsFile,
                              const engine::DisplayOptions* window = nullptr);
    ~ClassicScreenRig();
    ClassicScreenRig(const ClassicScreenRig&) = delete;
    ClassicScreenRig& operator=(const ClassicScreenRig&) = delete;

    // One frame of frameStep: input, timers, services and views, drawing.
    void Frame() { Frame(frameStep); }
    void Frame(std::chrono::milliseconds step);
    void Pass(double seconds);
    // Frames until done() holds; false when it never did within the limit.
    template <class Done>
    bool FramesUntil(Done done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // Opens the Adventure screen on that level and runs until its game exists.
    UI::UIGameAdventure& OpenAdventure(UI::AdventureLevelState stage);
    // Opens it and runs until the banner has gone and the first set is out.
    UI::UIGameAdventure& OpenAdventureScreen(UI::AdventureLevelState stage);
    UI::UIGameAdventure* AdventureScreen() const;
    GameLogic::BlockGameAdventure& AdventureGame() const;
    bool IsAdventureWaitingForPlayer() const;
    // Puts a level file where the adventure package has level `level.Level` of the adventure.
    void WriteLevel(const GameLogic::AdventureGameLevelConfig& level, int adventureId = 1) const;

    // Opens the Classic screen and runs until its game exists.
    UI::UIGameClassic& Open();
    // Opens it and runs until its game is playing and the offer has shown.
    UI::UIGameClassic& OpenScreen();
    UI::UIGameClassic* Screen() const;
    GameLogic::BlockGameClassic& Game() const;
    // Play can go on: the game waits for the player and every slot view has settled.
    bool IsWaitingForPlayer() const;

    engine::Vector2 SlotCentre(int slot) const;
    engine::Vector2 CellCentre(Vector2Int cell) const;
    // Picks up the slot's group, moves its shape cell (0, 0) onto the point and lets go (on
    // the open Adventure screen when there is one, else on the Classic screen).
    void DropAt(int slot, engine::Vector2 anchorTarget);
    void Drop(int slot, Vector2Int cell) { DropAt(slot, CellCentre(cell)); }
    void Tap(engine::Vector2 at);
    // The topmost form, when it is of that kind.
    template <class Form>
    Form* Top() {
        return dynamic_cast<Form*>(uiManager.GetTopUIForm());
    }
    // The cells whose piece views stand on the board view.
    std::vector<Vector2Int> PieceCells() const;
    // Stored under "GameClassicSnapshot" in the file on disk (not only in memory).
    bool SnapshotOnDisk() const;

    // Writes a saved game for the next opening.
    void SaveSnapshot(const GameLogic::ClassicGameSnapshotData& snapshot);

    std::filesystem::path settingsFile;
    // Coarser steps spare the software renderer; the game's timing is the same.
    std::chrono::milliseconds frameStep{16};
    engine::ManualClock clock;
    engine::FrameLoop loop{clock};
    std::unique_ptr<engine::IDisplay> display;
    engine::Stage stage;
    engine::tween::TweenManager tweens{loop};
    engine::GameObject& uiRoot;
    engine::GameObject& entityRoot;
    engine::GameObject& poolRoot;
    GameFramework::ReferencePool eventPool;
    GameFramework::EventBus bus{eventPool};
    GameFramework::SettingsStore settings;
    // The shipped and generated data (the background picture); downloads in the save's folder.
    GameFramework::ResourceManager resources;
    // The shipped Theme table, and the theme's background behind the screens as the game has it.
    GameFramework::DataTableManager tables{resources, bus};
    FrameworkComponents::ThemeComponent theme{settings, tables, resources};
    Asset::LoadAssetFunction loadAsset = Asset::LoadThrough(resources);
    FixedDateClock dates;
    NoUserProperties userProperties;
    FrameworkComponents::AccountComponent account{settings, bus, dates, userProperties};
    GameFramework::UIManager ui;
    FrameworkComponents::UIFormRowList formRows;
    FrameworkComponents::UIManagerComponent uiManager;
    GameFramework::EntityManager entityFramework;
    FrameworkComponents::EntityManagerComponent entities{entityFramework, bus};
    screens_test::TestViewPool viewPool{poolRoot};
    screens_test::ScriptedFactory generators;
    test_support::RecordingSound sound;
    FrameworkComponents::AdComponent ad;
    // The adventure package as the level editor sees it: the files in a folder of the player's,
    // read in place, so a test writes a level and the screen opens it (WriteLevel).
    engine::HttpClient http{loop.Queue(), 1};
    NoAnalyticsEvents analyticsEvents;
    std::filesystem::path packFolder;
    FrameworkComponents::AdventureComponent adventure;
    // The treasure flight icons made so far.
    std::vector<UI::TreasureCollectEffect*> flightIcons;

  private:
    class Services;
    std::unique_ptr<Services> services_;
    std::vector<UI::UIGamePopScore*> pops_;
    int serial_ = 0;
};

// A saved game: the board's rows top-down ('#' filled), the three offered groups, the score.
GameLogic::ClassicGameSnapshotData Snapshot(std::initializer_list<std::string_view> rows,
                                            GameLogic::BlockGroupDataList groups, int score = 0);

}  // namespace classic_test
