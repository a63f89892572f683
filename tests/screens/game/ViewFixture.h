#pragma once

#include "engine/async/Task.h"
#include "engine/core/Random.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "screens/common/ThemeSprites.h"
#include "screens/game/GameBoard.h"
#include "screens/game/GameBoardCell.h"
#include "screens/game/TestViewPool.h"
#include "screens/game/ViewTemplates.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace screens_test {

using GameLogic::Vector2Int;

// A game canvas with the generated theme atlases installed, seeded draws, the tween manager
// and the item pools.
struct ViewFixture : test_support::SceneFixture {
    explicit ViewFixture(engine::Vector2 screen = {1080, 1920}) : SceneFixture(screen) {
        engine::Random::Shared().Seed(20261226);
        // Decoding the pages is most of a test's time: once per run is enough.
        static engine::NullRenderer atlasRenderer;
        static const std::filesystem::path dir =
            std::filesystem::path(GAME_GENERATED_DATA_DIR) / "Theme_4" / "SpriteAtlas";
        static const auto main =
            engine::SpriteAtlas::Load(atlasRenderer, dir / "SpriteAtlas_4_Main.json");
        static const auto ui =
            engine::SpriteAtlas::Load(atlasRenderer, dir / "SpriteAtlas_4_UI.json");
        UI::ThemeSprites::Install(main, ui);
        poolObject.SetActive(false);
    }
    ~ViewFixture() { UI::ThemeSprites::Clear(); }

    // Frames until the task has ended; then its result (or failure).
    template <class T>
    T Finish(engine::Task<T>& task, int maxFrames = 100) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i)
            Frame();
        if (!task.IsCompleted()) throw std::logic_error("ViewFixture - the task did not end");
        return task.GetResult();
    }

    // A built board of that size under the canvas, its cells laid out.
    UI::GameBoard& MakeBoard(Vector2Int size = {8, 8}, engine::Vector2 position = {0, 300}) {
        engine::GameObject& root = canvasObject.CreateChild("GameBoard");
        root.Transform().SetAnchoredPosition(position);
        UI::GameBoard& board = UI::BuildGameBoard(root, pool, size);
        engine::Task<void> init = board.Init(size);
        Finish(init);
        return board;
    }

    static engine::Vector2 WorldOf(const UI::GameBoardCell& cell) { return cell.Position().XY(); }

    engine::tween::TweenManager tweens{frames.loop};
    engine::GameObject& poolObject = scene.CreateObject("ItemPools");
    TestViewPool pool{poolObject};
};

}  // namespace screens_test
