/*
 * Checks the two settings popups by pressing their objects through the event system and reading
 * what reached the callbacks. The fixture registers both forms with callbacks bound to its own
 * members: the switches are plain flags the popup reads and sets, and other actions append a line
 * to one shared log, so a test can check order as well as content. Tests set the flags or the
 * about record before Open, which returns once the popup has had time to appear. Closing also
 * takes time, so frames are pumped before a test asks whether the form is gone.
 */
#include "screens/popup/UIMoreSettings.h"
#include "screens/popup/UISettings.h"

#include "app_shell/ui/FormHarness.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Toggle.h"
#include "screens/common/PlatformAsks.h"
#include "support/RecordingSound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Velmora::scripts::Constant::AboutInfo;
using Velmora::scripts::UI::UIMoreSettings;
using Velmora::scripts::UI::UISettingFormData;
using Velmora::scripts::UI::UISettings;
namespace PlatformAsks = Velmora::scripts::UI::PlatformAsks;

// Both settings popups over the framework's forms, with the player's switches, the links and
// the clipboard recorded instead of reaching the game and the desktop.
class SettingsPopupTest : public ::testing::Test {
  protected:
    SettingsPopupTest() {
        UISettings::RegisterForm(harness.ui,
                                 {.musicMuted = [this] { return musicMuted; },
                                  .setMusicMuted =
                                      [this](bool mute) {
                                          musicMuted = mute;
                                          log.push_back(mute ? "music off" : "music on");
                                      },
                                  .soundMuted = [this] { return soundMuted; },
                                  .setSoundMuted = [this](bool mute) { soundMuted = mute; },
                                  .adventureUnlocked = [this] { return adventureUnlocked; },
                                  .goHome = [this] { log.push_back("home"); },
                                  .openMoreSettings = [this] { log.push_back("more"); },
                                  .closeSound = &sound});
        UIMoreSettings::RegisterForm(
            harness.ui,
            {.aboutInfo = [this] { return about; },
             .openUrl =
                 [this](std::string_view url, bool allowMailto) {
                     // The prefix records the allowMailto flag, so the expected log also shows
                     // which button may open a mail link.
                     log.push_back(std::string(allowMailto ? "mail-or-web " : "web ") +
                                   std::string(url));
                     return true;
                 },
             .copyText =
                 [this](std::string_view text) {
                     log.push_back("copied " + std::string(text));
                     return true;
                 },
             .showToast = [this](std::string text, float) { log.push_back("toast " + text); },
             .closeSound = &sound});
    }
    // The first 10 ms pump brings the form into being so that it can be fetched; the 0.4 s after
    // it gives the opening time to finish before positions are read and buttons pressed. Without
    // data the form gets a null pointer as its user data.
    template <class Popup>
    Popup& Open(const char* asset, REDivu::GFExtend::UGuiFormDataPtr data = {}) {
        const int id = harness.ui.OpenUIForm(asset, "Default", 0, false,
                                             GameFramework::UserData(std::move(data)));
        harness.Pump(10ms);
        auto* popup = dynamic_cast<Popup*>(harness.ui.GetUIForm(id));
        EXPECT_NE(popup, nullptr);
        harness.PumpFor(0.4);
        return *popup;
    }
    void Press(engine::GameObject& root, const char* path) {
        engine::GameObject* object = root.FindChild(path);
        ASSERT_NE(object, nullptr) << path;
        const engine::Vector2 at = object->Transform().Position().XY();
        input.Dispatch(engine::InputEvent::Down(at));
        input.Dispatch(engine::InputEvent::Up(at));
    }
    engine::Toggle& Toggle(UISettings& popup, const char* row) {
        return *popup.GetGameObject()
                    .FindChild(std::string("Panel/") + row + "/Toggle")
                    ->GetComponent<engine::Toggle>();
    }
    bool IsOpen(const char* asset) { return harness.ui.HasUIForm(asset); }

    forms_test::FormHarness harness;
    engine::tween::TweenManager tweens{harness.fixture.frames.loop};
    engine::EventSystem input{harness.fixture.scene};
    test_support::RecordingSound sound;
    // The two switches start opposite, so a popup that mixed up the rows or forgot to turn muted
    // into off would fail the first test.
    bool musicMuted = true;
    bool soundMuted = false;
    bool adventureUnlocked = false;
    std::optional<AboutInfo> about;
    std::vector<std::string> log;
};

TEST_F(SettingsPopupTest, TogglesShowTheStoredSwitchesAndChangeThemAtOnce) {
    UISettings& popup = Open<UISettings>(UISettings::AssetName);
    EXPECT_FALSE(Toggle(popup, "Music").IsOn());
    EXPECT_TRUE(Toggle(popup, "Sound").IsOn());
    EXPECT_TRUE(log.empty()) << "showing the switches changes nothing";
    Press(popup.GetGameObject(), "Panel/Music/Toggle");
    EXPECT_FALSE(musicMuted);
    Press(popup.GetGameObject(), "Panel/Sound/Toggle");
    EXPECT_TRUE(soundMuted);
    popup.Close(true);
    harness.PumpFor(0.5);

    // A fresh opening reads the stored flags again, so the toggles now show the reverse of the
    // first time: music on, sound off.
    UISettings& again = Open<UISettings>(UISettings::AssetName);
    EXPECT_TRUE(Toggle(again, "Music").IsOn());
    EXPECT_FALSE(Toggle(again, "Sound").IsOn());
}

