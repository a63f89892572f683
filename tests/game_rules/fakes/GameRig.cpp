/*
 * Drives a complete game over the fakes in steps of one 10 ms frame. The constructor wires the
 * game to its services, board and screen and subscribes to the bus, whose events are copied into
 * plain vectors. Start pumps frames until Init has finished and only then starts the game; later
 * calls to Frame or Run move time on and deliver events. The pointer helpers call the game's
 * handlers directly, in the order select, move, end, without running a frame themselves.
 */
#include "game_rules/fakes/GameRig.h"

#include "engine/async/Delay.h"

#include <stdexcept>

namespace game_test {

// The vectors come by value so that they live in the coroutine's frame across the await. Pieces
// listed in recycleCells go into the shared map, which the caller still sees afterwards.
engine::Task<void> TestGame::OnLineClear(std::vector<int> rowIndexes, std::vector<int> colIndexes,
                                         std::shared_ptr<ClearBlockPieceMap> clearBlockPieces,
                                         std::vector<Vector2Int> placeCells) {
    log_->Add("OnLineClear");
    for (const Vector2Int cell : recycleCells) {
        // A cell without a piece view is passed over, so the map never receives a null piece from
        // here.
        if (auto piece = Board()->GetBlockByPos(cell)) (*clearBlockPieces)[cell] = &piece->get();
    }
    // The index lists are not moved, as Execute needs them again. The effect is a local of the
    // coroutine and so stays alive until the await below is over.
    std::unique_ptr<IBlockLineClear> effect =
        GameUI()->CreateClearLineEffect(rowIndexes, colIndexes, std::move(placeCells),
                                        CalcMatchLineScore(rowIndexes, colIndexes), ComboCount());
    co_await AwaitGuarded(effect->Execute(rowIndexes, colIndexes), LifetimeToken());
}

// The count is taken before the delay, so it shows the board as it was when the step began. A
// failure comes after the delay, which lets a test combine both, and then the Done entry is
// missing from the log.
engine::Task<void> TestGame::AfterLineClear() {
    log_->Add("AfterLineClear");
    setCountAfterClear = blockDataMap()->SetCount();
    if (afterClearDelayMs > 0) {
        co_await engine::Delay(std::chrono::milliseconds(afterClearDelayMs), LifetimeToken());
    }
    if (afterClearFails) throw std::runtime_error("after-clear step failed");
    log_->Add("AfterLineClear.Done");
}

GameRig::GameRig() {
    GameContext context{bus,
                        eventPool,
                        sound,
                        account,
                        pool,
                        factory,
                        [this](std::string_view key, double defVal) {
                            // Any other key, and this one until remoteConfigReady is set, yields
                            // the caller's default. The fields are read at each call, so a test
                            // may change them after construction.
                            if (key != "adventure_unlock_game_times" || !remoteConfigReady) {
                                return defVal;
                            }
                            return remoteUnlockTimes;
                        },
                        [this] { return utcNow; }};
    game = std::make_unique<TestGame>(std::move(context), log);
    game->SetBoard(board);
    game->SetUI(ui);
    ui.SetGame(*game);

    // The five subscriptions share this owner and differ in their tag. Each handler also adds to
    // senders, which therefore runs across all event kinds in order of delivery.
    const void* owner = this;
    bus.Subscribe<Events::GameStartEventArgs>(
        owner, "start", [this](const void* sender, const Events::GameStartEventArgs& args) {
            senders.push_back(sender);
            starts.push_back(args.IsNew);
        });
    bus.Subscribe<Events::GamePlaceBlockEventArgs>(
        owner, "place", [this](const void* sender, const Events::GamePlaceBlockEventArgs& args) {
            senders.push_back(sender);
            placements.push_back(args.PlaceBlockCount);
        });
    bus.Subscribe<Events::GameBlockClearEventArgs>(
        owner, "clear", [this](const void* sender, const Events::GameBlockClearEventArgs& args) {
            senders.push_back(sender);
            clears.push_back({args.ClearCount, args.ComboCount, args.CurrentScore});
        });
    bus.Subscribe<Events::GameEndEventArgs>(
        owner, "end", [this](const void* sender, const Events::GameEndEventArgs& args) {
            senders.push_back(sender);
            ends.push_back({args.IsWin, args.Score, args.Duration, args.WatchVideoCount,
                            args.RevivalCount, args.PlaceCount});
        });
    bus.Subscribe<Events::GameRevivalEventArgs>(
        owner, "revival", [this](const void* sender, const Events::GameRevivalEventArgs& args) {
            senders.push_back(sender);
            revivals.push_back(args.Score);
        });
}

// The recording vectors are declared after game and would be destroyed before it; resetting it
// here lets it go while the whole rig still exists.
GameRig::~GameRig() {
    // The game goes before the views and services it borrows.
    game.reset();
}

void GameRig::Frame() {
    frames.Step(FrameStep);
    // An ended game gets no more updates, but the bus below still runs, so its end event is
    // delivered.
    if (game && !game->IsEnd()) {
        const auto seconds = std::chrono::duration<float>(FrameStep).count();
        game->OnUpdate(seconds, seconds);
    }
    bus.Update();
}

// Rounds up to whole frames: 25 ms gives (25 + 10 - 1) / 10 = 3 frames, 30 ms also 3, and 0 ms
// none.
void GameRig::Run(std::chrono::milliseconds span) {
    const int count =
        static_cast<int>((span + FrameStep - std::chrono::milliseconds(1)) / FrameStep);
    Frames(count);
}

engine::Task<void> GameRig::InitOnly(GameStateClassicSerializableData data) {
    return game->Init(std::move(data));
}

void GameRig::Start(GameStateClassicSerializableData data) {
    engine::Task<void> init = InitOnly(std::move(data));
    // At most 100 frames, one second of rig time, so an Init that never finishes fails the test
    // instead of hanging it.
    for (int i = 0; i < 100 && !init.IsCompleted(); ++i)
        Frame();
    if (!init.IsCompleted()) throw std::logic_error("GameRig - Init did not complete");
    // Rethrows a failure of Init, so StartGame is not reached after one.
    init.GetResult();
    game->StartGame();
}

GameStateClassicSerializableData GameRig::Resume(const BlockDataMapExtra& board,
                                                 std::optional<BlockGroupDataList> slots,
                                                 int generateBlockCount) {
    GameStateClassicSerializableData data;
    ClassicGameSnapshotData snapshot;
    // A copy of the board, so play on the resumed game leaves the caller's map as it was.
    snapshot.BoardMap = std::make_shared<BlockDataMapExtra>(board);
    snapshot.BlockGroupDatas = std::move(slots);
    snapshot.GenerateBlockCount = generateBlockCount;
    data.Snapshot = snapshot;
    return data;
}

void GameRig::Pick(int slot) {
    // The point lies left of column 0, whose edge is at x = -4.5, so the drag starts away from the
    // board's cells.
    game->OnBlockSelect(&Slot(slot), Vector2(-100.0F, -100.0F));
}

void GameRig::MoveTo(Vector2 point) {
    game->OnDragMove(PointerEventData{point, &camera});
}

void GameRig::Drop(Vector2 point) {
    MoveTo(point);
    game->OnDragEnd(PointerEventData{point, &camera});
    // The pointer going up repeats the end.
    game->OnDragEnd(PointerEventData{point, &camera});
}

// Because the fake slot applies no finger offset, shape cell (0, 0) lands on the given cell: for
// cell (4, 4) the point is (40, -40), and shape cell (1, 0) covers (5, 4).
void GameRig::DragTo(int slot, Vector2Int cell) {
    Pick(slot);
    Drop(CellCentre(cell));
}

}  // namespace game_test
