#pragma once

#include "engine/async/Task.h"

#include <functional>
#include <vector>

namespace Velmora::scripts::GameEffect {

// The clear presentation of one clearing turn, made by the screen (BlockClearLineSerial).
class IBlockLineClear {
  public:
    // Extra screen work for the clear (score count-up, combo text, praise).
    using AdditionTask = std::function<engine::Task<void>()>;

    virtual ~IBlockLineClear() = default;

    // Starts at once the effects of the rows, then the columns; takes the lines' piece views
    // off the board view; starts the addition task once every line effect has started.
    // Completes when every line effect has finished and then the addition task has completed.
    virtual engine::Task<void> Execute(std::vector<int> rowIndexes,
                                       std::vector<int> colIndexes) = 0;
    // Complete once everything, addition task included, has completed.
    virtual engine::Task<void> AsyncWaitForCompletion() = 0;
    // Complete once the line effects have finished, whatever the addition task does.
    virtual engine::Task<void> AsyncWaitClearCompletion() = 0;
    // Holds one task; a later call replaces the earlier one.
    virtual void AddAdditionTask(AdditionTask task) = 0;
};

}  // namespace Velmora::scripts::GameEffect
