#include "tools/sound_gen/ThemeVoicing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

using engine::synth::Signal;

namespace {

// A sine of `hz` for `seconds`, silent at both ends.
Signal Tone(double hz, double seconds) {
    Signal s(44100, 2, static_cast<std::size_t>(seconds * 44100));
    for (std::size_t f = 1; f + 1 < s.FrameCount(); ++f)
        for (int c = 0; c < 2; ++c)
            s.At(f, c) = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * f / 44100));
    return s;
}

int SignChanges(const Signal& s) {
    int count = 0;
    for (std::size_t f = 2; f + 1 < s.FrameCount(); ++f)
        count += (s.At(f - 1, 0) < 0) != (s.At(f, 0) < 0);
    return count;
}

}  // namespace

TEST(ThemeVoicing, TransposingKeepsTheNotesOfTheToneInFewerOrMoreFramesAndItsSilentEnds) {
    const Signal tone = Tone(440, 0.5);
    for (double semitones : {-3.0, 2.0, 3.0, 12.0}) {
        SCOPED_TRACE(semitones);
        const Signal moved = sound_gen::Transpose(tone, semitones);
        const double ratio = std::pow(2.0, semitones / 12.0);
        EXPECT_NEAR(moved.Seconds(), tone.Seconds() / ratio, 2.0 / 44100);
        // As many cycles in a shorter or longer time: the pitch moved by the ratio.
        EXPECT_NEAR(SignChanges(moved), SignChanges(tone), 2);
        EXPECT_EQ(moved.channels, 2);
        EXPECT_EQ(moved.At(0, 0), 0.0f);
        EXPECT_EQ(moved.At(moved.FrameCount() - 1, 1), 0.0f);
    }
}

// The Audio table as it ships against the sounds the build wrote: every row's file exists, each
// theme but the launch theme plays its own voicing, and the lengths the table gives are the
// files' own (a late part of a sound is played from Duration - d).
TEST(ThemeVoicing, EveryAudioRowNamesAWrittenFileOfItsThemeWithItsLength) {
    const std::filesystem::path data = GAME_GENERATED_DATA_DIR;
    std::ifstream table(std::filesystem::path(GAME_SHIPPED_DATA_DIR) / "DataTables/Audio.txt");
    ASSERT_TRUE(table);
    auto device = engine::AudioDevice::OpenSilent();
    int rows = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> columns;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            columns.push_back(cell);
        ASSERT_EQ(columns.size(), 9u) << line;
        ++rows;
        const int theme = std::stoi(columns[1]);
        const std::string prefix = "Assets/Velmora/";
        ASSERT_EQ(columns[3].rfind(prefix, 0), 0u) << line;
        const std::filesystem::path file = data / columns[3].substr(prefix.size());
        const std::string folder = sound_gen::ThemeSoundFolder(theme);
        EXPECT_EQ(file.parent_path().filename().string(), folder.empty() ? "Sounds" : folder)
            << line;
        ASSERT_TRUE(std::filesystem::exists(file)) << line;
        const bool music = columns[2] == "BgMusic";
        const engine::Duration length =
            music ? device->LoadMusic(file)->Length() : device->LoadSound(file)->Length();
        EXPECT_NEAR(std::chrono::duration<double>(length).count(), std::stod(columns[8]), 0.0015)
            << line;
    }
    EXPECT_EQ(rows % 4, 0) << "every theme has the same sound kinds";
    EXPECT_GT(rows, 0);
}
