/*
 * Builds and clears a row of treasure goals and animates it. Init empties the row and makes one
 * goal per target through Create, which files it in both the id map and the ordered list; lookups
 * by item use the map, while passes over the row use the list. Both hold plain pointers, so Reset
 * destroys the goals' objects and empties the two together. Bind has to come first, as Init does
 * nothing without a container.
 */
#include "screens/adventure/UIGameTreasureCollect.h"

#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/TweenManager.h"
#include "screens/adventure/TreasureCollectEffect.h"
#include "screens/common/TreasureRows.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::scripts::UI {

void UIGameTreasureCollect::Init(const GameLogic::TreasureTargetList& targets,
                                 const std::optional<GameLogic::TreasureCountMap>& collections,
                                 bool refreshUI) {
    Reset();
    if (!targetContainer_) return;
    // Children still in the container are hidden first; the new goals are switched on one by one
    // below.
    for (std::size_t i = 0; i < targetContainer_->ChildCount(); ++i)
        targetContainer_->Child(i).SetActive(false);
    for (const auto& [itemId, count] : targets) {
        std::int32_t got = 0;
        if (collections) {
            if (const auto found = collections->find(itemId); found != collections->end())
                got = found->second;
        }
        std::optional<DataTables::DRTreasure> row = TreasureRows::Find(itemId);
        if (!row) {
            // A level naming an item this theme lacks still plays: the goal counts, with the
            // atlas's picture of that id or none.
            engine::Log::Warning(
                "UIGameTreasureCollect - no Treasure row for item {0} in this theme; a "
                "placeholder goal stands in",
                itemId);
        }
        GameTreasureCollectTarget& goal = Create(itemId);
        goal.SetActive(true);
        goal.SetItem(std::move(row), itemId);
        goal.SetTargetNum(count, got, refreshUI);
    }
}

// Adds without looking for an earlier goal of that id: a second call with the same id would point
// the map at the newer goal while the list keeps both. The container and the builder must be
// bound, or it throws.
GameTreasureCollectTarget& UIGameTreasureCollect::Create(std::int32_t itemId) {
    if (!targetContainer_ || !builder_)
        throw std::logic_error("UIGameTreasureCollect - no goal template");
    engine::GameObject& root = targetContainer_->CreateChild(fmt::format("Treasure_{0}", itemId));
    GameTreasureCollectTarget& goal = builder_(root);
    treasures_[itemId] = &goal;
    treasureList_.push_back(&goal);
    return goal;
}

void UIGameTreasureCollect::Reset() {
    for (GameTreasureCollectTarget* goal : treasureList_) {
        engine::GameObject& object = goal->GetGameObject();
        if (!object.IsDestroyed()) object.GetScene().Destroy(object);
    }
    treasures_.clear();
    treasureList_.clear();
}

GameTreasureCollectTarget* UIGameTreasureCollect::GetTreasureCollectTarget(
    std::int32_t itemId) const {
    const auto found = treasures_.find(itemId);
    return found == treasures_.end() ? nullptr : found->second;
}

std::optional<engine::tween::SequenceHandle> UIGameTreasureCollect::ShowTreasureCollect(
    std::int32_t itemId, TreasureCollectEffect& collectEffect) {
    GameTreasureCollectTarget* goal = GetTreasureCollectTarget(itemId);
    // Without a goal the icon is left untouched, neither flown nor released.
    if (!goal) return std::nullopt;
    // The flight can outlast the goal, for Reset may destroy it while the icon is in the air. The
    // callback therefore holds weak references: a goal that is gone is not counted up, and the
    // icon is still released.
    const engine::WeakRef<GameTreasureCollectTarget> landing(*goal);
    const engine::WeakRef<TreasureCollectEffect> icon(collectEffect);
    return collectEffect.FlyRotateTo(goal->Transform().Position(), [landing, icon] {
        if (GameTreasureCollectTarget* target = landing.Get()) target->AddCollectNum(1);
        if (TreasureCollectEffect* effect = icon.Get()) effect->Release();
    });
}

void UIGameTreasureCollect::SetAllItemTranParent(float alpha) {
    for (GameTreasureCollectTarget* goal : treasureList_)
        if (engine::CanvasGroup* group = goal->GetParts().canvasGroup) group->SetAlpha(alpha);
}

engine::Task<void> UIGameTreasureCollect::ShowGameEndEffect(engine::CancellationToken token) {
    engine::tween::TweenManager& tweens = engine::tween::TweenManager::Current();
    std::vector<engine::Task<void>> fades;
    for (std::size_t i = 0; i < treasureList_.size(); ++i) {
        GameTreasureCollectTarget* goal = treasureList_[i];
        const engine::WeakRef<GameTreasureCollectTarget> shown(*goal);
        engine::tween::SequenceHandle sequence = tweens.Sequence();
        sequence.AppendCallback([shown] {
            if (GameTreasureCollectTarget* target = shown.Get()) target->ShowInitEffect();
        });
        if (engine::CanvasGroup* group = goal->GetParts().canvasGroup)
            sequence.Join(engine::tween::Fade(tweens, *group, 1.0F, EndEffectFadeSeconds));
        else
            sequence.AppendInterval(EndEffectFadeSeconds);
        // Goal i starts i * 0.35 s in, so with three goals the last starts at 0.7 s and ends at
        // 1.5 s. A goal without a canvas group waits out the same 0.8 s in place of a fade.
        sequence.SetDelay(static_cast<double>(i) * EndEffectStep);
        fades.push_back(sequence.Wait(token));
    }
    // The fades overlap, so the wait is for the longest, not for their sum.
    co_await engine::WhenAll(std::move(fades));
}

}  // namespace Velmora::scripts::UI
