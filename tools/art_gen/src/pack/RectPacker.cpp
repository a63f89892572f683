/*
 * Places rectangles on a single page by trying page sizes from the smallest area up and keeping
 * the first that takes all items. packRects settles the item order and the candidate sizes once;
 * packInto then starts each attempt with a fresh MaxRects, which tracks the space still free. Ties
 * are settled by fixed rules, so the layout depends only on the input and the options.
 */
#include "pack/RectPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace artgen {

namespace {

struct Rect {
    int x, y, w, h;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
};

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap, and place()
// leaves such a free rectangle whole.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Keeps the empty space as a list of rectangles that may overlap one another. Each is entirely
// free, so an item that fits inside one can go there without looking at the rest.
class MaxRects {
  public:
    // Only the left and top edges are inset, because packInto adds the padding to the right and
    // bottom of each item. A 128 x 128 page with margin 2 starts with a free area of 126 x 126 at
    // (2, 2).
    MaxRects(int width, int height, int margin)
        : free_{{margin, margin, width - margin, height - margin}} {}

    std::optional<Rect> insert(int w, int h) {
        std::optional<Rect> best;
        int bestShort = std::numeric_limits<int>::max();
        int bestLong = std::numeric_limits<int>::max();
        for (const Rect& f : free_) {
            if (f.w < w || f.h < h) continue;
            const int leftW = f.w - w;
            const int leftH = f.h - h;
            const int shortSide = std::min(leftW, leftH);
            const int longSide = std::max(leftW, leftH);
            // The smaller leftover decides, then the larger, then the topmost and leftmost
            // position. For a 50 x 20 item, a 100 x 25 space (leftovers 50 and 5) beats a 60 x 100
            // one (10 and 80). best is read only on a full tie with an earlier candidate, so it is
            // set by then.
            const bool better = shortSide < bestShort ||
                                (shortSide == bestShort && longSide < bestLong) ||
                                (shortSide == bestShort && longSide == bestLong &&
                                 (f.y < best->y || (f.y == best->y && f.x < best->x)));
            if (better) {
                best = Rect{f.x, f.y, w, h};
                bestShort = shortSide;
                bestLong = longSide;
            }
        }
        if (best) place(*best);
        return best;
    }

  private:
    void place(const Rect& used) {
        std::vector<Rect> next;
        for (const Rect& f : free_) {
            if (!overlaps(f, used)) {
                next.push_back(f);
                continue;
            }
            // Up to four strips replace the free rectangle, each keeping its full height or width,
            // so they overlap at the corners. Placing 50 x 30 at the corner of a 126 x 126 area at
            // (2, 2) leaves 76 x 126 at (52, 2) and 126 x 96 at (2, 32).
            if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.right() < f.right())
                next.push_back({used.right(), f.y, f.right() - used.right(), f.h});
            if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.bottom() < f.bottom())
                next.push_back({f.x, used.bottom(), f.w, f.bottom() - used.bottom()});
        }
        // Drop free rectangles that lie inside others; keep the first of equal ones.
        std::vector<Rect> pruned;
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (std::size_t j = 0; j < next.size() && !inside; ++j) {
                if (i == j || !contains(next[j], next[i])) continue;
                const bool same = contains(next[i], next[j]);
                // Equal rectangles contain each other, so the index decides; without it both would
                // be dropped and their space lost.
                inside = !same || j < i;
            }
            if (!inside) pruned.push_back(next[i]);
        }
        free_ = std::move(pruned);
    }

    std::vector<Rect> free_;
};

std::optional<PackResult> packInto(const std::vector<PackItem>& items,
                                   const std::vector<std::size_t>& order, int width, int height,
                                   const PackOptions& o) {
    MaxRects bins(width, height, o.padding);
    PackResult result{width, height, std::vector<Placement>(items.size())};
    // With extrude 2 and padding 2 the gutter is 6, so a 20 x 10 item takes 26 x 16: two rim
    // pixels, the item, two rim pixels, then two clear ones.
    const int gutter = 2 * o.extrude + o.padding;
    for (std::size_t idx : order) {
        const PackItem& item = items[idx];
        const std::optional<Rect> r = bins.insert(item.w + gutter, item.h + gutter);
        if (!r) return std::nullopt;
        result.placements[idx] = {item.name, r->x + o.extrude, r->y + o.extrude, item.w, item.h};
    }
    return result;
}

}  // namespace

std::optional<PackResult> packRects(const std::vector<PackItem>& items,
                                    const PackOptions& options) {
    for (const PackItem& item : items) {
        if (item.w <= 0 || item.h <= 0) return std::nullopt;
    }
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const PackItem& l = items[a];
        const PackItem& r = items[b];
        const int ls = std::max(l.w, l.h);
        const int rs = std::max(r.w, r.h);
        if (ls != rs) return ls > rs;
        if (l.w * l.h != r.w * r.h) return l.w * l.h > r.w * r.h;
        return l.name < r.name;
    });
    // Pages are a power of two wide and a multiple of 128 high: the renderer needs no power
    // of two, and a page no taller than its content saves memory. Smallest page first.
    long long itemArea = 0;
    // The summed area is a lower bound that rules out hopeless pages early; a page that passes may
    // still fail in packInto.
    for (const PackItem& item : items) {
        const long long gutter = 2 * options.extrude + options.padding;
        itemArea += (item.w + gutter) * (item.h + gutter);
    }
    std::vector<std::pair<int, int>> sizes;
    for (int w = 128; w <= options.maxSize; w *= 2) {
        for (int h = 128; h <= w; h += 128) {
            if (static_cast<long long>(w) * h >= itemArea) sizes.emplace_back(w, h);
        }
    }
    // Equal areas keep the order they were generated in, so 256 x 256 is tried before 512 x 128.
    std::stable_sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
        return static_cast<long long>(a.first) * a.second <
               static_cast<long long>(b.first) * b.second;
    });
    for (const auto& [w, h] : sizes) {
        if (auto r = packInto(items, order, w, h, options)) return r;
    }
    return std::nullopt;
}

}  // namespace artgen
