#include "screens/game/UIBlockGroupSlot.h"

#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/SceneTweens.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/GameBoard.h"

#include <cmath>
#include <stdexcept>

namespace Velmora::scripts::UI {

UIBlockGroupSlot::~UIBlockGroupSlot() {
    // The return's callbacks refer to the slot: end it while the slot is whole.
    StopReturn();
    group_.reset();
}

void UIBlockGroupSlot::Awake() {
    animator_ = GetComponent<engine::Animator>();
}

void UIBlockGroupSlot::Bind(engine::GameObject& blockContainer) {
    blockContainer_ = &blockContainer;
}

void UIBlockGroupSlot::OnDisable() {
    StopReturn();
}

void UIBlockGroupSlot::StopReturn() {
    returnTween_.Kill();
    returnTween_ = {};
    busy_ = false;
}

bool UIBlockGroupSlot::IsDragable() const {
    return !busy_ && view_ && !view_->Disable();
}

void UIBlockGroupSlot::UpdateFingerOffset(GameLogic::Vector2 screenPosition,
                                          GameLogic::IGameBoard& board) {
    if (const auto local =
            Transform().ScreenPointToLocalPoint({screenPosition.x, screenPosition.y}))
        fingerOffset_ = *local;
    const auto* boardView = dynamic_cast<const GameBoard*>(&board);
    if (!boardView) return;
    // Screen pixels between the slot and the board's lower-left corner, taken into the canvas
    // units the group moves in, so the lift is the same at every window size.
    const float screenLift =
        std::abs(boardView->LeftCornerWorldPosition().y - Transform().Position().y);
    const engine::GameObject* container = blockContainer_ ? blockContainer_ : &GetGameObject();
    const float scale = container->Transform().LossyScale().y;
    dragOffset_.y = scale > 0.0F ? screenLift / scale : screenLift;
}

void UIBlockGroupSlot::SetSelected(bool selected) {
    if (!view_) return;
    if (!selected) {
        MoveToOriginPosition();
        return;
    }
    StopReturn();
    // A group picked up while it is still growing in leaves at its full look: the reveal must
    // not shrink it in the hand, nor still be running when it comes back.
    FinishReveal();
    blockVisible_ = true;
    if (engine::GameObject* root = view_->Root()) root->SetActive(true);
    view_->SetScale(true);
    UpdateBlockGroupPosition({fingerOffset_.x, fingerOffset_.y});
    view_->HideShadow();
}

void UIBlockGroupSlot::UpdateBlockGroupPosition(GameLogic::Vector2 dragPosition) {
    if (!view_) return;
    const engine::Vector2 at =
        engine::Vector2{dragPosition.x, dragPosition.y} + dragOffset_ - fingerOffset_;
    view_->SetLocalPosition(at.x, at.y);
}

void UIBlockGroupSlot::MoveToOriginPosition() {
    engine::GameObject* root = view_ ? view_->Root() : nullptr;
    if (!root || !blockContainer_) return;
    StopReturn();
    FinishReveal();
    root->SetParent(blockContainer_, true);
    engine::RectTransform& rect = root->Transform();
    // The anchored position that puts the group's pivot on the container's origin.
    const engine::Vector2 home = rect.AnchoredPosition() - rect.LocalPosition().XY();
    auto& tweens = engine::tween::TweenManager::Current();
    returnTween_ = tweens.Sequence()
                       .Join(engine::tween::MoveAnchored(tweens, rect, home, ReturnSeconds))
                       .Join(view_->ScaleToNormal(ReturnSeconds))
                       .SetLink(root->DestroyToken())
                       .OnComplete([this] {
                           if (view_) view_->ShowShadow();
                           busy_ = false;
                       })
                       .OnKill([this] { busy_ = false; });
    // Busy only once the return runs: a slot busy with no return to end it would refuse
    // every later pick-up.
    busy_ = true;
}

void UIBlockGroupSlot::SetBlock(std::unique_ptr<GameLogic::IBlockGroup> blockGroup) {
    UI::BlockGroup* view = nullptr;
    if (blockGroup) {
        view = dynamic_cast<UI::BlockGroup*>(blockGroup.get());
        if (!view) throw std::invalid_argument("UIBlockGroupSlot - the group is not a group view");
    }
    StopReturn();
    group_ = std::move(blockGroup);
    view_ = view;
    if (!view_) {
        blockVisible_ = false;
        return;
    }
    if (engine::GameObject* root = view_->Root()) {
        if (blockContainer_) root->SetParent(blockContainer_, false);
        root->Transform().SetLocalScale(engine::Vector3::One());
        root->SetActive(blockVisible_);
    }
}

void UIBlockGroupSlot::ClearBlock(bool releaseToPool) {
    if (!group_) return;
    StopReturn();
    group_->ClearBlocks(releaseToPool);
    // Destroying the view destroys its object.
    group_.reset();
    view_ = nullptr;
}

void UIBlockGroupSlot::OnPlace() {
    ClearBlock(false);
}

void UIBlockGroupSlot::ShowBlock() {
    blockVisible_ = true;
    if (!view_) return;
    engine::GameObject* root = view_->Root();
    if (!root) return;
    root->SetActive(true);
    // A group already in the hand was shown when it was picked up; growing the empty slot
    // now would only shrink it on its way back.
    if (!blockContainer_ || root->Parent() != blockContainer_) return;
    if (animator_) animator_->Player().SetTrigger(ShowTrigger);
}

void UIBlockGroupSlot::FinishReveal() {
    if (animator_) {
        animator_->Player().ResetTrigger(ShowTrigger);
        animator_->Player().Play(RestState);
    }
    if (blockContainer_) blockContainer_->Transform().SetLocalScale(engine::Vector3::One());
}

void UIBlockGroupSlot::HideBlock() {
    blockVisible_ = false;
    if (!view_) return;
    if (engine::GameObject* root = view_->Root()) root->SetActive(false);
}

void UIBlockGroupSlot::SetBlockGroupDisable(bool disable) {
    if (view_) view_->SetDisable(disable);
}

}  // namespace Velmora::scripts::UI
