/*
 * Connects a mode game to the test fakes: the factory hands it a generator, the recorder turns its
 * bus events into plain EventRecord values, and WireMode attaches the matching screen. Both
 * factory entry points end in Make, which prefers a test's own maker over the scripted generator.
 */
#include "game_rules/modes/fakes/ModeRig.h"

namespace game_test {

std::unique_ptr<IBlockGenerator> ModeGeneratorFactory::Make(
    const IGameStateData& gameState, const TreasureCollectionCounter* treasureCounter) {
    // Set before the maker is tried, so the script sees the current game's state in either case.
    // It is a raw pointer and must not be read once that state is gone.
    script_->gameState = &gameState;
    if (maker) return maker(gameState, treasureCounter);
    return std::make_unique<ScriptedGenerator>(*script_);
}

std::unique_ptr<IBlockGenerator> ModeGeneratorFactory::CreateClassicBlockGenerator(
    const IGameStateData& gameState) {
    return Make(gameState, nullptr);
}

std::unique_ptr<IBlockGenerator> ModeGeneratorFactory::CreateAdventureBlockGenerator(
    const IGameStateData& gameState, std::shared_ptr<const AdventureGameLevelConfig> levelConfig,
    TreasureCollectionCounter& treasureCounter) {
    // Stored before Make runs, because a maker may read level from the factory, as the playthrough
    // test's does.
    level = std::move(levelConfig);
    // Not owned: the address is good only while the counter handed in lives.
    counter = &treasureCounter;
    return Make(gameState, &treasureCounter);
}

namespace {

// Copies what a delivered record carries; the bus recycles the record itself.
template <class T, class Fill>
void Record(GameFramework::EventBus& bus, const void* owner, const char* kind,
            std::vector<EventRecord>& events, Fill fill) {
    // The handler keeps this pointer, so the vector must outlive the subscription and stay at its
    // address. Its contents may still be cut back, as the playthrough test does after a restore.
    auto* out = &events;
    bus.Subscribe<T>(owner, std::string("mode.") + kind,
                     [out, kind, fill](const void* /*sender*/, const T& args) {
                         EventRecord record;
                         record.kind = kind;
                         record.gameType = args.GameType;
                         record.adventureId = args.AdventureId;
                         record.adventureLevel = args.AdventureLevel;
                         fill(record, args);
                         out->push_back(record);
                     });
}

}  // namespace

// All kinds go into one vector in order of delivery. Fields that a kind does not fill keep their
// defaults, so a revival record has playTimes 0 whatever the game's count is.
void RecordGameEvents(GameFramework::EventBus& bus, const void* owner,
                      std::vector<EventRecord>& events) {
    Record<Events::GameStartEventArgs>(bus, owner, "start", events,
                                       [](EventRecord& r, const auto& a) { r.isNew = a.IsNew; });
    Record<Events::GamePlaceBlockEventArgs>(bus, owner, "place", events,
                                            [](EventRecord& r, const auto& a) {
                                                r.playTimes = a.PlayTimes;
                                                r.score = a.Score;
                                                r.placeBlockCount = a.PlaceBlockCount;
                                            });
    Record<Events::GameBlockClearEventArgs>(bus, owner, "clear", events,
                                            [](EventRecord& r, const auto& a) {
                                                r.playTimes = a.PlayTimes;
                                                r.score = a.CurrentScore;
                                                r.clearCount = a.ClearCount;
                                                r.comboCount = a.ComboCount;
                                            });
    Record<Events::GameRevivalEventArgs>(bus, owner, "revival", events,
                                         [](EventRecord& r, const auto& a) { r.score = a.Score; });
    Record<Events::GameEndEventArgs>(bus, owner, "end", events, [](EventRecord& r, const auto& a) {
        r.isWin = a.IsWin;
        r.isHighestScore = a.IsHighestScore;
        r.playTimes = a.PlayTimes;
        r.score = a.Score;
    });
}

// Overloads let the ModeRig template call one name for both modes; the game and screen types pick
// the setter at compile time.
void WireMode(BlockGameClassic& game, FakeClassicScreen& screen) {
    game.SetClassicUI(screen);
}

void WireMode(BlockGameAdventure& game, FakeAdventureScreen& screen) {
    game.SetAdventureUI(screen);
}

}  // namespace game_test
