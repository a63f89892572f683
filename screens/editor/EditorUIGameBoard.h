#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "screens/editor/EditorItemBlockMap.h"
#include "screens/editor/EditorLevelRecords.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Velmora::GameEditor::scripts {

// The editing board: a press on a cell keeps it, and the release edits it (left fills it and
// puts editItemId on it, right empties it and takes its item away). Cell k stands for column
// k mod Width, row k div Width, on boards of any shape.
class EditorUIGameBoard final : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
  public:
    std::vector<EditorItemBlockMap*> itemBlocks;
    bool editOn = true;
    std::int32_t editItemId = 0;
    // Told after every edit (the screen refreshes its counts).
    std::function<void()> Edited;

    void Init(int width, int height);
    void ReadConfig(const std::vector<std::vector<EditorDataExtra>>& extData,
                    const std::vector<std::vector<bool>>& grid);
    EditorDataMapExtra GetCurrentMapConfig() const;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    // The two halves of a click, for the pointer handlers and for tests.
    void PressCell(EditorItemBlockMap* cell);
    void ReleaseCell(engine::PointerButton button);

    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    engine::WeakRef<EditorItemBlockMap> pressed_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Velmora::GameEditor::scripts
