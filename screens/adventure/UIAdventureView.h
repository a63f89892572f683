#pragma once

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Velmora::scripts::UI {

class UIAdventure;
class UIItemLevelBox;

// The column's geometry: the first milestone sits this far above the column's bottom, and the
// column ends this far above the last.
inline constexpr float kMapColumnBottom = 260.0F;
inline constexpr float kMapColumnTop = 420.0F;

struct AdventureLevelPanel {
    engine::GameObject* object = nullptr;
    engine::Image* imgCover = nullptr;
    engine::Text* txtDescription = nullptr;
};

// The map's view: the scrolling column (panels, bar, milestones, cursor) between a header
// with the home button, the title and the trophy, and the play button at the bottom.
UIAdventure& BuildUIAdventure(engine::GameObject& root);
// A level's picture panel, 615 units high, centred at y above the column's bottom.
AdventureLevelPanel BuildAdventureLevelPanel(engine::GameObject& container, std::string name,
                                             float y);
// A milestone box, centred at y above the column's bottom.
UIItemLevelBox& BuildItemLevelBox(engine::GameObject& container, float y);

}  // namespace Velmora::scripts::UI
