/*
 * Drives the UI manager through a harness that stands in for the running application: a table maps
 * form kinds to assets per theme, forms load when the harness is pumped, and results are read back
 * from the harness's list of loaded forms. An open request first yields an id or a refusal code,
 * and the form itself exists after a later pump, so the tests pump between asking and checking.
 * One fixture, shared by most of the manager tests, prepares rows, views, back-key input and an
 * initialised manager. Tests that need the state before initialisation, or another screen size,
 * build their own manager. Separate parameterised suites cover sprite atlas paths and how a
 * screen's shape decides canvas scaling.
 */
#include "app_shell/ui/UIManagerComponent.h"

#include "app_shell/ui/FormHarness.h"
#include "app_shell/ui/UIGameFormData.h"
#include "app_shell/ui/UIGroupHelper.h"
#include "framework/ui/UIFormEvents.h"
#include "game_rules/records/GameStateSerializableData.h"
#include "support/ParamName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using forms_test::FormAsset;
using forms_test::ProbeForm;
using Velmora::scripts::Constant::UIFormType;
using Velmora::scripts::FrameworkComponents::UIFormRowList;
using Velmora::scripts::FrameworkComponents::UIManagerComponent;
using Velmora::scripts::FrameWorkHelper::UIGroupHelper;

// The theme the fixture starts in. A row is found when its theme equals the current one, so rows
// added under 3 stay invisible until a test switches the theme.
constexpr int kTheme = 4;

// A second kind of form, to see OpenUIForm<T> tell form types apart.
class OtherForm final : public REDivu::GFExtend::UGuiForm {};

// Keeps each toast as "text/seconds" and runs the callback at once, so a test can check both
// without waiting. std::to_string writes six decimals, which is why 1.2f is recorded as
// "1.200000".
class RecordingToast final : public Velmora::scripts::UI::IUIToast {
  public:
    void Show(std::string text, float showtime, std::function<void()> callback) override {
        shown.emplace_back(text + "/" + std::to_string(showtime));
        if (callback) callback();
    }
    std::vector<std::string> shown;
};

// The manager is constructed before the constructor body fills the table, and one test adds rows
// after Init. Both work because the manager looks at the live table and not at a copy taken at
// construction.
class UIManagerComponentTest : public ::testing::Test {
  protected:
    UIManagerComponentTest() {
        // These kinds share one registration path, with the kind's number as row id and its name
        // as asset. The flag passed to AddForm is true for settings alone, and settings is the one
        // form here that the back key may close.
        for (UIFormType kind : {UIFormType::UIGameMode, UIFormType::UIGameClassic,
                                UIFormType::UISettings, UIFormType::UIGameRevivalCountDown}) {
            const std::string name(Velmora::scripts::Constant::ToString(kind));
            rows.Add({static_cast<int>(kind), kind, kTheme, FormAsset(name)});
            harness.AddForm(FormAsset(name), kind == UIFormType::UISettings);
        }
        // Only the other theme has a rating prompt and a theme picker.
        rows.Add({100, UIFormType::UIRate, 3, FormAsset("UIRate")});
        harness.AddForm(FormAsset("UIRate"));
        rows.Add({101, UIFormType::UIThemeSettings, kTheme, FormAsset("UIThemeSettings")});
        // Registered as OtherForm, whereas the forms the tests cast successfully are ProbeForm.
        harness.AddForm<OtherForm>(FormAsset("UIThemeSettings"));
        rows.Add({102, UIFormType::UIMoreSettings, kTheme, FormAsset("Broken")});
        // A view that exists but throws while it is being built, so the open is accepted and then
        // fails during the load. The thrown text reappears in the test of the failed wait.
        harness.ui.RegisterUIFormFactory(FormAsset("Broken"),
                                         [](engine::GameObject&) -> GameFramework::UIFormLogic& {
                                             throw std::runtime_error("no template");
                                         });
        manager.Init();
        manager.BindBackKey(input);
    }

