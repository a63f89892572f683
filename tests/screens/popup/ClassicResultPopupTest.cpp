/*
 * Checks the two popups that end a classic game, the plain one and the one for a new record: how
 * long the score roll takes, what is shown during it, and when the buttons come. The fixture opens
 * a popup with a score, a best score and a callback, then moves time on by pumping the harness, so
 * no test waits for a real clock. Taps go through an EventSystem on the same scene. The last test
 * compares the score's colour with a pixel of the card in the generated atlas and needs that data
 * on disk.
 */
#include "screens/popup/UIGameOverClassic.h"

#include "app_shell/ui/FormHarness.h"
#include "engine/input/EventSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Surface.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "support/RecordingSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Velmora::scripts::Constant::SoundType;
using Velmora::scripts::UI::UIGameOverClassic;
using Velmora::scripts::UI::UIGameOverClassicBase;
using Velmora::scripts::UI::UIGameOverClassicFormData;
using Velmora::scripts::UI::UIGameOverClassicNewRecord;

// The plain roll takes score / 1200 seconds but at least 0.8, the record roll score / 1000 but at
// least 1.0. A score of 2400 gives 2.0 and 2.4; 500 would give 0.42 and 0.5, so both floors apply.
TEST(ClassicResultRoll, DurationsFollowTheScoreWithAFloor) {
    struct Case {
        int score;
        double plain;
        double record;
    };
    for (const Case& c : {Case{0, 0.8, 1.0}, Case{500, 0.8, 1.0}, Case{1200, 1.0, 1.2},
                          Case{2400, 2.0, 2.4}, Case{3000, 2.5, 3.0}}) {
        EXPECT_DOUBLE_EQ(UIGameOverClassic::RollSeconds(c.score), c.plain) << c.score;
        EXPECT_DOUBLE_EQ(UIGameOverClassicNewRecord::RollSeconds(c.score), c.record) << c.score;
    }
}

class ResultPopupTest : public ::testing::Test {
  protected:
    // Both forms must be registered before Open asks for them by asset name.
    ResultPopupTest() {
        UIGameOverClassic::RegisterForm(harness.ui);
        UIGameOverClassicNewRecord::RegisterForm(harness.ui);
    }

    // Opens a popup of the given type and returns it once it is built. The form manager keeps the
    // popup; the reference is for use while it is open.
    template <class Popup>
    Popup& Open(int score, int best) {
        auto data = std::make_shared<UIGameOverClassicFormData>();
        data->Score = score;
        data->BestScore = best;
        // Counts the games started. The callback holds this fixture, whose counter therefore has
        // to outlive the popup's use of it.
        data->NextAction = [this] { ++nextActions; };
        const int id =
            harness.ui.OpenUIForm(Popup::AssetName, "Default", 0, false,
                                  GameFramework::UserData(REDivu::GFExtend::UGuiFormDataPtr(data)));
        // The form is built from the queue, after the request.
        harness.Pump(10ms);
        auto* popup = dynamic_cast<Popup*>(harness.ui.GetUIForm(id));
        EXPECT_NE(popup, nullptr);
        // Set after the opening pump, so sounds are recorded from this moment on.
        popup->SetSound(&sound);
        return *popup;
    }

    // Advances in whole steps of 50 ms, rounding up: 1.0 gives 20 steps. The small margin stops
    // rounding errors in the repeated sum from adding one step too many.
    void Pass(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            harness.Pump(50ms);
    }

    static std::string Label(const engine::Text* text) { return text ? text->GetText() : "<none>"; }
    static engine::Vector2 Centre(engine::Button& button) {
        return button.Transform().Position().XY();
    }
    // Both events are dispatched at once with no frame between, so two calls in a row make a
    // double tap faster than any frame.
    void Tap(engine::Vector2 at) {
        input.Dispatch(engine::InputEvent::Down(at));
        input.Dispatch(engine::InputEvent::Up(at));
    }

    // Declared before tweens and input, which are built from its loop and scene; members are
    // destroyed in reverse, so both go before the harness does.
    forms_test::FormHarness harness;
    engine::tween::TweenManager tweens{harness.fixture.frames.loop};
    engine::EventSystem input{harness.fixture.scene};
    test_support::RecordingSound sound;
    int nextActions = 0;
};

TEST_F(ResultPopupTest, PlainPopupRollsTheScoreUpUnderTheBestAndThenShowsItsButtons) {
    UIGameOverClassic& popup = Open<UIGameOverClassic>(2400, 3100);
    EXPECT_EQ(
        Label(
            popup.GetGameObject().FindChild("Panel/Best/BestScore")->GetComponent<engine::Text>()),
        "3100");
    EXPECT_LT(popup.ShownScore(), 2400);
    EXPECT_FALSE(popup.ButtonsShown());

    Pass(1.0);  // half of the 2 s roll
    EXPECT_GT(popup.ShownScore(), 0);
    EXPECT_LT(popup.ShownScore(), 2400);
    EXPECT_FALSE(popup.ButtonsShown());

    // 2.1 s in all, just past the 2 s roll.
    Pass(1.1);
    EXPECT_EQ(popup.ShownScore(), 2400);
    EXPECT_EQ(Label(popup.GetGameObject().FindChild("Panel/Score")->GetComponent<engine::Text>()),
              "2400");
    EXPECT_TRUE(popup.ButtonsShown());
}

