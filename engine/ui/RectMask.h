#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

// Clips everything below its object to its rectangle: graphics are drawn cut at its edges
// and the pointer cannot hit what lies outside them. A scroll view's viewport carries one,
// so content scrolled out of view neither shows nor takes taps. Masks nest (the clip is
// their overlap); a rotated mask clips to the screen rectangle around it. While disabled or
// inactive it clips nothing.
class RectMask final : public Component {
  public:
    // The screen rectangle it clips to.
    Rect ClipRect() const;

  protected:
    bool TakesUpdates() const override { return false; }
};

}  // namespace engine
