#pragma once

#include "engine/core/Random.h"

namespace Velmora::scripts::BlockGenerate {

// The two whole-number draws the generators are written against: the engine's Range and the
// framework's GetRandom. Behind one interface so that a game can be replayed from a seed and a
// test can script the exact draws. The bounds rules live here, not in each source, so every
// source behaves the same at the edges.
class IRandomSource {
  public:
    virtual ~IRandomSource() = default;

    // Uniform min <= r < max; min when the bounds are equal (nothing is drawn). Bounds given
    // the wrong way round draw from the range between them, max <= r < min: the hard-offer
    // time range defaults to (1280, 180), and an empty range there would freeze the timer.
    int Range(int min, int max) {
        if (min == max) return min;
        const int low = min < max ? min : max;
        const int high = min < max ? max : min;
        return Checked(DrawRange(low, high), low, high);
    }

    // Uniform 0 <= r < n; 0 when n <= 0 (nothing is drawn).
    int GetRandom(int n) { return n <= 0 ? 0 : Checked(DrawBelow(n), 0, n); }

    // The source the game uses unless told otherwise: the engine's shared Random.
    static IRandomSource& Shared();

  private:
    // Callers index arrays with the draws, so a source that breaks its bounds must not get
    // past this point.
    static int Checked(int r, int low, int high);

    // low < high always.
    virtual int DrawRange(int low, int high) = 0;
    // n > 0 always.
    virtual int DrawBelow(int n) = 0;
};

// Draws from an engine::Random, so a seeded Random gives the same blocks on every machine.
class EngineRandomSource final : public IRandomSource {
  public:
    explicit EngineRandomSource(engine::Random& random) : random_(random) {}

  private:
    int DrawRange(int low, int high) override { return random_.Range(low, high); }
    int DrawBelow(int n) override { return random_.GetRandom(n); }

    engine::Random& random_;
};

}  // namespace Velmora::scripts::BlockGenerate