    // Names come in the order the framework lists them, top form first. The expectations depend on
    // that: opening UIGameMode and then UIGameClassic gives UIGameClassic, UIGameMode.
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (GameFramework::UIFormLogic* form : harness.ui.GetAllLoadedUIForms())
            names.push_back(form->UIFormAssetName());
        return names;
    }
    // Pumps after each open, so a form is loaded before the next is requested and the stacking
    // order follows the argument order. A failed ASSERT leaves only this helper; the calling test
    // goes on.
    void Open(std::initializer_list<UIFormType> kinds) {
        for (UIFormType kind : kinds) {
            ASSERT_GT(manager.OpenUIForm(kind), 0);
            harness.Pump();
        }
    }
    // Half a second of frames is enough for the fade-out to end. After a single frame a closing
    // form would still be in the loaded list.
    void PressBack() {
        input.Dispatch(engine::InputEvent::BackKey());
        harness.PumpFor(0.5);
    }

    // Declaration order matters: the manager refers to the harness, the rows and the theme, and
    // the event system to the harness's scene, so these have to be built first. Destruction runs
    // in reverse and takes the manager down before what it refers to.
    forms_test::FormHarness harness;
    UIFormRowList rows;
    int theme = kTheme;
    engine::EventSystem input{harness.fixture.scene};
    // The theme is handed over as a function, so a test can assign to the member and the next
    // lookup follows it.
    UIManagerComponent manager{harness.fixture.frames.loop, harness.ui, harness.bus, rows,
                               [this] { return theme; }};
};

// UIRate has a row in theme 3 only, and UIGameMode in theme 4 only. Each is refused in the other's
// theme, and after the switch UIRate opens through the same manager without a new Init.
TEST_F(UIManagerComponentTest, KindWithoutARowInTheCurrentThemeIsNotFound) {
    EXPECT_EQ(manager.OpenUIForm(UIFormType::UIRate), UIManagerComponent::kNoFormRow);
    theme = 3;
    EXPECT_EQ(manager.OpenUIForm(UIFormType::UIGameMode), UIManagerComponent::kNoFormRow);
    EXPECT_GT(manager.OpenUIForm(UIFormType::UIRate), 0);
    harness.Pump();
    EXPECT_EQ(Loaded(), std::vector<std::string>{FormAsset("UIRate")});
}

TEST_F(UIManagerComponentTest, SecondOpenWhileLoadingOrOpenOpensNothing) {
    const int first = manager.OpenUIForm(UIFormType::UISettings);
    EXPECT_GT(first, 0);
    // No pump has run since the first request, so the load is still pending. After the pump the
    // same call reports an open form instead, which shows that the two refusals have separate
    // codes.
    EXPECT_EQ(manager.OpenUIForm(UIFormType::UISettings), UIManagerComponent::kFormLoading);
    harness.Pump();
    EXPECT_EQ(manager.OpenUIForm(UIFormType::UISettings), UIManagerComponent::kFormOpen);
    // Gives a wrongly queued second load the chance to appear before the list is compared.
    harness.Pump();
    EXPECT_EQ(Loaded(), std::vector<std::string>{FormAsset("UISettings")});
}

TEST_F(UIManagerComponentTest, OpenDataReachesTheFormAndClassicStartsWithAnEmptyRecord) {
    manager.StartClassicGame();
    harness.Pump();
    auto* form = dynamic_cast<ProbeForm*>(manager.GetTopUIForm());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->UIFormAssetName(), FormAsset("UIGameClassic"));
    // The payload is wrapped twice: an any holding the base form-data pointer, whose object holds
    // another any with the record. any_cast matches the exact stored type, so the outer value must
    // have been stored as the base pointer and is cast down only afterwards.
    const auto* data = std::any_cast<REDivu::GFExtend::UGuiFormDataPtr>(&form->LastOpenData);
    ASSERT_NE(data, nullptr);
    auto game = std::dynamic_pointer_cast<Velmora::scripts::UI::UIGameFormData>(*data);
    ASSERT_NE(game, nullptr);
    using Velmora::scripts::GameLogic::GameStateClassicSerializableData;
    const auto* record =
        std::any_cast<std::shared_ptr<GameStateClassicSerializableData>>(&game->GameData);
    ASSERT_NE(record, nullptr);
    // The earlier check proves that the any holds this pointer type; this one proves that the
    // pointer is set. Without it the dereference below could hit null.
    ASSERT_NE(*record, nullptr);
    EXPECT_FALSE((*record)->Snapshot.has_value());
}

