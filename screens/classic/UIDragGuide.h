#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/TweenHandle.h"
#include "game_rules/BlockGroupData.h"
#include "game_rules/Vector2Int.h"

#include <functional>
#include <memory>
#include <vector>

namespace Velmora::scripts::UI {

class BlockGroup;
class GameBoard;
class UIBlockGroupSlot;

// The tutorial's finger: a faint copy of a slot's group that travels from the slot to the
// target cells with a finger on it, holds there and starts again, for as long as it shows.
class UIDragGuide final : public engine::Component {
  public:
    static constexpr double StartDelaySeconds = 1.0;
    static constexpr double MoveSeconds = 2.8;
    static constexpr double HoldSeconds = 0.6;
    static constexpr float CopyAlpha = 0.6F;

    // Makes a group view of the data, as the screen makes its offered groups.
    using GroupFactory =
        std::function<std::unique_ptr<BlockGroup>(std::shared_ptr<GameLogic::BlockGroupData<>>)>;

    // The finger view under `parent` (the screen's drag container), hidden.
    static UIDragGuide& Create(engine::GameObject& parent, GroupFactory factory, GameBoard& board);

    UIDragGuide(GroupFactory factory, GameBoard& board, engine::GameObject& blockContainer,
                engine::GameObject& finger);
    ~UIDragGuide() override;

    void SetData(UIBlockGroupSlot* slot, std::vector<GameLogic::Vector2Int> targetCells);
    // With a target: appears and starts its loop a second later.
    void Show();
    void Hide();
    void Reset();
    void StopGuideAnimation();
    void DestroyCopyBlockGroup();

    bool HasTarget() const { return slot_.Get() != nullptr; }
    bool IsPlaying() const { return sequence_.IsActive(); }
    bool IsShown() const;
    BlockGroup* CopyBlockGroup() const { return copy_.get(); }
    engine::GameObject& Finger() const { return *finger_; }

  private:
    engine::Task<void> PlayLater(engine::CancellationToken token);
    void PlayDragGuide();

    GroupFactory factory_;
    GameBoard& board_;
    engine::GameObject* blockContainer_;
    engine::GameObject* finger_;
    engine::WeakRef<UIBlockGroupSlot> slot_;
    std::vector<GameLogic::Vector2Int> targetCells_;
    std::unique_ptr<BlockGroup> copy_;
    engine::tween::SequenceHandle sequence_;
    engine::CancellationSource pending_;
    engine::Task<void> play_;
};

}  // namespace Velmora::scripts::UI
