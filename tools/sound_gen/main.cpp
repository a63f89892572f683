// Renders every sound of the game into a folder, one "<SoundType name>.wav" each. The build
// runs it; it refuses to write a sound that clips, is silent or starts or ends off silence.
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/synth/Mastering.h"
#include "engine/audio/synth/WavEncoder.h"
#include "engine/io/AtomicFile.h"
#include "tools/sound_gen/SoundCatalogue.h"
#include "tools/sound_gen/ThemeVoicing.h"

namespace {

// What is wrong with a rendered sound, or empty.
std::string Problem(const sound_gen::SoundRecipe& recipe, const engine::synth::Signal& s) {
    if (s.FrameCount() == 0) return "no samples";
    for (float sample : s.samples) {
        if (!std::isfinite(sample)) return "a sample is not a number";
    }
    const float peak = engine::synth::Peak(s);
    if (peak >= 1.0f) return "clips";
    if (peak < 0.05f) return "is all but silent";
    if (!recipe.loops) {
        for (int c = 0; c < s.channels; ++c) {
            if (s.At(0, c) != 0.0f || s.At(s.FrameCount() - 1, c) != 0.0f)
                return "does not start and end on silence";
        }
    }
    return {};
}

// Writes one rendered sound as "<folder>/<name>.wav" after checking it; false on a problem.
bool Write(const sound_gen::SoundRecipe& recipe, const engine::synth::Signal& signal,
           const std::filesystem::path& folder) {
    if (const std::string problem = Problem(recipe, signal); !problem.empty()) {
        std::fprintf(stderr, "sound_gen: %s/%.*s %s\n", folder.filename().string().c_str(),
                     static_cast<int>(recipe.name.size()), recipe.name.data(), problem.c_str());
        return false;
    }
    const auto wav = engine::synth::EncodeWav16(signal);
    const std::filesystem::path file = folder / (std::string(recipe.name) + ".wav");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!engine::WriteFileAtomically(
            file, std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size())))
        return false;
    std::puts(fmt::format("{:<28} {:5.2f} s  peak {:5.1f} dBFS",
                          (folder.filename() / file.filename()).string(), signal.Seconds(),
                          20.0 * std::log10(engine::synth::Peak(signal)))
                  .c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "usage: sound_gen --out FOLDER\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: sound_gen --out FOLDER\n");
        return 2;
    }
    int failures = 0;
    for (const auto& recipe : sound_gen::SoundRecipes()) {
        const engine::synth::Signal signal = recipe.render();
        if (!Write(recipe, signal, out)) ++failures;
        for (const sound_gen::ThemeVoice& voice : sound_gen::ThemeVoices()) {
            if (!Write(recipe, sound_gen::Transpose(signal, voice.semitones),
                       out / sound_gen::ThemeSoundFolder(voice.themeId)))
                ++failures;
        }
    }
    if (failures > 0) return 1;
    // Written last: the build's record that every file above is complete.
    return engine::WriteFileAtomically(out / ".generated", "") ? 0 : 1;
}
