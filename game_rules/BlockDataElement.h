#pragma once

#include "game_rules/BlockColor.h"

#include <concepts>
#include <cstdint>
#include <stdexcept>

namespace Velmora::scripts::GameLogic {

// What a per-cell extra record of BlockDataMapT must offer: a default value (no extra), value
// semantics and the two element operations. Nothing calls the operations; they are the contract.
template <typename T>
concept IBlockDataElement = std::default_initializable<T> && std::copyable<T> &&
    std::equality_comparable<T> && requires(T element) {
    element.Set();
    { element.HasSet() } -> std::convertible_to<bool>;
};

// The extra record of a board or shape cell: the treasure lying on it.
struct BlockGameDataExtra {
    // Treasure item id; 0 = no treasure.
    std::int32_t ItemId = 0;

    void Set() {}
    bool HasSet() const { return false; }

    friend bool operator==(const BlockGameDataExtra&, const BlockGameDataExtra&) = default;
};

// Element records that nothing in the game creates; kept so the contract has its other forms.
struct AdventureBlockMapDataElement {
    BlockColor Color = BlockColor::None;
    std::int32_t ItemId = 0;

    void Set() { throw std::logic_error("AdventureBlockMapDataElement - Set is not implemented"); }
    bool HasSet() const { return false; }

    friend bool operator==(const AdventureBlockMapDataElement&,
                           const AdventureBlockMapDataElement&) = default;
};

struct ClassicBlockMapDataElement {
    void Set() { throw std::logic_error("ClassicBlockMapDataElement - Set is not implemented"); }
    bool HasSet() const {
        throw std::logic_error("ClassicBlockMapDataElement - HasSet is not implemented");
    }

    friend bool operator==(const ClassicBlockMapDataElement&,
                           const ClassicBlockMapDataElement&) = default;
};

}  // namespace Velmora::scripts::GameLogic
