/*
 * Turns waypoints into a curve that can be walked at an even speed. The constructor steps along
 * the curve once and fills two parallel tables, curve parameter and distance travelled. PointAt
 * searches the distances, interpolates back to a parameter and lets OnCurve evaluate the cubic
 * there.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine::tween {

namespace {

float Distance(Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vector3> waypoints, int samplesPerSegment)
    : points_(std::move(waypoints)), samples_(samplesPerSegment) {
    if (points_.empty()) throw std::invalid_argument("CatmullRomPath - no waypoints");
    if (samples_ < 1) throw std::invalid_argument("CatmullRomPath - fewer than 1 sample");
    const int segments = static_cast<int>(points_.size()) - 1;
    // The entry for the start gives lengths_.back() a value to add to, and makes Length() 0 for a
    // single waypoint.
    params_.push_back(0);
    lengths_.push_back(0);
    Vector3 previous = points_.front();
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= samples_; ++k) {
            const double u = s + static_cast<double>(k) / samples_;
            const Vector3 p = OnCurve(u);
            params_.push_back(u);
            lengths_.push_back(lengths_.back() + Distance(previous, p));
            previous = p;
        }
    }
}

Vector3 CatmullRomPath::OnCurve(double u) const {
    const int last = static_cast<int>(points_.size()) - 1;
    if (last == 0) return points_.front();
    // The upper clamp keeps the very end inside the last segment: with four waypoints, u = 3 gives
    // i = 2 and t = 1.
    const int i = std::clamp(static_cast<int>(std::floor(u)), 0, last - 1);
    const auto t = static_cast<float>(u - i);
    const auto at = [&](int k) {
        // Beyond the ends the path continues straight.
        if (k < 0) return points_[0] * 2 - points_[1];
        if (k > last) return points_[last] * 2 - points_[last - 1];
        return points_[k];
    };
    const Vector3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

Vector3 CatmullRomPath::PointAt(double fraction) const {
    if (fraction <= 0 || points_.size() == 1) return points_.front();
    if (fraction >= 1) return points_.back();
    const float wanted = static_cast<float>(fraction) * Length();
    const auto above = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
    // Reached when wanted is 0, as when all waypoints coincide; there is no sample before the
    // first to interpolate from.
    if (above == lengths_.begin()) return points_.front();
    if (above == lengths_.end()) return points_.back();
    const auto k = static_cast<std::size_t>(above - lengths_.begin());
    const float span = lengths_[k] - lengths_[k - 1];
    // Distances 4 and 6 around a wanted 5 give local 0.5, the parameter halfway between both
    // samples.
    const double local = span > 0 ? (wanted - lengths_[k - 1]) / span : 0.0;
    return OnCurve(params_[k - 1] + (params_[k] - params_[k - 1]) * local);
}

}  // namespace engine::tween
