#pragma once

namespace engine {

class Component;

// Whether a widget takes the player's input now: its own flag is set, it is active and
// enabled, and no canvas group above it says otherwise.
bool WidgetAcceptsInput(const Component& widget, bool interactable);

}  // namespace engine
