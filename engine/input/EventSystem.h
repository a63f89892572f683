#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/WeakRef.h"

namespace engine {

class GameObject;
class Graphic;
class Scene;

using BackKeyRegistration = CallbackList<>::Handle;

// One raycast hit: the graphic and its object.
struct RaycastHit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
};

// Turns pointer input into the handler calls of PointerHandlers.h for one scene. One
// pointer: a second press while one is down is ignored, and so are buttons other than the
// one that pressed. Main thread only.
class EventSystem {
  public:
    // 10 reference pixels: the engine's usual threshold at the reference resolution.
    static constexpr float kDefaultDragThreshold = 10;

    explicit EventSystem(Scene& scene);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // In reference-canvas pixels: a press becomes a drag once the pointer has moved this far
    // from where it went down (scaled by the letterbox to screen pixels).
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float referencePixels) { dragThreshold_ = referencePixels; }

    // Pointer and back-key events act; the others (resize, quit) are for the host.
    void Dispatch(const InputEvent& event);
    void Dispatch(std::span<const InputEvent> events);

    // Every raycast target under the screen point, topmost first.
    std::vector<RaycastHit> RaycastAll(Vector2 screenPosition) const;
    // The topmost raycast target's object, or null.
    GameObject* ObjectUnder(Vector2 screenPosition) const;
    // Whether the pointer's last known position is over a raycast target.
    bool IsPointerOverGameObject() const;
    bool IsPointerDown() const { return press_.has_value(); }

    // Called on the back key, in registration order.
    [[nodiscard]] BackKeyRegistration OnBackKey(std::function<void()> callback);

  private:
    struct Press {
        PointerEventData data;
        WeakRef<GameObject> rawPress;
        WeakRef<GameObject> press;
        WeakRef<GameObject> drag;
        Vector2 lastPosition;
    };

    void PointerDown(Vector2 position, PointerButton button);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position, PointerButton button);
    void Fill(PointerEventData& data, Vector2 position) const;
    // Handles of objects destroyed since read as null.
    static void SyncObjects(Press& press);

    Scene& scene_;
    float dragThreshold_ = kDefaultDragThreshold;
    std::optional<Press> press_;
    std::optional<Vector2> lastPosition_;
    std::shared_ptr<CallbackList<>> backListeners_ = CallbackList<>::Create();
};

}  // namespace engine
