/*
 * Runs a Classic game on the real board, slot and group views, with scripted block sets and a bare
 * line clear. The constructor wires game, screen double and drag relay together; Start then steps
 * Init to its end, starts the game and shows the offer. When asked to refresh, the screen double
 * turns the game's group data into pooled views, one for each filled slot. Pointer helpers compute
 * world points and dispatch events, which reach the game through the relay. The generators share
 * one queue of sets, so a test fills it before calling Start.
 */
#include "screens/game/ClassicRig.h"

#include "engine/async/Delay.h"
#include "screens/game/Shapes.h"

namespace screens_test {

BlockGroupDataList ScriptedGenerator::Generate(int cnt) {
    // A scripted set is handed out whole, whatever cnt asks for, and leaves the queue, so it is
    // dealt once.
    if (!sets_->empty()) {
        BlockGroupDataList set = std::move(sets_->front());
        sets_->pop_front();
        return set;
    }
    BlockGroupDataList set;
    for (int i = 0; i < cnt; ++i)
        set.push_back(Group({"#"}));
    return set;
}

engine::Task<void> BoardLineClear::Execute(std::vector<int> rowIndexes,
                                           std::vector<int> colIndexes) {
    // The line indexes are taken by value, so the coroutine still owns them after this wait.
    co_await engine::NextFrame();
    board_->RemoveMatchRowAndColumns(rowIndexes, colIndexes);
    if (addition_) co_await addition_();
    // Set after the addition task has ended, so both kinds of waiter resume when the lines are off
    // the board and the extra work is done.
    done_.SetResult();
}

void ScreenDouble::RefreshBlockGroups() {
    const auto& groups = game_->BlockGroupDataArray();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        UI::UIBlockGroupSlot& slot = *slots_[i];
        // The old view is cleared before its successor is built, also for a slot that ends up
        // empty.
        slot.ClearBlock(true);
        // Three cases leave a slot empty: no group array yet, fewer groups than slots, and a null
        // entry.
        if (!groups || i >= groups->size() || !(*groups)[i]) {
            slot.SetBlock(nullptr);
            continue;
        }
        engine::GameObject& slotObject = slot.GetGameObject();
        auto view = UI::BuildBlockGroup(
            slotObject.GetScene().CreateObject("BlockGroup", &slotObject), *pool_);
        view->SetBlockGroupIndex(static_cast<int>(i));
        view->SetBlockGroupData((*groups)[i]);
        slot.SetBlock(std::move(view));
    }
    // Comes last because it asks the game about the views just put into the slots.
    RefreshBlocksPlaceable();
}

void ScreenDouble::RefreshBlocksPlaceable() {
    for (UI::UIBlockGroupSlot* slot : slots_) {
        if (UI::BlockGroup* group = slot->GroupView())
            slot->SetBlockGroupDisable(!game_->CanPlaceBlock(*group));
    }
}

void ScreenDouble::ShowBlocks() {
    for (UI::UIBlockGroupSlot* slot : slots_)
        slot->ShowBlock();
}

GameLogic::IUIBlockGroupSlot* ScreenDouble::GetBlockGroupSlot(int index) {
    if (index < 0 || index >= static_cast<int>(slots_.size())) return nullptr;
    return slots_[static_cast<std::size_t>(index)];
}

ClassicRig::ClassicRig(engine::Vector2 screenSize)
    : ViewFixture(screenSize), relay(screenRoot.AddComponent<UI::GameBlockItemDragHandler>()) {
    screenRoot.Transform().Stretch();
    board.GetGameObject().SetParent(&screenRoot, false);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& object = screenRoot.CreateChild(fmt::format("Slot{0}", i));
        object.Transform().SetAnchoredPosition({static_cast<float>(i - 1) * 330.0F, -560.0F});
        slots[static_cast<std::size_t>(i)] = &UI::BuildBlockGroupSlot(object);
    }
    screen = std::make_unique<ScreenDouble>(board, slots, pool);
    GameLogic::GameContext context{bus, eventPool, sound, account, pool, factory, {}, {}};
    game = std::make_unique<GameLogic::BlockGameClassic>(std::move(context));
    game->SetBoard(board);
    game->SetUI(*screen);
    game->SetClassicUI(*screen);
    screen->SetGame(*game);
    // The relay gets the game once board and screen are set, so no pointer event can reach a
    // half-wired game.
    relay.SetDragHandler(game.get());
}

ClassicRig::~ClassicRig() {
    // The relay holds a plain pointer, so it lets go before the game is shut down and destroyed.
    relay.SetDragHandler(nullptr);
    game->ShutDown();
    game.reset();
}

void ClassicRig::Step() {
    Frame();
    if (game && !game->IsEnd()) game->OnUpdate(0.016F, 0.016F);
    bus.Update();
}

void ClassicRig::Start(GameLogic::GameStateClassicSerializableData data) {
    engine::Task<void> init = game->Init(std::move(data));
    // Steps the game as well as the loop while Init runs, for at most 300 steps.
    for (int i = 0; i < 300 && !init.IsCompleted(); ++i)
        Step();
    init.GetResult();
    game->StartGame();
    Step();
    screen->ShowBlocks();
}

engine::Vector2 ClassicRig::SlotCentre(int i) const {
    return slots[static_cast<std::size_t>(i)]->Transform().Position().XY();
}

engine::Vector2 ClassicRig::CellCentre(Vector2Int cell) const {
    return WorldOf(*board.GetCellByIndex2D(cell));
}

engine::Vector2 ClassicRig::PickAndHold(int slot, engine::Vector2 anchorTarget) {
    UI::BlockGroup* group = GroupIn(slot);
    // Pressed a little off the centre, so a grip that snapped to the slot's centre would show up
    // in the tests.
    const engine::Vector2 press = SlotCentre(slot) + engine::Vector2{11, -7};
    events.Dispatch(engine::InputEvent::Down(press));
    engine::Vector2 at = press + engine::Vector2{0, 40};
    events.Dispatch(engine::InputEvent::Move(at));
    // An empty slot has nothing to aim, so the pointer stays where the first move took it.
    if (!group) return at;
    // Read after the lift and the first move, because both shift the group. The pointer then moves
    // by the remaining difference: an anchor at (300, 500) with a target of (420, 560) needs (120,
    // 60) more. This relies on the group following the pointer one to one.
    const GameLogic::Vector2 anchor = group->LeftTopPosition();
    at += anchorTarget - engine::Vector2{anchor.x, anchor.y};
    events.Dispatch(engine::InputEvent::Move(at));
    return at;
}

}  // namespace screens_test
