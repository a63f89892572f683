/*
 * Keeps a socket's grid index apart from its place on screen: SetPos changes the index and the
 * object's name without moving it, while SetPosition takes local coordinates, though Position
 * returns world ones.
 */
#include "screens/game/GameBoardCell.h"

#include <fmt/format.h>

namespace Velmora::scripts::UI {

void GameBoardCell::SetPos(int x, int y) {
    pos_ = GameLogic::Vector2Int(x, y);
    GetGameObject().SetName(fmt::format("BoardCell_({0},{1})", x, y));
}

engine::Vector3 GameBoardCell::Position() const {
    return Transform().Position();
}

engine::Vector3 GameBoardCell::LocalPosition() const {
    return Transform().LocalPosition();
}

void GameBoardCell::SetPosition(engine::Vector3 localPosition) {
    Transform().SetLocalPosition(localPosition);
}

}  // namespace Velmora::scripts::UI
