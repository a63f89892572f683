#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A drawing surface: the graphics below it (down to the next canvas) draw as one batch.
// Batches draw in ascending sorting order, then in tree order; within a batch, graphics draw
// in tree order (later siblings on top). Pointer hits follow the same order, topmost first.
//
// A root canvas (no canvas above it) always sorts by its own SortingOrder. A nested canvas
// sorts by its own order only with OverrideSorting; otherwise its graphics stay part of the
// canvas above it, in tree order.
class Canvas final : public Component {
  public:
    // The stored order, whatever OverrideSorting says (so adding a delta to every canvas of a
    // form keeps their offsets).
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // The nearest canvas strictly above this one, or null.
    Canvas* ParentCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas& RootCanvas() const;
    // The canvas whose batch this canvas draws in: itself when root or overriding, else the
    // sorting canvas of its parent canvas.
    Canvas& SortingCanvas() const;
    int EffectiveSortingOrder() const { return SortingCanvas().sortingOrder_; }

    // Screen pixels per local unit of the root canvas (the letterbox scale under a scaler).
    float ScaleFactor() const;

  protected:
    bool TakesUpdates() const override { return false; }

  private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace engine
