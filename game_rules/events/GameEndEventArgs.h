#pragma once

#include "game_rules/events/BlockGameEventArgs.h"

#include <cstdint>
#include <memory>

namespace Velmora::scripts::Events {

// A game was won or lost; also raised by the game over that then offers a revival.
class GameEndEventArgs final
    : public GameFramework::EventArgsOf<GameEndEventArgs, BlockGameEventArgs> {
  public:
    bool IsHighestScore = false;  // Classic: the game broke the best score
    bool IsWin = false;
    std::int32_t Score = 0;
    double Duration = 0.0;  // seconds since the game (or its resume) started
    std::int32_t WatchVideoCount = 0;
    std::int32_t RevivalCount = 0;
    std::int32_t PlaceCount = 0;
    std::int32_t PlayTimes = 0;  // Classic games counted before this one

    void Clear() override {
        BlockGameEventArgs::Clear();
        IsHighestScore = false;
        IsWin = false;
        Score = 0;
        Duration = 0.0;
        WatchVideoCount = 0;
        RevivalCount = 0;
        PlaceCount = 0;
        PlayTimes = 0;
    }

    static std::unique_ptr<GameEndEventArgs> Create(
        Constant::GameType gameType,
        GameFramework::ReferencePool& pool = GameFramework::ReferencePool::Shared()) {
        return BlockGameEventArgs::Create<GameEndEventArgs>(gameType, pool);
    }
};

}  // namespace Velmora::scripts::Events
