#pragma once

#include "block_generation/search/BlockGenerateBestPositionFinder.h"
#include "block_generation/search/TemplateShapes.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

// The walk behind BlockGenerateBestPositionFinder::FindBestWay, written once against the
// board-operations contract (SearchOps.h).
//
// A walk's outcome is its best final edge count; its result ids are the same for every final
// board. So within one walk the order of placements is free and branches that cannot beat the
// best may be cut, and the walk tries each level's placements best first, stopping at the
// first that cannot beat the best. The bounds:
//  - a placement changes the count by its sides to free cells minus its sides to occupied
//    cells. Every board below the root holds the root's cells, so a placement there changes it
//    by at most what it changes the root (Gain below);
//  - it can change it by less only through sides shared with blocks placed since the root:
//    each such side turns an edge of that block into none and is not an edge of the new one,
//    two less each. Those sides are at most the new block's perimeter and at most the free
//    sides of the blocks placed so far, which the edge counts tell (placed blocks of total
//    perimeter p that changed the count by d have at most (p + d) / 2 free sides), and at most
//    the most sides its template can share with each of theirs.
namespace Velmora::scripts::BlockGenerate::SearchDetail {

struct RootPlacement {
    int x = 0;
    int y = 0;
    // Edge count after placing on the root, minus the root's.
    int change = 0;
};

// Each id's placements on the walk's root, fewest edges first.
class WalkBounds {
  public:
    template <typename Ops>
    void Learn(const Ops& ops, const typename Ops::Board& root, std::span<const int> ids,
               typename Ops::Board& scratch) {
        rootEdges_ = ops.Edges(root);
        for (const int id : ids) {
            const TemplateShape* shape = TemplateShapes::Find(id);
            if (shape == nullptr) continue;
            auto& entry = placements_[static_cast<std::size_t>(id)];
            if (entry.known) continue;
            entry.known = true;
            entry.perimeter = shape->perimeter;
            ops.ForEachFit(root, id, [&](int x, int y) {
                ops.Copy(root, scratch);
                ops.Place(scratch, id, x, y);
                entry.list.push_back({x, y, ops.Edges(scratch) - rootEdges_});
                return false;
            });
            std::ranges::sort(entry.list, [](const RootPlacement& a, const RootPlacement& b) {
                return a.change != b.change ? a.change < b.change
                                            : (a.x != b.x ? a.x < b.x : a.y < b.y);
            });
        }
    }

    int RootEdges() const { return rootEdges_; }
    // Fewest edges first; empty for an id without a template or a fit on the root, and for
    // an id the bounds were not told about.
    std::span<const RootPlacement> Placements(int id) const {
        if (id <= 0 || id >= TemplateShapes::IdBound) return {};
        return placements_[static_cast<std::size_t>(id)].list;
    }
    // Of an id with placements.
    int Perimeter(int id) const { return placements_[static_cast<std::size_t>(id)].perimeter; }
    int Gain(int id) const { return Placements(id).back().change; }
    int Loss(int id) const { return Placements(id).front().change; }

  private:
    struct Entry {
        bool known = false;
        int perimeter = 0;
        std::vector<RootPlacement> list;
    };
    std::array<Entry, TemplateShapes::IdBound> placements_{};
    int rootEdges_ = 0;
};

// The bounds of one walk (its ids from rootIdx to endIdx) folded into sums once, so a board of
// the walk gets its bound in a few additions.
class WalkPlan {
  public:
    // False when some id has no placement on the root: no final board at all.
    bool Prepare(const WalkBounds& bounds, std::span<const int> ids, int rootIdx, int endIdx) {
        root_ = rootIdx;
        rootEdges_ = bounds.RootEdges();
        const int n = endIdx - rootIdx;
        n_ = n;
        const auto at = [&](int k) { return ids[static_cast<std::size_t>(rootIdx + k)]; };
        for (int k = 0; k < n; ++k) {
            if (bounds.Placements(at(k)).empty()) return false;
        }
        const auto size = static_cast<std::size_t>(n);
        perimeter_.assign(size, 0);
        perimeterBefore_.assign(size + 1, 0);
        gainAfter_.assign(size + 1, 0);
        lossAfter_.assign(size + 1, 0);
        contactBefore_.assign(size * (size + 1), 0);
        for (int k = 0; k < n; ++k) {
            perimeter_[static_cast<std::size_t>(k)] = bounds.Perimeter(at(k));
            perimeterBefore_[static_cast<std::size_t>(k) + 1] =
                perimeterBefore_[static_cast<std::size_t>(k)] +
                perimeter_[static_cast<std::size_t>(k)];
            for (int j = 0; j < n; ++j) {
                ContactBefore(k, j + 1) =
                    ContactBefore(k, j) + TemplateShapes::MaxContact(at(k), at(j));
            }
        }
        for (int k = n - 1; k >= 0; --k) {
            gainAfter_[static_cast<std::size_t>(k)] =
                gainAfter_[static_cast<std::size_t>(k) + 1] + bounds.Gain(at(k));
            lossAfter_[static_cast<std::size_t>(k)] =
                lossAfter_[static_cast<std::size_t>(k) + 1] + bounds.Loss(at(k));
        }
        return true;
    }

