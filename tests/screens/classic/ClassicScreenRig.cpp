/*
 * Assembles the game's services around a scene, with a headless display or a given window, so that
 * tests can open the Classic and Adventure screens and play them with pointer events. The
 * constructor wires the services, publishes them through GameEntry and registers the forms; the
 * destructor closes the forms and withdraws what was published. Time moves only when Frame
 * advances the clock and runs the stage, and the waiting, opening and dragging helpers are built
 * on that. Snapshots and level files go to disk before the screen that reads them is opened.
 */
#include "screens/classic/ClassicScreenRig.h"

#include "app_shell/builtin/AssetLoader.h"
#include "app_shell/datatable/DRAdventureSummary.h"
#include "app_shell/datatable/DRTheme.h"
#include "app_shell/datatable/DRTreasure.h"
#include "app_shell/theme/ThemeBackdrop.h"
#include "engine/core/IUpdatable.h"
#include "engine/platform/HeadlessDisplay.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "framework/package/PackageManifest.h"
#include "framework/package/ResourcePackage.h"
#include "game_rules/records/JsonConvertHelper.h"
#include "screens/adventure/AdventureForms.h"
#include "screens/adventure/AdventureGoalViews.h"
#include "screens/adventure/TreasureCollectEffect.h"
#include "screens/classic/ClassicForms.h"
#include "screens/effects/BlockClearLineSerial.h"
#include "screens/effects/BoardBlockLineClearEffect.h"
#include "screens/effects/EffectSound.h"
#include "screens/effects/EffectTemplates.h"
#include "screens/effects/UIComboText.h"
#include "screens/effects/UIGamePopScore.h"
#include "screens/game/GameBoard.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "screens/game/UIBlockPiece.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace classic_test {

namespace {

// The package's files are named by their asset paths below "Assets/Velmora/", as the shipped
// AdventureSummary table addresses them.
constexpr std::string_view kAssetRoot = "Assets/Velmora/";
// Together these give 4 * 12 = 48 manifest entries. A level outside these ranges can be written by
// WriteLevel but is not listed in the package.
constexpr int kAdventures = 4;
constexpr int kLevelsPerAdventure = 12;

// Adventure 2, level 5 gives "Adventure/adventure_2/config/level_5.json". The manifest and the
// folder that WriteLevel uses both come from this name, so they cannot drift apart.
std::string LevelName(int adventureId, int level) {
    return "Adventure/adventure_" + std::to_string(adventureId) + "/config/level_" +
           std::to_string(level) + ".json";
}

std::filesystem::path LevelFolder(const std::filesystem::path& pack, int adventureId) {
    // Level 1 is only a placeholder to build a path from; the levels of an adventure share one
    // folder.
    return (pack / LevelName(adventureId, 1)).parent_path();
}

// A package that lists every level of the shipped table; a test writes the files it plays,
// which the package reads in place.
void WritePackManifest(const std::filesystem::path& pack) {
    GameFramework::PackageManifest manifest{"Adventure", "test", {}};
    for (int adventure = 1; adventure <= kAdventures; ++adventure) {
        for (int level = 1; level <= kLevelsPerAdventure; ++level) {
            GameFramework::PackageFile file;
            file.Name = LevelName(adventure, level);
            file.Address = std::string(kAssetRoot) + file.Name;
            // Each entry carries the same hash, not one of its content, because the level files
            // are written later, by the tests.
            file.Hash = GameFramework::PackageHashText(0);
            file.Tags = {"Adventure_" + std::to_string(adventure), "LevelConfig"};
            manifest.Files.push_back(std::move(file));
        }
    }
    std::filesystem::create_directories(pack);
    std::ofstream(pack / ("Adventure" + std::string(GameFramework::ResourcePackage::kVersionFileSuffix)))
        << manifest.PackageVersion;
    // The file name spells out the version given to the manifest above, so changing that version
    // means changing it here too.
    std::ofstream(pack / "Adventure_test.json") << GameFramework::WritePackageManifest(manifest);
}

engine::GameObject& MakeCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
    engine::GameObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    root.AddComponent<engine::CanvasScaler>();
    return root;
}

