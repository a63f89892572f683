#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace Velmora::scripts::UI {

// The tick on a treasure goal that has been collected in full.
class UIGouItem final : public engine::Component {
  public:
    static constexpr const char* ItemGouState = "ItemGou";

    void Bind(engine::Animator* animator) { animator_ = animator; }
    // Appears and plays its tick from the start.
    void Show();
    void Hide();
    bool Shown() const;
    // How often it has appeared; a goal ticks once.
    int ShowCount() const { return showCount_; }

  private:
    engine::Animator* animator_ = nullptr;
    int showCount_ = 0;
};

}  // namespace Velmora::scripts::UI
