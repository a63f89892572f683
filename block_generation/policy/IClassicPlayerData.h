#pragma once

#include <cstdint>

namespace Velmora::scripts::BlockGenerate {

// The stored player values the Classic policies weigh the score against. The player data store
// lives above the generators, so it reaches them through this view (an adapter over the
// account component); tests give plain values.
class IClassicPlayerData {
  public:
    virtual ~IClassicPlayerData() = default;

    // Classic games played so far.
    virtual std::int32_t PlayClassicGameCount() const = 0;
    // The Classic best score.
    virtual std::int32_t GetBestScore() const = 0;
    // Classic results in a row without a new best.
    virtual std::int32_t LowGradeCount() const = 0;
    // The score the low-grade allowance is measured from.
    virtual std::int32_t LowGradeScore() const = 0;
};

}  // namespace Velmora::scripts::BlockGenerate
