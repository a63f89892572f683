#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Canvas;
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

}  // namespace engine
