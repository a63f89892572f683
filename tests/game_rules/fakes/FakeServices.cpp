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

BlockGroupDataList ScriptedGenerator::Generate(int cnt) {
    ++script_->generateCalls;
    script_->counts.push_back(cnt);
    if (script_->failures > 0) {
        --script_->failures;
        throw std::runtime_error("scripted generator cannot build a set");
    }
    if (!script_->sets.empty()) {
        BlockGroupDataList set = std::move(script_->sets.front());
        script_->sets.pop_front();
        return set;
    }
    return {Group({"#"}), Group({"#"}), Group({"#"})};
}

BlockGroupDataList ScriptedGenerator::GenerateRevival() {
    ++script_->revivalCalls;
    if (script_->revivalFailures > 0) {
        --script_->revivalFailures;
        throw std::runtime_error("scripted generator cannot build a revival set");
    }
    if (!script_->revivalSets.empty()) {
        BlockGroupDataList set = std::move(script_->revivalSets.front());
        script_->revivalSets.pop_front();
        return set;
    }
    return {Group({"#"}), Group({"#"}), Group({"#"})};
}

}  // namespace game_test
