// Every search on seeded random boards: the 64-bit word and the plain grids must give the same
// offers and consume the same draws, and the pruned searches must give what the unpruned walk
// of every branch gives.

#include "LiteralSearches.h"
#include "block_generation/search/BlockGenerateBestWayFinder.h"
#include "block_generation/search/BoardQueries.h"
#include "block_generation/search/BoardWeight.h"
#include "block_generation/search/DeathSearch.h"
#include "block_generation/search/DieSearch.h"
#include "block_generation/search/EasySetSearches.h"
#include "block_generation/search/EvolutionSearch.h"
#include "block_generation/search/GreedyClearSearch.h"

#include "support/FakeStopwatch.h"
#include "support/SearchBoards.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace BlockGenerateHelper = Velmora::scripts::BlockGenerate::BlockGenerateHelper;
namespace RandomUtils = Velmora::scripts::BlockGenerate::RandomUtils;
using search_test::BlockDataMap;
using search_test::EvenBand;
using search_test::OnGridPath;
using search_test::RandomBoard;
using testing_support::FakeStopwatch;
using Velmora::scripts::BlockGenerate::BlockPlaceInfo;
using Velmora::scripts::BlockGenerate::EngineRandomSource;

namespace {

// Both ends are included: Range(2, 4) gives 2, 3, 4. The list is empty if first is greater than
// last.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// Everything a search hands back, compared as text so one failure names the search.
struct Offer {
    // The name of the search followed by its result, in a form that a failed comparison prints
    // readably.
    std::string text;
    std::uint64_t nextDraw;  // what the source draws after the search: equal draws consumed
    friend bool operator==(const Offer&, const Offer&) = default;
};

std::string Text(const std::vector<int>& ids) {
    std::string text = "[";
    for (const int id : ids)
        text += std::to_string(id) + " ";
    return text + "]";
}
// Keeps a search that gave no answer, "none", distinct from one that gave an empty list, "[]".
std::string Text(const std::optional<std::vector<int>>& ids) {
    return ids ? Text(*ids) : "none";
}
std::string Text(const std::array<int, 3>& ids) {
    return Text(std::vector<int>(ids.begin(), ids.end()));
}

// Runs every search on one board with one seed and one stopwatch step.
std::vector<Offer> AllSearches(const BlockDataMap& board, std::uint64_t seed, int step) {
    const auto band = EvenBand({2, 3, 4, 5, 6, 9, 11, 13, 15, 17, 22, 27, 28, 35, 36});
    const std::vector<int> bandIds = Range(2, 16);
    std::vector<Offer> offers;
    // One engine serves all the searches in turn, so a search that consumes a different number of
    // draws also shifts the input of those after it. The first offer that differs is therefore the
    // one to look at.
    engine::Random engineRandom(seed);
    EngineRandomSource random(engineRandom);
    // The text is built before the call, so the search has finished drawing when NextU64 runs.
    // That draw advances the shared engine too, which is harmless as long as both runs record in
    // the same order.
    const auto record = [&](std::string text) {
        offers.push_back({std::move(text), engineRandom.NextU64()});
    };

    const auto deathIds = RandomUtils::GetShuffle(Range(2, 42), random);
    // Each timed search gets its own stopwatch, so time spent in one does not shorten the budget
    // of the next.
    FakeStopwatch death(step);
    record("death " + Text(BlockGenerateHelper::GenerateDeath(board, deathIds, death)));
    FakeStopwatch die(step);
    record("die " +
           Text(BlockGenerateHelper::GenerateAlgorithmDie(board, band, true, die, random)));
    for (const bool findMin : {false, true}) {
        FakeStopwatch evolution(step);
        record("evolution " + Text(BlockGenerateHelper::GenerateAlgorithmEvolution(
                                  board, bandIds, findMin, evolution, random)));
    }
    FakeStopwatch clear(step);
    // Passed in and overwritten with the chosen ids; a slot without a choice keeps its starting
    // value.
    std::array<int, 3> ids = {5, 6, 7};
    std::vector<BlockPlaceInfo> infos;
    auto clearText =
        Text(BlockGenerateHelper::GenerateAlgorithmClear(board, ids, 42, infos, clear, random));
    // The returned ids are shuffled and carry no positions, so the placements are appended as
    // id@x,y. This makes two runs differ even when they choose the same ids at different places.
    for (const auto& info : infos) {
        clearText += " " + std::to_string(info.BlockId) + "@" + std::to_string(info.Pos.x) + "," +
                     std::to_string(info.Pos.y);
    }
    record("clear " + clearText);
    std::array<int, 3> initial = {5, 6, 7};
    record("201 " + Text(BlockGenerateHelper::OfferNewBlockDramaAddClear201(board, initial, 0, 4119,
                                                                            false, false, 42)));
    record("add no clear " +
           Text(BlockGenerateHelper::GenerateAlgorithmAddNoClear(board, band, random)));
    record("can put no die " +
           Text(BlockGenerateHelper::GenerateAlgorithmCanPutNoDie(board, bandIds, random)));
    record("revival " + Text(BlockGenerateHelper::GenerateRevivalBlocks(
                            board, std::vector<int>{1, 2, 3, 4, 5, 6, 9, 15, 27, 28})));
    record("can put " + Text(BlockGenerateHelper::FindCanPutBlockIds(board, bandIds, -1)));
    record("can clear " + Text(BlockGenerateHelper::FindCanClearBlockIds(board, bandIds)));
    // One digit for each triple, in the order listed, so "101" means that only the second cannot
    // be placed.
    std::string triples;
    for (const auto& [a, b, c] :
         {std::array{13, 11, 22}, std::array{2, 3, 9}, std::array{5, 4, 36}})
        triples += BlockGenerateHelper::CanPutBlocks(board, a, b, c) ? "1" : "0";
    record("can put blocks " + triples);
    // The weight is recorded for 8 x 8 boards alone, giving them 13 offers where other sizes have
    // 12.
    if (board.Width() == 8 && board.Height() == 8) {
        record("weight " + std::to_string(BlockGenerateHelper::GetBlockBoardWeight(board)));
    }
    return offers;
}

}  // namespace

