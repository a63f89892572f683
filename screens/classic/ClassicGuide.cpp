/*
 * Runs the tutorial from one number, the step stored in the account, which the hooks read afresh
 * instead of keeping a copy. A placement raises the step, so a line clear handled after it already
 * sees the next step and prepares that board or ends the tutorial. The finger is held by a weak
 * reference and each use checks it, so the hooks also work without one.
 */
#include "screens/classic/ClassicGuide.h"

#include "app_shell/account/AccountComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game_rules/modes/classic/BlockGameClassic.h"
#include "screens/common/GameAnalytics.h"
#include "screens/game/UIBlockGroupSlot.h"

#include <fmt/format.h>

#include <utility>

namespace Velmora::scripts::UI {

namespace {

constexpr int kGuidedSteps = 2;  // steps 0 and 1 have a finger and targets
// Step 2 still has a prepared board and set but, lying outside the guided steps, neither finger
// nor required cells.
constexpr int kLastPreparedStep = 2;

}  // namespace

ClassicGuide::ClassicGuide(GuideConfigData data, Screen screen,
                           FrameworkComponents::AccountComponent& account)
    : data_(std::move(data)), screen_(std::move(screen)), account_(account) {}

ClassicGuide::~ClassicGuide() {
    Destroy();
}

int ClassicGuide::GuideStep() const {
    return account_.GuideStep();
}

void ClassicGuide::Init(GameLogic::BlockGameClassic& game) {
    game_ = &game;
    // Without a drag container or board no finger is made, and the tutorial goes on without it.
    if (screen_.dragContainer && screen_.board)
        finger_ = UIDragGuide::Create(*screen_.dragContainer, screen_.makeGroup, *screen_.board);
    if (account_.AddInt(GuideShowKey, 1) == 1) GameAnalytics::Send(GuideShowKey);
}

void ClassicGuide::Destroy() {
    // Makes a second call harmless: the destructor calls this too, often after the tutorial has
    // already ended itself.
    if (destroyed_) return;
    destroyed_ = true;
    if (UIDragGuide* finger = finger_.Get()) {
        finger->Reset();
        engine::GameObject& object = finger->GetGameObject();
        object.GetScene().Destroy(object);
    }
    finger_ = {};
}

// Leaves the data alone when it already carries a snapshot, so a game in progress is never
// replaced by a prepared board.
void ClassicGuide::ProcessInitData(GameLogic::GameStateClassicSerializableData& data) {
    const int step = GuideStep();
    if (data.Snapshot || step > kLastPreparedStep) return;
    // A new game mid-tutorial starts on that step's board with that step's set: the first
    // board's set could never cover a later step's targets, and the game could not go on.
    std::shared_ptr<const GameLogic::BlockDataMapExtra> map = data_.StepMap(step);
    if (!map) return;
    GameLogic::ClassicGameSnapshotData snapshot;
    // A copy, so play on this board cannot change the guide's own data.
    snapshot.BoardMap = std::make_shared<GameLogic::BlockDataMapExtra>(*map);
    snapshot.Combo = -1;
    if (game_) snapshot.BestScoreAtStart = game_->BestScoreAtStart();
    snapshot.PlayTimes = account_.PlayClassicGameCount();
    data.Snapshot = std::move(snapshot);
    // Set only when a prepared board was really put in, since GetBlockIds counts its steps from
    // here.
    firstSetStep_ = step;
}

// With firstSetStep_ at 1, counts 0 and 1 give the sets of steps 1 and 2; count 2 gives step 3,
// past the last prepared one, so no ids are returned.
std::optional<std::vector<int>> ClassicGuide::GetBlockIds(int generateBlockCount) {
    const int step = generateBlockCount + firstSetStep_;
    if (step < 0 || step > kLastPreparedStep) return std::nullopt;
    return data_.StepBlocks(step);
}

void ClassicGuide::AfterBlockGroupsShow() {
    const int step = GuideStep();
    UIDragGuide* finger = finger_.Get();
    if (!finger || step < 0 || step >= kGuidedSteps || !screen_.slot) return;
    const std::span<const GameLogic::Vector2Int> cells = data_.StepTargetCells(step);
    // Slots count from 0, so 1 is the middle one.
    finger->SetData(screen_.slot(1), {cells.begin(), cells.end()});
    finger->Show();
}

// Outside steps 0 and 1 any drop passes this check.
bool ClassicGuide::CanPlaceBlockGroup(GameLogic::IBlockGroup& /*blockGroup*/,
                                      GameLogic::BlockGroupOverBoardInfo& checker) {
    const int step = GuideStep();
    if (step < 0 || step >= kGuidedSteps) return true;
    return checker.ContainBoardCells(data_.StepTargetCells(step));
}

void ClassicGuide::OnBlockSelect(GameLogic::IUIBlockGroupSlot* /*slot*/,
                                 GameLogic::Vector2 /*screenPos*/) {
    if (UIDragGuide* finger = finger_.Get()) finger->Hide();
    OnceOnly(fmt::format("guide_{0}_drag", GuideStep()));
}

void ClassicGuide::OnDragEnd(const GameLogic::PointerEventData& /*eventData*/) {
    if (UIDragGuide* finger = finger_.Get()) finger->Show();
}

void ClassicGuide::OnBlockPlaced(GameLogic::IUIBlockGroupSlot& /*slot*/) {
    if (UIDragGuide* finger = finger_.Get()) {
        finger->Reset();
        finger->Hide();
    }
    // Read before it is raised, so the event names the step just finished: at step 0 it sends
    // "guide_0_place" and stores 1.
    const int step = GuideStep();
    OnceOnly(fmt::format("guide_{0}_place", step));
    account_.SetGuideStep(step + 1);
    engine::Log::Info("ClassicGuide - GuideStep {0}", step + 1);
}

void ClassicGuide::AfterLineClear(GameLogic::BlockGameClassic& game) {
    const int step = GuideStep();
    // The placement has already raised the step, so a clear made by step 2's drop arrives here as
    // 3 and ends the tutorial.
    if (step >= kLastPreparedStep + 1) {
        Destroy();
        return;
    }
    if (step < 1) return;
    std::shared_ptr<const GameLogic::BlockDataMapExtra> map = data_.StepMap(step);
    if (!map) return;
    // The prepared boards follow a clear that emptied the board; pieces the player left
    // elsewhere would sit under the prepared ones, so then the player's board stays.
    if (!game.blockDataMap() || !game.blockDataMap()->Empty()) {
        engine::Log::Warning("ClassicGuide - the board is not empty; step {0} keeps it", step);
        return;
    }
    game.RestoreBoard(*map);
}

// The same name serves as the stored flag and as the event, so each event is sent once per
// account, not once per game.
void ClassicGuide::OnceOnly(const std::string& name) {
    if (account_.GetInt(name, 0) != 0) return;
    account_.SetInt(name, 1);
    GameAnalytics::SendValue(name, 1);
}

}  // namespace Velmora::scripts::UI
