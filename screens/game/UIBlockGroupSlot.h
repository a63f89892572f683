#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game_rules/ports/IUIBlockGroupSlot.h"

#include <memory>

namespace engine {
class Animator;
}

namespace Velmora::scripts::UI {

class BlockGroup;

// One of the three offer slots below the board: it holds a group view, reveals it, and does
// the pick-up geometry (the finger's grip inside the slot and the lift that keeps the group
// visible above the finger) and the eased return of a group the board refused.
class UIBlockGroupSlot final : public engine::Component, public GameLogic::IUIBlockGroupSlot {
  public:
    static constexpr double ReturnSeconds = 0.15;
    static constexpr float InitialLift = 210.0F;
    static constexpr const char* ShowTrigger = "ShowTrigger";
    // The reveal's states: the container grows from nothing to full size, then rests.
    static constexpr const char* ShowState = "Show";
    static constexpr const char* RestState = "Idle";
    static constexpr double RevealSeconds = 0.2;

    UIBlockGroupSlot() = default;
    ~UIBlockGroupSlot() override;

    // The container the resting group sits in (centred on the slot).
    void Bind(engine::GameObject& blockContainer);

    // --- what the rules see
    GameLogic::IBlockGroup* BlockGroup() const override { return group_.get(); }
    bool IsBusy() const override { return busy_; }
    bool BlockVisible() const override { return blockVisible_; }
    bool IsDragable() const override;
    void UpdateFingerOffset(GameLogic::Vector2 screenPosition,
                            GameLogic::IGameBoard& board) override;
    void SetSelected(bool selected) override;
    void UpdateBlockGroupPosition(GameLogic::Vector2 dragPosition) override;
    // Takes a BlockGroup view; std::invalid_argument for any other kind.
    void SetBlock(std::unique_ptr<GameLogic::IBlockGroup> blockGroup) override;
    void OnPlace() override;

    // --- what the screen calls
    UI::BlockGroup* GroupView() const { return view_; }
    bool Empty() const { return !group_; }
    void ClearBlock(bool releaseToPool);
    void ShowBlock();
    void HideBlock();
    void SetBlockGroupDisable(bool disable);
    void MoveToOriginPosition();
    engine::Vector2 DragOffset() const { return dragOffset_; }
    engine::Vector2 FingerOffset() const { return fingerOffset_; }
    engine::RectTransform& CachedTransform() const { return Transform(); }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void StopReturn();
    // Ends a reveal still running: the container at full size, the animator at rest.
    void FinishReveal();

    engine::GameObject* blockContainer_ = nullptr;
    engine::Animator* animator_ = nullptr;
    std::unique_ptr<GameLogic::IBlockGroup> group_;
    UI::BlockGroup* view_ = nullptr;
    bool busy_ = false;
    bool blockVisible_ = false;
    engine::Vector2 dragOffset_{0.0F, InitialLift};
    engine::Vector2 fingerOffset_;
    engine::tween::TweenHandle returnTween_;
};

}  // namespace Velmora::scripts::UI
