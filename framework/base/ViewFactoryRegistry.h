#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace GameFramework {

// No view templates exist on disk: code builds every form and entity view. A factory, found by
// asset name, fills the fresh root object it is given (children, components) and returns the
// logic component it put on that root.
template <class Logic>
class ViewFactoryRegistry {
  public:
    using Factory = std::function<Logic&(engine::GameObject& root)>;

    // Throws std::invalid_argument for an empty factory; a second one for a name replaces it.
    void Register(std::string assetName, Factory factory) {
        if (!factory) {
            throw std::invalid_argument(
                fmt::format("ViewFactoryRegistry - Register failed. Empty factory:{0}", assetName));
        }
        factories_.insert_or_assign(std::move(assetName), std::move(factory));
    }
    bool Has(std::string_view assetName) const { return factories_.contains(assetName); }

    // A new view under parent. Throws std::runtime_error when no factory is known or the
    // factory fails; the half-built object is destroyed first.
    Logic& Build(std::string_view assetName, engine::Scene& scene, engine::GameObject& parent) {
        auto found = factories_.find(assetName);
        if (found == factories_.end()) {
            throw std::runtime_error(
                fmt::format("Can not find view factory for '{0}'.", assetName));
        }
        engine::GameObject& root = scene.CreateObject(std::string(assetName), &parent);
        try {
            Logic& logic = found->second(root);
            if (&logic.GetGameObject() != &root) {
                throw std::runtime_error(fmt::format(
                    "View factory for '{0}' returned logic of another object.", assetName));
            }
            return logic;
        } catch (...) {
            scene.Destroy(root);
            throw;
        }
    }

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace GameFramework
