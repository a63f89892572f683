/*
 * Turns the tutorial's JSON text into boards, block sets and target cells, and looks them up by a
 * step index that starts at 0. Loading fetches the text asset and hands it to the parser, which
 * fills a default-constructed object through three small readers. An absent member leaves the
 * default in place, while a malformed one rejects the whole document. The parser reports failure
 * as an empty optional; the loader turns that into an exception, so its caller gets a complete
 * object or a throw.
 */
#include "screens/classic/GuideConfigData.h"

#include "app_shell/framework_ext/AwaitableExtensions.h"
#include "engine/core/Log.h"
#include "framework/resource/ResourceManager.h"
#include "game_rules/records/JsonConvertHelper.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Velmora::scripts::UI {

namespace {

using Json = nlohmann::json;

void ReadMap(const Json& document, const char* name,
             std::shared_ptr<const GameLogic::BlockDataMapExtra>& into) {
    const auto found = document.find(name);
    if (found == document.end()) return;
    // The converter takes text, so the subtree is serialised again before it is handed over.
    into = GameLogic::JsonConvertHelper::ToBoardMap(found->dump());
}

void ReadBlocks(const Json& document, const char* name, std::optional<std::vector<int>>& into) {
    const auto found = document.find(name);
    if (found == document.end()) return;
    // An explicit null differs from a missing member: for Step2Blocks, null clears the default {0,
    // 4, 0}, while leaving the member out keeps it.
    if (found->is_null()) {
        into.reset();
        return;
    }
    into = found->get<std::vector<int>>();
}

void ReadCells(const Json& document, const char* name, std::vector<GameLogic::Vector2Int>& into) {
    const auto found = document.find(name);
    if (found == document.end()) return;
    // Collected aside, so a bad cell throws before the target changes. An empty array replaces the
    // default with no cells; a null throws, unlike in the block reader.
    std::vector<GameLogic::Vector2Int> cells;
    for (const Json& cell : found->get<std::vector<Json>>())
        cells.emplace_back(cell.at("x").get<int>(), cell.at("y").get<int>());
    into = std::move(cells);
}

}  // namespace

std::shared_ptr<const GameLogic::BlockDataMapExtra> GuideConfigData::StepMap(int step) const {
    switch (step) {
        case 0:
            return Step1Map;
        case 1:
            return Step2Map;
        case 2:
            return Step3Map;
        default:
            return nullptr;
    }
}

const std::optional<std::vector<int>>& GuideConfigData::StepBlocks(int step) const {
    // The method returns a reference, so the out-of-range answer needs an object that outlives the
    // call.
    static const std::optional<std::vector<int>> none;
    switch (step) {
        case 0:
            return Step1Blocks;
        case 1:
            return Step2Blocks;
        case 2:
            return Step3Blocks;
        default:
            return none;
    }
}

// The span looks into this object's own vectors, so it must not be kept after the object is moved,
// changed or destroyed.
std::span<const GameLogic::Vector2Int> GuideConfigData::StepTargetCells(int step) const {
    if (step == 0) return Step1TargetCells;
    if (step == 1) return Step2TargetCells;
    return {};
}

std::optional<GuideConfigData> GuideConfigData::Parse(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, which is not an object either,
    // so one check covers both cases.
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        engine::Log::Error("GuideConfigData - guide_data.json is not a JSON object");
        return std::nullopt;
    }
    GuideConfigData data;
    // A wrong type or a cell without "x" or "y" throws here; the half-filled object is then
    // dropped, not returned.
    try {
        ReadMap(document, "Step1Map", data.Step1Map);
        ReadMap(document, "Step2Map", data.Step2Map);
        ReadMap(document, "Step3Map", data.Step3Map);
        ReadBlocks(document, "Step1Blocks", data.Step1Blocks);
        ReadBlocks(document, "Step2Blocks", data.Step2Blocks);
        ReadBlocks(document, "Step3Blocks", data.Step3Blocks);
        ReadCells(document, "Step1TargetCells", data.Step1TargetCells);
        ReadCells(document, "Step2TargetCells", data.Step2TargetCells);
    } catch (const std::exception& e) {
        engine::Log::Error("GuideConfigData - guide_data.json does not read:{0}", e.what());
        return std::nullopt;
    }
    return data;
}

engine::Task<GuideConfigData> GuideConfigData::LoadDefaultGuideData(
    GameFramework::ResourceManager& resources) {
    const std::shared_ptr<const GameFramework::TextAsset> text =
        co_await REDivu::GFExtend::AwaitableExtensions::LoadAssetAsync<
            const GameFramework::TextAsset>(resources, AssetName);
    std::optional<GuideConfigData> data = GuideConfigData::Parse(text->Text);
    if (!data) throw std::runtime_error("GuideConfigData - guide_data.json is unusable");
    co_return std::move(*data);
}

}  // namespace Velmora::scripts::UI
