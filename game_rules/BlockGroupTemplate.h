#pragma once

#include "game_rules/Grid2D.h"

#include <utility>

namespace Velmora::scripts::DataStruct {

// A block shape in integer-matrix form ([x][y], 1 filled, 0 empty) with a difficulty weight.
class BlockGroupTemplate {
  public:
    BlockGroupTemplate(GameLogic::Grid2D<int> matrix, float difficulty)
        : _matrix(std::move(matrix)), _difficulty(difficulty) {}

    const GameLogic::Grid2D<int>& Matrix() const { return _matrix; }
    float Difficulty() const { return _difficulty; }

  private:
    GameLogic::Grid2D<int> _matrix;
    float _difficulty = 1.0f;
};

}  // namespace Velmora::scripts::DataStruct
