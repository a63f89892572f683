/*
 * Hands out views from one free list per kind and builds from the template only when that list is
 * empty. Every getter goes through Take and every Release through GiveBack. A view stays in its
 * made list for good and is in the free list only while idle, which is why the header can count
 * views in use by subtraction.
 */
#include "screens/game/TestViewPool.h"

#include "engine/scene/Scene.h"
#include "screens/game/BlockTreasure.h"
#include "screens/game/GameBoardCell.h"
#include "screens/game/UIBlockPiece.h"
#include "screens/game/ViewTemplates.h"

#include <algorithm>
#include <stdexcept>

namespace screens_test {

namespace {

template <class View, class Build>
View& Take(std::vector<View*>& made, std::vector<View*>& free, engine::GameObject& container,
           const char* name, Build build) {
    View* view = nullptr;
    // The view released last goes out first: after releasing A and then B, the next call gives B.
    // Take neither activates nor moves a reused view, so that is left to OnAcquire and the caller.
    if (!free.empty()) {
        view = free.back();
        free.pop_back();
    } else {
        engine::GameObject& root = container.GetScene().CreateObject(name, &container);
        view = &build(root);
        made.push_back(view);
    }
    view->OnAcquire();
    return *view;
}

template <class View>
void GiveBack(View& view, std::vector<View*>& free, engine::GameObject& container) {
    // Relies on IsUsed turning false once a view is released. A second entry in the free list
    // would hand one view to two callers.
    if (!view.IsUsed()) return;
    view.OnRelease();
    view.GetGameObject().SetParent(&container, false);
    view.GetGameObject().SetActive(false);
    free.push_back(&view);
}

}  // namespace

GameLogic::IUIBlockPiece& TestViewPool::GetItemBlock() {
    UI::UIBlockPiece& piece = Take(
        pieces_, freePieces_, *container_, "Block",
        [](engine::GameObject & root) -> auto& { return UI::BuildBlockPiece(root); });
    piece.SetItemPool(this);
    return piece;
}

void TestViewPool::Release(GameLogic::IUIBlockPiece& piece) {
    GiveBack(UI::UIBlockPiece::From(piece), freePieces_, *container_);
}

GameLogic::IBlockTreasure& TestViewPool::GetBlockTreasure() {
    return Take(
        treasures_, freeTreasures_, *container_, "BlockTreasure",
        [](engine::GameObject & root) -> auto& { return UI::BuildBlockTreasure(root); });
}

void TestViewPool::Release(GameLogic::IBlockTreasure& treasure) {
    // The reference cast throws std::bad_cast for a treasure of another class, before any list
    // changes.
    GiveBack(dynamic_cast<UI::BlockTreasure&>(treasure), freeTreasures_, *container_);
}

engine::Task<UI::GameBoardCell*> TestViewPool::GetGameBoardCell() {
    // Thrown inside the coroutine, so the caller meets it through the task's result. No cell is
    // built or counted.
    if (failCells) throw std::runtime_error("TestViewPool - no cell template");
    co_return &Take(
        cells_, freeCells_, *container_, "GameCellUnder",
        [](engine::GameObject & root) -> auto& { return UI::BuildBoardCell(root); });
}

void TestViewPool::Release(UI::GameBoardCell& cell) {
    GiveBack(cell, freeCells_, *container_);
}

}  // namespace screens_test