TEST_F(SettingsPopupTest, HomeShowsOnlyOnceAdventureIsOpen) {
    struct Case {
        bool unlocked;
        float inset;
    };
    // The lower edge of the hole background moves with the home button: at 136 while it is hidden,
    // 159 units lower at -23 when it shows. Each round closes the popup, so the next opening reads
    // the changed flag.
    for (const Case c : {Case{false, 136.0F}, Case{true, -23.0F}}) {
        adventureUnlocked = c.unlocked;
        UISettings& popup = Open<UISettings>(UISettings::AssetName);
        EXPECT_EQ(popup.GetGameObject().FindChild("Panel/BtnHome")->ActiveSelf(), c.unlocked);
        EXPECT_FLOAT_EQ(
            popup.GetGameObject().FindChild("Panel/HoleArea/HoleBg")->Transform().OffsetMin().y,
            c.inset);
        popup.Close(true);
        harness.PumpFor(0.5);
    }
}

TEST_F(SettingsPopupTest, ReplayClosesThePopupBeforeTheGamesReplay) {
    auto data = std::make_shared<UISettingFormData>();
    UISettings* shown = nullptr;
    // The action must exist before the popup does, so it captures the pointer by reference and the
    // pointer is filled in after Open. A call during the opening would find null and log a plain
    // replay, which the expected log rejects.
    data->ReplayAction = [this, &shown] {
        log.push_back(shown && shown->Closed() ? "replay after close" : "replay");
    };
    UISettings& popup = Open<UISettings>(UISettings::AssetName, data);
    shown = &popup;
    Press(popup.GetGameObject(), "Panel/Buttons/BtnReplay");
    // The second tap meets a popup that is already closing; it must add neither a replay nor a
    // second close sound.
    Press(popup.GetGameObject(), "Panel/Buttons/BtnReplay");
    harness.PumpFor(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"replay after close"}) << "one replay for a double tap";
    EXPECT_FALSE(IsOpen(UISettings::AssetName));
    EXPECT_EQ(sound.Count(Velmora::scripts::Constant::SoundType::CloseWindow), 1);
}

TEST_F(SettingsPopupTest, MoreSettingsOpensTheSecondPopupAndCloses) {
    UISettings& popup = Open<UISettings>(UISettings::AssetName);
    Press(popup.GetGameObject(), "Panel/Buttons/BtnMoreSettings");
    harness.PumpFor(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"more"});
    EXPECT_FALSE(IsOpen(UISettings::AssetName));
}

TEST_F(SettingsPopupTest, VersionLineHasNoSpaceAfterTheColon) {
    UIMoreSettings& popup = Open<UIMoreSettings>(UIMoreSettings::AssetName);
    EXPECT_EQ(
        popup.GetGameObject().FindChild("Panel/Version")->GetComponent<engine::Text>()->GetText(),
        "Version:1.0.6");
}

// The button is the object's name under Panel and also names the test case, so it has to be unique
// and made of letters, digits or underscores. The log is the complete expected record, not just a
// part of it.
struct LinkCase {
    const char* button;
    std::vector<std::string> log;
};

class MoreSettingsLinks : public SettingsPopupTest,
                          public ::testing::WithParamInterface<LinkCase> {};

TEST_P(MoreSettingsLinks, EachButtonOpensItsLinkThenClosesThePopup) {
    about = AboutInfo{.Contact = "play@velmora.example",
                      .ShareText = "Play with me",
                      .ShareUrl = "https://velmora.example/get",
                      .PrivacyUrl = "https://velmora.example/privacy",
                      .AboutUs = "https://velmora.example/about",
                      .TermsUrl = ""};
    UIMoreSettings& popup = Open<UIMoreSettings>(UIMoreSettings::AssetName);
    Press(popup.GetGameObject(), (std::string("Panel/") + GetParam().button).c_str());
    harness.PumpFor(0.3);
    EXPECT_EQ(log, GetParam().log);
    EXPECT_FALSE(IsOpen(UIMoreSettings::AssetName)) << "every link button closes the popup";
}

// The contact address gains a mailto: prefix and is the one link opened with mail allowed. Terms
// expects no entry, so for it the close is the whole check. Share opens nothing: it copies text
// and link joined by one space, then shows the toast, in that order.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MoreSettingsLinks,
    ::testing::Values(LinkCase{"ContactUs", {"mail-or-web mailto:play@velmora.example"}},
                      LinkCase{"Privacy", {"web https://velmora.example/privacy"}},
                      LinkCase{"AboutUs", {"web https://velmora.example/about"}},
                      LinkCase{"Terms", {}},
                      LinkCase{"Share",
                               {"copied Play with me https://velmora.example/get",
                                std::string("toast ") + UIMoreSettings::CopiedText}}),
    [](const auto& info) { return std::string(info.param.button); });

// The about record is left unset here, so unlike in the cases above the form must still be open
// after the same 0.3 s.
TEST_F(SettingsPopupTest, WithoutTheAboutRecordTheLinksDoNothingAndThePopupStays) {
    UIMoreSettings& popup = Open<UIMoreSettings>(UIMoreSettings::AssetName);
    Press(popup.GetGameObject(), "Panel/Privacy");
    harness.PumpFor(0.3);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(IsOpen(UIMoreSettings::AssetName));
}

// A link that already carries mailto: must not get it twice; the last input is neither an address
// nor a web link and comes back as it went in.
TEST(ContactLink, ABareAddressBecomesAMailLinkAndAnythingElseStays) {
    EXPECT_EQ(PlatformAsks::ContactLink("play@velmora.example"), "mailto:play@velmora.example");
    EXPECT_EQ(PlatformAsks::ContactLink("mailto:play@velmora.example"),
              "mailto:play@velmora.example");
    EXPECT_EQ(PlatformAsks::ContactLink("https://velmora.example/help"),
              "https://velmora.example/help");
    EXPECT_EQ(PlatformAsks::ContactLink("javascript:alert(1)"), "javascript:alert(1)");
}

}  // namespace
