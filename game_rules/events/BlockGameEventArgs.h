#pragma once

#include "framework/events/EventArgs.h"
#include "framework/pool/ReferencePool.h"
#include "game_rules/GameType.h"

#include <concepts>
#include <cstdint>
#include <memory>

namespace Velmora::scripts::Events {

// What every record raised by a running game carries: its mode and, in Adventure, the level.
// Abstract: each concrete record gets its id from GameFramework::EventArgsOf.
class BlockGameEventArgs : public GameFramework::EventArgs {
  public:
    Constant::GameType GameType = Constant::GameType::Unknown;
    std::int32_t AdventureId = 0;     // 0 in Classic
    std::int32_t AdventureLevel = 0;  // the level's number; 0 in Classic

    void Clear() override {
        GameType = Constant::GameType::Unknown;
        AdventureId = 0;
        AdventureLevel = 0;
    }

    // A cleared record from the pool with only the mode set.
    template <typename T>
    requires std::derived_from<T, BlockGameEventArgs>
    static std::unique_ptr<T> Create(
        Constant::GameType gameType,
        GameFramework::ReferencePool& pool = GameFramework::ReferencePool::Shared()) {
        std::unique_ptr<T> args = pool.Acquire<T>();
        args->GameType = gameType;
        return args;
    }
};

}  // namespace Velmora::scripts::Events
