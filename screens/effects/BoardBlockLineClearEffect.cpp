/*
 * Runs a line-clear effect from show to hide and, for the removing kind, takes the line's pieces
 * off the board on a timed curve. The base's OnShow stores the data, places and plays the effect
 * and listens to the owner's token; OnHide settles CompletedCallback, as a success or as
 * cancelled. BlockPieceClearEffect adds a coroutine that walks the schedule and shrinks pending_,
 * the list of cells still to go, which OnHide empties when the effect ends early. Each show has
 * its own cancellation source, which stops its coroutines.
 */
#include "screens/effects/BoardBlockLineClearEffect.h"

#include "engine/async/Delay.h"
#include "engine/async/Scheduler.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/scene/GameObject.h"
#include "screens/effects/BlockEntity.h"

#include <algorithm>
#include <any>
#include <array>
#include <chrono>
#include <cmath>

namespace Velmora::scripts::GameEffect {

namespace {

// Milliseconds from the show at which each cell of an eight-cell line goes.
constexpr std::array<double, 8> kEightCellTimes{1, 1, 21, 61, 121, 211, 301, 441};

}  // namespace

std::vector<LineRemovalStep> LineRemovalSchedule(int lineLength) {
    std::vector<LineRemovalStep> steps;
    if (lineLength <= 0) return steps;
    const double last = static_cast<double>(kEightCellTimes.size() - 1);
    for (int i = 0; i < lineLength; ++i) {
        // Maps the cell onto the eight-entry curve and interpolates. With four cells, cell 1 lands
        // at 2.33, a third of the way from 21 to 61, so 34 ms; the line goes at 1, 34, 181 and 441
        // ms. A single cell takes position 0, which avoids dividing by zero.
        const double at = lineLength == 1 ? 0.0 : i * last / (lineLength - 1);
        const auto lower = static_cast<std::size_t>(std::floor(at));
        // The last cell lands exactly on the last entry, so the upper neighbour is clamped to stay
        // inside the table.
        const std::size_t upper = std::min(lower + 1, kEightCellTimes.size() - 1);
        const double fraction = at - static_cast<double>(lower);
        const int ms = static_cast<int>(std::lround(
            kEightCellTimes[lower] + (kEightCellTimes[upper] - kEightCellTimes[lower]) * fraction));
        // The curve never falls, so equal times are always neighbours and comparing with the last
        // step is enough.
        if (!steps.empty() && steps.back().atMs == ms)
            steps.back().cells.push_back(i);
        else
            steps.push_back({ms, {i}});
    }
    return steps;
}

// ---- BoardBlockLineClearEffectBase

void BoardBlockLineClearEffectBase::OnInit(const GameFramework::UserData& userData) {
    EntityLogic::OnInit(userData);
    _animator = GetComponent<engine::Animator>();
    auto particles = GetGameObject().GetComponentsInChildren<engine::ParticleGraphic>(true);
    _particle = particles.empty() ? nullptr : particles.front();
}

void BoardBlockLineClearEffectBase::OnShow(const GameFramework::UserData& userData) {
    EntityLogic::OnShow(userData);
    const auto* data = std::any_cast<BoardBlockLineClearEffectData>(&userData);
    if (data == nullptr) return;
    Data_ = *data;
    // OnHide cancels the source, so a further show needs a fresh one for its token to be live.
    showLifetime_ = engine::CancellationSource();
    ownerCancelled_ = false;
    if (engine::GameObject* container = Data_->Container.Get())
        GetGameObject().SetParent(container, false);
    Transform().SetPosition(Data_->Position);
    if (_animator != nullptr) _animator->Player().Play(ShowState);
    Transform().SetLocalScale(engine::Vector3::One());
    if (_particle != nullptr)
        _particle->System().SetRandomSpin(engine::particles::presets::kClearBurstSpins);
    // Zero or less means no timer; BlockPieceClearEffect returns -1 and hides itself when its
    // removal ends.
    if (HideAfterShowTime() > 0) timedHide_ = HideLater(HideAfterShowTime(), ShowToken());
    ownerRegistration_ = Data_->Token.Register([this] {
        // Set before the hide, because OnHide reads it to report cancellation and to leave the
        // board alone.
        ownerCancelled_ = true;
        showLifetime_.Cancel();
        UI::HideShownEntity(*this);
    });
}

// Goes through the framework only while the manager still maps this id to this very object;
// otherwise it just completes the callback, so a waiter is not left hanging.
void BoardBlockLineClearEffectBase::Hide() {
    GameFramework::EntityManager* manager = GameEntry::Entity;
    if (manager != nullptr && Id() != 0 && manager->GetEntity(Id()) == this)
        UI::HideShownEntity(*this);  // the hide reports the effect done
    else
        CompleteCallback();
}

void BoardBlockLineClearEffectBase::CompleteCallback() {
    if (Data_) Data_->CompletedCallback.TrySetResult(true);
}

void BoardBlockLineClearEffectBase::OnHide(bool isShutdown,
                                           const GameFramework::UserData& userData) {
    // First, so that whatever the completion resumes cannot reach back into this entity.
    ownerRegistration_ = {};
    showLifetime_.Cancel();
    if (ownerCancelled_ || isShutdown) {
        if (Data_) Data_->CompletedCallback.TrySetCanceled();
    } else {
        CompleteCallback();
    }
    EntityLogic::OnHide(isShutdown, userData);
}

void BoardBlockLineClearEffectBase::OnDestroy() {
    // Destroyed with its screen while shown: the board is going too, so nothing may wait on
    // this line to touch it.
    ownerRegistration_ = {};
    // Settled before the hide below: the first outcome stands, so a completion reported by OnHide
    // cannot turn it into a success.
    if (Data_) Data_->CompletedCallback.TrySetCanceled();
    if (Available()) UI::HideShownEntity(*this);
}

engine::Task<void> BoardBlockLineClearEffectBase::HideLater(double seconds,
                                                            engine::CancellationToken token) {
    co_await engine::DelaySeconds(seconds, token);
    Hide();
}

// ---- BlockPieceClearEffect

void BlockPieceClearEffect::OnShow(const GameFramework::UserData& userData) {
    // Cleared before the base runs, since the checks below may return early and must not leave an
    // earlier show's cells behind for OnHide.
    pending_.clear();
    BoardBlockLineClearEffectBase::OnShow(userData);
    if (!Data_ || !Available()) return;
    Transform().SetLocalRotation(Data_->IsRow ? 0.0F : -90.0F);
    if (_particle != nullptr) _particle->Play();
    int length = 0;
    if (Data_->GameBoard != nullptr) {
        const GameLogic::Vector2Int size = Data_->GameBoard->BoardSize();
        length = Data_->IsRow ? size.x : size.y;
    }
    // RemoveCell ignores indexes that are not listed here, so the list must be full before the
    // removal starts.
    for (int i = 0; i < length; ++i)
        pending_.push_back(i);
    auto schedule = LineRemovalSchedule(length);
    // A single-cell effect has no line to take off; it plays as long as a line would.
    if (schedule.empty()) schedule.push_back({static_cast<int>(kEightCellTimes.back()), {}});
    removal_ = RunRemoval(std::move(schedule), ShowToken());
}

void BlockPieceClearEffect::OnHide(bool isShutdown, const GameFramework::UserData& userData) {
    // Hidden before the schedule ended (the effects were cleared): the line still goes.
    if (!OwnerCancelled() && !isShutdown) {
        // Iterates over a copy because RemoveCell erases from pending_.
        const std::vector<int> rest = pending_;
        for (int index : rest)
            RemoveCell(index);
    }
    pending_.clear();
    // Runs last, so the remaining pieces are off the board before the completion resumes whoever
    // waits for it.
    BoardBlockLineClearEffectBase::OnHide(isShutdown, userData);
}

engine::Task<void> BlockPieceClearEffect::RunRemoval(std::vector<LineRemovalStep> schedule,
                                                     engine::CancellationToken token) {
    // Measured from the show, so slow frames do not stretch the line.
    engine::Scheduler& scheduler = engine::Scheduler::Current();
    const std::int64_t start = scheduler.Now(engine::WaitClock::Scaled);
    for (const LineRemovalStep& step : schedule) {
        // Subtracts the time already spent: if 30 ms have passed, the 61 ms step waits 31 ms more.
        const engine::Duration elapsed(scheduler.Now(engine::WaitClock::Scaled) - start);
        co_await engine::Delay(std::chrono::milliseconds(step.atMs) - elapsed, token);
        for (int index : step.cells)
            RemoveCell(index);
    }
    Hide();
}

GameLogic::Vector2Int BlockPieceClearEffect::CellOf(int index) const {
    return Data_->IsRow ? GameLogic::Vector2Int{index, Data_->LineIndex}
                        : GameLogic::Vector2Int{Data_->LineIndex, index};
}

void BlockPieceClearEffect::RemoveCell(int index) {
    auto found = std::find(pending_.begin(), pending_.end(), index);
    if (found == pending_.end()) return;
    // Erased before the board is called, so a cell is taken off at most once, whether the schedule
    // or the hide reaches it first.
    pending_.erase(found);
    if (Data_ && Data_->GameBoard != nullptr && !OwnerCancelled())
        Data_->GameBoard->RemoveBlock(CellOf(index));
}

}  // namespace Velmora::scripts::GameEffect
