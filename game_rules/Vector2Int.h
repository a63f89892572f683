#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Velmora::scripts::GameLogic {

// A board or shape cell: x is the column counted from the left, y the row counted from the
// top, both from 0. Ordered x first, then y, which is the order every board scan uses.
struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
    friend constexpr auto operator<=>(const Vector2Int&, const Vector2Int&) = default;
};

}  // namespace Velmora::scripts::GameLogic

template <>
struct std::hash<Velmora::scripts::GameLogic::Vector2Int> {
    std::size_t operator()(const Velmora::scripts::GameLogic::Vector2Int& v) const noexcept {
        const auto ux = static_cast<std::uint32_t>(v.x);
        const auto uy = static_cast<std::uint32_t>(v.y);
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(ux) << 32) | uy);
    }
};

// Written as "(x, y)", the form the game's log and error texts use.
template <>
struct fmt::formatter<Velmora::scripts::GameLogic::Vector2Int> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const Velmora::scripts::GameLogic::Vector2Int& v, FormatContext& ctx) const {
        return fmt::format_to(ctx.out(), "({0}, {1})", v.x, v.y);
    }
};
