/*
 * Checks that values changed in the default configuration text reach the code that reads them. The
 * fixture copies the shipped data into a temporary folder, rewrites some lines of Text/default.txt
 * there and points the options at the copy, which must happen before the application is
 * constructed. The test then runs frames until the first Classic game is playing and compares the
 * generator policy, sound and ad switches, adventure unlock count and contact text with the
 * rewritten lines.
 */
#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/glue/AdComponent.h"
#include "app_shell/application/Application.h"
#include "app_shell/application/GameRulesContext.h"
#include "app_shell/constant/AppConstant.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "block_generation/generator/ClassicBlockGenerator.h"
#include "block_generation/policy/BlockGeneratePolicy31010.h"
#include "engine/io/AtomicFile.h"
#include "framework/ui/UIManager.h"
#include "screens/app/GameScreens.h"
#include "screens/classic/UIGameClassic.h"
#include "support/HeadlessApplication.h"
#include "support/ScopedTempDir.h"
#include "tools/content_server/ContentServer.h"

#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>

namespace {

using namespace Velmora::scripts;

// The shipped default text with some of its game keys changed, as a build would ship it.
std::string ChangedDefaultText(const std::string& shipped) {
    // Maps a key to the whole line that replaces it, so the key has to be repeated at the start of
    // the value.
    const std::map<std::string, std::string> changed = {
        {"game_way", "game_way,number,31010"},
        {"sound_switch", R"(sound_switch,json,{"PlaceBlock":false})"},
        {"ad_switch", R"(ad_switch,json,{"ClassicGameEnd":false})"},
        {"adventure_unlock_game_times", "adventure_unlock_game_times,number,7"},
        {"about_info", R"(about_info,json,{"Contact":"play@velmora.example"})"},
    };
    std::istringstream lines(shipped);
    std::string text;
    std::size_t replaced = 0;
    for (std::string line; std::getline(lines, line);) {
        // The key is the text before the first comma: "game_way,number,1" is looked up as
        // "game_way". A line without a comma is looked up whole, since substr accepts npos as its
        // length.
        const auto it = changed.find(line.substr(0, line.find(',')));
        if (it != changed.end()) {
            line = it->second;
            ++replaced;
        }
        text += line + "\n";
    }
    // Lines are counted, not distinct keys: a missing key leaves the count below five and a key
    // found on two lines raises it above, and either one fails here.
    EXPECT_EQ(replaced, changed.size()) << "the shipped text lost a key the test changes";
    return text;
}

// The game as it ships, headless, from a copy of the shipped data whose default configuration
// text was changed: what the game's readers of remote keys see is that text.
class ShippedDefaultTextTest : public test_support::ServedApplicationTest {
  protected:
    ShippedDefaultTextTest() : ServedApplicationTest("shipped-default-text") {
        options_.Seed = 3;
        options_.InstallComponents = UI::InstallGameScreens;
        const std::filesystem::path shipped = temp_.Path() / "data";
        // A recursive copy creates the target folder but not its parents, so the temporary folder
        // must exist first.
        std::filesystem::create_directories(temp_.Path());
        std::filesystem::copy(options_.ShippedDataFolder, shipped,
                              std::filesystem::copy_options::recursive);
        const auto text = engine::ReadWholeFile(shipped / "Text/default.txt");
        EXPECT_TRUE(text);
        // A failed read has already been reported above; the empty fallback only lets the
        // constructor finish, and the count in ChangedDefaultText then fails as well.
        EXPECT_TRUE(engine::WriteFileAtomically(shipped / "Text/default.txt",
                                                ChangedDefaultText(text.value_or(""))));
        // Redirected last, because the copy above still reads from the original folder.
        options_.ShippedDataFolder = shipped;
    }

    static UI::UIGameClassic* Screen() {
        if (!GameEntry::UI) return nullptr;
        return dynamic_cast<UI::UIGameClassic*>(
            GameEntry::UI->GetUIForm(UI::UIGameClassic::AssetName));
    }
    bool RunUntilPlaying(AppShell::Application& app) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            if (!app.Frame()) return false;
            const UI::UIGameClassic* screen = Screen();
            // A game object can exist before it is being played, so its state is checked as well
            // as the pointer.
            if (screen && screen->CurrentGame() &&
                screen->CurrentGame()->State() == GameLogic::BlockGameBase::GameState::Playing)
                return true;
        }
        return false;
    }
};

TEST_F(ShippedDefaultTextTest, TheFirstGameAndEveryReaderSeeTheChangedText) {
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntilPlaying(app));
    ASSERT_TRUE(ZQ::AdConfig::Instance()->ready());

    // The game way chose the policy of the game that opened first.
    const auto* generator = dynamic_cast<const BlockGenerate::ClassicBlockGenerator*>(
        Screen()->CurrentGame()->blockGenerator());
    // Fatal, because the next check dereferences the generator.
    ASSERT_NE(generator, nullptr);
    EXPECT_NE(dynamic_cast<const BlockGenerate::BlockGeneratePolicy31010*>(
                  &generator->BlockGeneratePolicy()),
              nullptr);

    ASSERT_NE(GameEntry::SoundManager, nullptr);
    EXPECT_FALSE(GameEntry::SoundManager->GetRemoteSwitch(Constant::SoundType::PlaceBlock));
    // Click is not named in the changed sound_switch line. Its staying on shows that PlaceBlock
    // was turned off by its own entry and not along with the other sounds.
    EXPECT_TRUE(GameEntry::SoundManager->GetRemoteSwitch(Constant::SoundType::Click));

    EXPECT_FALSE(
        FrameworkComponents::AdComponent::CheckIsSceneShowAd(std::string("ClassicGameEnd")));
    // The counterpart of the check above: goHome is absent from the changed ad_switch line and
    // still shows ads.
    EXPECT_TRUE(FrameworkComponents::AdComponent::CheckIsSceneShowAd(std::string("goHome")));

    EXPECT_EQ(Constant::AppConstant::GetAdventureUnlockGameTimes(), 7);
    ASSERT_NE(AppShell::GameRulesContext::Current(), nullptr);
    EXPECT_EQ(
        AppShell::GameRulesContext::Current()->GetRemoteDouble("adventure_unlock_game_times", 0),
        7.0);
    const auto about = Constant::AppConstant::GetAboutInfo();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->Contact, "play@velmora.example");
}

}  // namespace
