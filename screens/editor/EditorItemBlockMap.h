#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace Velmora::GameEditor::scripts {

// One cell of the editing board: filled or not, and the treasure item on it (0 for none).
// `imgFilled` shows while filled; element i of `targetCollections` shows item id i + 1.
class EditorItemBlockMap final : public engine::Component {
  public:
    engine::GameObject* imgFilled = nullptr;
    std::vector<engine::GameObject*> targetCollections;

    void Init();
    void SetFilled(bool on);
    void SetCollection(std::int32_t id);

    bool Filled() const { return filled_; }
    std::int32_t ItemId() const { return itemId_; }

  private:
    bool filled_ = false;
    std::int32_t itemId_ = 0;
};

}  // namespace Velmora::GameEditor::scripts
