#pragma once

#include "engine/core/Time.h"

namespace engine {

// Something the frame loop calls once a frame (a component, a screen, a service).
class IUpdatable {
  public:
    virtual ~IUpdatable() = default;

    virtual void OnUpdate(const Time& time) = 0;
    // An inactive one stays registered and keeps its place, but is not called.
    virtual bool IsActive() const { return true; }
};

}  // namespace engine
