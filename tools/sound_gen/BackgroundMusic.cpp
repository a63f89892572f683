#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/audio/synth/LoopCanvas.h"
#include "engine/audio/synth/Mastering.h"
#include "engine/core/Random.h"
#include "tools/sound_gen/Instruments.h"
#include "tools/sound_gen/SoundCatalogue.h"

namespace sound_gen {

namespace {

using namespace engine::synth;

constexpr double kTempo = 100.0;
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;

// Root and the two notes above it, in the octave below middle C.
struct Chord {
    int root;
    int third;
    int fifth;
};

// C, A minor, F, G twice, the second time with E minor for a little colour; G leads back to
// C at the loop's start, so the seam sounds like the song going round.
constexpr std::array<Chord, kBars> kChords = {{{48, 52, 55},
                                               {45, 48, 52},
                                               {41, 45, 48},
                                               {43, 47, 50},
                                               {48, 52, 55},
                                               {40, 43, 47},
                                               {41, 45, 48},
                                               {43, 47, 50}}};

bool InChord(const Chord& chord, int note) {
    const int pc = note % 12;
    return pc == chord.root % 12 || pc == chord.third % 12 || pc == chord.fifth % 12;
}

// Rhythms of one melody bar: start beats, each note lasting until the next (the last to the
// end of the bar). The last one is for the end of a phrase.
const std::vector<std::vector<double>> kRhythms = {
    {0, 1, 1.5, 2, 3}, {0, 0.5, 1, 2, 2.5, 3}, {0, 1.5, 2, 3}, {0, 0.5, 1.5, 2, 3, 3.5}, {0, 2}};

struct MelodyNote {
    double beat;
    double length;
    int note;
};

// The melody is written once, from a fixed seed: strong beats take a chord note near the
// last note, the others step along the pentatonic scale; bars 5 to 7 echo the rhythm of
// bars 1 to 3, and both phrases end on a note of G, which asks for the C that follows.
std::vector<MelodyNote> ComposeMelody() {
    engine::Random random(20240611);
    std::vector<int> scale;
    for (int step = -3; step <= 7; ++step)
        scale.push_back(Pentatonic(step));
    std::size_t position = 3;  // C5
    std::array<std::size_t, kBars> rhythmOfBar{};
    std::vector<MelodyNote> melody;
    for (int bar = 0; bar < kBars; ++bar) {
        const bool phraseEnd = bar == 3 || bar == 7;
        if (phraseEnd)
            rhythmOfBar[bar] = kRhythms.size() - 1;
        else if (bar >= 4)
            rhythmOfBar[bar] = rhythmOfBar[bar - 4];
        else
            rhythmOfBar[bar] = random.Below(static_cast<std::uint32_t>(kRhythms.size() - 1));
        const auto& rhythm = kRhythms[rhythmOfBar[bar]];
        for (std::size_t i = 0; i < rhythm.size(); ++i) {
            const double beat = rhythm[i];
            const double end = i + 1 < rhythm.size() ? rhythm[i + 1] : kBeatsPerBar;
            const bool strong = beat == 0.0 || beat == 2.0;
            if (strong) {
                // The nearest chord note, looking outwards from where the tune is.
                for (std::size_t d = 0; d < scale.size(); ++d) {
                    if (position + d < scale.size() && InChord(kChords[bar], scale[position + d])) {
                        position += d;
                        break;
                    }
                    if (position >= d && InChord(kChords[bar], scale[position - d])) {
                        position -= d;
                        break;
                    }
                }
            } else {
                const int move = static_cast<int>(random.Below(3)) - 1;
                position = static_cast<std::size_t>(
                    std::clamp<long>(static_cast<long>(position) + (move == 0 ? 1 : move), 2, 9));
            }
            melody.push_back({bar * kBeatsPerBar + beat, (end - beat) * 0.9, scale[position]});
        }
    }
    return melody;
}

void AddChordsAndBass(LoopCanvas& canvas) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar];
        const double at = bar * kBeatsPerBar;
        for (int note : {chord.root + 12, chord.third + 12, chord.fifth + 12}) {
            canvas.Note(at, 3.6, [&] {
                ToneSpec pad = Pad(NoteHz(note), 0.05, -6.0);
                pad.pan = -0.45;
                return pad;
            }());
            canvas.Note(at, 3.6, [&] {
                ToneSpec pad = Pad(NoteHz(note), 0.05, 6.0);
                pad.pan = 0.45;
                return pad;
            }());
        }
        const int bass = chord.root - 12;
        const std::pair<double, int> bassLine[] = {
            {0.0, bass}, {1.5, bass + 7}, {2.0, bass}, {3.5, bass + 12}};
        const double lengths[] = {1.3, 0.4, 1.3, 0.4};
        for (int i = 0; i < 4; ++i)
            canvas.Note(at + bassLine[i].first, lengths[i], Bass(NoteHz(bassLine[i].second), 0.3));
        // Eighth-note arpeggio over the chord, gently bouncing between the sides.
        const int arp[] = {chord.root + 24, chord.third + 24, chord.fifth + 24, chord.third + 24,
                           chord.root + 24, chord.third + 24, chord.fifth + 24, chord.root + 36};
        for (int i = 0; i < 8; ++i) {
            ToneSpec pluck = Pluck(NoteHz(arp[i]), i % 2 == 0 ? 0.07 : 0.05, 0.3);
            pluck.pan = i % 2 == 0 ? -0.3 : 0.3;
            canvas.Note(at + 0.5 * i, 0.3, pluck);
        }
    }
}

void AddDrums(LoopCanvas& canvas) {
    std::uint64_t seed = 900;
    for (int beat = 0; beat < kBars * kBeatsPerBar; ++beat) {
        if (beat % 2 == 0) canvas.Note(beat, 0.22, Kick(0.32));
        if (beat % 2 == 1) {
            canvas.Noise(beat, NoiseSpec{.envelope = engine::synth::Pluck(0.09, 0.001),
                                         .hold = 0.09,
                                         .gain = 0.1,
                                         .mode = FilterMode::BandPass,
                                         .cutoff = 1900,
                                         .q = 1.1,
                                         .seed = ++seed});
        }
        NoiseSpec hat = Hat(0.045, ++seed);
        hat.pan = 0.25;
        canvas.Noise(beat + 0.5, hat);
    }
}

Signal BackgroundLoop() {
    const int beats = kBars * kBeatsPerBar;
    LoopCanvas band(kSampleRate, 2, kTempo, beats);
    AddChordsAndBass(band);
    AddDrums(band);

    LoopCanvas lead(kSampleRate, 2, kTempo, beats);
    for (const MelodyNote& m : ComposeMelody()) {
        const double hold = m.length * lead.BeatSeconds();
        lead.Note(m.beat, m.length, Marimba(NoteHz(m.note), 0.2, std::max(0.3, hold)));
        lead.Note(m.beat, m.length, Bell(NoteHz(m.note + 12), 0.035, std::max(0.3, hold)));
    }
    Signal melody = lead.Take();
    ProcessAsLoop(melody,
                  [&](Signal& s) { PingPongEcho(s, lead.BeatSeconds() * 0.75, 0.35, 0.3); });

    Signal mix = band.Take();
    for (std::size_t i = 0; i < mix.samples.size(); ++i)
        mix.samples[i] += melody.samples[i];
    ProcessAsLoop(mix, [](Signal& s) { Soften(s, 9000.0); });
    MasterLoop(mix, -3.0);
    return mix;
}

}  // namespace

void AddMusicRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"BgMusic", true, BackgroundLoop});
}

}  // namespace sound_gen
