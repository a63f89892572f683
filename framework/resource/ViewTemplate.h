#pragma once

#include "engine/scene/GameObject.h"

#include <functional>
#include <string>

namespace GameFramework {

// A view that code builds instead of a template file. The resource service hands one out for a
// registered asset name ("Assets/Velmora/Theme_4/Prefab/Block.prefab"); every Instantiate makes
// a fresh copy, so pools and screens use it the way they would use a loaded template.
class ViewTemplate {
  public:
    // Fills the fresh root it is given: children, components, layout.
    using Builder = std::function<void(engine::GameObject& root)>;

    // Throws std::invalid_argument for an empty builder.
    ViewTemplate(std::string assetName, Builder builder);

    // The asset name it was registered under.
    const std::string& AssetName() const { return assetName_; }
    // The name of every instance: the file name of the asset without its extension ("Block").
    const std::string& ObjectName() const { return objectName_; }

    // A new, active instance as the last child of parent, with the local pose the builder gave
    // it (the parent's world pose is not undone). When the builder throws, the half-built
    // object is destroyed and the error passed on.
    engine::GameObject& Instantiate(engine::GameObject& parent) const;

  private:
    std::string assetName_;
    std::string objectName_;
    Builder builder_;
};

}  // namespace GameFramework
