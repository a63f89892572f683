#pragma once

namespace Velmora::scripts::FrameworkComponents {

// Hooks of a pooled view. Any component on a pooled view's root may implement it; the pool calls
// every one of them, in the order they were added.
class IPoolItem {
  public:
    virtual ~IPoolItem() = default;
    // Handed out by GetItem; parent, activity and position are still as the pool left them.
    virtual void OnAcquire() {}
    // Given back: reset whatever the view changed while it was used.
    virtual void OnRelease() {}
};

}  // namespace Velmora::scripts::FrameworkComponents
