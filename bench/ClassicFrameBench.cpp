// The real Classic screen mid-game, headless: what a frame of the scene walk costs, beside the
// old road (lookups by dynamic_cast into fresh vectors, rectangles, matrices and canvas-group
// alphas recomputed up the parent chain for every graphic).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "bench/support/ClassicMidGame.h"
#include "bench/support/KeptForTheRun.h"
#include "engine/platform/EngineHost.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace {

using bench_support::ClassicMidGame;
using bench_support::ServedGame;

// Made once for the whole run: reaching the middle of a game takes a few thousand frames.
ClassicMidGame* ReadyGame(benchmark::State& state) {
    static ClassicMidGame& game =
        bench_support::MakeForTheRun<ClassicMidGame>(ServedGame::Display::Headless);
    if (game.Ready()) return &game;
    state.SkipWithError("the Classic game never waited for a move");
    return nullptr;
}

// --- the old road, kept as the baseline
namespace old_road {

template <class T>
std::vector<T*> GetComponents(const engine::GameObject& object) {
    std::vector<T*> found;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* match = dynamic_cast<T*>(&object.ComponentAt(i))) found.push_back(match);
    return found;
}

template <class T>
T* GetComponent(const engine::GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* match = dynamic_cast<T*>(&object.ComponentAt(i))) return match;
    return nullptr;
}

engine::Rect GetRect(const engine::RectTransform& rt) {
    const engine::RectTransform* parent = rt.ParentRect();
    const engine::Vector2 parentSize = parent ? GetRect(*parent).Size() : engine::Vector2{};
    const engine::Vector2 size =
        engine::Vector2::Scale(parentSize, rt.AnchorMax() - rt.AnchorMin()) + rt.SizeDelta();
    return {-rt.Pivot().x * size.x, -rt.Pivot().y * size.y, size.x, size.y};
}

engine::Affine2D LocalToWorld(const engine::RectTransform& rt) {
    const engine::RectTransform* parent = rt.ParentRect();
    const engine::Rect p = parent ? GetRect(*parent) : engine::Rect{};
    const engine::Vector2 anchor =
        rt.AnchorMin() + engine::Vector2::Scale(rt.AnchorMax() - rt.AnchorMin(), rt.Pivot());
    const engine::Vector2 local =
        p.Min() + engine::Vector2::Scale(p.Size(), anchor) + rt.AnchoredPosition();
    const engine::Affine2D toParent =
        engine::Affine2D::Trs(local, rt.LocalRotation(), rt.LocalScale().XY());
    return parent ? LocalToWorld(*parent) * toParent : toParent;
}

float Alpha(const engine::GameObject& object) {
    float alpha = 1;
    for (const engine::GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (engine::CanvasGroup* group : GetComponents<engine::CanvasGroup>(*o)) {
            if (!group->IsActiveAndEnabled()) continue;
            alpha *= group->Alpha();
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) break;
    }
    return alpha;
}

struct Entry {
    engine::Graphic* graphic;
    engine::Rect clip;
};

void Walk(engine::GameObject& object, bool inBatch, engine::Canvas* root, engine::Rect clip,
          std::vector<Entry>& entries) {
    if (!object.ActiveInHierarchy()) return;
    if (engine::Canvas* canvas = GetComponent<engine::Canvas>(object)) {
        if (!canvas->Enabled()) return;
        if (!root) {
            root = canvas;
            clip = canvas->Transform().GetWorldBounds();
        }
        inBatch = true;
    }
    if (root)
        for (engine::RectMask* mask : GetComponents<engine::RectMask>(object))
            if (mask->IsActiveAndEnabled()) clip = engine::Rect::Intersect(clip, mask->ClipRect());
    if (inBatch)
        for (engine::Graphic* graphic : GetComponents<engine::Graphic>(object))
            if (graphic->IsActiveAndEnabled()) entries.push_back({graphic, clip});
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Walk(object.Child(i), inBatch, root, clip, entries);
}

}  // namespace old_road

