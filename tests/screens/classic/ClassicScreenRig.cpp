#include "screens/classic/ClassicScreenRig.h"

#include "app_shell/builtin/AssetLoader.h"
#include "app_shell/datatable/DRTheme.h"
#include "app_shell/theme/ThemeBackdrop.h"
#include "engine/core/IUpdatable.h"
#include "engine/platform/HeadlessDisplay.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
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

namespace classic_test {

namespace {

engine::GameObject& MakeCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
    engine::GameObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    root.AddComponent<engine::CanvasScaler>();
    return root;
}

std::unique_ptr<engine::IDisplay> MakeDisplay(const engine::DisplayOptions* window) {
    if (window) return engine::CreateDisplay(*window);
    return std::make_unique<engine::HeadlessDisplay>(engine::Vector2{1080, 1920});
}

std::string FormAsset(Constant::UIFormType type) {
    return "Assets/Velmora/UI/UIForms/" + std::string(Constant::ToString(type)) + ".prefab";
}

}  // namespace

std::chrono::sys_seconds FixedDateClock::UtcNow() const {
    return std::chrono::sys_days{std::chrono::year{2026} / 12 / 26} + std::chrono::hours{12};
}

std::optional<std::chrono::year_month_day> FixedDateClock::LocalDate(
    std::chrono::sys_seconds moment) const {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(moment)};
}

// The services' part of a frame, in the loop's update pass as the application runs it.
class ClassicScreenRig::Services final : public engine::IUpdatable {
  public:
    explicit Services(ClassicScreenRig& rig)
        : rig_(rig), registration_(rig.loop.Register(*this, engine::UpdatePhase::Update)) {}
    void OnUpdate(const engine::Time& time) override {
        rig_.bus.Update();
        rig_.ui.Update(time.DeltaTime(), time.UnscaledDeltaTime());
        rig_.entityFramework.Update(time.DeltaTime(), time.UnscaledDeltaTime());
    }

  private:
    ClassicScreenRig& rig_;
    engine::UpdateRegistration registration_;
};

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
      services_(std::make_unique<Services>(*this)) {
    for (Constant::UIFormType type :
         {Constant::UIFormType::UIGameClassic, Constant::UIFormType::UIGameOverClassic,
          Constant::UIFormType::UIGameOverClassicNewRecord}) {
        formRows.Add({static_cast<int>(type), type, 4, FormAsset(type)});
    }
    uiManager.Init();
    entities.Init();
    account.Init();
    // A player past the tutorial, unless a test put another step in the file: the screen's
    // tests play their own boards and sets.
    if (!settings.Has("GuideStep")) account.SetGuideStep(3);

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
    theme.SetBackgroundImage(FrameworkComponents::CreateThemeBackdrop(stage.GetScene(), loadAsset));
    tables.LoadDataTable<DataTables::DRTheme>("Assets/Velmora/DataTables/Theme.txt");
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
    services.MakeGameContext = [this] {
        return GameLogic::GameContext{bus, eventPool, sound, account, viewPool, generators, {}, {}};
    };
    services.TakePopScore = [this]() -> UI::UIGamePopScore* {
        for (UI::UIGamePopScore* pop : pops_)
            if (!pop->GetGameObject().ActiveSelf()) return pop;
        engine::GameObject& root = poolRoot.CreateChild("UIGamePopScore");
        UI::UIGamePopScore& pop = UI::BuildUIGamePopScore(root);
        pop.SetReleaseAction([this](UI::UIGamePopScore& view) {
            view.GetGameObject().SetParent(&poolRoot, false);
            view.GetGameObject().SetActive(false);
        });
        pops_.push_back(&pop);
        return &pop;
    };
    UI::RegisterClassicForms(ui, std::move(services));
}

ClassicScreenRig::~ClassicScreenRig() {
    ui.CloseAllLoadedUIForms();
    Frame();
    UI::EffectSound::Install(nullptr);
    GameEntry::Reset();
}

void ClassicScreenRig::Frame(std::chrono::milliseconds step) {
    clock.Advance(step);
    stage.Frame();
}

void ClassicScreenRig::Pass(double seconds) {
    const double step = std::chrono::duration<double>(frameStep).count();
    const int frames = static_cast<int>(seconds / step + 0.999);
    for (int i = 0; i < frames; ++i)
        Frame();
}

