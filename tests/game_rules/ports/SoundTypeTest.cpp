/*
 * Pins how sound kinds map to numbers and names, in both directions. One test walks the whole
 * range, one fixes chosen numbers, and one sets apart the exact lookup from the one that ignores
 * case.
 */
#include "game_rules/ports/SoundType.h"

#include <gtest/gtest.h>

#include <string>

using Velmora::scripts::Constant::kSoundTypeCount;
using Velmora::scripts::Constant::SoundType;
using Velmora::scripts::Constant::SoundTypeFromName;
using Velmora::scripts::Constant::SoundTypeFromNameIgnoreCase;
using Velmora::scripts::Constant::ToString;

TEST(SoundType, EveryKindRoundTripsThroughItsName) {
    // Counts on the kinds being numbered from 0 without gaps; a number without a name would stop
    // the test at the ASSERT.
    for (int value = 0; value < kSoundTypeCount; ++value) {
        const auto type = static_cast<SoundType>(value);
        const auto name = ToString(type);
        SCOPED_TRACE(std::string(name));
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(SoundTypeFromName(name), type);
        EXPECT_EQ(SoundTypeFromNameIgnoreCase(name), type);
    }
    // The first number past each end of the range has an empty name.
    EXPECT_EQ(ToString(static_cast<SoundType>(kSoundTypeCount)), "");
    EXPECT_EQ(ToString(static_cast<SoundType>(-1)), "");
}

TEST(SoundType, StoredNumbersOfKindsTheDataNames) {
    struct Case {
        SoundType type;
        int value;
        const char* name;
    };
    // These numbers must stay put: a kind inserted in the middle would shift the ones after it,
    // and the rows below the insertion would fail.
    const Case cases[] = {
        {SoundType::None, 0, "None"},
        {SoundType::Click, 1, "Click"},
        {SoundType::PickBlock, 3, "PickBlock"},
        {SoundType::GotTreasure, 7, "GotTreasure"},
        {SoundType::Combo, 8, "Combo"},
        {SoundType::Combo11, 18, "Combo11"},
        {SoundType::GameRevival, 19, "GameRevival"},
        {SoundType::Prefect, 24, "Prefect"},
        {SoundType::GameStart, 26, "GameStart"},
        {SoundType::GameOver, 27, "GameOver"},
        {SoundType::BgMusic, 31, "BgMusic"},
        {SoundType::TreasureAppear, 34, "TreasureAppear"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.type), c.value);
        EXPECT_EQ(ToString(c.type), c.name);
    }
    // One more than TreasureAppear's 34, so that kind is the last; a kind added at the end has to
    // change this number.
    EXPECT_EQ(kSoundTypeCount, 35);
}

TEST(SoundType, NameLookupCaseRules) {
    struct Case {
        const char* text;
        std::optional<SoundType> exact;
        std::optional<SoundType> anyCase;
    };
    // Lookup takes the whole text: a leading space, an extra letter or a partial name finds
    // nothing, even when case is ignored.
    const Case cases[] = {
        {"Click", SoundType::Click, SoundType::Click},
        {"click", std::nullopt, SoundType::Click},
        {"BGMUSIC", std::nullopt, SoundType::BgMusic},
        {"Perfect", std::nullopt, std::nullopt},  // the kind is spelled Prefect
        {"Combo1", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {" Click", std::nullopt, std::nullopt},
        {"Clicks", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SoundTypeFromName(c.text), c.exact);
        EXPECT_EQ(SoundTypeFromNameIgnoreCase(c.text), c.anyCase);
    }
}