// Compares the two board representations with each other, not with a known answer: 32 boards, each
// with two stopwatch steps. An error shared by both paths would not show here; the comparison with
// the literal searches covers that.
TEST(SearchPaths, WordAndGridGiveTheSameOffersAndDraws) {
    engine::Random boards(20240611);
    // 8 x 8 and other sizes that fit one word (the 7 x 9 board lays its columns 9 bits apart).
    const std::array<std::array<int, 2>, 4> sizes = {{{8, 8}, {7, 9}, {6, 6}, {10, 6}}};
    // Runs on across the sizes instead of restarting, so each board has its own search seed.
    int boardNumber = 0;
    for (const auto& [width, height] : sizes) {
        for (int i = 0; i < 8; ++i, ++boardNumber) {
            // From 0.15 to 0.85 in eight steps, so that both roomy and crowded boards occur.
            const float fill = 0.15f + 0.1f * static_cast<float>(i);
            const auto board = RandomBoard(boards, width, height, fill);
            // Guards the purpose of the test: if a board did not start on the word path, the
            // comparison below would set the grid against itself.
            ASSERT_EQ(board.UsesMaskPath(), width * height <= 64);
            // Step 0: no budget ever runs out. Step 1: every budget runs out part-way, at the
            // same reading on both paths.
            for (const int step : {0, 1}) {
                // Board 0 gets seed 1 and board 1 gets 7920. Both paths must receive the same
                // seed, or their draws could not agree.
                const auto seed = static_cast<std::uint64_t>(boardNumber) * 7919 + 1;
                EXPECT_EQ(AllSearches(board, seed, step),
                          AllSearches(OnGridPath(board), seed, step))
                    << width << " x " << height << " board " << i << " step " << step << "\n"
                    << board.ToString();
            }
        }
    }
}

