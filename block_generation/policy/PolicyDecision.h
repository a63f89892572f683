#pragma once

#include <span>

// The decision trees of the Classic policies: the current score S measured against a compare
// base C (the player's best, or CompareScore K for a first game). A tree has one column per
// range of C against K (C <= K, K < C <= 2K, 2K < C <= 4K, C > 4K, chosen by exact integer
// comparisons) and a shared tail column; the rows of a column are tried top to bottom and the
// first that holds gives the way. Thresholds and S are single-precision values, as the game has
// always compared them, so a score on a boundary falls on the same side on every machine.
namespace Velmora::scripts::BlockGenerate::PolicyDecision {

// The single-precision values nearest to k/18 (IEEE division is correctly rounded).
inline constexpr float Ratio5 = 5.0f / 18.0f;    // 0.2777778
inline constexpr float Ratio7 = 7.0f / 18.0f;    // 0.3888889
inline constexpr float Ratio11 = 11.0f / 18.0f;  // 0.6111111
inline constexpr float Ratio13 = 13.0f / 18.0f;  // 0.7222222
inline constexpr float Ratio16 = 16.0f / 18.0f;  // 0.8888889
inline constexpr float Ratio20 = 20.0f / 18.0f;  // 1.1111112

// What a threshold subtracts from ratio x C.
enum class Offset {
    None,
    // The low-grade allowance of the player.
    Allowance,
    // 2K, as a single-precision value.
    TwiceCompareScore,
};

struct WayRule {
    enum class Kind {
        // S <= ratio x C - offset gives the way.
        AtMost,
        // Gives the way whatever S is.
        Otherwise,
        // Goes on with the tail column.
        Tail,
    };
    Kind kind = Kind::Otherwise;
    float ratio = 0.0f;
    Offset offset = Offset::None;
    int way = 0;
};

constexpr WayRule AtMost(float ratio, Offset offset, int way) {
    return {WayRule::Kind::AtMost, ratio, offset, way};
}
constexpr WayRule AtMost(float ratio, int way) {
    return AtMost(ratio, Offset::None, way);
}
constexpr WayRule Otherwise(int way) {
    return {WayRule::Kind::Otherwise, 0.0f, Offset::None, way};
}
constexpr WayRule Tail() {
    return {WayRule::Kind::Tail, 0.0f, Offset::None, 0};
}

// Each column ends in an Otherwise or a Tail row; the tail column ends in an Otherwise row.
struct WayTable {
    std::span<const WayRule> upToK;
    std::span<const WayRule> upToTwiceK;
    std::span<const WayRule> upToFourTimesK;
    std::span<const WayRule> aboveFourTimesK;
    std::span<const WayRule> tail;
};

struct WayInputs {
    int score = 0;         // S
    int compareBase = 0;   // C
    int compareScore = 0;  // K
    float allowance = 0.0f;
};

// The way of the first row that holds. Throws std::logic_error for a table whose column runs
// out of rows.
int ChooseWay(const WayTable& table, const WayInputs& inputs);

// (C - lowGradeScore) / 20 x 2 in single precision, from the exact difference of the two (which
// an int may not hold).
float LowGradeAllowance(int compareBase, int lowGradeScore);

}  // namespace Velmora::scripts::BlockGenerate::PolicyDecision
