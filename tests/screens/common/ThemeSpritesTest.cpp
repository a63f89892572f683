/*
 * Looks sprites up by name through the static ThemeSprites, before and after two generated atlases
 * are installed. Main and UI search separate atlases, so a block sprite found in one is absent
 * from the other.
 */
#include "screens/common/ThemeSprites.h"

#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Velmora::scripts::UI::ThemeSprites;

class ThemeSpritesTest : public ::testing::Test {
  protected:
    // Installed atlases are static state and would otherwise carry over into a later test.
    void TearDown() override { ThemeSprites::Clear(); }
};

TEST_F(ThemeSpritesTest, FindsGeneratedSpritesOnceInstalledAndNothingBefore) {
    EXPECT_FALSE(ThemeSprites::Main("board_panel"));
    engine::NullRenderer renderer;
    const std::filesystem::path dir =
        std::filesystem::path(GAME_GENERATED_DATA_DIR) / "Theme_4" / "SpriteAtlas";
    ThemeSprites::Install(engine::SpriteAtlas::Load(renderer, dir / "SpriteAtlas_4_Main.json"),
                          engine::SpriteAtlas::Load(renderer, dir / "SpriteAtlas_4_UI.json"));
    EXPECT_TRUE(ThemeSprites::Main("board_panel"));
    EXPECT_TRUE(ThemeSprites::Main("block_Red_0"));
    EXPECT_FALSE(ThemeSprites::Main("no_such_sprite"));
    EXPECT_FALSE(ThemeSprites::UI("block_Red_0"));
}

}  // namespace
