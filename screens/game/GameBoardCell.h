#pragma once

#include "app_shell/pool/IPoolItem.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game_rules/Vector2Int.h"

namespace Velmora::scripts::UI {

// One pooled socket of the board grid. The board's cell container lays it out; its rectangle
// is what a dragged group's anchor is hit-tested against.
class GameBoardCell final : public engine::Component, public FrameworkComponents::IPoolItem {
  public:
    GameLogic::Vector2Int Pos() const { return pos_; }
    // Stores the grid position and names the view "BoardCell_(x,y)".
    void SetPos(int x, int y);
    engine::RectTransform& CachedRectTransform() const { return Transform(); }
    engine::Vector3 Position() const;
    engine::Vector3 LocalPosition() const;
    void SetPosition(engine::Vector3 localPosition);

    bool IsUsed() const { return used_; }
    void OnAcquire() override { used_ = true; }
    void OnRelease() override { used_ = false; }

  protected:
    bool TakesUpdates() const override { return false; }

  private:
    GameLogic::Vector2Int pos_;
    bool used_ = false;
};

}  // namespace Velmora::scripts::UI
