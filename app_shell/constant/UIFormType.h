#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmora::scripts::Constant {

// Every screen and popup kind. The Form table names kinds by these names (or their numbers),
// so the numbers and spellings are part of the shipped data.
enum class UIFormType : std::int32_t {
    None = 0,
    UIGameClassic = 1,
    UIGameMode = 2,
    UIAdventure = 3,
    UIThemeSettings = 4,
    UISettings = 5,
    UIMoreSettings = 6,
    UIGameOverClassic = 7,
    UIGameOverClassicNewRecord = 8,
    UIGameAdventure = 9,
    UIGameAdventureScoreWin = 10,
    UIGameAdventureCollectionWin = 11,
    UIGameOverAdventureScore = 12,
    UIGameOverAdventureCollection = 13,
    UIGameRevivalCountDown = 14,
    UIRate = 15,
};

inline constexpr std::array<std::string_view, 16> kUIFormTypeNames = {
    "None",
    "UIGameClassic",
    "UIGameMode",
    "UIAdventure",
    "UIThemeSettings",
    "UISettings",
    "UIMoreSettings",
    "UIGameOverClassic",
    "UIGameOverClassicNewRecord",
    "UIGameAdventure",
    "UIGameAdventureScoreWin",
    "UIGameAdventureCollectionWin",
    "UIGameOverAdventureScore",
    "UIGameOverAdventureCollection",
    "UIGameRevivalCountDown",
    "UIRate",
};

// The kind's name; empty for a value outside the enum.
constexpr std::string_view ToString(UIFormType type) {
    const auto index = static_cast<std::int32_t>(type);
    return index >= 0 && index < static_cast<std::int32_t>(kUIFormTypeNames.size())
               ? kUIFormTypeNames[static_cast<std::size_t>(index)]
               : std::string_view{};
}

// By exact (case-sensitive) name; empty when no kind has it.
constexpr std::optional<UIFormType> UIFormTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kUIFormTypeNames.size(); ++i)
        if (kUIFormTypeNames[i] == name) return static_cast<UIFormType>(i);
    return std::nullopt;
}

}  // namespace Velmora::scripts::Constant
