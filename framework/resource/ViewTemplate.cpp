/*
 * Turns a registered builder function into something that can be instantiated again and again. The
 * constructor fixes the instance name and refuses an empty builder, so Instantiate can call it
 * unchecked.
 */
#include "framework/resource/ViewTemplate.h"

#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <stdexcept>

namespace GameFramework {

namespace {

// "Assets/Velmora/Theme_4/Prefab/Block.prefab" gives "Block". A dot in first place is kept, so
// ".prefab" does not become an empty name.
std::string StemOf(const std::string& assetName) {
    const auto slash = assetName.find_last_of('/');
    std::string stem = slash == std::string::npos ? assetName : assetName.substr(slash + 1);
    const auto dot = stem.find_last_of('.');
    if (dot != std::string::npos && dot > 0) stem.resize(dot);
    return stem;
}

}  // namespace

ViewTemplate::ViewTemplate(std::string assetName, Builder builder)
    : assetName_(std::move(assetName)),
      objectName_(StemOf(assetName_)),
      builder_(std::move(builder)) {
    if (!builder_) {
        throw std::invalid_argument(
            fmt::format("ViewTemplate - Create failed. Empty builder:{0}", assetName_));
    }
}

engine::GameObject& ViewTemplate::Instantiate(engine::GameObject& parent) const {
    engine::GameObject& root = parent.CreateChild(objectName_);
    try {
        builder_(root);
    } catch (...) {
        // The root already hangs under parent, so it must go before the error leaves.
        root.GetScene().Destroy(root);
        throw;
    }
    return root;
}

}  // namespace GameFramework
