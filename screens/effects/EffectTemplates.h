#pragma once

#include "engine/scene/GameObject.h"

// Builders of the effect views, made in code: each fills a fresh root object (children,
// animations, sprites of the current theme) and returns the logic it put on it, so it can be
// registered as an entity factory or a pool template under the view's asset name.
namespace Velmora::scripts::GameEffect {
class BlockPieceClearEffect;
class BoardBlockLineClearStyle3;
}  // namespace Velmora::scripts::GameEffect

namespace Velmora::scripts::UI {

class GameUINewBest;
class GameUIScoreShine;
class NoSpaceLeftTips;
class UIComboText;
class UIGamePopScore;
class UIPopPraiseText;

// Entities.
GameEffect::BlockPieceClearEffect& BuildBlockPieceClearEffect(engine::GameObject& root);
GameEffect::BoardBlockLineClearStyle3& BuildBoardBlockLineClearStyle3(engine::GameObject& root);
// The cell-wave clear's effect of one cell, and its trail (a view template).
GameEffect::BlockPieceClearEffect& BuildBlockPieceCellClearEffect(engine::GameObject& root);
void BuildClearTrail(engine::GameObject& root);
UIComboText& BuildUIComboText(engine::GameObject& root);

// Pooled view (pool "UIGamePopScore").
UIGamePopScore& BuildUIGamePopScore(engine::GameObject& root);

// Views made per show or kept by a screen.
UIPopPraiseText& BuildUIPopPraiseText(engine::GameObject& root);
GameUINewBest& BuildGameUINewBest(engine::GameObject& root);
GameUIScoreShine& BuildGameUIScoreShine(engine::GameObject& root);
NoSpaceLeftTips& BuildNoSpaceLeftTips(engine::GameObject& root);

}  // namespace Velmora::scripts::UI
