/*
 * Finds the parts of the window that differ between two frames. ChangedAreas compares the two step
 * lists and feeds the bounds of differing steps to Add, which keeps the rectangles apart;
 * GrowOverInexactCuts can then widen them, also through Add. Because they do not overlap,
 * PixelCount counts no pixel twice.
 */
#include "engine/render/DrawDamage.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

bool IsEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

std::int64_t Pixels(const SDL_Rect& r) {
    // Widened before multiplying, so the product cannot overflow int.
    return static_cast<std::int64_t>(r.w) * r.h;
}

SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect joined;
    SDL_UnionRect(&a, &b, &joined);
    return joined;
}

}  // namespace

bool RectContains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

void DamagedAreas::Add(const SDL_Rect& area) {
    if (IsEmpty(area)) return;
    SDL_Rect grown = area;
    // A join makes the rectangle larger, so it may now reach ones already passed; the search
    // starts over after each join. Leaving the loop is also needed because erase invalidates the
    // iterator.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it)
            if (SDL_HasIntersection(&*it, &grown)) {
                grown = Joined(grown, *it);
                rects_.erase(it);
                joined = true;
                break;
            }
    }
    rects_.push_back(grown);
    if (rects_.size() <= most_) return;
    std::size_t bestA = 0, bestB = 1;
    std::int64_t bestWaste = std::numeric_limits<std::int64_t>::max();
    for (std::size_t a = 0; a < rects_.size(); ++a)
        for (std::size_t b = a + 1; b < rects_.size(); ++b) {
            // The pixels a join would add that neither rectangle covers: 10x10 squares at x 0 and
            // x 20 join into 30x10, so the waste is 300 - 200 = 100.
            const std::int64_t waste =
                Pixels(Joined(rects_[a], rects_[b])) - Pixels(rects_[a]) - Pixels(rects_[b]);
            if (waste < bestWaste) {
                bestWaste = waste;
                bestA = a;
                bestB = b;
            }
        }
    const SDL_Rect joined = Joined(rects_[bestA], rects_[bestB]);
    // bestB is always the larger index, so erasing it first leaves bestA valid.
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestA));
    // The joined rectangle may overlap others, so it goes through Add again, now with two fewer in
    // the list.
    Add(joined);
}

void DamagedAreas::GrowOverInexactCuts(std::span<const DrawnStep> steps) {
    // Taking in one step can make a rectangle cut another, even one earlier in the list, so passes
    // repeat until one changes nothing.
    for (bool grown = true; grown;) {
        grown = false;
        for (const DrawnStep& step : steps) {
            if (step.exactWhenCut || IsEmpty(step.bounds)) continue;
            const bool cut = std::any_of(rects_.begin(), rects_.end(), [&](const SDL_Rect& r) {
                return SDL_HasIntersection(&r, &step.bounds) && !RectContains(r, step.bounds);
            });
            if (!cut) continue;
            Add(step.bounds);
            grown = true;
        }
    }
}

std::int64_t DamagedAreas::PixelCount() const {
    std::int64_t count = 0;
    for (const SDL_Rect& r : rects_)
        count += Pixels(r);
    return count;
}

DamagedAreas ChangedAreas(std::span<const DrawnStep> before, std::span<const DrawnStep> now) {
    const auto same = [](const DrawnStep& a, const DrawnStep& b) {
        return a.hash == b.hash && SDL_RectEquals(&a.bounds, &b.bounds);
    };
    DamagedAreas areas;
    if (before.size() == now.size()) {
        for (std::size_t i = 0; i < now.size(); ++i)
            if (!same(before[i], now[i])) {
                areas.Add(before[i].bounds);
                areas.Add(now[i].bounds);
            }
        return areas;
    }
    std::size_t head = 0;
    const std::size_t shorter = std::min(before.size(), now.size());
    while (head < shorter && same(before[head], now[head]))
        ++head;
    std::size_t tail = 0;
    // Stopping at shorter - head keeps a step from being matched from both ends. From A B C to A X
    // B C, head is 1 and tail is 2, so only X is added.
    while (tail < shorter - head &&
           same(before[before.size() - 1 - tail], now[now.size() - 1 - tail]))
        ++tail;
    for (std::size_t i = head; i < before.size() - tail; ++i)
        areas.Add(before[i].bounds);
    for (std::size_t i = head; i < now.size() - tail; ++i)
        areas.Add(now[i].bounds);
    return areas;
}

}  // namespace engine
