#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "art/Rng.h"
#include "pack/RectPacker.h"

namespace artgen {
namespace {

// A mix like a real atlas: many small squares, some wide words, a few large panels.
std::vector<PackItem> mixedItems(std::uint64_t seed, int count) {
    Rng rng(seed);
    std::vector<PackItem> items;
    for (int i = 0; i < count; ++i) {
        const int kind = rng.below(4);
        const int w = kind == 0 ? 113 : (kind == 1 ? rng.range(200, 900) : rng.range(16, 320));
        const int h = kind == 0 ? 113 : (kind == 1 ? rng.range(80, 200) : rng.range(16, 320));
        items.push_back({"item_" + std::to_string(i), w, h});
    }
    return items;
}

struct GutterBox {
    int x0, y0, x1, y1;  // the item with its extruded edge, half-open
};

GutterBox gutter(const Placement& p, int extrude) {
    return {p.x - extrude, p.y - extrude, p.x + p.w + extrude, p.y + p.h + extrude};
}

// Pixels of clear space between two boxes along the axis where they are apart (0 if they touch
// or overlap in both axes, negative when they overlap).
int gap(const GutterBox& a, const GutterBox& b) {
    const int dx = std::max(b.x0 - a.x1, a.x0 - b.x1);
    const int dy = std::max(b.y0 - a.y1, a.y0 - b.y1);
    return std::max(dx, dy);
}

TEST(RectPacker, ItemsStayApartAndOnThePage) {
    const PackOptions options{3, 2, 4096};
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const std::vector<PackItem> items = mixedItems(seed, 120);
        const std::optional<PackResult> r = packRects(items, options);
        ASSERT_TRUE(r) << "seed " << seed;
        ASSERT_EQ(r->placements.size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Placement& p = r->placements[i];
            EXPECT_EQ(p.name, items[i].name);
            EXPECT_EQ(p.w, items[i].w);
            EXPECT_EQ(p.h, items[i].h);
            const GutterBox g = gutter(p, options.extrude);
            EXPECT_GE(g.x0, options.padding) << p.name;
            EXPECT_GE(g.y0, options.padding) << p.name;
            EXPECT_LE(g.x1 + options.padding, r->width) << p.name;
            EXPECT_LE(g.y1 + options.padding, r->height) << p.name;
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                EXPECT_GE(gap(g, gutter(r->placements[j], options.extrude)), options.padding)
                    << p.name << " and " << r->placements[j].name;
            }
        }
    }
}

TEST(RectPacker, SameItemsSameLayoutWhateverTheirOrder) {
    const std::vector<PackItem> items = mixedItems(7, 80);
    std::vector<PackItem> reversed(items.rbegin(), items.rend());
    const auto a = packRects(items, {});
    const auto b = packRects(items, {});
    const auto c = packRects(reversed, {});
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->width, c->width);
    EXPECT_EQ(a->height, c->height);
    std::map<std::string, std::pair<int, int>> where;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(a->placements[i].x, b->placements[i].x);
        EXPECT_EQ(a->placements[i].y, b->placements[i].y);
        where[a->placements[i].name] = {a->placements[i].x, a->placements[i].y};
    }
    for (const Placement& p : c->placements) {
        EXPECT_EQ(where[p.name], std::make_pair(p.x, p.y)) << p.name;
    }
}

TEST(RectPacker, PicksTheSmallestPageThatHoldsTheItems) {
    // One 100x100 item with its gutter (2 + 2 + 2) and the page's own padding fits in 128x128.
    const auto one = packRects({{"a", 100, 100}}, {2, 2, 4096});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->width, 128);
    EXPECT_EQ(one->height, 128);
    // Two of them need twice the page, not more.
    const auto two = packRects({{"a", 100, 100}, {"b", 100, 100}}, {2, 2, 4096});
    ASSERT_TRUE(two);
    EXPECT_EQ(two->width * two->height, 128 * 256);
}

TEST(RectPacker, RefusesWhatCannotBePacked) {
    EXPECT_FALSE(packRects({{"huge", 5000, 10}}, {2, 2, 4096}));
    EXPECT_FALSE(packRects({{"flat", 10, 0}}, {}));
    EXPECT_FALSE(packRects({{"a", 600, 600}, {"b", 600, 600}}, {2, 2, 1024}));
}

}  // namespace
}  // namespace artgen
