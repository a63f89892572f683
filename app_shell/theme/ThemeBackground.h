#pragma once

namespace engine {
class Image;
class Scene;
}  // namespace engine

namespace Velmora::scripts::FrameworkComponents {

class ThemeComponent;

// The scene's background image behind every screen: a full-screen picture on a canvas of its
// own that sorts below the UI, handed to the theme, which puts the theme's picture on it. Until
// the picture arrives it shows the screens' night colour.
engine::Image& MakeThemeBackground(engine::Scene& scene, ThemeComponent& theme);

}  // namespace Velmora::scripts::FrameworkComponents
