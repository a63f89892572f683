/*
 * Checks how a combo count or a number of cleared lines turns into a sound or a praise, and what
 * then reaches the sound manager. The mapping functions are compared against tables of inputs and
 * results, while the Play functions get a recording sound manager whose list shows what was asked
 * for and in which order. The tests that play sounds build their own recorder, so no call carries
 * over from one to the next.
 */
#include "screens/effects/ComboPraiseRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Velmora::scripts::Constant::SoundType;
using Velmora::scripts::GameLogic::PraiseType;
using Velmora::scripts::UI::ComboPraiseRules;

// Appends to two parallel lists, so entry i of one belongs to the same call as entry i of the
// other; nothing is really played.
class CountingSound final : public Velmora::scripts::GameLogic::ISoundManager {
  public:
    std::int32_t PlaySound(SoundType type, float duration) override {
        played.push_back(type);
        durations.push_back(duration);
        return 1;
    }
    std::vector<SoundType> played;
    std::vector<float> durations;
};

TEST(ComboPraiseRules, ComboSoundByCount) {
    // The edges carry the rule: 7 still has a numbered sound, 8 falls back to the plain Combo that
    // 1 also uses, and zero or a negative count gives None.
    const std::vector<std::pair<int, SoundType>> cases{
        {-3, SoundType::None},  {0, SoundType::None},   {1, SoundType::Combo},
        {2, SoundType::Combo2}, {3, SoundType::Combo3}, {6, SoundType::Combo6},
        {7, SoundType::Combo7}, {8, SoundType::Combo},  {11, SoundType::Combo},
        {25, SoundType::Combo},
    };
    for (const auto& [count, sound] : cases)
        EXPECT_EQ(ComboPraiseRules::ComboSoundType(count), sound) << count;
}

TEST(ComboPraiseRules, PlayComboSoundPlaysOneWholeSoundAndNothingForNoCombo) {
    CountingSound sound;
    ComboPraiseRules::PlayComboSound(sound, 0);
    EXPECT_TRUE(sound.played.empty());
    ComboPraiseRules::PlayComboSound(sound, 4);
    ComboPraiseRules::PlayComboSound(sound, 9);
    // Three calls leave two entries: 0 asks for nothing, 4 has its own sound and 9 is past the
    // numbered ones.
    EXPECT_EQ(sound.played, (std::vector<SoundType>{SoundType::Combo4, SoundType::Combo}));
    EXPECT_EQ(sound.durations, (std::vector<float>{-1, -1}));
}

TEST(ComboPraiseRules, PraiseByLinesClearedAtOnce) {
    // One line earns no praise, and the result stays at Perfect from 5 lines on, however many more
    // go at once.
    const std::vector<std::pair<int, PraiseType>> cases{
        {0, PraiseType::None},    {1, PraiseType::None},      {2, PraiseType::Good},
        {3, PraiseType::Great},   {4, PraiseType::Excellent}, {5, PraiseType::Perfect},
        {6, PraiseType::Perfect}, {8, PraiseType::Perfect},   {16, PraiseType::Perfect},
    };
    for (const auto& [lines, praise] : cases)
        EXPECT_EQ(ComboPraiseRules::GetPraiseType(lines), praise) << lines;
}

TEST(ComboPraiseRules, EveryPraiseButNoneHasItsVoice) {
    const std::vector<std::pair<PraiseType, std::optional<SoundType>>> cases{
        {PraiseType::None, std::nullopt},
        {PraiseType::Good, SoundType::Good},
        {PraiseType::Great, SoundType::Great},
        {PraiseType::Excellent, SoundType::Excellent},
        {PraiseType::Perfect, SoundType::Prefect},
        {PraiseType::Unbelievable, SoundType::Unbelievable},
    };
    for (const auto& [praise, sound] : cases)
        EXPECT_EQ(ComboPraiseRules::PraiseSoundType(praise), sound) << static_cast<int>(praise);
    CountingSound sound;
    ComboPraiseRules::PlayPraiseSound(&sound, PraiseType::None);
    // A null manager has to be tolerated: the call returns and leaves no entry, so Perfect is
    // alone in the list below.
    ComboPraiseRules::PlayPraiseSound(nullptr, PraiseType::Good);
    ComboPraiseRules::PlayPraiseSound(&sound, PraiseType::Perfect);
    EXPECT_EQ(sound.played, (std::vector<SoundType>{SoundType::Prefect}));
}

}  // namespace