// One stack of forms before the back key and what is left after it. The name becomes part of the
// test name, so it may hold only letters, digits and underscores and must be unique in the suite.
struct BackKeyCase {
    const char* name;
    // Bottom first, in opening order, which is the reverse of the list below.
    std::vector<UIFormType> open;
    std::vector<UIFormType> remaining;  // top first
};

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in a second Test base.
class UIManagerBackKey : public UIManagerComponentTest,
                         public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(UIManagerBackKey, ClosesOnlyATopFormThatAllowsIt) {
    for (UIFormType kind : GetParam().open)
        Open({kind});
    PressBack();
    std::vector<std::string> expected;
    for (UIFormType kind : GetParam().remaining)
        expected.push_back(FormAsset(Velmora::scripts::Constant::ToString(kind)));
    EXPECT_EQ(Loaded(), expected);
}

// Settings closes when a game lies under it, but stays when it is the last form, since closing it
// would leave the screen empty. The revival countdown does not allow the back key, and the key is
// not passed on to the game beneath: both forms remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIManagerBackKey,
    ::testing::Values(BackKeyCase{"HomeAlone", {UIFormType::UIGameMode}, {UIFormType::UIGameMode}},
                      BackKeyCase{"SettingsOverGame",
                                  {UIFormType::UIGameClassic, UIFormType::UISettings},
                                  {UIFormType::UIGameClassic}},
                      BackKeyCase{"RevivalOverGame",
                                  {UIFormType::UIGameClassic, UIFormType::UIGameRevivalCountDown},
                                  {UIFormType::UIGameRevivalCountDown, UIFormType::UIGameClassic}},
                      BackKeyCase{"SettingsAloneIsTheLastForm",
                                  {UIFormType::UISettings},
                                  {UIFormType::UISettings}}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing takes two stages. After one pump settings already counts as closed, yet all three forms
// are still loaded; only when the fade-out has run does it leave the list. The pre-close count of
// 1 shows that the second key press did not start the close again.
TEST_F(UIManagerComponentTest, BackKeyClosesWithTheNormalTransitionOncePerFrame) {
    Open({UIFormType::UIGameMode, UIFormType::UIGameClassic, UIFormType::UISettings});
    auto* settings = dynamic_cast<ProbeForm*>(manager.GetTopUIForm());
    ASSERT_NE(settings, nullptr);
    // Two back events in one frame: one close; the game under settings stays.
    input.Dispatch(engine::InputEvent::BackKey());
    input.Dispatch(engine::InputEvent::BackKey());
    harness.Pump();
    EXPECT_TRUE(settings->Closed());
    EXPECT_EQ(Loaded().size(), 3u) << "the fade-out runs before the form closes";
    harness.PumpFor(0.5);
    EXPECT_EQ(settings->PreCloses, 1);
    EXPECT_EQ(Loaded(),
              (std::vector<std::string>{FormAsset("UIGameClassic"), FormAsset("UIGameMode")}));
}

// Covers two ways to end up with a wrong stack: a second home form beside the one already open,
// and the countdown arriving after the jump home because its load was pending. The pumps after
// GotoHome let any such late form show itself.
TEST_F(UIManagerComponentTest, GotoHomeLeavesExactlyOneHomeForm) {
    Open({UIFormType::UIGameMode, UIFormType::UIGameClassic, UIFormType::UISettings});
    ASSERT_GT(manager.OpenUIForm(UIFormType::UIGameRevivalCountDown), 0);  // still loading
    manager.GotoHome();
    harness.Pump();
    harness.Pump();
    EXPECT_EQ(Loaded(), std::vector<std::string>{FormAsset("UIGameMode")});
}

// A build may list a home screen it has no view for: home is then the Classic game.
TEST_F(UIManagerComponentTest, WithoutAHomeViewGoingHomeOpensTheClassicGame) {
    theme = 3;
    // This asset is never registered with the harness, so the row exists but has no view.
    // UIGameClassic needs only a row here, because the fixture has already registered its asset.
    rows.Add({300, UIFormType::UIGameMode, 3, FormAsset("HomeWithoutView")});
    rows.Add({301, UIFormType::UIGameClassic, 3, FormAsset("UIGameClassic")});
    // The three answers separate the two conditions: a row without a view is refused, a row with a
    // view is accepted, and no row in the current theme is refused.
    EXPECT_FALSE(manager.CanOpenUIForm(UIFormType::UIGameMode));
    EXPECT_TRUE(manager.CanOpenUIForm(UIFormType::UIGameClassic));
    EXPECT_FALSE(manager.CanOpenUIForm(UIFormType::UISettings)) << "no row in this theme";
    manager.GotoHome();
    harness.Pump();
    harness.Pump();
    EXPECT_EQ(Loaded(), std::vector<std::string>{FormAsset("UIGameClassic")});
}

TEST_F(UIManagerComponentTest, OpenCallbacksRunOnceInOrderAndAreThenForgotten) {
    std::vector<std::string> calls;
    const int id = manager.OpenUIForm(UIFormType::UIGameMode);
    manager.AddOpenCallback(id, [&](GameFramework::UIFormLogic* form, auto error) {
        calls.push_back(std::string("a ") + (form ? "form" : "none") + (error ? " error" : ""));
    });
    // An empty callback must be tolerated and must not stop the ones added after it: "b" is still
    // called.
    manager.AddOpenCallback(id, {});
    manager.AddOpenCallback(id, [&](GameFramework::UIFormLogic*, auto) { calls.push_back("b"); });
    harness.Pump();
    EXPECT_EQ(calls, (std::vector<std::string>{"a form", "b"}));
    EXPECT_EQ(manager.PendingCallbackCount(), 0u);

    // A later result under the same id reaches only what was added after the first.
    manager.AddOpenCallback(id, [&](GameFramework::UIFormLogic*, auto error) {
        calls.push_back("c " + error.value_or(""));
    });
    // The failure is fired by hand under the id of a form that has already opened, to produce a
    // second result for that id. The callback receives the event's message unchanged, without the
    // prefix that an awaited open puts before it.
    auto failure = harness.bus.Acquire<GameFramework::OpenUIFormFailureEventArgs>();
    failure->SerialId = id;
    failure->ErrorMessage = "late";
    harness.bus.Fire(this, std::move(failure));
    harness.Pump();
    EXPECT_EQ(calls, (std::vector<std::string>{"a form", "b", "c late"}));
}

// Each way an awaited open can end without an error: no row completes at once with null, a request
// during loading shares the first one's form, a form of another type gives null, and a form
// already open is returned without a pump.
TEST_F(UIManagerComponentTest, AwaitedOpenAlwaysCompletes) {
    auto none = manager.OpenUIForm<ProbeForm>(UIFormType::UIRate);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.GetResult(), nullptr);

    auto first = manager.OpenUIForm<ProbeForm>(UIFormType::UISettings);
    auto whileLoading = manager.OpenUIForm<ProbeForm>(UIFormType::UISettings);
    auto wrongType = manager.OpenUIForm<OtherForm>(UIFormType::UIGameMode);
    EXPECT_FALSE(first.IsCompleted());
    harness.Pump();
    ASSERT_TRUE(first.IsCompleted() && whileLoading.IsCompleted() && wrongType.IsCompleted());
    ProbeForm* settings = first.GetResult();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(whileLoading.GetResult(), settings);
    EXPECT_EQ(wrongType.GetResult(), nullptr);

    auto alreadyOpen = manager.OpenUIForm<ProbeForm>(UIFormType::UISettings);
    ASSERT_TRUE(alreadyOpen.IsCompleted());
    EXPECT_EQ(alreadyOpen.GetResult(), settings);
}

