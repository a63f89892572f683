/*
 * Picks a way number by walking a table of threshold rules. ChooseWay selects one column by
 * comparing C with K as integers, then tests its rows in order against the score in floats, and a
 * Tail row moves the walk on to the shared column. LowGradeAllowance stands apart from the walk
 * and computes an amount of the kind that Allowance rows subtract.
 */
#include "block_generation/policy/PolicyDecision.h"

#include <cstdint>
#include <stdexcept>

namespace Velmora::scripts::BlockGenerate::PolicyDecision {

namespace {

float OffsetValue(Offset offset, const WayInputs& inputs) {
    switch (offset) {
        case Offset::Allowance:
            return inputs.allowance;
        case Offset::TwiceCompareScore:
            // Doubled in 64 bits before rounding to float, since 2K overflows an int once K passes
            // 1073741823.
            return static_cast<float>(2 * static_cast<std::int64_t>(inputs.compareScore));
        case Offset::None:
            break;
    }
    return 0.0f;
}

std::span<const WayRule> ColumnOf(const WayTable& table, const WayInputs& inputs) {
    // In 64 bits: a remote CompareScore may be large enough for 4K to leave an int.
    const std::int64_t c = inputs.compareBase;
    const std::int64_t k = inputs.compareScore;
    // A bound belongs to the lower column: with K = 1000, C = 1000 uses upToK, 1001 upToTwiceK and
    // 4001 aboveFourTimesK.
    if (c <= k) return table.upToK;
    if (c <= 2 * k) return table.upToTwiceK;
    if (c <= 4 * k) return table.upToFourTimesK;
    return table.aboveFourTimesK;
}

}  // namespace

int ChooseWay(const WayTable& table, const WayInputs& inputs) {
    const float score = static_cast<float>(inputs.score);
    const float base = static_cast<float>(inputs.compareBase);
    std::span<const WayRule> column = ColumnOf(table, inputs);
    std::size_t row = 0;
    while (row < column.size()) {
        const WayRule& rule = column[row++];
        switch (rule.kind) {
            case WayRule::Kind::AtMost: {
                // With Ratio13, C = 1800 and an allowance of 100 the threshold is about 1200: S =
                // 1150 takes this way, S = 1250 tries the next row.
                const float product = rule.ratio * base;
                if (score <= product - OffsetValue(rule.offset, inputs)) return rule.way;
                break;
            }
            case WayRule::Kind::Otherwise:
                return rule.way;
            case WayRule::Kind::Tail:
                // The tail is recognised by its address; without this check a Tail row inside it
                // would restart at row 0 forever.
                if (column.data() == table.tail.data()) {
                    throw std::logic_error("PolicyDecision - the tail column refers to itself");
                }
                column = table.tail;
                row = 0;
                break;
        }
    }
    throw std::logic_error("PolicyDecision - a column of the way table has no last row");
}

float LowGradeAllowance(int compareBase, int lowGradeScore) {
    // C = 5000 against 3000 gives 200. The result is negative when lowGradeScore exceeds C, and
    // subtracting it then raises the threshold.
    const std::int64_t difference =
        static_cast<std::int64_t>(compareBase) - static_cast<std::int64_t>(lowGradeScore);
    return static_cast<float>(difference) / 20.0f * 2.0f;
}

}  // namespace Velmora::scripts::BlockGenerate::PolicyDecision