// Without window options the display is headless and has the full 1080 by 1920 canvas; a picture
// test passes options to get a renderer whose pixels it can read.
std::unique_ptr<engine::IDisplay> MakeDisplay(const engine::DisplayOptions* window) {
    if (window) return engine::CreateDisplay(*window);
    return std::make_unique<engine::HeadlessDisplay>(engine::Vector2{1080, 1920});
}

std::string FormAsset(Constant::UIFormType type) {
    return "Assets/Velmora/UI/UIForms/" + std::string(Constant::ToString(type)) + ".prefab";
}

// The screen's game waits for a move and every slot view has settled.
template <class Screen>
bool WaitsForPlayer(const Screen* screen) {
    // Shared by the Classic and Adventure screens. A missing screen or game counts as not waiting,
    // so callers can poll this from the first frame after opening.
    if (!screen || !screen->CurrentGame()) return false;
    if (screen->CurrentGame()->State() != GameLogic::BlockGameBase::GameState::Playing)
        return false;
    for (UI::UIBlockGroupSlot* slot : screen->BlockGroupSlots()) {
        if (slot->IsBusy()) return false;
        // An empty slot is fine, since its group has been played, but a filled slot must already
        // show its blocks or a drag could start too early.
        if (!slot->Empty() && !slot->BlockVisible()) return false;
    }
    return true;
}

}  // namespace

// The same moment on each call, so results that depend on the date do not change with the day the
// tests run.
std::chrono::sys_seconds FixedDateClock::UtcNow() const {
    return std::chrono::sys_days{std::chrono::year{2026} / 12 / 26} + std::chrono::hours{12};
}

std::optional<std::chrono::year_month_day> FixedDateClock::LocalDate(
    std::chrono::sys_seconds moment) const {
    // Takes the UTC day as the local one, with no zone offset, which keeps the result independent
    // of the machine's time zone. It never returns an empty value.
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(moment)};
}

// The services' part of a frame, in the loop's update pass as the application runs it.
class ClassicScreenRig::Services final : public engine::IUpdatable {
  public:
    explicit Services(ClassicScreenRig& rig)
        : rig_(rig), registration_(rig.loop.Register(*this, engine::UpdatePhase::Update)) {}
    void OnUpdate(const engine::Time& time) override {
        // The bus comes first, then the forms, then the entities. Both frameworks receive the
        // scaled and the unscaled step of the same frame.
        rig_.bus.Update();
        rig_.ui.Update(time.DeltaTime(), time.UnscaledDeltaTime());
        rig_.entityFramework.Update(time.DeltaTime(), time.UnscaledDeltaTime());
    }

  private:
    ClassicScreenRig& rig_;
    engine::UpdateRegistration registration_;
};