TEST_F(UIManagerComponentTest, FailedOpenFailsTheWaitWithTheFrameworkText) {
    auto broken = manager.OpenUIForm<ProbeForm>(UIFormType::UIMoreSettings);
    harness.Pump();
    ASSERT_TRUE(broken.IsCompleted());
    try {
        // The wait counts as completed although the open failed; the error surfaces when the
        // result is fetched. Its text is "OpenUIFormFailed:" followed by the message thrown by the
        // factory.
        broken.GetResult();
        FAIL() << "expected the open to fail";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "OpenUIFormFailed:no template");
    }
}

// With nothing open the top form is null. The comparison answers true when its first argument lies
// below its second, so sorting with it would put the lowest form first.
TEST_F(UIManagerComponentTest, TopFormIsTheLastOpenedAndDepthValuesOrderForms) {
    EXPECT_EQ(manager.GetTopUIForm(), nullptr);
    Open({UIFormType::UIGameMode, UIFormType::UISettings});
    GameFramework::UIFormLogic* top = manager.GetTopUIForm();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->UIFormAssetName(), FormAsset("UISettings"));
    GameFramework::UIFormLogic* home = harness.ui.GetUIForm(FormAsset("UIGameMode"));
    EXPECT_EQ(UIManagerComponent::GetUIFormTotalDepthValue(*top), 2);
    EXPECT_TRUE(UIManagerComponent::UIFormDepthComparision(*home, *top));
    EXPECT_FALSE(UIManagerComponent::UIFormDepthComparision(*top, *home));
}

