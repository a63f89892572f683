#include "game_rules/modes/fakes/ModeRig.h"

namespace game_test {

std::unique_ptr<IBlockGenerator> ModeGeneratorFactory::Make(
    const IGameStateData& gameState, const TreasureCollectionCounter* treasureCounter) {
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
    level = std::move(levelConfig);
    counter = &treasureCounter;
    return Make(gameState, &treasureCounter);
}

namespace {

EventRecord Base(std::string kind, const Events::BlockGameEventArgs& args) {
    EventRecord record;
    record.kind = std::move(kind);
    record.gameType = args.GameType;
    record.adventureId = args.AdventureId;
    record.adventureLevel = args.AdventureLevel;
    return record;
}

}  // namespace

void RecordGameEvents(GameFramework::EventBus& bus, const void* owner,
                      std::vector<EventRecord>& events) {
    auto* out = &events;
    bus.Subscribe<Events::GameStartEventArgs>(
        owner, "mode.start", [out](const void*, const Events::GameStartEventArgs& args) {
            EventRecord record = Base("start", args);
            record.isNew = args.IsNew;
            out->push_back(record);
        });
    bus.Subscribe<Events::GamePlaceBlockEventArgs>(
        owner, "mode.place", [out](const void*, const Events::GamePlaceBlockEventArgs& args) {
            EventRecord record = Base("place", args);
            record.playTimes = args.PlayTimes;
            record.score = args.Score;
            record.placeBlockCount = args.PlaceBlockCount;
            out->push_back(record);
        });
    bus.Subscribe<Events::GameBlockClearEventArgs>(
        owner, "mode.clear", [out](const void*, const Events::GameBlockClearEventArgs& args) {
            EventRecord record = Base("clear", args);
            record.playTimes = args.PlayTimes;
            record.score = args.CurrentScore;
            record.clearCount = args.ClearCount;
            record.comboCount = args.ComboCount;
            out->push_back(record);
        });
    bus.Subscribe<Events::GameRevivalEventArgs>(
        owner, "mode.revival", [out](const void*, const Events::GameRevivalEventArgs& args) {
            EventRecord record = Base("revival", args);
            record.score = args.Score;
            out->push_back(record);
        });
    bus.Subscribe<Events::GameEndEventArgs>(
        owner, "mode.end", [out](const void*, const Events::GameEndEventArgs& args) {
            EventRecord record = Base("end", args);
            record.isWin = args.IsWin;
            record.isHighestScore = args.IsHighestScore;
            record.playTimes = args.PlayTimes;
            record.score = args.Score;
            out->push_back(record);
        });
}

void WireMode(BlockGameClassic& game, FakeClassicScreen& screen) {
    game.SetClassicUI(screen);
}

void WireMode(BlockGameAdventure& game, FakeAdventureScreen& screen) {
    game.SetAdventureUI(screen);
}

}  // namespace game_test
