#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace Velmora::scripts::UI {

// A short message over every screen: fades in, stays `showtime` seconds, fades out, then
// runs the callback and removes itself. Not a form.
class IUIToast {
  public:
    virtual ~IUIToast() = default;
    virtual void Show(std::string text, float showtime, std::function<void()> callback) = 0;
};

// Builds one toast under the parent object (the "Toast" group), the way a view template is
// instantiated.
using UIToastTemplate = std::function<IUIToast&(engine::GameObject& parent)>;

}  // namespace Velmora::scripts::UI
