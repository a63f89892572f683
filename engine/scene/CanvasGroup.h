#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Settings for a whole subtree: an alpha multiplied into every graphic below, whether the
// widgets below accept interaction, and whether the graphics below can be hit by the
// pointer. Groups nest: alphas multiply and a false flag anywhere up the chain wins, up to
// and including a group that IgnoreParentGroups. A disabled group, or one on an inactive
// object, has no effect.
class CanvasGroup final : public Component {
  public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to [0, 1]
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the groups from the object up its parent chain make of it.
    static float AlphaInHierarchy(const GameObject& object);
    static bool InteractableInHierarchy(const GameObject& object);
    static bool RaycastsAllowed(const GameObject& object);

  protected:
    bool TakesUpdates() const override { return false; }

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
