#pragma once

#include <cstdint>

namespace Velmora::scripts::GameLogic {

// The pooled treasure marker shown on a piece view (BlockTreasure).
class IBlockTreasure {
  public:
    virtual ~IBlockTreasure() = default;

    virtual std::int32_t ItemId() const = 0;
    // Sets the item id and shows that item's picture for the current theme.
    virtual void SetTreasure(std::int32_t id) = 0;
};

}  // namespace Velmora::scripts::GameLogic
