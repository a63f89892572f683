#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game_rules/game/IBlockDragHandler.h"
#include "game_rules/ports/PointerEventData.h"

namespace engine {
class EventSystem;
}

namespace Velmora::scripts::UI {

class UIBlockGroupSlot;

// The game screen's pointer relay, on the screen's root: it gets every press and drag of the
// screen that nothing below handles and turns them into the game's drag calls. A press on a
// slot selects at once, so the group lifts under the finger before it moves; both the end of
// the drag and the release end it (the game ignores whichever comes second).
class GameBlockItemDragHandler final : public engine::Component,
                                       public engine::IPointerDownHandler,
                                       public engine::IPointerUpHandler,
                                       public engine::IBeginDragHandler,
                                       public engine::IDragHandler,
                                       public engine::IEndDragHandler {
  public:
    GameLogic::IBlockDragHandler* DragHandler() const { return dragHandler_; }
    // The running game; none until the screen has made one.
    void SetDragHandler(GameLogic::IBlockDragHandler* handler) { dragHandler_ = handler; }

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    // The slot on the object under the pointer or its nearest ancestor; none over nothing.
    static UIBlockGroupSlot* GetPointerEnterSlot(const engine::PointerEventData& event);
    // The pointer is over no interface object, for callers that ignore presses on widgets.
    static bool IsDragValid(const engine::EventSystem& eventSystem);
    // The rules' form of a pointer event: its screen point, seen by the screen camera.
    static GameLogic::PointerEventData ToRules(const engine::PointerEventData& event);

  private:
    void Select(const engine::PointerEventData& event);

    GameLogic::IBlockDragHandler* dragHandler_ = nullptr;
};

}  // namespace Velmora::scripts::UI