// Members are initialised in the order the class declares them, not the order written here. The
// settings file's path is copied before the parameter is moved into the settings store, so later
// initialisers take their folders from settingsFile and must not use the moved-from parameter.
ClassicScreenRig::ClassicScreenRig(std::filesystem::path file, const engine::DisplayOptions* window)
    : settingsFile(file),
      display(MakeDisplay(window)),
      stage(*display, loop),
      uiRoot(MakeCanvas(stage.GetScene(), "UI Root", 0)),
      entityRoot(MakeCanvas(stage.GetScene(), "Entity Root", 1000)),
      poolRoot(stage.GetScene().CreateObject("Pools")),
      settings(std::move(file)),
      resources(*loop.Queue(),
                {std::filesystem::path(GAME_SHIPPED_DATA_DIR),
                 std::filesystem::path(GAME_GENERATED_DATA_DIR),
                 settingsFile.parent_path() / "Resources"},
                &display->Renderer(), nullptr),
      ui(stage.GetScene(), bus, *loop.Queue(), uiRoot),
      uiManager(loop, ui, bus, formRows, [] { return 4; }),
      entityFramework(stage.GetScene(), bus, *loop.Queue(), entityRoot),
      packFolder(settingsFile.parent_path() / "AdventurePack"),
      adventure(FrameworkComponents::AdventureComponent::Services{
          settings, tables, bus, http, loop, nullptr, analyticsEvents, dates,
          settingsFile.parent_path() / "Packages" / "Adventure",
          std::filesystem::path(GAME_SHIPPED_DATA_DIR), true, packFolder, nullptr}),
      services_(std::make_unique<Services>(*this)) {
    for (Constant::UIFormType type :
         {Constant::UIFormType::UIGameClassic, Constant::UIFormType::UIGameOverClassic,
          Constant::UIFormType::UIGameOverClassicNewRecord, Constant::UIFormType::UIGameAdventure,
          Constant::UIFormType::UIGameAdventureScoreWin,
          Constant::UIFormType::UIGameAdventureCollectionWin,
          Constant::UIFormType::UIGameOverAdventureScore,
          Constant::UIFormType::UIGameOverAdventureCollection}) {
        // The row's id is the integer value of the form type. The rows are added before
        // uiManager.Init runs.
        formRows.Add({static_cast<int>(type), type, 4, FormAsset(type)});
    }
    // Level files are read from the player's downloads as the game reads them.
    resources.SetMode(GameFramework::ResourceMode::Updatable);
    uiManager.Init();
    entities.Init();
    account.Init();
    // A player past the tutorial, unless a test put another step in the file: the screen's
    // tests play their own boards and sets.
    if (!settings.Has("GuideStep")) account.SetGuideStep(3);

    // These are global pointers to members of this rig, so only one rig can be alive at a time: a
    // second would overwrite them, and whichever is destroyed first would clear them for both.
    GameEntry::UI = &ui;
    GameEntry::UIManager = &uiManager;
    GameEntry::Account = &account;
    GameEntry::Entity = &entityFramework;
    GameEntry::EntityManager = &entities;
    GameEntry::Event = &bus;
    GameEntry::Ad = &ad;
    GameEntry::Resource = &resources;
    GameEntry::DataTable = &tables;
    GameEntry::ThemeManager = &theme;
    GameEntry::Adventure = &adventure;
    theme.SetBackgroundImage(FrameworkComponents::CreateThemeBackdrop(stage.GetScene(), loadAsset));
    tables.LoadDataTable<DataTables::DRTheme>("Assets/Velmora/DataTables/Theme.txt");
    tables.LoadDataTable<DataTables::DRTreasure>("Assets/Velmora/DataTables/Treasure.txt");
    tables.LoadDataTable<DataTables::DRAdventureSummary>(
        "Assets/Velmora/DataTables/AdventureSummary.txt");
    loop.Queue()->RunPending();
    // The manifest has to be on disk before the adventure component starts, as the component was
    // given this folder as its package source.
    WritePackManifest(packFolder);
    adventure.Init();
    adventure.InitAdventure();
    // Only the queue is run here, with no frame and no clock step. The wait is limited to ten
    // passes, and the constructor carries on whether or not the manifest became ready.
    for (int frame = 0; frame < 10 && !adventure.IsManifestReady(); ++frame)
        loop.Queue()->RunPending();
    theme.LoadThemeBg();
    UI::EffectSound::Install(&sound);

    entityFramework.RegisterEntityFactory(
        UI::UIComboText::AssetName, [](engine::GameObject& root) -> GameFramework::EntityLogic& {
            return UI::BuildUIComboText(root);
        });
    entityFramework.RegisterEntityFactory(
        GameEffect::BlockClearLineSerial::ClearLineEffectAsset,
        [](engine::GameObject& root) -> GameFramework::EntityLogic& {
            return UI::BuildBlockPieceClearEffect(root);
        });

    UI::GameScreenServices services;
    services.ViewPool = &viewPool;
    // Called whenever a screen needs a context, and built from the rig's members each time. The
    // lambdas here capture the rig itself, so the rig must outlive the forms that hold them.
    services.MakeGameContext = [this] {
        return GameLogic::GameContext{bus, eventPool, sound, account, viewPool, generators, {}, {}};
    };
    services.TakePopScore = [this]() -> UI::UIGamePopScore* {
        // An inactive pop is a free one. With two pops showing, a third request builds a third
        // view; once one has been released, the next request reuses it. A reused pop is returned
        // still inactive, as nothing here switches it on.
        for (UI::UIGamePopScore* pop : pops_)
            if (!pop->GetGameObject().ActiveSelf()) return pop;
        engine::GameObject& root = poolRoot.CreateChild("UIGamePopScore");
        UI::UIGamePopScore& pop = UI::BuildUIGamePopScore(root);
        pop.SetReleaseAction([this](UI::UIGamePopScore& view) {
            // Moved back under the pool's root so that it no longer hangs below the screen that
            // showed it, then deactivated, which is what marks it free for the search above.
            view.GetGameObject().SetParent(&poolRoot, false);
            view.GetGameObject().SetActive(false);
        });
        pops_.push_back(&pop);
        return &pop;
    };
    services.TakeTreasureEffect = [this]() -> UI::TreasureCollectEffect* {
        // Being inactive is not enough for an icon: one that has been acquired but not yet shown
        // would look free and be handed out twice, so its used mark is checked too.
        for (UI::TreasureCollectEffect* icon : flightIcons)
            if (!icon->GetGameObject().ActiveSelf() && !icon->IsUsed()) {
                icon->OnAcquire();
                return icon;
            }
        engine::GameObject& root = poolRoot.CreateChild("TreasureCollectEffect");
        UI::TreasureCollectEffect& icon = UI::BuildTreasureCollectEffect(root);
        icon.SetReleaseAction([this](UI::TreasureCollectEffect& view) {
            view.OnRelease();
            view.GetGameObject().SetParent(&poolRoot, false);
        });
        // A new icon is marked used just like a reused one, so both paths hand it out in the same
        // state.
        icon.OnAcquire();
        flightIcons.push_back(&icon);
        return &icon;
    };
    // The Adventure forms are registered first because the Classic registration moves the services
    // away.
    UI::RegisterAdventureForms(ui, services);
    UI::RegisterClassicForms(ui, std::move(services));
}