// What a frame's walk hands the drawing of each graphic: its alpha, its rectangle and its world
// matrix. Summed so both roads can be checked to agree.
double OldWalk(const engine::Scene& scene) {
    std::vector<old_road::Entry> entries;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        old_road::Walk(scene.Root(i), false, nullptr, {}, entries);
    double sum = 0;
    for (const auto& entry : entries) {
        const engine::GameObject& object = entry.graphic->GetGameObject();
        const float alpha = old_road::Alpha(object);
        if (alpha <= 0) continue;
        const engine::Rect rect = old_road::GetRect(object.Transform());
        const engine::Affine2D world = old_road::LocalToWorld(object.Transform());
        sum += alpha + rect.width + rect.height + world.tx + world.ty;
    }
    return sum;
}

double NewWalk(const engine::Scene& scene) {
    // Kept, as the scene renderer keeps its own: the frame's walk reuses its buffers.
    static engine::DrawOrderCollector collector;
    double sum = 0;
    for (const engine::DrawEntry& entry : collector.Collect(scene)) {
        if (entry.alpha <= 0) continue;
        const engine::RectTransform& rt = entry.graphic->Transform();
        const engine::Rect rect = rt.GetRect();
        const engine::Affine2D world = rt.LocalToWorldMatrix();
        sum += entry.alpha + rect.width + rect.height + world.tx + world.ty;
    }
    return sum;
}

// Allocations per call, from the second call on (the first may grow kept buffers).
template <class F>
double AllocationsPerCall(F&& call, int calls) {
    benchmark::DoNotOptimize(call());
    const std::uint64_t start = bench_support::AllocationCount();
    for (int i = 0; i < calls; ++i)
        benchmark::DoNotOptimize(call());
    return static_cast<double>(bench_support::AllocationCount() - start) / calls;
}

template <class F>
double SecondsPerCall(F&& call, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        benchmark::DoNotOptimize(call());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

void BM_ClassicWalk(benchmark::State& state) {
    ClassicMidGame* const ready = ReadyGame(state);
    if (!ready) return;
    ClassicMidGame& game = *ready;
    const engine::Scene& scene = game.Scene();
    // The roads sum in different orders (batches are sorted), so only nearly equal.
    const double oldSum = OldWalk(scene), newSum = NewWalk(scene);
    if (std::abs(oldSum - newSum) > 1e-6 * std::max(1.0, std::abs(oldSum))) {
        state.SkipWithError("the cached walk disagrees with the old road");
        return;
    }
    const double oldSeconds = SecondsPerCall([&] { return OldWalk(scene); }, 300);
    const double newSeconds = SecondsPerCall([&] { return NewWalk(scene); }, 300);
    for (auto _ : state)
        benchmark::DoNotOptimize(NewWalk(scene));
    state.counters["old_road_us"] = oldSeconds * 1e6;
    state.counters["speedup_vs_old"] = oldSeconds / newSeconds;
    state.counters["allocs"] = AllocationsPerCall([&] { return NewWalk(scene); }, 100);
    state.counters["old_road_allocs"] = AllocationsPerCall([&] { return OldWalk(scene); }, 100);
    state.counters["graphics"] = static_cast<double>(engine::CollectDrawOrder(scene).size());
}
BENCHMARK(BM_ClassicWalk)->Unit(benchmark::kMicrosecond);

// The scene renderer's whole frame into the headless renderer: walk, meshes and queue.
void BM_ClassicDraw(benchmark::State& state) {
    ClassicMidGame* const ready = ReadyGame(state);
    if (!ready) return;
    ClassicMidGame& game = *ready;
    engine::Stage& stage = game.App().Host().GetStage();
    for (auto _ : state)
        stage.Renderer().Render(stage.GetScene());
    // Before the meshes, texts and draw order kept their buffers: 1,322 a frame.
    state.counters["allocs"] = AllocationsPerCall(
        [&] {
            stage.Renderer().Render(stage.GetScene());
            return 0;
        },
        100);
}
BENCHMARK(BM_ClassicDraw)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the waiting game: updates, walk and drawing. Before the walk
// was cached this measured a median of 0.38 ms; before the frame kept its buffers and the
// update list held only updating components, 90 us and 1,318 allocations.
void BM_ClassicHeadlessFrame(benchmark::State& state) {
    ClassicMidGame* const ready = ReadyGame(state);
    if (!ready) return;
    ClassicMidGame& game = *ready;
    for (auto _ : state)
        benchmark::DoNotOptimize(game.App().Frame());
    state.counters["allocs"] = AllocationsPerCall([&] { return game.App().Frame(); }, 100);
}
BENCHMARK(BM_ClassicHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
