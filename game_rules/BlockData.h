#pragma once

#include <utility>
#include <vector>

namespace Velmora::scripts::GameLogic {

// A shape as an array of bit arrays, read-only once made. Nothing in the game creates one.
class BlockData {
  public:
    explicit BlockData(std::vector<std::vector<bool>> matrix) : _matrix(std::move(matrix)) {}
    const std::vector<std::vector<bool>>& Matrix() const { return _matrix; }

  private:
    std::vector<std::vector<bool>> _matrix;
};

}  // namespace Velmora::scripts::GameLogic
