#pragma once

#include "game_rules/fakes/GameRig.h"
#include "game_rules/modes/adventure/BlockGameAdventure.h"
#include "game_rules/modes/classic/BlockGameClassic.h"
#include "game_rules/modes/fakes/ModeScreens.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace game_test {

// Makes the mode games' generators. By default both deal from the shared scripted generator;
// a test may install its own maker. It keeps what an Adventure generator is handed.
class ModeGeneratorFactory final : public IBlockGeneratorFactory {
  public:
    using Maker = std::function<std::unique_ptr<IBlockGenerator>(const IGameStateData&,
                                                                 const TreasureCollectionCounter*)>;

    explicit ModeGeneratorFactory(GeneratorScript& script) : script_(&script) {}

    std::unique_ptr<IBlockGenerator> CreateClassicBlockGenerator(
        const IGameStateData& gameState) override;
    std::unique_ptr<IBlockGenerator> CreateAdventureBlockGenerator(
        const IGameStateData& gameState, std::shared_ptr<const AdventureGameLevelConfig> level,
        TreasureCollectionCounter& counter) override;

    Maker maker;
    std::shared_ptr<const AdventureGameLevelConfig> level;
    const TreasureCollectionCounter* counter = nullptr;

  private:
    std::unique_ptr<IBlockGenerator> Make(const IGameStateData& gameState,
                                          const TreasureCollectionCounter* counter);
    GeneratorScript* script_;
};

// One game record as delivered, with the fields any mode fills.
struct EventRecord {
    std::string kind;  // "start", "place", "clear", "revival", "end"
    Velmora::scripts::Constant::GameType gameType{};
    int adventureId = 0;
    int adventureLevel = 0;
    int playTimes = 0;
    int score = 0;  // Score, or CurrentScore of a clear
    int placeBlockCount = 0;
    int clearCount = 0;
    int comboCount = 0;
    bool isNew = false;
    bool isWin = false;
    bool isHighestScore = false;
};

void RecordGameEvents(GameFramework::EventBus& bus, const void* owner,
                      std::vector<EventRecord>& events);

// Screen set-up each mode's screen does when it creates a game.
void WireMode(BlockGameClassic& game, FakeClassicScreen& screen);
void WireMode(BlockGameAdventure& game, FakeAdventureScreen& screen);

// A mode game on the shared rig's fake views and services, driven frame by frame like the
// screen drives it. The shared rig's own test game is dropped; its views, services, frame loop
// and bus serve the mode game.
template <class Game, class Screen>
class ModeRig {
  public:
    using Data = typename Game::DataType;

    ModeRig() {
        base.game.reset();
        RecordGameEvents(base.bus, this, events);
        MakeGame();
    }
    ~ModeRig() { game.reset(); }
    ModeRig(const ModeRig&) = delete;
    ModeRig& operator=(const ModeRig&) = delete;

    // A new game object wired to the same screen and views, as the screen makes one.
    void MakeGame() {
        game = std::make_unique<Game>(Context());
        game->SetBoard(base.board);
        game->SetUI(screen);
        base.ui.SetGame(*game);
        screen.SetGame(*game);
        WireMode(*game, screen);
    }
    // The screen closes: the game is shut down and dropped.
    void ThrowAway() {
        game->ShutDown();
        game.reset();
    }

    void Frame() {
        base.frames.Step(GameRig::FrameStep);
        if (game && !game->IsEnd()) {
            const auto seconds = std::chrono::duration<float>(GameRig::FrameStep).count();
            game->OnUpdate(seconds, seconds);
        }
        base.bus.Update();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void Run(std::chrono::milliseconds span) {
        Frames(static_cast<int>(span / GameRig::FrameStep));
    }

    // Init (frames run meanwhile, as the screen forwards them), then StartGame.
    void Start(Data data = {}) {
        engine::Task<void> init = game->Init(std::move(data));
        for (int i = 0; i < 1000 && !init.IsCompleted(); ++i)
            Frame();
        if (!init.IsCompleted()) throw std::logic_error("ModeRig - Init did not complete");
        init.GetResult();
        game->StartGame();
    }

    // Pick slot i and drop it with its anchor on the cell (the release arrives twice). A game
    // that has just started gets its first frame step first.
    void Drop(int slot, Vector2Int cell) {
        if (game->State() == BlockGameBase::GameState::Started) Frame();
        game->OnBlockSelect(&base.Slot(slot), Vector2(-100.0F, -100.0F));
        const PointerEventData at{CellCentre(cell), &base.camera};
        game->OnDragMove(at);
        game->OnDragEnd(at);
        game->OnDragEnd(at);
    }
    // Drop, then run frames until the turn has settled.
    void Place(int slot, Vector2Int cell) {
        Drop(slot, cell);
        Settle();
    }
    void Settle() {
        Frame();
        for (int i = 0; i < 2000 && game->State() == BlockGameBase::GameState::RoundSettle; ++i)
            Frame();
    }

    std::vector<EventRecord> Events(const std::string& kind) const {
        std::vector<EventRecord> out;
        for (const EventRecord& record : events) {
            if (record.kind == kind) out.push_back(record);
        }
        return out;
    }

    GameContext Context() {
        return GameContext{base.bus,  base.eventPool, base.sound, base.account,
                           base.pool, factory,        {},         [this] { return base.utcNow; }};
    }

    GameRig base;
    ModeGeneratorFactory factory{base.script};
    Screen screen = MakeScreen();
    std::unique_ptr<Game> game;
    std::vector<EventRecord> events;

  private:
    Screen MakeScreen() {
        if constexpr (std::is_constructible_v<Screen, FakeUIGame&, FakeBoard&>) {
            return Screen(base.ui, base.board);
        } else {
            return Screen(base.ui);
        }
    }
};

using ClassicRig = ModeRig<BlockGameClassic, FakeClassicScreen>;
using AdventureRig = ModeRig<BlockGameAdventure, FakeAdventureScreen>;

}  // namespace game_test
