/*
 * Keeps each cell's fill flag and item id together with the objects that display them; the two are
 * set independently.
 */
#include "screens/editor/EditorItemBlockMap.h"

#include "engine/scene/GameObject.h"

namespace Velmora::GameEditor::scripts {

void EditorItemBlockMap::Init() {
    SetFilled(false);
    SetCollection(0);
}

void EditorItemBlockMap::SetFilled(bool on) {
    filled_ = on;
    if (imgFilled) imgFilled->SetActive(on);
}

// Id 2 shows element 1 and hides the others; 0 matches no element and hides them all. The id is
// stored even when no element stands for it.
void EditorItemBlockMap::SetCollection(std::int32_t id) {
    itemId_ = id;
    for (std::size_t i = 0; i < targetCollections.size(); ++i)
        if (targetCollections[i])
            targetCollections[i]->SetActive(static_cast<std::int32_t>(i) + 1 == id);
}

}  // namespace Velmora::GameEditor::scripts
