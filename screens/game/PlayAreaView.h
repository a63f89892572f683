#pragma once

#include "screens/game/IGameViewPool.h"
#include "screens/game/ViewTemplates.h"

namespace engine {
class GameObject;
}

namespace Velmora::scripts::UI {

class GameBoard;
class NoSpaceLeftTips;

// The part every game screen shares: the board, the row of three offer slots below it and the
// "no space" tip over the board.
struct PlayArea {
    GameBoard* board = nullptr;
    engine::GameObject* slots = nullptr;
    NoSpaceLeftTips* tips = nullptr;
};

PlayArea BuildPlayArea(engine::GameObject& content, IGameViewPool& pool, float boardY,
                       float slotsY);

// A game screen's base parts (UIGameBase<...>::Parts) for the play area and the pop layer.
template <class Parts>
Parts MakePlayParts(const PlayArea& area, IGameViewPool& pool, engine::GameObject& pops) {
    Parts parts;
    parts.gameBoard = area.board;
    parts.blockGroupSlotContainer = area.slots;
    parts.blockGroupSlotTemplate = [](engine::GameObject& slotRoot) -> UIBlockGroupSlot& {
        return BuildBlockGroupSlot(slotRoot);
    };
    parts.blockGroupTemplate = [viewPool = &pool](engine::GameObject& groupRoot) {
        return BuildBlockGroup(groupRoot, *viewPool);
    };
    parts.popScoreContainer = &pops;
    parts.noSpaceLeftTips = area.tips;
    return parts;
}

}  // namespace Velmora::scripts::UI
