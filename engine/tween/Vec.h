#pragma once

namespace engine::tween {

// The vectors the tweens, clips and particles work in. Plain values with the few operations
// interpolation needs (+, -, scaling); the scene's own vector types may replace them, as long
// as they offer the same operations and the overloads in TweenTraits.h are given for them.
struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator*(Vec3 a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}

constexpr Vec3 ToVec3(Vec2 v) {
    return {v.x, v.y, 0};
}
constexpr Vec2 ToVec2(Vec3 v) {
    return {v.x, v.y};
}

}  // namespace engine::tween