// A score of 3000 rolls for 3 s. At 1.5 s it is under way and at 3.5 s it must be over, which
// leaves less than half a second for the opening before it.
TEST_F(ResultPopupTest, RecordPopupRaisesScoreAndBestTogetherAfterItsOpening) {
    UIGameOverClassicNewRecord& popup = Open<UIGameOverClassicNewRecord>(3000, 3000);
    EXPECT_TRUE(popup.FireworksShown());
    EXPECT_EQ(popup.ShownScore(), 0);
    Pass(1.5);
    EXPECT_GT(popup.ShownScore(), 0);
    // The best score is the new score here, so the two numbers must agree in the middle of the
    // roll as well as at its end.
    EXPECT_EQ(popup.ShownBestScore(), popup.ShownScore());
    Pass(2.0);
    EXPECT_EQ(popup.ShownScore(), 3000);
    EXPECT_EQ(popup.ShownBestScore(), 3000);
    EXPECT_TRUE(popup.ButtonsShown());

    // The roll's sound is timed to end with it.
    bool rollSound = false;
    for (const auto& played : sound.played)
        if (played.type == SoundType::RollScore) rollSound = played.duration == 3.0F;
    EXPECT_TRUE(rollSound);

    popup.OnPlayBtnClicked();
    EXPECT_FALSE(popup.FireworksShown());
}

TEST_F(ResultPopupTest, ADoubleTapOnPlayStartsOneGame) {
    for (bool record : {false, true}) {
        nextActions = 0;
        UIGameOverClassicBase& popup =
            record ? static_cast<UIGameOverClassicBase&>(Open<UIGameOverClassicNewRecord>(50, 50))
                   : static_cast<UIGameOverClassicBase&>(Open<UIGameOverClassic>(50, 90));
        // Enough for both kinds: a score of 50 gets the floor, 0.8 s or 1.0 s.
        Pass(1.6);
        ASSERT_TRUE(popup.ButtonsShown());
        engine::Button& play = *popup.GetGameObject()
                                    .FindChild("Panel/Buttons/BtnPlay")
                                    ->GetComponent<engine::Button>();
        // Taken once before the first tap, so the later taps hit the same spot whatever the
        // closing popup does with its button.
        const engine::Vector2 at = Centre(play);
        Tap(at);
        Tap(at);
        Pass(0.5);
        // A third tap half a second later must not start a game either.
        Tap(at);
        EXPECT_EQ(nextActions, 1) << (record ? "record" : "plain");
        EXPECT_FALSE(popup.Available());
        Pass(0.5);
    }
}

}  // namespace

namespace {

// Relative luminance and contrast ratio as screen readability measures them.
double Luminance(engine::Rgba8 c) {
    // Undoes the sRGB encoding of one channel, giving 0 for 0 and 1 for 255. The weights below add
    // up to 1, so white has luminance 1.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Lighter over darker, so the order of the arguments doesn't matter. White on black gives 1.05 /
// 0.05 = 21, equal colours give 1.
double Contrast(engine::Rgba8 a, engine::Rgba8 b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The middle of the popup card as the UI atlas draws it.
engine::Rgba8 CardColour() {
    const auto dir = std::filesystem::path(GAME_GENERATED_DATA_DIR) / "Theme_4" / "SpriteAtlas";
    std::ifstream in(dir / "SpriteAtlas_4_UI.json");
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const engine::AtlasDescription atlas = engine::ParseAtlasDescription(json, "UI atlas");
    const auto page = engine::Surface::LoadPng(dir / atlas.texture);
    EXPECT_TRUE(page.has_value());
    // The EXPECT above doesn't stop the function, so the page is tested again before a pixel is
    // read.
    for (const engine::AtlasFrame& frame : atlas.frames)
        if (frame.name == "panel_popup" && page)
            return page->Pixel(frame.rect.x + frame.rect.width / 2,
                               frame.rect.y + frame.rect.height / 2);
    ADD_FAILURE() << "no panel_popup in the UI atlas";
    return {};
}

TEST_F(ResultPopupTest, ThePlainPopupsScoreReadsOnItsCard) {
    UIGameOverClassic& popup = Open<UIGameOverClassic>(240, 310);
    const engine::Color colour =
        popup.GetGameObject().FindChild("Panel/Score")->GetComponent<engine::Text>()->GetColor();
    const engine::Rgba8 text{static_cast<std::uint8_t>(colour.r * 255),
                             static_cast<std::uint8_t>(colour.g * 255),
                             static_cast<std::uint8_t>(colour.b * 255), 255};
    // 4.5 is the WCAG AA minimum contrast for text of normal size.
    EXPECT_GE(Contrast(text, CardColour()), 4.5);
}

}  // namespace
