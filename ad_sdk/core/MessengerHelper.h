#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <string_view>

namespace ZQ {

// The bus's keep-alive object in the scene: when it stops (disabled, or its scene torn down),
// the bus drops every message name that is not permanent, so listeners of a finished run do
// not outlive it.
class MessengerHelper final : public engine::Component {
  public:
    static constexpr std::string_view kObjectName = "MessengerHelper";

    // The scene's root object "MessengerHelper" with this component, made on first call.
    static MessengerHelper& Ensure(engine::Scene& scene);

  protected:
    void OnDisable() override;
};

}  // namespace ZQ