UI::UIGameClassic* ClassicScreenRig::Screen() const {
    return dynamic_cast<UI::UIGameClassic*>(ui.GetUIForm(UI::UIGameClassic::AssetName));
}

GameLogic::BlockGameClassic& ClassicScreenRig::Game() const {
    UI::UIGameClassic* screen = Screen();
    if (!screen || !screen->CurrentGame()) throw std::logic_error("no Classic game is running");
    return *screen->CurrentGame();
}

bool ClassicScreenRig::IsWaitingForPlayer() const {
    UI::UIGameClassic* screen = Screen();
    if (!screen || !screen->CurrentGame()) return false;
    if (screen->CurrentGame()->State() != GameLogic::BlockGameBase::GameState::Playing)
        return false;
    for (UI::UIBlockGroupSlot* slot : screen->BlockGroupSlots()) {
        if (slot->IsBusy()) return false;
        if (!slot->Empty() && !slot->BlockVisible()) return false;
    }
    return true;
}

UI::UIGameClassic& ClassicScreenRig::Open() {
    serial_ = uiManager.OpenUIForm(Constant::UIFormType::UIGameClassic);
    EXPECT_GT(serial_, 0);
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
    UI::UIGameClassic* screen = Screen();
    if (!screen) throw std::logic_error("the Classic screen did not open");
    return *screen;
}

engine::Vector2 ClassicScreenRig::SlotCentre(int slot) const {
    return Screen()
        ->BlockGroupSlots()
        .at(static_cast<std::size_t>(slot))
        ->Transform()
        .Position()
        .XY();
}

engine::Vector2 ClassicScreenRig::CellCentre(Vector2Int cell) const {
    const UI::GameBoardCell* view = Screen()->Board()->GetCellByIndex2D(cell);
    if (!view) throw std::out_of_range("no such board cell");
    return view->Position().XY();
}

void ClassicScreenRig::DropAt(int slot, engine::Vector2 anchorTarget) {
    UI::BlockGroup* group =
        Screen()->BlockGroupSlots().at(static_cast<std::size_t>(slot))->GroupView();
    const engine::Vector2 press = SlotCentre(slot) + engine::Vector2{11, -7};
    stage.Events().Dispatch(engine::InputEvent::Down(press));
    Frame();
    engine::Vector2 at = press + engine::Vector2{0, 40};
    stage.Events().Dispatch(engine::InputEvent::Move(at));
    Frame();
    if (group) {
        const GameLogic::Vector2 anchor = group->LeftTopPosition();
        at += anchorTarget - engine::Vector2{anchor.x, anchor.y};
        stage.Events().Dispatch(engine::InputEvent::Move(at));
        Frame();
    }
    stage.Events().Dispatch(engine::InputEvent::Up(at));
    Frame();
}

void ClassicScreenRig::Tap(engine::Vector2 at) {
    stage.Events().Dispatch(engine::InputEvent::Down(at));
    stage.Events().Dispatch(engine::InputEvent::Up(at));
}

std::vector<Vector2Int> ClassicScreenRig::PieceCells() const {
    std::vector<Vector2Int> cells;
    const UI::GameBoard& board = *Screen()->Board();
    for (int x = 0; x < board.ColumnCount(); ++x)
        for (int y = 0; y < board.RowCount(); ++y)
            if (board.GetBlockByPos(x, y)) cells.push_back({x, y});
    return cells;
}

bool ClassicScreenRig::SnapshotOnDisk() const {
    GameFramework::SettingsStore reread(settingsFile);
    return reread.Has(FrameworkComponents::AccountComponent::GetSnapshotSaveKey());
}

void ClassicScreenRig::SaveSnapshot(const GameLogic::ClassicGameSnapshotData& snapshot) {
    account.SaveGameClassicSnapshot(snapshot);
    account.Flush();
}

GameLogic::ClassicGameSnapshotData Snapshot(std::initializer_list<std::string_view> rows,
                                            GameLogic::BlockGroupDataList groups, int score) {
    GameLogic::ClassicGameSnapshotData snapshot;
    snapshot.BoardMap =
        std::make_shared<GameLogic::BlockDataMapExtra>(screens_test::MapFromRows(rows, 8, 8));
    snapshot.BlockGroupDatas = std::move(groups);
    snapshot.CurrentScore = score;
    snapshot.GenerateBlockCount = 1;
    return snapshot;
}

}  // namespace classic_test
