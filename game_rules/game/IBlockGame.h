#pragma once

namespace Velmora::scripts::GameLogic {

// A running game as a screen sees it.
class IBlockGame {
  public:
    virtual ~IBlockGame() = default;

    // The player watched the rewarded video of the revival offer.
    virtual void Revival() = 0;
};

}  // namespace Velmora::scripts::GameLogic
