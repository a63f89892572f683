/*
 * Demonstrates a drag by moving one root object that carries both the copied group and the finger
 * picture. Setting the data stores the slot and cells and prepares a hidden copy; showing then
 * activates the root and starts a cancellable wait, which ends in a looping tween sequence. The
 * data has to be set before showing, since showing does nothing without a live slot. The
 * cancellation source covers the wait and the sequence handle covers the loop, so a stop has to
 * end both.
 */
#include "screens/classic/UIDragGuide.h"

#include "engine/async/Delay.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/GameBoard.h"
#include "screens/game/UIBlockGroupSlot.h"

#include <utility>

namespace Velmora::scripts::UI {

UIDragGuide& UIDragGuide::Create(engine::GameObject& parent, GroupFactory factory,
                                 GameBoard& board) {
    engine::GameObject& root = Build::Child(parent, "GuideDragFinger", {0, 0});
    // A guide only shows: presses go through it to the slots and the board.
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    engine::GameObject& blocks = Build::Child(root, "BlockContainer", {0, 0});
    // The fingertip (the picture's top left) rests on the group's centre.
    engine::GameObject& finger = Build::Child(root, "Finger", {150, 190}, {62, -82});
    Build::Picture(finger, ThemeSprites::Main("finger")).SetRaycastTarget(false);
    auto& guide = root.AddComponent<UIDragGuide>(std::move(factory), board, blocks, finger);
    guide.Hide();
    return guide;
}

UIDragGuide::UIDragGuide(GroupFactory factory, GameBoard& board, engine::GameObject& blockContainer,
                         engine::GameObject& finger)
    : factory_(std::move(factory)),
      board_(board),
      blockContainer_(&blockContainer),
      finger_(&finger) {}

// The waiting task and the sequence's first callback both use this object through a raw pointer,
// so both are ended before the members go.
UIDragGuide::~UIDragGuide() {
    pending_.Cancel();
    sequence_.Kill();
}

bool UIDragGuide::IsShown() const {
    return GetGameObject().ActiveSelf();
}

void UIDragGuide::SetData(UIBlockGroupSlot* slot, std::vector<GameLogic::Vector2Int> targetCells) {
    DestroyCopyBlockGroup();
    slot_ = slot ? engine::WeakRef<UIBlockGroupSlot>(*slot) : engine::WeakRef<UIBlockGroupSlot>();
    targetCells_ = std::move(targetCells);
    const BlockGroup* group = slot ? slot->GroupView() : nullptr;
    // Slot and cells are already stored here, so a guide that gets no copy still has a target and
    // plays with the finger alone.
    if (!group || !group->Data() || !factory_) return;
    copy_ = factory_(group->Data());
    if (!copy_) return;
    engine::GameObject* root = copy_->Root();
    if (!root) return;
    root->SetParent(blockContainer_, false);
    // The tween moves the root, so the copy sits at its origin and travels along.
    root->Transform().SetLocalPosition({0, 0, 0});
    copy_->SetScale(true);
    copy_->HideShadow();
    root->GetOrAddComponent<engine::CanvasGroup>().SetAlpha(CopyAlpha);
    // Stays hidden through the start delay; the sequence's first callback turns it on.
    root->SetActive(false);
}

void UIDragGuide::Show() {
    if (!HasTarget()) return;
    GetGameObject().SetActive(true);
    // A second call while playing restarts the delay instead of running two loops. The stop
    // cancels the old source, so the new wait needs a fresh one.
    StopGuideAnimation();
    pending_ = engine::CancellationSource();
    play_ = PlayLater(pending_.Token());
}

void UIDragGuide::Hide() {
    GetGameObject().SetActive(false);
    finger_->SetActive(false);
    StopGuideAnimation();
}

// Leaves the root's active state alone. With the slot cleared, showing does nothing until new data
// is set.
void UIDragGuide::Reset() {
    DestroyCopyBlockGroup();
    StopGuideAnimation();
    slot_ = {};
    targetCells_.clear();
}

// The finger object keeps its state here; hiding the guide is what turns it off.
void UIDragGuide::StopGuideAnimation() {
    pending_.Cancel();
    if (copy_ && copy_->Root()) copy_->Root()->SetActive(false);
    sequence_.Kill();
    sequence_ = {};
}

void UIDragGuide::DestroyCopyBlockGroup() {
    copy_.reset();
}

engine::Task<void> UIDragGuide::PlayLater(engine::CancellationToken token) {
    co_await engine::DelaySeconds(StartDelaySeconds, token);
    PlayDragGuide();
}

void UIDragGuide::PlayDragGuide() {
    // The slot is held weakly and may have gone during the delay.
    UIBlockGroupSlot* slot = slot_.Get();
    if (!slot) return;
    engine::RectTransform& rect = GetGameObject().Transform();
    // Both ends are read once the delay is over, so movement up to then is taken in; every later
    // round reuses the same two points.
    const engine::Vector3 start = slot->GetGameObject().Transform().Position();
    const engine::Vector3 target = board_.GetCellCenter(targetCells_);
    rect.SetPosition(start);
    auto& tweens = engine::tween::TweenManager::Current();
    const engine::WeakRef<engine::GameObject> self(GetGameObject());
    auto move = tweens.FromTo<engine::Vector3>(
        [self](engine::Vector3 position) {
            if (engine::GameObject* object = self.Get()) object->Transform().SetPosition(position);
        },
        start, target, MoveSeconds);
    move.SetEase(engine::tween::Ease::OutCubic);
    // One round lasts 2.8 s of travel plus 0.6 s of holding, 3.4 s in all, and the last callback
    // puts the root back at the start for the next one.
    sequence_ = tweens.Sequence()
                    .AppendCallback([this] {
                        if (copy_ && copy_->Root()) copy_->Root()->SetActive(true);
                        finger_->SetActive(true);
                    })
                    .Append(move)
                    .AppendInterval(HoldSeconds)
                    .AppendCallback([self, start] {
                        if (engine::GameObject* object = self.Get())
                            object->Transform().SetPosition(start);
                    });
    // The loop has no end of its own, so it is tied to the object's destruction as well as to the
    // explicit stop.
    sequence_.SetLoops(engine::tween::kInfiniteLoops).SetLink(GetGameObject().DestroyToken());
}

}  // namespace Velmora::scripts::UI