ClassicScreenRig::~ClassicScreenRig() {
    // The forms are closed, and one more frame runs, while the services they may still call are in
    // place. Only then are the sound and the global pointers withdrawn.
    ui.CloseAllLoadedUIForms();
    Frame();
    UI::EffectSound::Install(nullptr);
    GameEntry::Reset();
}

void ClassicScreenRig::Frame(std::chrono::milliseconds step) {
    // The clock moves before the stage runs, so this frame already sees the step.
    clock.Advance(step);
    stage.Frame();
}

void ClassicScreenRig::Pass(double seconds) {
    const double step = std::chrono::duration<double>(frameStep).count();
    // Rounds up to whole frames: with 50 ms steps, 0.12 s is 2.4 + 0.999 and gives 3 frames, while
    // 0.4 s is 8 + 0.999 and stays at 8. Adding a full 1 would give exact multiples an extra
    // frame.
    const int frames = static_cast<int>(seconds / step + 0.999);
    for (int i = 0; i < frames; ++i)
        Frame();
}

UI::UIGameClassic* ClassicScreenRig::Screen() const {
    return dynamic_cast<UI::UIGameClassic*>(ui.GetUIForm(UI::UIGameClassic::AssetName));
}

GameLogic::BlockGameClassic& ClassicScreenRig::Game() const {
    UI::UIGameClassic* screen = Screen();
    // Throwing ends the test with a clear message, where returning a reference would need a game
    // to refer to.
    if (!screen || !screen->CurrentGame()) throw std::logic_error("no Classic game is running");
    return *screen->CurrentGame();
}

bool ClassicScreenRig::IsWaitingForPlayer() const {
    return WaitsForPlayer(Screen());
}

UI::UIGameClassic& ClassicScreenRig::Open() {
    serial_ = uiManager.OpenUIForm(Constant::UIFormType::UIGameClassic);
    EXPECT_GT(serial_, 0);
    // Stops as soon as a game exists, which may be before its groups have appeared; OpenScreen
    // goes on until the player can move. A failed expectation does not end the function, so the
    // pointer is tested again below.
    EXPECT_TRUE(FramesUntil([this] { return Screen() && Screen()->CurrentGame(); }));
    UI::UIGameClassic* screen = Screen();
    if (!screen) throw std::logic_error("the Classic screen did not open");
    return *screen;
}