// Checks the searches against their literal counterparts on 24 boards, each on both paths. Sides
// of 4, 5 and 6 keep the full walks short, as their work multiplies with each piece placed.
TEST(SearchPaths, PrunedSearchesMatchTheWalkOfEveryBranch) {
    engine::Random boards(77);
    for (int i = 0; i < 24; ++i) {
        const int side = 4 + i % 3;
        const auto board = RandomBoard(boards, side, side, 0.2f + 0.025f * static_cast<float>(i));
        for (const auto& b : {board, OnGridPath(board)}) {
            const std::string where = b.ToString() + (b.UsesMaskPath() ? "word" : "grid");
            // The default stopwatch does not advance, so no budget runs out. That is required
            // here, because the literal searches have none and would go on where a cut search
            // stops.
            FakeStopwatch stopwatch;
            // The order inside each list matters, since both sides return the first triple they
            // find.
            for (const auto& deathIds : {std::vector<int>{4, 9, 1, 13, 3, 5, 12, 2},
                                         std::vector<int>{1, 13, 2, 11, 3, 22, 9}}) {
                EXPECT_EQ(BlockGenerateHelper::GenerateDeath(b, deathIds, stopwatch),
                          literal::GenerateDeath(b, deathIds))
                    << where;
            }

            const auto band = EvenBand({1, 2, 3, 5, 9, 13, 4, 6});
            // Two engines with the same seed give each side its own copy of one random sequence.
            // With a shared engine, the second search would start where the first stopped.
            engine::Random first(static_cast<std::uint64_t>(i));
            engine::Random second(static_cast<std::uint64_t>(i));
            EngineRandomSource a(first);
            EngineRandomSource c(second);
            EXPECT_EQ(BlockGenerateHelper::GenerateAlgorithmDie(b, band, true, stopwatch, a),
                      literal::GenerateAlgorithmDie(b, band, c))
                << where;
            // Equal next values show that both sides consumed the same draws, which equal results
            // alone would not prove.
            EXPECT_EQ(first.NextU64(), second.NextU64()) << where;

            const std::vector<int> pieces = {3, 5, 1, 9, 6};
            for (const bool findMin : {false, true}) {
                // A new finder for each direction, because its best result is kept between
                // searches.
                Velmora::scripts::BlockGenerate::BlockGenerateBestWayFinder finder(b, findMin);
                finder.FindBestBlocks(pieces, stopwatch);
                EXPECT_EQ(finder.ResultBlockIds(), literal::FindBestBlocks(b, pieces, findMin))
                    << where << " findMin " << findMin;
            }

            // Columns form the outer loop here and rows in the comparison further down. The scan
            // order decides between equal edge counts, so the two flags are not interchangeable.
            const auto slots = literal::GreedySlots(b, 12, false);
            std::array<int, 3> ids = {1, 1, 1};
            std::vector<BlockPlaceInfo> infos;
            engine::Random shuffle(1);
            EngineRandomSource s(shuffle);
            // The returned, shuffled ids are ignored; infos lists the choices in slot order and
            // with positions, which is the stricter comparison.
            BlockGenerateHelper::GenerateAlgorithmClear(b, ids, 12, infos, stopwatch, s);
            std::vector<BlockPlaceInfo> expected;
            for (const auto& slot : slots) {
                // Slots without a choice add no entry to infos, so they are dropped from the
                // expected list as well.
                if (slot.id != 0) expected.push_back({slot.id, {slot.x, slot.y}});
            }
            EXPECT_EQ(infos, expected) << where;

            const auto rows = literal::GreedySlots(b, 12, true);
            // The greedy search tries ids from 2 upwards, so a 1 left in place marks a slot that
            // made no choice. The literal side shows the same case as id 0, which the loop below
            // maps to 1.
            std::array<int, 3> initial = {1, 1, 1};
            // The return value is a rotated copy, so the slots are read from initial, which keeps
            // them in order.
            BlockGenerateHelper::OfferNewBlockDramaAddClear201(b, initial, 0, 4119, false, false,
                                                               12);
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_EQ(initial[k], rows[k].id == 0 ? 1 : rows[k].id) << where << " slot " << k;

            const std::vector<int> revival = {1, 2, 3, 4, 5, 6, 9, 15, 27, 28};
            EXPECT_EQ(BlockGenerateHelper::GenerateRevivalBlocks(b, revival),
                      literal::GenerateRevivalBlocks(b, revival))
                << where;
            // A single order is checked: 5, then 3, then 9. Swapping the first two may give
            // another answer, as lines are cleared after each.
            EXPECT_EQ(BlockGenerateHelper::CanPutBlocks(b, 5, 3, 9),
                      literal::CanPutBlocks(b, 5, 3, 9))
                << where;
        }
    }
}

// These boards have 81 and 84 cells, so there is no word path to compare with. The test runs all
// the searches once on the grid and checks one of them against its literal form.
TEST(SearchPaths, BoardsAboveSixtyFourCellsTakeTheGridAndStayOnTheBoard) {
    // 9 x 9 and 12 x 7 keep no word; the searches must read only their own cells.
    engine::Random boards(5);
    for (const auto& [width, height] : {std::array{9, 9}, std::array{12, 7}}) {
        const auto board = RandomBoard(boards, width, height, 0.45f);
        ASSERT_FALSE(board.UsesMaskPath());
        const auto offers = AllSearches(board, 3, 0);
        // Twelve and not thirteen, because neither board is 8 x 8 and the weight is left out. A
        // search added to AllSearches changes this number.
        EXPECT_EQ(offers.size(), 12u);
        std::array<int, 3> initial = {1, 1, 1};
        BlockGenerateHelper::OfferNewBlockDramaAddClear201(board, initial, 0, 4119, false, false,
                                                           12);
        const auto rows = literal::GreedySlots(board, 12, true);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(initial[k], rows[k].id == 0 ? 1 : rows[k].id);
    }
}
