/*
 * Holds the generated sounds to what the game needs from them. Each recipe is rendered in memory
 * and its samples are measured for level, length, clean edges and, for the combo steps, pitch. The
 * last test encodes the results as WAV and loads them into an audio device. Recipes that loop
 * follow other rules than the short effects.
 */
#include "tools/sound_gen/SoundCatalogue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/synth/Mastering.h"
#include "engine/audio/synth/WavEncoder.h"
#include "support/SignalChecks.h"

using engine::synth::Signal;
using sound_gen::SoundRecipe;

namespace {

// An unknown name throws, so a misspelt one fails the test that asked for it.
const SoundRecipe& Recipe(std::string_view name) {
    for (const auto& recipe : sound_gen::SoundRecipes()) {
        if (recipe.name == name) return recipe;
    }
    throw std::out_of_range(std::string(name));
}

// Sign changes per second over the last `seconds`: with the upper partials died away, twice
// the pitch of the note that rings out.
double CrossingsPerSecond(const Signal& s, double seconds) {
    const std::size_t from = s.FrameCount() - engine::synth::FramesFor(seconds, s.sampleRate);
    int count = 0;
    for (std::size_t f = from + 1; f < s.FrameCount(); ++f)
        count += (s.At(f - 1, 0) < 0) != (s.At(f, 0) < 0);
    return count / seconds;
}

}  // namespace

TEST(SoundCatalogue, EverySoundKindThatPlaysHasOneRecipeInKindOrder) {
    // Compared as a sequence, so a new recipe needs its name here at the same position.
    const std::vector<std::string> kinds = {
        "Click",        "CloseWindow", "PickBlock", "PlaceBlock",    "PlaceCancel", "BlockBreak",
        "GotTreasure",  "Combo",       "Combo2",    "Combo3",        "Combo4",      "Combo5",
        "Combo6",       "Combo7",      "Combo8",    "Combo9",        "Combo10",     "Combo11",
        "GameRevival",  "CountDown",   "Good",      "Great",         "Excellent",   "Prefect",
        "Unbelievable", "GameStart",   "GameOver",  "GameFail",      "GameWin",     "RollScore",
        "BgMusic",      "NewRecord",   "Fireworks", "TreasureAppear"};
    std::vector<std::string> names;
    for (const auto& recipe : sound_gen::SoundRecipes())
        names.emplace_back(recipe.name);
    EXPECT_EQ(names, kinds);
}

class EverySound : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySound, RendersTheSameEachTimeAudibleUnclippedAndWithoutClicks) {
    const SoundRecipe& recipe = Recipe(GetParam());
    const Signal first = recipe.render();
    const Signal second = recipe.render();
    ASSERT_EQ(first.samples, second.samples) << "the build makes the same files every time";
    const float peak = engine::synth::Peak(first);
    EXPECT_LT(peak, engine::synth::DbToGain(-0.9)) << "stays below full scale after encoding";
    EXPECT_GT(peak, engine::synth::DbToGain(-7.0)) << "loud enough to be heard";
    // A loop has no silent start or end to check; its last samples must lead into its first
    // instead. The limits below are for effects only.
    if (recipe.loops) {
        EXPECT_TRUE(test_support::SeamIsSmooth(first));
        return;
    }
    EXPECT_EQ(first.channels, 1);
    EXPECT_GT(first.Seconds(), 0.05);
    EXPECT_LT(first.Seconds(), 2.5) << "effects are short";
    const std::size_t frames = first.FrameCount();
    // Frames in one millisecond. With 48 of them, the soft start covers the first 24 frames and
    // the fade-out check the last 480.
    const std::size_t ms = engine::synth::FramesFor(0.001, first.sampleRate);
    // Exactly zero at both ends, because a jump from or to silence is heard as a click.
    EXPECT_EQ(first.samples.front(), 0.0f);
    EXPECT_EQ(first.samples.back(), 0.0f);
    EXPECT_LT(test_support::PeakBetween(first, 0, ms / 2), 0.1f * peak) << "a soft start";
    EXPECT_LT(test_support::PeakBetween(first, frames - 10 * ms, frames), 0.01f * peak)
        << "the sound has died away before the file ends";
}

// The list comes from the catalogue itself, so a new recipe is tested without a change here. Its
// name becomes the test's name and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const auto& recipe : sound_gen::SoundRecipes())
                                 names.emplace_back(recipe.name);
                             return names;
                         }()),
                         [](const auto& info) { return info.param; });

TEST(BackgroundMusic, IsEightWholeBarsOfStereoThatLoop) {
    const Signal music = Recipe("BgMusic").render();
    EXPECT_EQ(music.channels, 2);
    // 8 * 4 * 0.6 is 19.2 seconds; one frame more or less would break the bar at the loop point.
    EXPECT_EQ(music.FrameCount(), engine::synth::FramesFor(8 * 4 * 0.6, music.sampleRate));
    EXPECT_GT(test_support::PeakBetween(music, 0, 4410), 0.05f) << "it starts on the beat";
}

TEST(ComboSounds, EachStepOfAStreakRingsOutHigherThanTheLast) {
    // Starting from 0 lets Combo2 pass with any ringing tone; after that an equal rate fails too.
    double previous = 0;
    for (int n = 2; n <= 11; ++n) {
        const double rate = CrossingsPerSecond(Recipe("Combo" + std::to_string(n)).render(), 0.15);
        EXPECT_GT(rate, previous) << "Combo" << n;
        previous = rate;
    }
}

TEST(SoundCatalogue, EveryWrittenFileLoadsIntoTheAudioDeviceWithItsLength) {
    auto device = engine::AudioDevice::OpenSilent();
    for (const auto& recipe : sound_gen::SoundRecipes()) {
        const Signal signal = recipe.render();
        const auto wav = engine::synth::EncodeWav16(signal);
        // Loops load as music and the rest as sounds, so one of the two pointers is null by
        // design. If loading gave nothing, the length stays zero and the comparison fails.
        const auto clip = recipe.loops ? nullptr : device->LoadSound(wav, std::string(recipe.name));
        const auto track =
            recipe.loops ? device->LoadMusic(wav, std::string(recipe.name)) : nullptr;
        const engine::Duration length = clip    ? clip->Length()
                                        : track ? track->Length()
                                                : engine::Duration{};
        EXPECT_NEAR(std::chrono::duration<double>(length).count(), signal.Seconds(), 1e-6)
            << recipe.name;
    }
}
