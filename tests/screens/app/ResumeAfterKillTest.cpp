// A player's game survives the process being killed: whatever is on disk after any move is
// enough to come back to the same board, the same three offered groups and the same score.
// A kill runs no destructor and no save, so the first run's files are copied at the moment
// of the "kill" and a second run starts on the copy.
#include "app_shell/application/Application.h"
#include "app_shell/constant/AppConstant.h"
#include "app_shell/entry/GameEntry.h"
#include "framework/ui/UIManager.h"
#include "game_rules/BlockDataMap.h"
#include "screens/app/Autoplay.h"
#include "screens/app/GameScreens.h"
#include "screens/classic/UIGameClassic.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Velmora::scripts;

struct GameState {
    std::string board;
    std::vector<std::string> offer;
    int score = 0;
    friend bool operator==(const GameState&, const GameState&) = default;
};

UI::UIGameClassic* Screen() {
    if (GameEntry::UI == nullptr) return nullptr;
    return dynamic_cast<UI::UIGameClassic*>(GameEntry::UI->GetUIForm(UI::UIGameClassic::AssetName));
}

// What the player sees of a game: the board, the groups still offered and the score.
std::optional<GameState> Observe() {
    UI::UIGameClassic* screen = Screen();
    if (screen == nullptr || screen->CurrentGame() == nullptr) return std::nullopt;
    GameState state;
    state.board =
        GameLogic::BlockDataMap::PrintMap(screen->CurrentGame()->blockDataMap()->Grid(), true);
    for (const UI::UIBlockGroupSlot* slot : screen->BlockGroupSlots()) {
        const UI::BlockGroup* group = slot->GroupView();
        state.offer.push_back(
            group && group->Data()
                ? GameLogic::BlockDataMap::PrintMap(group->Data()->BlocksData()->Grid(), true)
                : "-");
    }
    state.score = screen->CurrentGame()->GetScore();
    return state;
}

class ResumeAfterKillTest : public ::testing::Test {
  protected:
    ResumeAfterKillTest() : temp_("resume-after-kill") {}
    ~ResumeAfterKillTest() override {
        Constant::AppConstant::SetContentServerAddress(
            Constant::AppConstant::DefaultContentServerAddress);
    }

    AppShell::ApplicationOptions Options(const std::filesystem::path& player) const {
        AppShell::ApplicationOptions options;
        options.Headless = true;
        options.FixedStep = std::chrono::microseconds(16'667);
        options.DataFolder = player;
        options.ShippedDataFolder = GAME_SHIPPED_DATA_DIR;
        options.GeneratedDataFolder = GAME_GENERATED_DATA_DIR;
        // No server answers here: start-up goes on with the shipped content.
        options.ServerAddress = "http://127.0.0.1:9";
        options.Seed = 11;
        options.InstallComponents = UI::InstallGameScreens;
        return options;
    }

    testsupport::ScopedTempDir temp_;
};

TEST_F(ResumeAfterKillTest, AKilledGameComesBackWithItsBoardOfferAndScore) {
    const auto first = temp_.Path() / "first";
    const auto killed = temp_.Path() / "killed";
    GameState before;
    {
        AppShell::Application app(Options(first));
        UI::Autoplay player(app, {});
        int frames = 0;
        // Twelve placements in, between two moves.
        while (player.Placements() < 12 || !player.Idle() ||
               !UI::Autoplay::ClassicWaitsForPlayer()) {
            ASSERT_TRUE(app.Frame());
            player.Step();
            ASSERT_LT(++frames, 20000) << "the scripted player got stuck";
        }
        const auto state = Observe();
        ASSERT_TRUE(state.has_value());
        before = *state;
        ASSERT_GT(before.score, 0);
        std::filesystem::copy(first, killed, std::filesystem::copy_options::recursive);
    }

    AppShell::Application app(Options(killed));
    std::optional<GameState> after;
    for (int frames = 0; frames < 2000 && !after; ++frames) {
        ASSERT_TRUE(app.Frame());
        if (UI::Autoplay::ClassicWaitsForPlayer()) after = Observe();
    }
    ASSERT_TRUE(after.has_value()) << "the Classic screen did not come back";
    EXPECT_EQ(after->board, before.board);
    EXPECT_EQ(after->offer, before.offer);
    EXPECT_EQ(after->score, before.score);
}

}  // namespace
