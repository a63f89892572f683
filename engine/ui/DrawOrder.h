#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Scene;

struct DrawEntry {
    Graphic* graphic = nullptr;
    Canvas* sortingCanvas = nullptr;  // the batch it draws in
    Canvas* rootCanvas = nullptr;     // whose rectangle clips it
    // Screen rectangle it is drawn and hit inside: its root canvas's rectangle, cut by
    // every live RectMask from its object up.
    Rect clip;
    // The product of the live canvas groups' alphas from its object up (CanvasGroup).
    float alpha = 1;
};

// Every graphic the scene draws this frame, back to front: batches (root canvases and
// canvases that override sorting) in ascending sorting order, equal orders in tree order;
// inside a batch, tree order. Graphics that are inactive, disabled or under no canvas are
// left out. The renderer draws this list and the pointer hits it from the end.
std::vector<DrawEntry> CollectDrawOrder(const Scene& scene);

// The same order, collected into buffers it keeps: once they have grown, a frame's walk
// allocates nothing (the scene renderer's form).
class DrawOrderCollector {
  public:
    // Valid until the next Collect.
    const std::vector<DrawEntry>& Collect(const Scene& scene);

  private:
    struct Batch {
        Canvas* canvas = nullptr;
        std::size_t count = 0;  // its entries
        std::size_t next = 0;   // where its next entry goes in the order
    };
    struct Walked {
        DrawEntry entry;
        std::size_t batch = 0;
    };
    struct Inherited;
    void Walk(GameObject& object, Inherited inherited);

    std::vector<Batch> batches_;
    std::vector<Walked> walked_;       // tree order
    std::vector<std::size_t> sorted_;  // batch indexes in drawing order
    std::vector<DrawEntry> order_;
};

}  // namespace engine
