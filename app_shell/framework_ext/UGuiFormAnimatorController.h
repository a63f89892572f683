#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace engine {
class Animator;
}

namespace zq_game_library::ZQ::UGui {

class IUGuiFormAnimatorController {
  public:
    virtual ~IUGuiFormAnimatorController() = default;
    virtual void Open() = 0;
    virtual void Close(std::function<void()> callback) = 0;
    virtual bool IsEnable() const = 0;
};

// Drives a form's open and close clips through the "open" and "close" triggers. The close
// clip reports its end with the animation event kCloseCompletedEvent, which hands control
// back to the form through the kept callback.
class UGuiFormAnimatorController final : public engine::Component,
                                         public IUGuiFormAnimatorController {
  public:
    static constexpr std::string_view OpenTrigger = "open";
    static constexpr std::string_view CloseTrigger = "close";
    static constexpr const char* kCloseCompletedEvent = "OnFormAnimationCloseCompleted";

    // Null: the animator on this object, found when the component wakes.
    explicit UGuiFormAnimatorController(engine::Animator* animator = nullptr)
        : animator_(animator) {}

    void Open() override;
    // Replaces a callback kept from an earlier close.
    void Close(std::function<void()> callback) override;
    bool IsEnable() const override { return Enabled(); }
    // Runs the kept callback once, if any.
    void OnFormAnimationCloseCompleted();

    engine::Animator* GetAnimator() const { return animator_; }

  protected:
    void Awake() override;

  private:
    engine::Animator* animator_;
    std::function<void()> closeCallback_;
};

}  // namespace zq_game_library::ZQ::UGui
