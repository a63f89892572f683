#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Velmora::scripts::UI {

// The current theme's two atlases, which every view draws from: "Main" (the play screen:
// blocks, board, treasures, lettering, effects) and "UI" (menus and popups). Start-up installs
// them once the preload has them; views ask for sprites by name when they are built. A view
// built before an atlas is installed, or asking for a name the atlas lacks, gets no sprite and
// stays invisible rather than failing: a missing picture must not stop a game.
class ThemeSprites {
  public:
    static void Install(std::shared_ptr<engine::SpriteAtlas> main,
                        std::shared_ptr<engine::SpriteAtlas> ui);
    static void Clear();

    static std::optional<engine::Sprite> Main(std::string_view name);
    static std::optional<engine::Sprite> UI(std::string_view name);

    static const std::shared_ptr<engine::SpriteAtlas>& MainAtlas();
    static const std::shared_ptr<engine::SpriteAtlas>& UIAtlas();
};

}  // namespace Velmora::scripts::UI
