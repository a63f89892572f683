#pragma once

#include <optional>
#include <string>

namespace Velmora::scripts::FrameworkComponents {

// The view-template columns of the current theme row ("Assets/Velmora/Theme_4/Prefab/
// Block.prefab" ...).
struct ThemePrefabs {
    std::string GameCellUnderPrefab;
    std::string BlockPrefab;
    std::string PopScorePrefab;
};

// Where the pools read the current theme's templates; none while no theme row is current.
class IThemePrefabSource {
  public:
    virtual ~IThemePrefabSource() = default;
    virtual std::optional<ThemePrefabs> CurrentThemePrefabs() const = 0;
};

}  // namespace Velmora::scripts::FrameworkComponents
