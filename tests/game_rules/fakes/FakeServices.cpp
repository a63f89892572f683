/*
 * Logs sounds under their numeric type and serves the block sets a test queued in its
 * GeneratorScript. Both generator calls share NextSet but draw on separate queues and failure
 * counts.
 */
#include "game_rules/fakes/FakeServices.h"

#include "game_rules/fakes/GameShapes.h"

#include <fmt/format.h>

namespace game_test {

std::int32_t FakeSound::PlaySound(SoundType soundType, float duration) {
    played.push_back(soundType);
    durations.push_back(duration);
    log_->Add(fmt::format("Sound.{0}", static_cast<int>(soundType)));
    return 1;
}

namespace {

// The next scripted set, or a failure while failures are left, or three single cells.
BlockGroupDataList NextSet(std::deque<BlockGroupDataList>& sets, int& failures, const char* what) {
    // Failures come before queued sets and use none up: with 2 failures and one set queued, two
    // calls throw and the third returns the set.
    if (failures > 0) {
        --failures;
        throw std::runtime_error(what);
    }
    if (sets.empty()) return {Group({"#"}), Group({"#"}), Group({"#"})};
    BlockGroupDataList set = std::move(sets.front());
    sets.pop_front();
    return set;
}

}  // namespace

BlockGroupDataList ScriptedGenerator::Generate(int cnt) {
    // Counted before NextSet can throw, so failed attempts are included. cnt is recorded but does
    // not change the set's size.
    ++script_->generateCalls;
    script_->counts.push_back(cnt);
    return NextSet(script_->sets, script_->failures, "scripted generator cannot build a set");
}

BlockGroupDataList ScriptedGenerator::GenerateRevival() {
    ++script_->revivalCalls;
    return NextSet(script_->revivalSets, script_->revivalFailures,
                   "scripted generator cannot build a revival set");
}

}  // namespace game_test
