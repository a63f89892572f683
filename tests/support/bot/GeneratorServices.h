#pragma once

#include "block_generation/policy/BlockGeneratePolicyContext.h"
#include "block_generation/policy/IClassicPlayerData.h"
#include "block_generation/policy/IUtcClock.h"
#include "block_generation/random/RandomSource.h"
#include "block_generation/score_bands/DRBlockGenerateConfig.h"
#include "engine/core/Stopwatch.h"
#include "framework/datatable/DataTableReader.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// What the generators are made with, for tests and benchmarks: fixed player values, a wall clock
// moved by hand and the shipped score-band table. Header-only, so the benchmarks can use it too.
namespace generator_bot {

class FixedPlayerData final : public Velmora::scripts::BlockGenerate::IClassicPlayerData {
  public:
    std::int32_t PlayClassicGameCount() const override { return playClassicGameCount; }
    std::int32_t GetBestScore() const override { return bestScore; }
    std::int32_t LowGradeCount() const override { return lowGradeCount; }
    std::int32_t LowGradeScore() const override { return lowGradeScore; }

    std::int32_t playClassicGameCount = 5;
    std::int32_t bestScore = 2000;
    std::int32_t lowGradeCount = 0;
    std::int32_t lowGradeScore = 0;
};

class ManualUtcClock final : public Velmora::scripts::BlockGenerate::IUtcClock {
  public:
    std::chrono::system_clock::time_point UtcNow() const override { return now; }
    void Advance(std::chrono::duration<double> span) {
        now += std::chrono::duration_cast<std::chrono::system_clock::duration>(span);
    }

    std::chrono::system_clock::time_point now{std::chrono::hours(24 * 365 * 50)};
};

// The shipped "BlockGenerateConfig" rows, from the source tree's data folder.
inline std::vector<Velmora::scripts::BlockGenerate::DRBlockGenerateConfig>
ShippedBlockGenerateConfigRows() {
    using Velmora::scripts::BlockGenerate::DRBlockGenerateConfig;
    const std::filesystem::path file =
        std::filesystem::path(GAME_SHIPPED_DATA_DIR) / "DataTables" / "BlockGenerateConfig.txt";
    auto table = GameFramework::ReadDataTableFile<DRBlockGenerateConfig>(
        DRBlockGenerateConfig::TableName, file);
    if (!table) throw std::runtime_error("the shipped BlockGenerateConfig table does not load");
    const auto rows = table->GetAllDataRows();
    return {rows.begin(), rows.end()};
}

// The services of one generator. The random source and the stopwatch are the caller's.
struct GeneratorServices {
    GeneratorServices(Velmora::scripts::BlockGenerate::IRandomSource& random,
                      engine::IStopwatch& stopwatch)
        : rows(ShippedBlockGenerateConfigRows()), random(random), stopwatch(stopwatch) {}

    Velmora::scripts::BlockGenerate::BlockGeneratePolicyContext Context() {
        return {rows, player, clock, random, stopwatch};
    }

    std::vector<Velmora::scripts::BlockGenerate::DRBlockGenerateConfig> rows;
    FixedPlayerData player;
    ManualUtcClock clock;
    Velmora::scripts::BlockGenerate::IRandomSource& random;
    engine::IStopwatch& stopwatch;
};

}  // namespace generator_bot