// A toast that cannot be shown still runs its callback, so a caller that continues from there is
// not left hanging. Once a template is set, it is called with the group object of the Toast group
// as parent.
TEST_F(UIManagerComponentTest, ToastNeedsATemplateAndTheToastGroupObject) {
    int called = 0;
    manager.ShowToast("no template", 1, [&] { ++called; });
    EXPECT_EQ(called, 1) << "a toast that cannot show still lets its caller go on";
    called = 0;

    RecordingToast toast;
    engine::GameObject* parent = nullptr;
    manager.SetToastTemplate([&](engine::GameObject& p) -> Velmora::scripts::UI::IUIToast& {
        parent = &p;
        return toast;
    });
    manager.ShowTestToast();
    manager.ShowToast("saved", 1.2f, [&] { ++called; });
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent, &harness.ui.GetUIGroup("Toast")->GroupObject());
    EXPECT_EQ(toast.shown,
              (std::vector<std::string>{"This is test message./1.500000", "saved/1.200000"}));
    // Still 1 after two toasts, since the counter was reset and the test toast is shown without
    // this callback.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(manager.GetTopUIForm(), nullptr) << "a toast is not a form";
}

// Built without the fixture, whose constructor already calls Init. A registered group and a
// template are not enough before Init: the toast is skipped and its callback runs directly. After
// Init the same call reaches the toast, which brings the count to 2.
TEST(UIManagerComponentGroups, ToastGroupWithoutItsGroupObjectShowsNothing) {
    forms_test::FormHarness harness;
    harness.ui.AddUIGroup("Toast", 1);
    UIFormRowList rows;
    UIManagerComponent manager{harness.fixture.frames.loop, harness.ui, harness.bus, rows, {}};
    RecordingToast toast;
    manager.SetToastTemplate(
        [&](engine::GameObject&) -> Velmora::scripts::UI::IUIToast& { return toast; });
    int called = 0;
    manager.ShowToast("before init", 1, [&] { ++called; });
    EXPECT_TRUE(toast.shown.empty());
    EXPECT_EQ(called, 1) << "the callback of a toast that cannot show is never dropped";
    manager.Init();
    manager.ShowToast("after init", 1, [&] { ++called; });
    EXPECT_EQ(toast.shown.size(), 1u);
    EXPECT_EQ(called, 2);
}

// An atlas name and its expected path; nullopt means that the name is refused.
struct AtlasCase {
    const char* name;
    std::optional<std::string> path;
};

