#pragma once

#include "engine/async/Task.h"
#include "game_rules/BlockColor.h"
#include "game_rules/Vector2Int.h"

namespace Velmora::scripts::GameLogic {

class IBlockTreasure;

// A pooled unit-cell view (UIBlockPiece). Pieces belong to their pool; the board view, a group
// view and the rules only borrow them.
class IUIBlockPiece {
  public:
    virtual ~IUIBlockPiece() = default;

    // Its cell (column, row) within its group's shape grid (`loc`).
    virtual Vector2Int Loc() const = 0;

    virtual bool Active() const = 0;
    // False hides the view.
    virtual void SetActive(bool active) = 0;
    // Opacity, 0 invisible to 1 opaque.
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

    // The attached marker; null without one.
    virtual IBlockTreasure* Treasure() const = 0;
    // Attaches and shows the marker when the piece has none yet; otherwise nothing.
    virtual void AttachItem(IBlockTreasure& treasure) = 0;

    // Stores the colour and shows its face.
    virtual void SetColor(BlockColor color) = 0;
    // Activates the view with its style (picked once, on its first show ever).
    virtual void Show() = 0;

    // Fades: after `delay` seconds the fade starts and takes `duration` seconds; the task
    // completes when it has ended. FadeShow activates the piece when its fade starts.
    virtual engine::Task<void> FadeShow(double duration, double delay) = 0;
    virtual engine::Task<void> FadeHide(double duration, double delay) = 0;
};

}  // namespace Velmora::scripts::GameLogic
