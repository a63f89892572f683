/*
 * Builds a canvas of its own far below the UI with one stretched image, gives it a plain colour
 * and registers it with the theme component, whose later loads change the picture on it.
 */
#include "app_shell/theme/ThemeBackground.h"

#include "app_shell/theme/ThemeComponent.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace Velmora::scripts::FrameworkComponents {

namespace {

// Below the UI root (0) and everything on top of it.
constexpr int kBackgroundSortingOrder = -1000;

}  // namespace

engine::Image& MakeThemeBackground(engine::Scene& scene, ThemeComponent& theme) {
    engine::GameObject& root = scene.CreateObject("Theme Background Root");
    root.AddComponent<engine::Canvas>().SetSortingOrder(kBackgroundSortingOrder);
    root.AddComponent<engine::CanvasScaler>();
    engine::GameObject& object = root.CreateChild("imgBg");
    object.Transform().Stretch();
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetColor(engine::Color::FromRgba8(38, 30, 84));
    // The image spans the whole window, so it must not answer pointer events anywhere on it.
    image.SetRaycastTarget(false);
    // Comes last because SetBackgroundImage reads the image's sprite at that moment.
    theme.SetBackgroundImage(image);
    return image;
}

}  // namespace Velmora::scripts::FrameworkComponents
