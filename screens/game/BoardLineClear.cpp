/*
 * Chooses and builds the effect object that presents a line clear, wiring it to the board, the
 * sound port and the shared entity component. The wave style also receives a loader for view
 * templates, which it can call when it needs one.
 */
#include "screens/game/BoardLineClear.h"

#include "app_shell/entry/GameEntry.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ViewTemplate.h"
#include "screens/effects/BlockClearLineSerial.h"
#include "screens/effects/BlockLineClear2.h"
#include "screens/game/GameBoard.h"

#include <stdexcept>
#include <string>
#include <variant>

namespace Velmora::scripts::UI {

namespace {

// The name is taken by value so that the coroutine owns it across the wait. The result is null
// when there is no resource service or the loaded asset is not a view template.
engine::Task<std::shared_ptr<const GameFramework::ViewTemplate>> LoadViewTemplate(
    std::string assetName) {
    GameFramework::ResourceManager* resources = GameEntry::Resource;
    if (resources == nullptr) co_return nullptr;
    const GameFramework::Asset asset =
        co_await resources->LoadAssetAsync(assetName, GameFramework::AssetType::ViewTemplate);
    const auto* view = std::get_if<std::shared_ptr<const GameFramework::ViewTemplate>>(&asset);
    co_return view ? *view : nullptr;
}

}  // namespace

std::unique_ptr<GameEffect::IBlockLineClear> CreateBoardLineClear(LineClearStyle style,
                                                                  GameBoard& board,
                                                                  GameLogic::ISoundManager& sound,
                                                                  engine::CancellationToken token) {
    // Checked before either style is built, because both dereference the entity component.
    if (GameEntry::EntityManager == nullptr)
        throw std::logic_error("CreateBoardLineClear - no entity component for the clear effects");
    if (style == LineClearStyle::Wave) {
        return std::make_unique<GameEffect::BlockLineClear2>(
            board, board.ClearEffectContainerObject(),
            GameEffect::BlockLineClear2::CellClearEffectAsset,
            GameEffect::BlockLineClear2::Services{*GameEntry::EntityManager, sound,
                                                  LoadViewTemplate},
            token);
    }
    // Any style other than Wave ends here. The effect asset comes from the board, while the wave
    // uses its own fixed one.
    return std::make_unique<GameEffect::BlockClearLineSerial>(
        board, board.ClearEffectContainerObject(), board.ClearLineEffectAsset(),
        GameEffect::BlockClearLineSerial::Services{*GameEntry::EntityManager, sound}, token);
}

}  // namespace Velmora::scripts::UI
