/*
 * Uses the eased progress as a fraction of the path's length and hands the point found there to
 * the setter.
 */
#include "engine/tween/PathTween.h"

#include <stdexcept>
#include <utility>

namespace engine::tween {

PathTween::PathTween(Setter setter, CatmullRomPath path, Duration duration)
    : Tween(duration, kDefaultEase), setter_(std::move(setter)), path_(std::move(path)) {
    if (!setter_) throw std::invalid_argument("PathTween - no setter");
}

void PathTween::Render(double progress) {
    // The setter is empty once ReleaseCaptures has run.
    if (setter_) setter_(path_.PointAt(progress));
}

void PathTween::ReleaseCaptures() {
    Tween::ReleaseCaptures();
    setter_ = nullptr;
}

}  // namespace engine::tween
