#pragma once

#include "engine/scene/Component.h"

namespace REDivu::GFExtend {

// A component inside a form that follows the form's life: init once, then open, close and
// recycle each time the form does.
class UGuiFormBehaviour : public engine::Component {
  public:
    virtual void OnInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnRecycle() {}
};

// Told the form canvas's sorting order whenever the form moves in its group.
class UGuiFormDepthChangedListenerInterface {
  public:
    virtual ~UGuiFormDepthChangedListenerInterface() = default;
    virtual void OnDepthChanged(int uiDepth) = 0;
};

}  // namespace REDivu::GFExtend
