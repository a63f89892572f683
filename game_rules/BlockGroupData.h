#pragma once

#include "game_rules/BlockColor.h"
#include "game_rules/BlockDataMapExtra.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Velmora::scripts::GameLogic {

// One offered block group: the colour its pieces take on the board and its shape. Groups are
// shared by reference (a saved game's list holds the live slot objects), so hold them through
// std::shared_ptr.
//
// The shape is either the group's own map, writable in place (generators put treasure ids on
// it), or a shared read-only map such as a template shape. Writing through MutableBlocksData()
// to a shared shape first gives the group its own copy, so a template never changes.
template <std::derived_from<BlockDataMapExtra> T = BlockDataMapExtra>
class BlockGroupData {
  public:
    explicit BlockGroupData(BlockColor color = BlockColor::None) : _color(color) {}
    // With a matrix (first index x, second y) the shape is a new map of its cells above 0;
    // without one the shape stays empty until assigned.
    BlockGroupData(BlockColor color, const std::optional<IntGrid>& matrix) : _color(color) {
        if (matrix) SetBlocksData(std::make_shared<T>(BlockDataMapExtra::IntMatrixToBool(matrix)));
    }

    BlockColor Color() const { return _color; }

    // Null while the group has no shape.
    const std::shared_ptr<const T>& BlocksData() const { return _blocksData; }
    bool HasBlocksData() const { return _blocksData != nullptr; }

    // The group's own shape, writable in place.
    void SetBlocksData(std::shared_ptr<T> blocksData) {
        _ownBlocksData = std::move(blocksData);
        _blocksData = _ownBlocksData;
    }
    // A shape shared with others and never written through this group.
    void SetBlocksData(std::shared_ptr<const T> blocksData) {
        _ownBlocksData.reset();
        _blocksData = std::move(blocksData);
    }
    void SetBlocksData(std::nullptr_t) {
        _ownBlocksData.reset();
        _blocksData.reset();
    }

    // The shape to write to; a shared shape is first replaced by the group's own copy.
    // A group without a shape throws std::logic_error.
    T& MutableBlocksData() {
        if (!_blocksData) throw std::logic_error("BlockGroupData - no BlocksData to write");
        if (!_ownBlocksData) SetBlocksData(std::make_shared<T>(*_blocksData));
        return *_ownBlocksData;
    }

  private:
    BlockColor _color;
    std::shared_ptr<const T> _blocksData;
    // Set exactly when _blocksData is the group's own, writable map.
    std::shared_ptr<T> _ownBlocksData;
};

}  // namespace Velmora::scripts::GameLogic
