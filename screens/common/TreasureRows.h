#pragma once

#include "app_shell/datatable/DRTreasure.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <string_view>

// The Treasure table as the views read it: the row of an item in the current theme and the
// pictures it names.
namespace Velmora::scripts::UI::TreasureRows {

// The first row of the current theme (the launch theme while none runs) with that item id;
// none when the tables are not loaded or the theme has no such item.
std::optional<DataTables::DRTreasure> Find(int itemId);

// A sprite written "<atlas asset>[<sprite name>]", from the theme atlas of that kind (the
// "_UI" atlas or the "_Main" one); none for text of another form or a name the atlas lacks.
std::optional<engine::Sprite> Sprite(std::string_view spriteAsset);

}  // namespace Velmora::scripts::UI::TreasureRows
