/*
 * Turns input events into handler calls on scene objects. A pointer event is raycast against the
 * draw order, and the object hit, or its nearest ancestor with a suitable handler, receives the
 * call. press_ holds the one gesture in progress from PointerDown to the matching PointerUp,
 * including its targets, drag state and click eligibility. Handlers can change the scene, so the
 * object pointers in the event data are refreshed between calls.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/CatchError.h"
#include "engine/core/Log.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

template <class Handler>
bool Handles(const GameObject& object) {
    // Handler interfaces are not components themselves, so the cast is needed to ask whether this
    // one is active and enabled.
    for (Handler* handler : object.GetComponents<Handler>())
        if (auto* component = dynamic_cast<Component*>(handler);
            component && component->IsActiveAndEnabled())
            return true;
    return false;
}

// The first object from start up the parent chain that handles this kind, or null.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    // An object whose handlers of this kind are all disabled is passed over, so an ancestor can
    // take the event.
    for (GameObject* object = start; object; object = object->Parent())
        if (Handles<Handler>(*object)) return object;
    return nullptr;
}

// Calls every live handler of that kind on the object. A handler that throws is logged; the
// others still run and the pointer's state goes on as if it had returned.
template <class Handler>
void Execute(GameObject* object, PointerEventData& data, void (Handler::*method)(PointerEventData&),
             const char* kind) {
    if (!object) return;
    for (Handler* handler : object->GetComponents<Handler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        // Tested just before each call, because an earlier handler in this loop may have disabled
        // this one.
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (auto error = CatchError([&] { (handler->*method)(data); }))
            Log::Error("{0} handler on \"{1}\" failed: {2}", kind, object->Name(), *error);
    }
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) {}
EventSystem::~EventSystem() = default;

BackKeyRegistration EventSystem::OnBackKey(std::function<void()> callback) {
    return backListeners_->Add(std::move(callback));
}

void EventSystem::Dispatch(std::span<const InputEvent> events) {
    for (const InputEvent& event : events)
        Dispatch(event);
}

void EventSystem::Dispatch(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            PointerDown(event.position, event.button);
            break;
        case InputEvent::Type::PointerMove:
            PointerMove(event.position);
            break;
        case InputEvent::Type::PointerUp:
            PointerUp(event.position, event.button);
            break;
        case InputEvent::Type::Back:
            backListeners_->Invoke("Back key");
            break;
        case InputEvent::Type::ScreenResized:
        case InputEvent::Type::Quit:
        case InputEvent::Type::Background:
        case InputEvent::Type::Foreground:
            break;
    }
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<RaycastHit> hits;
    const auto order = CollectDrawOrder(scene_);
    // Walked backwards, so what is drawn last, on top, comes first. ObjectUnder relies on that
    // order.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic& graphic = *it->graphic;
        GameObject& object = graphic.GetGameObject();
        // Skipping a graphic here lets the pointer reach whatever lies beneath it.
        if (!graphic.RaycastTarget() || !CanvasGroup::RaycastsAllowed(object)) continue;
        // What the canvas or a mask clips away cannot be touched either.
        if (!it->clip.Contains(screenPosition)) continue;
        if (!graphic.IsHit(screenPosition)) continue;
        hits.push_back({&graphic, &object});
    }
    return hits;
}

GameObject* EventSystem::ObjectUnder(Vector2 screenPosition) const {
    const auto hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front().object;
}

bool EventSystem::IsPointerOverGameObject() const {
    // False until the first pointer event. After that the last position is tested against the
    // scene as it is now, even when nothing is pressed.
    return lastPosition_ && ObjectUnder(*lastPosition_) != nullptr;
}

void EventSystem::Fill(PointerEventData& data, Vector2 position) const {
    const Letterbox box = FindSceneLetterbox(scene_);
    data.position = position;
    data.canvasPosition = box.ScreenToCanvas(position);
    data.canvasScale = box.scale;
    data.enteredObject = ObjectUnder(position);
}

// The handles in Press decide the targets, and the pointers in data are copies. Resetting a handle
// shows in data only after this runs.
void EventSystem::SyncObjects(Press& press) {
    press.data.rawPressObject = press.rawPress.Get();
    press.data.pressObject = press.press.Get();
    press.data.dragObject = press.drag.Get();
}

void EventSystem::PointerDown(Vector2 position, PointerButton button) {
    lastPosition_ = position;
    if (press_) return;  // one pointer: a second finger or button while pressed is ignored

    Press& press = press_.emplace();
    PointerEventData& data = press.data;
    Fill(data, position);
    data.button = button;
    data.delta = {};
    data.pressPosition = position;
    data.pressCanvasPosition = data.canvasPosition;
    data.dragging = false;
    data.eligibleForClick = true;
    press.lastPosition = position;

    GameObject* hit = data.enteredObject;
    GameObject* downTarget = FindHandler<IPointerDownHandler>(hit);
    // A down handler anywhere up the chain wins over a click handler. With a label inside a button
    // that only handles clicks, rawPress is the label and press is the button, and no down call is
    // made.
    GameObject* pressTarget = downTarget ? downTarget : FindHandler<IPointerClickHandler>(hit);
    GameObject* dragTarget = FindHandler<IDragHandler>(hit);
    // With no hit the handles stay empty, but the press still exists and blocks other presses
    // until its button is released.
    if (hit) press.rawPress = *hit;
    if (pressTarget) press.press = *pressTarget;
    if (dragTarget) press.drag = *dragTarget;
    SyncObjects(press);

    Execute(downTarget, data, &IPointerDownHandler::OnPointerDown, "Pointer down");
}

void EventSystem::PointerMove(Vector2 position) {
    lastPosition_ = position;
    if (!press_) return;
    Press& press = *press_;
    PointerEventData& data = press.data;
    Fill(data, position);
    // Movement since the previous pointer event of this press, in screen units.
    data.delta = position - press.lastPosition;
    press.lastPosition = position;
    SyncObjects(press);

    if (!data.dragging && data.dragObject) {
        // The threshold is in canvas units and the distance in screen units. A threshold of 10 at
        // scale 2 needs 20 pixels from the press position, so a move of (12, 16) just reaches it:
        // 144 + 256 = 400.
        const float threshold = dragThreshold_ * data.canvasScale;
        if ((position - data.pressPosition).SqrMagnitude() >= threshold * threshold) {
            data.dragging = true;
            Execute(data.dragObject, data, &IBeginDragHandler::OnBeginDrag, "Begin drag");
            SyncObjects(press);
            // A drag taken by another object ends the press: it gets its up now and no click.
            if (data.pressObject && data.pressObject != data.dragObject) {
                Execute(data.pressObject, data, &IPointerUpHandler::OnPointerUp, "Pointer up");
                press.press.Reset();
                data.eligibleForClick = false;
                SyncObjects(press);
            }
        }
    }
    // The move that starts a drag also sends its first OnDrag, right after OnBeginDrag.
    if (data.dragging) Execute(data.dragObject, data, &IDragHandler::OnDrag, "Drag");
}

void EventSystem::PointerUp(Vector2 position, PointerButton button) {
    lastPosition_ = position;
    // Releasing a different button leaves the press going.
    if (!press_ || press_->data.button != button) return;
    // Taken out first: a handler that presses again (a tutorial feeding input) starts afresh.
    Press press = std::move(*press_);
    press_.reset();
    PointerEventData& data = press.data;
    Fill(data, position);
    data.delta = position - press.lastPosition;
    SyncObjects(press);

    Execute(data.pressObject, data, &IPointerUpHandler::OnPointerUp, "Pointer up");
    SyncObjects(press);
    // The click target is searched from the object under the release, not the one first hit.
    // Pressing a button's label and releasing on its icon still clicks, since both lead up to the
    // same button.
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(data.enteredObject);
    if (data.pressObject && data.eligibleForClick && clickTarget == data.pressObject)
        Execute(data.pressObject, data, &IPointerClickHandler::OnPointerClick, "Pointer click");
    SyncObjects(press);
    // Sent last, after up and click, and wherever the pointer was released. A press that never
    // passed the threshold gets no end call.
    if (data.dragging) Execute(data.dragObject, data, &IEndDragHandler::OnEndDrag, "End drag");
}

}  // namespace engine
