/*
 * Computes the easing curves as polynomials of t and gives the name of each; neither function
 * keeps state, and t is not clamped.
 */
#include "engine/tween/Ease.h"

namespace engine::tween {

namespace {

// How far OutBack swings past the end: about 10 % of the change.
constexpr double kBackOvershoot = 1.70158;

}  // namespace

double Evaluate(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump where they meet.
            if (t < 0.5) return 2 * t * t;
            return 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: {
            const double u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0: at the start 1 - 2.70158 + 1.70158 is 0, at the end both terms
            // vanish and leave 1.
            const double u = t - 1;
            return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
        }
    }
    // Reached only by a value outside the enumeration, which then moves linearly.
    return t;
}

std::string_view ToString(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InQuint:
            return "InQuint";
        case Ease::OutBack:
            return "OutBack";
    }
    return "Unknown";
}

}  // namespace engine::tween
