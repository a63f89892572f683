/*
 * Replaces the sound, account and block generator services with fakes that tests can script and
 * inspect. The factory hands each generator a pointer to the same GeneratorScript, through which
 * the test supplies sets and reads back calls. The log and the script are borrowed, so they must
 * outlive the fakes that use them.
 */
#pragma once

#include "game_rules/GameType.h"
#include "game_rules/fakes/CallLog.h"
#include "game_rules/game/IBlockGenerator.h"
#include "game_rules/game/IBlockGeneratorFactory.h"
#include "game_rules/ports/IGameAccount.h"
#include "game_rules/ports/ISoundManager.h"

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game_test {

using namespace Velmora::scripts::GameLogic;

class FakeSound final : public ISoundManager {
  public:
    explicit FakeSound(CallLog& log) : log_(&log) {}
    std::int32_t PlaySound(SoundType soundType, float duration) override;

    // Runs parallel to durations: the same index in both describes one call.
    std::vector<SoundType> played;
    std::vector<float> durations;

  private:
    CallLog* log_;
};

class FakeAccount final : public IGameAccount {
  public:
    std::int32_t AddGamePlayTime(Velmora::scripts::Constant::GameType gameType) override {
        // A missing key starts at 0, so the first game of a type returns 1 and the next returns 2.
        return ++gameTimes[Velmora::scripts::Constant::ToString(gameType)];
    }
    bool IsAdventureUnlocked() const override { return adventureUnlocked; }
    void SetIsAdventureUnlocked(bool unlocked) override {
        // Setting the current value again is not a change: unlocking twice in a row leaves
        // unlockChanges at 1.
        if (unlocked == adventureUnlocked) return;
        adventureUnlocked = unlocked;
        ++unlockChanges;
    }
    std::int32_t PlayClassicGameCount() const override { return playClassicGameCount; }
    void SetPlayClassicGameCount(std::int32_t count) override { playClassicGameCount = count; }

    std::map<std::string, std::int32_t> gameTimes;
    bool adventureUnlocked = false;
    int unlockChanges = 0;
    std::int32_t playClassicGameCount = 0;
};

// What the scripted generator hands out, set by the test: queued sets first, then sets of three
// single cells. A failure count makes the next calls throw.
struct GeneratorScript {
    std::deque<BlockGroupDataList> sets;
    std::deque<BlockGroupDataList> revivalSets;
    int failures = 0;
    int revivalFailures = 0;
    int generateCalls = 0;
    int revivalCalls = 0;
    // The cnt argument of each Generate call, in order; revival calls add nothing here.
    std::vector<int> counts;
    // Borrowed from the game when the classic generator is created, and null until then. Valid
    // only while that state lives.
    const IGameStateData* gameState = nullptr;
};

class ScriptedGenerator final : public IBlockGenerator {
  public:
    explicit ScriptedGenerator(GeneratorScript& script) : script_(&script) {}
    BlockGroupDataList Generate(int cnt) override;
    BlockGroupDataList GenerateRevival() override;

  private:
    GeneratorScript* script_;
};

class FakeGeneratorFactory final : public IBlockGeneratorFactory {
  public:
    explicit FakeGeneratorFactory(GeneratorScript& script) : script_(&script) {}
    std::unique_ptr<IBlockGenerator> CreateClassicBlockGenerator(
        const IGameStateData& gameState) override {
        script_->gameState = &gameState;
        // Generators share the script, so a second one carries on with the queue where the first
        // stopped.
        return std::make_unique<ScriptedGenerator>(*script_);
    }
    std::unique_ptr<IBlockGenerator> CreateAdventureBlockGenerator(
        const IGameStateData& /*gameState*/, std::shared_ptr<const AdventureGameLevelConfig>,
        TreasureCollectionCounter&) override {
        // Throws instead of returning null, so a test that strays into Adventure mode stops at the
        // cause.
        throw std::logic_error("FakeGeneratorFactory - no Adventure generator in these tests");
    }

  private:
    GeneratorScript* script_;
};

}  // namespace game_test