class AtlasPath : public ::testing::TestWithParam<AtlasCase> {};

// The name is split at underscores, and the middle part picks the folder: SpriteAtlas_12_UI goes
// to Theme_12. One or four parts are refused, as is an empty middle part. The name with "../.."
// does have three parts, but accepting it would let the path climb out of the theme folder.
TEST_P(AtlasPath, ThreePartNamesMapIntoTheirThemeFolder) {
    EXPECT_EQ(UIManagerComponent::GetSpriteAtlasAssetPathDelegate(GetParam().name),
              GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AtlasPath,
    ::testing::Values(
        AtlasCase{"SpriteAtlas_4_Main",
                  "Assets/Velmora/Theme_4/SpriteAtlas/SpriteAtlas_4_Main.spriteatlas"},
        AtlasCase{"SpriteAtlas_12_UI",
                  "Assets/Velmora/Theme_12/SpriteAtlas/SpriteAtlas_12_UI.spriteatlas"},
        AtlasCase{"SpriteAtlas", std::nullopt}, AtlasCase{"SpriteAtlas_4_Main_X", std::nullopt},
        AtlasCase{"SpriteAtlas__Main", std::nullopt},
        AtlasCase{"SpriteAtlas_../.._Main", std::nullopt}, AtlasCase{"", std::nullopt}),
    [](const auto& info) { return testsupport::ParamName(info.index, info.param.name); });

// A screen size in pixels and the expected match value, 0 to scale by width and 1 to scale by
// height.
struct MatchCase {
    engine::Vector2 screen;
    float match;
};

class ScreenMatch : public ::testing::TestWithParam<MatchCase> {};

// Checks the calculation alone and then the value that Init puts on the helper of the Default
// group, so a correct formula that is not applied would also fail. Exact float comparison works
// because the expected values are exactly 0 or 1.
TEST_P(ScreenMatch, WiderThanTheReferenceMatchesHeight) {
    EXPECT_EQ(UIGroupHelper::MatchForScreen(GetParam().screen), GetParam().match);
    forms_test::FormHarness harness(GetParam().screen);
    UIFormRowList rows;
    UIManagerComponent manager{harness.fixture.frames.loop, harness.ui, harness.bus, rows, {}};
    manager.Init();
    auto* helper = harness.ui.GetUIGroup("Default")->GroupObject().GetComponent<UIGroupHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->MatchWidthOrHeight(), GetParam().match);
}

// Width divided by height is 0.45 and 0.5625 for the first two screens, which give 0, and 0.75 and
// about 1.78 for the others, which give 1. The switch therefore lies above 0.5625, with 1080x1920
// itself still on the width side.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenMatch,
                         ::testing::Values(MatchCase{{1080, 2400}, 0}, MatchCase{{1080, 1920}, 0},
                                           MatchCase{{1200, 1600}, 1}, MatchCase{{1920, 1080}, 1}),
                         [](const auto& info) {
                             // Cast to int because std::to_string on a float writes a decimal
                             // point, which a test name may not contain.
                             const auto& screen = info.param.screen;
                             return std::to_string(static_cast<int>(screen.x)) + "x" +
                                    std::to_string(static_cast<int>(screen.y));
                         });

// The helper takes over the group's depth of 2 when it is added. Setting depth 3 gives a sorting
// order of 15000, which is 3 * 5000, on a Canvas that the test did not add itself.
TEST(UIGroupHelperTest, GroupSortsAtItsDepthBand) {
    forms_test::FormHarness harness;
    harness.ui.AddUIGroup("Toast", 2);
    engine::GameObject& object = harness.ui.GetUIGroup("Toast")->GroupObject();
    auto& helper = object.AddComponent<UIGroupHelper>();
    EXPECT_EQ(helper.Depth(), 2);
    helper.SetDepth(3);
    EXPECT_EQ(object.GetComponent<engine::Canvas>()->SortingOrder(), 15000);
    EXPECT_TRUE(object.GetComponent<engine::Canvas>()->OverrideSorting());
}

}  // namespace
