#pragma once

namespace Velmora::scripts::UI {

// Marks the adventure map's form: while it is the top screen no ad banner shows (the ad
// component's banner gate asks for it), and the map hides the banner when it opens.
class IAdventureMapForm {
  public:
    virtual ~IAdventureMapForm() = default;
};

}  // namespace Velmora::scripts::UI
