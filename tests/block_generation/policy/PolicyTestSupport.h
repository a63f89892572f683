#pragma once

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/config/RemoteConfigProvider.h"
#include "block_generation/policy/BlockGeneratePolicyContext.h"
#include "block_generation/policy/IClassicPlayerData.h"
#include "block_generation/policy/IUtcClock.h"
#include "block_generation/score_bands/DRBlockGenerateConfig.h"
#include "game_rules/BlockDataMap.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/game/IGameStateData.h"
#include "game_rules/records/GameSnapshotData.h"
#include "support/FakeStopwatch.h"
#include "tests/ad_sdk/ScopedAdConfig.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Doubles for the tests of the Classic policies.
namespace policy_test {

using Velmora::scripts::BlockGenerate::DRBlockGenerateConfig;
using Velmora::scripts::GameLogic::BlockDataMap;
using Velmora::scripts::GameLogic::BlockDataMapExtra;

// The running game as a policy reads it; every value set by the test.
class FakeGameState final : public Velmora::scripts::GameLogic::IGameStateData {
  public:
    const BlockDataMapExtra& GetBoardData() const override { return board; }
    std::int32_t GetScore() const override { return score; }
    std::int32_t GetHighestScoreRecord() const override { return highestScore; }
    double GetTime() const override { return time; }
    float GetCompleteRatio() const override { return 0.0f; }
    std::int32_t GetPlaceCount() const override { return placeCount; }

    void SetBoard(const BlockDataMap& map) { board = BlockDataMapExtra(map.Grid()); }

    BlockDataMapExtra board{8, 8};
    std::int32_t score = 0;
    std::int32_t highestScore = 0;
    double time = 0.0;
    std::int32_t placeCount = 0;
};

class FakePlayer final : public Velmora::scripts::BlockGenerate::IClassicPlayerData {
  public:
    std::int32_t PlayClassicGameCount() const override { return playCount; }
    std::int32_t GetBestScore() const override { return bestScore; }
    std::int32_t LowGradeCount() const override { return lowGradeCount; }
    std::int32_t LowGradeScore() const override { return lowGradeScore; }

    std::int32_t playCount = 0;
    std::int32_t bestScore = 0;
    std::int32_t lowGradeCount = 0;
    std::int32_t lowGradeScore = 0;
};

class FakeUtcClock final : public Velmora::scripts::BlockGenerate::IUtcClock {
  public:
    std::chrono::system_clock::time_point UtcNow() const override { return now; }
    void Advance(std::chrono::seconds step) { now += step; }

    std::chrono::system_clock::time_point now =
        std::chrono::sys_days{std::chrono::year{2024} / 3 / 1};
};

// A stopwatch whose every run (from one Restart to the next) adds its own step to each reading:
// the first run the first step, and so on, the last step for every later run. So one search of
// an offer can run out of time while the next has all it needs.
class PerRunStopwatch final : public engine::IStopwatch {
  public:
    explicit PerRunStopwatch(std::initializer_list<std::int64_t> steps) : steps_(steps) {}

    void Restart() override {
        if (!steps_.empty()) {
            step_ = steps_.front();
            if (steps_.size() > 1) steps_.pop_front();
        }
        elapsed_ = 0;
        running_ = true;
    }
    void Stop() override { running_ = false; }
    bool IsRunning() const override { return running_; }
    std::int64_t ElapsedMilliseconds() const override {
        if (running_) elapsed_ += step_;
        return elapsed_;
    }

  private:
    std::deque<std::int64_t> steps_;
    std::int64_t step_ = 0;
    mutable std::int64_t elapsed_ = 0;
    bool running_ = false;
};

// A ready remote source holding text values by key.
class RemoteTextSource final : public ZQ::RemoteConfigProvider {
  public:
    bool Ready() override { return true; }
    ZQ::RemoteMode GetMode() const override { return ZQ::RemoteMode::Local; }
    std::optional<std::string> StringValue(std::string_view key) override {
        const auto it = texts.find(std::string(key));
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
    bool HasKey(std::string_view key) override { return texts.contains(std::string(key)); }

    std::map<std::string, std::string, std::less<>> texts;
};

// Starts the remote configuration with a text source; each test starts and ends without one.
class RemoteConfigTest : public ScopedAdConfigTest {
  protected:
    RemoteConfigTest() {
        auto owned = std::make_unique<RemoteTextSource>();
        remote = owned.get();
        ZQ::AdConfig::Sources sources;
        sources.push_back(std::move(owned));
        Config().Init(std::move(sources), ZQ::RemoteMode::Local);
    }

    RemoteTextSource* remote = nullptr;
};

// One band of rows (template id, weight) that every score up to a million falls in.
inline std::vector<DRBlockGenerateConfig> OneBand(std::initializer_list<std::pair<int, int>> rows) {
    std::vector<DRBlockGenerateConfig> band;
    int id = 1;
    for (const auto& [templateId, weight] : rows)
        band.emplace_back(id++, templateId, 1'000'000, weight);
    return band;
}

// The services a policy is made with, owned together; the test sets the values it needs.
struct PolicyServices {
    explicit PolicyServices(Velmora::scripts::BlockGenerate::IRandomSource& source,
                            std::vector<DRBlockGenerateConfig> tableRows = {})
        : rows(std::move(tableRows)), random(source) {}

    Velmora::scripts::BlockGenerate::BlockGeneratePolicyContext Context() {
        return Context(stopwatch);
    }
    Velmora::scripts::BlockGenerate::BlockGeneratePolicyContext Context(
        engine::IStopwatch& budget) {
        return {rows, player, clock, random, budget};
    }

    std::vector<DRBlockGenerateConfig> rows;
    FakePlayer player;
    FakeUtcClock clock;
    Velmora::scripts::BlockGenerate::IRandomSource& random;
    testing_support::FakeStopwatch stopwatch;
};

// The template id of each offered group, read back from its shape (the lowest id of that shape:
// templates 40 and 41 are one shape).
std::vector<int> OfferedTemplateIds(const Velmora::scripts::GameLogic::BlockGroupDataList& groups);

}  // namespace policy_test