    // The best final count a board at curIdx can still reach, less the change the block at
    // curIdx makes to the root (the bound is that plus the change).
    int ReachBeforeChange(bool findMin, int edges, int curIdx) const {
        const int c = curIdx - root_;
        if (!findMin) return edges + gainAfter_[static_cast<std::size_t>(c) + 1];
        const int placedFreeSides =
            std::max((perimeterBefore_[static_cast<std::size_t>(c)] + edges - rootEdges_) / 2, 0);
        int reach = edges + lossAfter_[static_cast<std::size_t>(c) + 1];
        for (int k = c; k < n_; ++k) {
            const int towardsPlaced = ContactBefore(k, c);
            const int shared =
                std::min(towardsPlaced, placedFreeSides) + ContactBefore(k, k) - towardsPlaced;
            reach -= 2 * std::min(shared, perimeter_[static_cast<std::size_t>(k)]);
        }
        return reach;
    }

  private:
    // Most sides block k can share with blocks 0 to j - 1 of the walk.
    int& ContactBefore(int k, int j) {
        return contactBefore_[static_cast<std::size_t>(k * (n_ + 1) + j)];
    }
    int ContactBefore(int k, int j) const {
        return contactBefore_[static_cast<std::size_t>(k * (n_ + 1) + j)];
    }

    int root_ = 0;
    int n_ = 0;
    int rootEdges_ = 0;
    std::vector<int> perimeter_;
    std::vector<int> perimeterBefore_;
    std::vector<int> gainAfter_;
    std::vector<int> lossAfter_;
    std::vector<int> contactBefore_;
};

// scratch holds one board per level, at least endIdx of them; the plan was prepared for this
// walk.
template <typename Ops>
void FindBestWayOn(const Ops& ops, BlockGenerateBestPositionFinder& finder,
                   const WalkBounds& bounds, const WalkPlan& plan, const typename Ops::Board& board,
                   std::span<const int> ids, int curIdx, int endIdx,
                   std::span<typename Ops::Board> scratch) {
    const int edges = ops.Edges(board);
    if (curIdx == endIdx) {
        finder.Consider(edges, ids);
        return;
    }
    const int id = ids[static_cast<std::size_t>(curIdx)];
    const auto placements = bounds.Placements(id);
    auto& next = scratch[static_cast<std::size_t>(curIdx)];
    const bool findMin = finder.FindMin();
    const int reach = plan.ReachBeforeChange(findMin, edges, curIdx);
    const auto n = static_cast<std::ptrdiff_t>(placements.size());
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const auto& at = placements[static_cast<std::size_t>(findMin ? i : n - 1 - i)];
        if (finder.BestEdgeNum() >= 0 &&
            !finder.IsBetter(findMin ? std::max(reach + at.change, 0) : reach + at.change)) {
            return;
        }
        if (!ops.Fits(board, id, at.x, at.y)) continue;
        ops.Copy(board, next);
        ops.Place(next, id, at.x, at.y);
        FindBestWayOn(ops, finder, bounds, plan, next, ids, curIdx + 1, endIdx, scratch);
    }
}

// The whole walk from curIdx: plan, then walk; nothing when some block fits nowhere.
template <typename Ops>
void WalkFrom(const Ops& ops, BlockGenerateBestPositionFinder& finder, const WalkBounds& bounds,
              WalkPlan& plan, const typename Ops::Board& board, std::span<const int> ids,
              int curIdx, int endIdx, std::span<typename Ops::Board> scratch) {
    if (!plan.Prepare(bounds, ids, curIdx, endIdx)) return;
    FindBestWayOn(ops, finder, bounds, plan, board, ids, curIdx, endIdx, scratch);
}

}  // namespace Velmora::scripts::BlockGenerate::SearchDetail
