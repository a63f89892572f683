/*
 * Turns board maps and block groups into JSON and back. Writing lays each grid out column by
 * column and puts null where a map lacks an optional grid. Reading takes the two sides first, then
 * fills grids of exactly that size through JsonRead::ReadColumns, and the first fault throws. A
 * map that was read is wrapped in StoredBlockDataMapExtra, and that type is what later tells the
 * writer to record a total of 0. Block groups reuse the map functions for their shape and add a
 * colour and a tighter size limit.
 */
#include "game_rules/records/json/BoardMapJson.h"

#include "game_rules/BlockColor.h"
#include "game_rules/records/json/JsonLimits.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

namespace Velmora::scripts::GameLogic::BoardMapJson {

using JsonRead::FindMember;
using JsonRead::Json;
using JsonRead::JsonPath;

namespace {

// Width column arrays of Height values, x from 0, y from 0 (top) down.
template <typename CellToJson>
OrderedJson WriteColumns(int width, int height, CellToJson&& cellToJson) {
    // The outer array goes by x, the layout JsonRead::ReadColumns expects, so a map 2 wide and 3
    // high gives two arrays of three values. Starting from array() makes a map of width 0 come out
    // as []; a default-made value would be null, which reads back as no grid.
    OrderedJson columns = OrderedJson::array();
    for (int x = 0; x < width; ++x) {
        OrderedJson column = OrderedJson::array();
        for (int y = 0; y < height; ++y)
            column.push_back(cellToJson(x, y));
        columns.push_back(std::move(column));
    }
    return columns;
}

// The range check comes before the cast, so a number that is not a valid colour never becomes a
// BlockColor. The path in the error names the exact cell or member.
BlockColor ReadColor(const Json& value, const JsonPath& at) {
    const std::int32_t number = JsonRead::ReadInt32(value, at);
    if (!Constant::IsValidBlockColor(number)) {
        JsonRead::Fail(at, fmt::format("{0} is not a block colour (0 to 6)", number));
    }
    return static_cast<BlockColor>(number);
}

// A member that is missing or null reads as none.
const Json* FindValue(const Json& object, std::string_view key) {
    // For members where null and missing mean the same. Where the two must differ, as for "Color"
    // in ReadBlockGroup, FindMember is used directly.
    const Json* value = FindMember(object, key);
    return value != nullptr && !value->is_null() ? value : nullptr;
}

}  // namespace

int RecordedTotalCount(const BlockDataMapExtra& map) {
    // The cast looks at the runtime type, so it works through the base reference the writers hold.
    // For a map that was read and has 10 set cells, WriteBoardMap then gives "TotalCount" 0 and
    // "EmptyCount" -10.
    return dynamic_cast<const StoredBlockDataMapExtra*>(&map) != nullptr ? 0 : map.TotalCount();
}

OrderedJson WriteBoardMap(const BlockDataMapExtra& map) {
    const int width = map.Width();
    const int height = map.Height();
    const int totalCount = RecordedTotalCount(map);
    const int setCount = map.SetCount();
    OrderedJson document = OrderedJson::object();
    const auto extra = [&map](int x, int y) {
        return OrderedJson{{"ItemId", map.GetExt(x, y).ItemId}};
    };
    const auto occupied = [&map](int x, int y) { return map.Grid().At(x, y); };
    const auto color = [&map](int x, int y) {
        return static_cast<std::int32_t>(map.ColorMap().At(x, y));
    };
    // A grid the map does not have is written as null, so a stored map that had none reads back
    // the same way instead of gaining a grid of defaults.
    const OrderedJson none(nullptr);
    // The grid is walked only when the map has it, so the lambda does not call GetExt on a map
    // without extra data; "colorMap" is guarded the same way.
    document["extData"] = map.HasExtData() ? WriteColumns(width, height, extra) : none;
    document["Grid"] = WriteColumns(width, height, occupied);
    document["colorMap"] = map.HasColorMap() ? WriteColumns(width, height, color) : none;
    document["TotalCount"] = totalCount;
    document["SetCount"] = setCount;
    document["EmptyCount"] = totalCount - setCount;
    document["Empty"] = setCount == 0;
    document["Width"] = width;
    document["Height"] = height;
    return document;
}

OrderedJson WriteBoardMap(const std::shared_ptr<const BlockDataMapExtra>& map) {
    return map ? WriteBoardMap(*map) : OrderedJson(nullptr);
}

OrderedJson WriteBlockGroup(const BlockGroupData<>& group) {
    OrderedJson document = OrderedJson::object();
    document["BlocksData"] = WriteBoardMap(group.BlocksData());
    document["Color"] = static_cast<std::int32_t>(group.Color());
    return document;
}

OrderedJson WriteBlockGroup(const std::shared_ptr<BlockGroupData<>>& group) {
    return group ? WriteBlockGroup(*group) : OrderedJson(nullptr);
}

std::shared_ptr<BlockDataMapExtra> ReadBoardMap(const Json& value, const JsonPath& at) {
    if (value.is_null()) return nullptr;
    const Json& document = JsonRead::ExpectObject(value, at);
    // The sides come first because every grid below is sized by them and checked against them.
    // They are already bounded here, so no grid exceeds 64 by 64 cells. If both are missing they
    // read 0, and "Grid" must then be [].
    const int width = JsonRead::ReadSideMember(document, "Width", at);
    const int height = JsonRead::ReadSideMember(document, "Height", at);

    const Json* gridValue = FindValue(document, "Grid");
    if (gridValue == nullptr) JsonRead::Fail(at.Key("Grid"), "a board map needs its \"Grid\"");
    // The starting values do not survive a successful read: ReadColumns insists on width columns
    // of height values and calls back once for each cell.
    BoolGrid grid(width, height);
    JsonRead::ReadColumns(*gridValue, width, height, at.Key("Grid"),
                          [&grid](int x, int y, const Json& cell, const JsonPath& cellPath) {
                              grid.Set(x, y, JsonRead::ReadBool(cell, cellPath));
                          });

    // An empty optional, not a grid of None, carries a missing or null "colorMap" through to
    // FromGrids, so the absence is not lost.
    std::optional<ColorGrid> colors;
    if (const Json* colorValue = FindValue(document, "colorMap")) {
        colors.emplace(width, height, BlockColor::None);
        JsonRead::ReadColumns(*colorValue, width, height, at.Key("colorMap"),
                              [&colors](int x, int y, const Json& cell, const JsonPath& cellPath) {
                                  colors->At(x, y) = ReadColor(cell, cellPath);
                              });
    }

    std::optional<BlockDataMapExtra::ExtGrid> extData;
    if (const Json* extValue = FindValue(document, "extData")) {
        extData.emplace(width, height);
        JsonRead::ReadColumns(*extValue, width, height, at.Key("extData"),
                              [&extData](int x, int y, const Json& cell, const JsonPath& cellPath) {
                                  // Needed because a lookup in a non-object simply finds nothing:
                                  // a cell of 5 would otherwise pass as one that lacks "ItemId". A
                                  // cell of {} is accepted and keeps the ItemId the new grid gave
                                  // it.
                                  JsonRead::ExpectObject(cell, cellPath);
                                  JsonRead::ReadInt32Member(cell, "ItemId",
                                                            extData->At(x, y).ItemId, cellPath);
                              });
    }

    // The result is returned as a plain BlockDataMapExtra pointer, but the object keeps its stored
    // type, which RecordedTotalCount looks for when the map is written again.
    return std::make_shared<StoredBlockDataMapExtra>(BlockDataMapExtra::FromGrids(
        width, height, std::move(grid), std::move(colors), std::move(extData)));
}

std::shared_ptr<BlockGroupData<>> ReadBlockGroup(const Json& value, const JsonPath& at) {
    if (value.is_null()) return nullptr;
    const Json& document = JsonRead::ExpectObject(value, at);
    // Stays 0 when "Color" is missing. A null "Color" does reach ReadColor and is refused, since
    // null is not a number.
    std::int32_t color = 0;
    if (const Json* colorValue = FindMember(document, "Color")) {
        color = static_cast<std::int32_t>(ReadColor(*colorValue, at.Key("Color")));
    }
    auto group = std::make_shared<BlockGroupData<>>(static_cast<BlockColor>(color));
    const Json* shapeValue = FindValue(document, "BlocksData");
    if (shapeValue == nullptr) {
        JsonRead::Fail(at.Key("BlocksData"), "a block group needs its shape");
    }
    std::shared_ptr<BlockDataMapExtra> shape = ReadBoardMap(*shapeValue, at.Key("BlocksData"));
    // ReadBoardMap allows sides up to MaxBoardSide, so the smaller limit for pieces is applied to
    // the finished shape: 8 by 8 passes, while 9 by 3 reads as a map and is refused here.
    if (shape &&
        (shape->Width() > JsonLimits::MaxShapeSide || shape->Height() > JsonLimits::MaxShapeSide)) {
        JsonRead::Fail(at.Key("BlocksData"),
                       fmt::format("a {0}x{1} shape is larger than {2}x{2}", shape->Width(),
                                   shape->Height(), JsonLimits::MaxShapeSide));
    }
    group->SetBlocksData(std::move(shape));
    return group;
}

}  // namespace Velmora::scripts::GameLogic::BoardMapJson