UI::UIGameClassic& ClassicScreenRig::OpenScreen() {
    Open();
    EXPECT_TRUE(FramesUntil([this] { return IsWaitingForPlayer(); }));
    // The offer grows in over a fifth of a second.
    Pass(0.4);
    // Looked up again because many frames have run since Open returned its reference.
    UI::UIGameClassic* screen = Screen();
    if (!screen) throw std::logic_error("the Classic screen did not open");
    return *screen;
}

engine::Vector2 ClassicScreenRig::SlotCentre(int slot) const {
    // An open Adventure screen takes precedence; otherwise the Classic screen must be open, as its
    // pointer is not tested. A slot out of range, including a negative one turned into a huge
    // index, throws from at().
    const std::vector<UI::UIBlockGroupSlot*>& slots =
        AdventureScreen() ? AdventureScreen()->BlockGroupSlots() : Screen()->BlockGroupSlots();
    return slots.at(static_cast<std::size_t>(slot))->Transform().Position().XY();
}

engine::Vector2 ClassicScreenRig::CellCentre(Vector2Int cell) const {
    const UI::GameBoard* board = AdventureScreen() ? AdventureScreen()->Board() : Screen()->Board();
    const UI::GameBoardCell* view = board->GetCellByIndex2D(cell);
    if (!view) throw std::out_of_range("no such board cell");
    return view->Position().XY();
}

UI::UIGameAdventure* ClassicScreenRig::AdventureScreen() const {
    auto* screen = dynamic_cast<UI::UIGameAdventure*>(ui.GetUIForm(UI::UIGameAdventure::AssetName));
    // A closed form can still be found by name, so it is treated as absent. The helpers that serve
    // both screens then fall back to the Classic one.
    return screen && !screen->Closed() ? screen : nullptr;
}

GameLogic::BlockGameAdventure& ClassicScreenRig::AdventureGame() const {
    UI::UIGameAdventure* screen = AdventureScreen();
    if (!screen || !screen->CurrentGame()) throw std::logic_error("no Adventure game is running");
    return *screen->CurrentGame();
}

bool ClassicScreenRig::IsAdventureWaitingForPlayer() const {
    UI::UIGameAdventure* screen = AdventureScreen();
    // The Adventure screen has one more condition than the Classic one: its target must have been
    // shown first.
    return screen && screen->TargetShown() && WaitsForPlayer(screen);
}

// Call this before opening the level. The file name comes from the level's own number, so writing
// the same level again replaces the earlier file.
void ClassicScreenRig::WriteLevel(const GameLogic::AdventureGameLevelConfig& level,
                                  int adventureId) const {
    const std::filesystem::path folder = LevelFolder(packFolder, adventureId);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / ("level_" + std::to_string(level.Level) + ".json"))
        << GameLogic::JsonConvertHelper::ToJson(level);
}

UI::UIGameAdventure& ClassicScreenRig::OpenAdventure(UI::AdventureLevelState stage) {
    auto data = std::make_shared<UI::UIGameAdventureFormData>();
    data->AdventureStage = stage;
    // The stage reaches the form through its open data, which is handed over here and not used
    // afterwards.
    serial_ = uiManager.OpenUIForm(Constant::UIFormType::UIGameAdventure, std::move(data));
    EXPECT_GT(serial_, 0);
    EXPECT_TRUE(
        FramesUntil([this] { return AdventureScreen() && AdventureScreen()->CurrentGame(); }));
    UI::UIGameAdventure* screen = AdventureScreen();
    if (!screen) throw std::logic_error("the Adventure screen did not open");
    return *screen;
}

UI::UIGameAdventure& ClassicScreenRig::OpenAdventureScreen(UI::AdventureLevelState stage) {
    OpenAdventure(stage);
    EXPECT_TRUE(FramesUntil([this] { return IsAdventureWaitingForPlayer(); }));
    Pass(0.4);
    return *AdventureScreen();
}

// Drags a slot's group so that its top left anchor ends up at the target, whatever the distance
// between pointer and group. The anchor is measured during the drag and the pointer is then moved
// by what is left, which relies on the group following the pointer one for one.
void ClassicScreenRig::DropAt(int slot, engine::Vector2 anchorTarget) {
    const std::vector<UI::UIBlockGroupSlot*>& slots =
        AdventureScreen() ? AdventureScreen()->BlockGroupSlots() : Screen()->BlockGroupSlots();
    // Fetched before the press, while the group still sits in its slot. It is null for an empty
    // slot; the press and release are then still sent, without the correcting move.
    UI::BlockGroup* group = slots.at(static_cast<std::size_t>(slot))->GroupView();
    const engine::Vector2 press = SlotCentre(slot) + engine::Vector2{11, -7};
    stage.Events().Dispatch(engine::InputEvent::Down(press));
    Frame();
    engine::Vector2 at = press + engine::Vector2{0, 40};
    stage.Events().Dispatch(engine::InputEvent::Move(at));
    Frame();
    if (group) {
        const GameLogic::Vector2 anchor = group->LeftTopPosition();
        // For example, with the pointer at (111, 33), the anchor at (90, 150) and the target at
        // (200, 400), the pointer moves by (110, 250) to (221, 283).
        at += anchorTarget - engine::Vector2{anchor.x, anchor.y};
        stage.Events().Dispatch(engine::InputEvent::Move(at));
        Frame();
    }
    // Released at the point of the last move, so the drop uses the position the group was just
    // shown at.
    stage.Events().Dispatch(engine::InputEvent::Up(at));
    Frame();
}

// No frame runs here, so a caller that expects the tap to change something on later frames has to
// run them itself.
void ClassicScreenRig::Tap(engine::Vector2 at) {
    stage.Events().Dispatch(engine::InputEvent::Down(at));
    stage.Events().Dispatch(engine::InputEvent::Up(at));
}

std::vector<Vector2Int> ClassicScreenRig::PieceCells() const {
    std::vector<Vector2Int> cells;
    const UI::GameBoard& board =
        AdventureScreen() ? *AdventureScreen()->Board() : *Screen()->Board();
    // Goes column by column, so a piece at (0, 5) is listed before one at (1, 2). Expected lists
    // have to follow the same order.
    for (int x = 0; x < board.ColumnCount(); ++x)
        for (int y = 0; y < board.RowCount(); ++y)
            if (board.GetBlockByPos(x, y)) cells.push_back({x, y});
    return cells;
}

bool ClassicScreenRig::SnapshotOnDisk() const {
    // A second store reads the file afresh, so the answer reflects what was written out and not
    // what the rig's own settings hold in memory.
    GameFramework::SettingsStore reread(settingsFile);
    return reread.Has(FrameworkComponents::AccountComponent::GetSnapshotSaveKey());
}

void ClassicScreenRig::SaveSnapshot(const GameLogic::ClassicGameSnapshotData& snapshot) {
    account.SaveGameClassicSnapshot(snapshot);
    // Flushed at once so that the snapshot is in the file, where SnapshotOnDisk looks, and not
    // only in memory.
    account.Flush();
}

GameLogic::ClassicGameSnapshotData Snapshot(std::initializer_list<std::string_view> rows,
                                            GameLogic::BlockGroupDataList groups, int score) {
    GameLogic::ClassicGameSnapshotData snapshot;
    // The rows describe a board of 8 by 8. Fields not set here, such as the combo or the best
    // score at the start, keep their defaults until the test fills them in.
    snapshot.BoardMap =
        std::make_shared<GameLogic::BlockDataMapExtra>(screens_test::MapFromRows(rows, 8, 8));
    snapshot.BlockGroupDatas = std::move(groups);
    snapshot.CurrentScore = score;
    snapshot.GenerateBlockCount = 1;
    return snapshot;
}

}  // namespace classic_test
