/*
 * Drives forms through a harness and checks what they do as the UI framework opens, closes,
 * recycles and reuses them. OpenNow requests a form by asset name, pumps once and hands back the
 * live form; a test then closes it and pumps on to reach the end of the fade, the end of the clip
 * or the recycle. Closed instances return to a pool, so several tests open the same asset again to
 * see that data, subscriptions and timers of the earlier round are gone. The two fade tests at the
 * end do without the harness and step a canvas group's alpha directly.
 */
#include "app_shell/framework_ext/UGuiForm.h"

#include "app_shell/framework_ext/UIExtension.h"
#include "app_shell/localization/LocalizationEvents.h"
#include "app_shell/localization/LocalizationText.h"
#include "app_shell/ui/FormHarness.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Animator.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationDictionary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using forms_test::FormHarness;
using forms_test::ProbeForm;
using REDivu::GFExtend::UGuiForm;
using REDivu::GFExtend::UGuiFormData;
using REDivu::GFExtend::UGuiFormDataPtr;
using REDivu::GFExtend::UGuiFormT;
using zq_game_library::ZQ::UGui::UGuiFormAnimatorController;

struct ScoreData : UGuiFormData {
    int Score = 0;
};
// Shares just the base class with ScoreData, so a form typed for ScoreData cannot get its data
// from an object of this type.
struct OtherData : UGuiFormData {};

class ScoreForm final : public UGuiFormT<ScoreData> {};

// Subscribes in OnOpen and unsubscribes in OnClose, as screen widgets do.
class Subscriber final : public REDivu::GFExtend::UGuiFormBehaviour {
  public:
    // Both pointers are borrowed. The counter and the log are locals of the test and must outlive
    // the last callback this component receives.
    explicit Subscriber(int* subscriptions, std::vector<std::string>* log)
        : subscriptions_(subscriptions), log_(log) {}
    void OnInit() override { log_->push_back("init"); }
    void OnOpen() override {
        // A running balance rather than a flag: a second open without a close would show as 2, and
        // a missed close would carry over into the next round.
        ++*subscriptions_;
        log_->push_back("open");
    }
    void OnClose() override {
        --*subscriptions_;
        log_->push_back("close");
    }
    void OnRecycle() override { log_->push_back("recycle"); }

  private:
    int* subscriptions_;
    std::vector<std::string>* log_;
};

class DepthProbe final : public REDivu::GFExtend::UGuiFormDepthChangedListenerInterface {
  public:
    // Keeps the whole history, so that the call made on registering can be told apart from those
    // made by later moves.
    void OnDepthChanged(int uiDepth) override { heard.push_back(uiDepth); }
    std::vector<int> heard;
};

// The object must carry a Canvas, because the component pointer is used without a check.
int CanvasOrder(const engine::GameObject& object) {
    return object.GetComponent<engine::Canvas>()->SortingOrder();
}

class UGuiFormTest : public ::testing::Test {
  protected:
    UGuiFormTest() {
        // Assets need a registration before OpenNow can open them. Tests that want a special
        // object tree register their own factory under another name.
        for (const char* asset : {"A", "B", "C"})
            harness.AddForm(asset);
        harness.AddForm<ScoreForm>("Score");
    }
    // The returned reference stays usable after the form has closed, since the pool keeps the
    // instance; tests read counters and components from it at that point. The template argument
    // has to match the logic class registered for the asset.
    template <class Form = ProbeForm>
    Form& OpenNow(const std::string& asset, GameFramework::UserData data = {}) {
        const int id = harness.ui.OpenUIForm(asset, "Default", 0, false, std::move(data));
        // The id is looked up after this pump, so a test receives a form that has already been
        // opened and whose fade, if it has one, is under way.
        harness.Pump();
        auto* form = dynamic_cast<Form*>(harness.ui.GetUIForm(id));
        EXPECT_NE(form, nullptr);
        return *form;
    }
    bool IsOpen(const std::string& asset) const { return harness.ui.HasUIForm(asset); }

    FormHarness harness;
};

TEST_F(UGuiFormTest, CanvasesFollowTheFormsPlaceInItsGroup) {
    harness.ui.GetUIGroup("Default")->SetDepth(1);
    OpenNow("A");
    ProbeForm& b = OpenNow("B");
    DepthProbe probe;
    b.RegisterDepthChangedListener(probe);
    // Effects is a child with a canvas of its own. It has to keep its distance of 2 above the
    // form's depth wherever the form goes: 7005 over 7003, later 8005 over 8003.
    const engine::GameObject& effects = *b.GetGameObject().FindChild("Effects");
    EXPECT_EQ(b.OriginalDepth(), 3);
    EXPECT_EQ(b.Depth(), 7003);
    EXPECT_EQ(CanvasOrder(effects), 7005);

    OpenNow("C");
    // With C opened on top, refocusing moves B from second to third place, which raises its depth
    // by 1000 while its original depth of 3 stays in the sum.
    harness.ui.RefocusUIForm(b);
    EXPECT_EQ(b.Depth(), 8003);
    EXPECT_EQ(CanvasOrder(effects), 8005);
    // Told at once on registering, then on every move; the last is where it sits now.
    ASSERT_GE(probe.heard.size(), 2u);
    EXPECT_EQ(probe.heard.front(), 7003);
    EXPECT_EQ(probe.heard.back(), 8003);
    b.UnRegisterDepthChangedListener(probe);
    // Bringing C to the front changes the order once more. The probe's last value remains 8003
    // because it was taken off the list first.
    harness.ui.RefocusUIForm(*harness.ui.GetUIForm("C"));
    EXPECT_EQ(probe.heard.back(), 8003);
}

TEST_F(UGuiFormTest, SecondCloseWhileClosingIsIgnored) {
    ProbeForm& a = OpenNow("A");
    OpenNow("B");
    a.Close();
    // Arrives while the fade-out of the first call is still running, so it must neither run the
    // pre-close step again nor close the form early.
    a.Close();
    EXPECT_TRUE(a.Closed());
    EXPECT_EQ(a.PreCloses, 1);
    EXPECT_TRUE(IsOpen("A")) << "the fade-out comes first";
    harness.PumpFor(0.3);
    // The framework closes the form when the fade is over. The count is read once more afterwards
    // to show that the delayed close does not add a second pre-close.
    EXPECT_FALSE(IsOpen("A"));
    EXPECT_EQ(a.PreCloses, 1);
}

TEST_F(UGuiFormTest, OpenFadesInAndCloseFadesOutBeforeTheFrameworkCloses) {
    ProbeForm& a = OpenNow("A");
    engine::CanvasGroup& group = *a.CachedCanvasGroup();
    // One pump has passed since the open request, so the fade-in has begun but cannot be complete.
    EXPECT_LT(group.Alpha(), 1.0f);
    harness.PumpFor(0.3);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    a.Close();
    // 100 ms falls inside the fade-out: alpha has already dropped, yet the framework still counts
    // the form as open. The further 0.3 s carries it past the end.
    harness.Pump(std::chrono::milliseconds(100));
    EXPECT_LT(group.Alpha(), 1.0f);
    EXPECT_TRUE(IsOpen("A"));
    harness.PumpFor(0.3);
    EXPECT_FALSE(IsOpen("A"));
}

TEST_F(UGuiFormTest, ReopenedFormWithDataOfAnotherTypeHasNoFormData) {
    auto score = std::make_shared<ScoreData>();
    score->Score = 120;
    // Both opens pass the data as the base pointer type, so the form has to find out from the
    // object itself whether it is a ScoreData.
    ScoreForm& form = OpenNow<ScoreForm>("Score", UGuiFormDataPtr(score));
    ASSERT_NE(form.FormData(), nullptr);
    EXPECT_EQ(form.FormData()->Score, 120);
    form.Close(true);
    // Close(true) skips the fade, and the recycle that clears the data comes with this pump.
    harness.Pump();
    EXPECT_EQ(form.FormData(), nullptr) << "recycle clears it";
    ScoreForm& again = OpenNow<ScoreForm>("Score", UGuiFormDataPtr(std::make_shared<OtherData>()));
    EXPECT_EQ(&again, &form) << "the pooled instance is reused";
    // A null result shows two things: the mismatched type was refused, and the score of 120 from
    // the first round did not survive in the reused instance.
    EXPECT_EQ(again.FormData(), nullptr);
}

TEST_F(UGuiFormTest, ChildComponentsFollowEveryOpenAndCloseWithOneSubscriptionAtATime) {
    int subscriptions = 0;
    std::vector<std::string> log;
    harness.ui.RegisterUIFormFactory("Kids",
                                     [&](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                         engine::GameObject& hidden = root.CreateChild("Hidden");
                                         hidden.AddComponent<Subscriber>(&subscriptions, &log);
                                         // The child is inactive from the start, so the log also
                                         // proves that the form reaches components on inactive
                                         // objects.
                                         hidden.SetActive(false);
                                         return root.AddComponent<ProbeForm>();
                                     });
    for (int round = 0; round < 3; ++round) {
        ProbeForm& form = OpenNow("Kids");
        EXPECT_EQ(subscriptions, 1);
        form.Close(true);
        // Checked before the pump: OnClose runs inside Close(true), whereas the recycle follows in
        // the next pump.
        EXPECT_EQ(subscriptions, 0);
        harness.Pump();
    }
    // One init for three rounds, because the factory's object is pooled and reused; each round
    // then adds open, close and recycle, giving 1 + 3 * 3 = 10 entries.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "open", "close", "recycle", "open", "close",
                                             "recycle", "open", "close", "recycle"}));
}

TEST_F(UGuiFormTest, ATextFromTheDictionaryFollowsItsFormsOpenAndClose) {
    using REDivu::GFExtend::LoadDictionarySuccessEventArgs;
    GameFramework::LocalizationDictionary dictionary;
    dictionary.ParseData("Title\tBlocks\n");
    engine::Text* label = nullptr;
    harness.ui.RegisterUIFormFactory(
        "Titled", [&](engine::GameObject& root) -> GameFramework::UIFormLogic& {
            engine::GameObject& object = root.CreateChild("Title");
            label = &object.AddComponent<engine::Text>();
            // A text that is not in the dictionary, so the later check can tell a refreshed label
            // from an untouched one.
            label->SetText("template text");
            object.AddComponent<REDivu::GFExtend::LocalizationText>(&harness.bus, &dictionary)
                .dictKey = "Title";
            return root.AddComponent<ProbeForm>();
        });
    const auto subscriptions = [&] {
        return harness.bus.Count(LoadDictionarySuccessEventArgs::EventId());
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ProbeForm& form = OpenNow("Titled");
        EXPECT_EQ(label->GetText(), "Blocks") << "the form's open shows the dictionary's text";
        EXPECT_EQ(subscriptions(), 1u);

        // A dictionary read while the form is open refreshes the text.
        dictionary.ParseData("Title\tBlocs\n");
        harness.bus.Fire(this, harness.bus.Acquire<LoadDictionarySuccessEventArgs>());
        harness.Pump();
        EXPECT_EQ(label->GetText(), "Blocs");

        form.Close(true);
        EXPECT_EQ(subscriptions(), 0u) << "the form's close unsubscribes";
        harness.Pump();
        // Puts the first text back for the next round. The closed form is no longer subscribed, so
        // its label picks this up when it opens again.
        dictionary.ParseData("Title\tBlocks\n");
    }
}

TEST_F(UGuiFormTest, RecycleRestoresRecordedActiveStatesEvenWhenListedTwice) {
    harness.ui.RegisterUIFormFactory("Record",
                                     [](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                         engine::GameObject& badge = root.CreateChild("Badge");
                                         // The state has to be set before recording, as this
                                         // inactive state is what the recycle must bring back.
                                         badge.SetActive(false);
                                         auto& form = root.AddComponent<ProbeForm>();
                                         form.AddRecordActiveStateObject(badge);
                                         form.AddRecordActiveStateObject(badge);
                                         return form;
                                     });
    ProbeForm& form = OpenNow("Record");
    engine::GameObject& badge = *form.GetGameObject().FindChild("Badge");
    // Moves the badge away from its recorded state; without this the final check would pass even
    // if nothing were restored.
    badge.SetActive(true);
    form.Close(true);
    harness.Pump();
    EXPECT_FALSE(badge.ActiveSelf());
}

// A form with the open/close animator: "close" plays a 0.5 s clip that may or may not report
// its end.
class AnimatedForm : public UGuiFormTest {
  protected:
    void AddAnimated(const std::string& asset, bool reportsEnd) {
        harness.ui.RegisterUIFormFactory(
            asset, [reportsEnd](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                engine::anim::AnimatorController controller;
                controller.AddTrigger("open").AddTrigger("close");
                controller.AddState("Idle", engine::anim::AnimationClip(0.1));
                engine::anim::AnimationClip closeClip(0.5);
                if (reportsEnd)
                    closeClip.AddEvent(0.5, UGuiFormAnimatorController::kCloseCompletedEvent);
                controller.AddState("Open", engine::anim::AnimationClip(0.2));
                controller.AddState("Close", std::move(closeClip));
                controller.AddTransition({"", "Open", {engine::anim::Trigger("open")}});
                controller.AddTransition({"", "Close", {engine::anim::Trigger("close")}});
                root.AddComponent<engine::Animator>(std::move(controller));
                root.AddComponent<UGuiFormAnimatorController>();
                return root.AddComponent<ProbeForm>();
            });
    }
    static std::string_view State(ProbeForm& form) {
        return form.GetComponent<engine::Animator>()->Player().CurrentState();
    }
};

TEST_F(AnimatedForm, CloseWaitsForTheClipToReportItsEnd) {
    AddAnimated("Anim", true);
    ProbeForm& form = OpenNow("Anim");
    harness.Pump();
    EXPECT_EQ(State(form), "Open");
    EXPECT_FLOAT_EQ(form.CachedCanvasGroup()->Alpha(), 1.0f) << "no fade with an animator";
    form.Close();
    harness.Pump();
    EXPECT_EQ(State(form), "Close");
    // 0.3 s into a 0.5 s clip the form must still be open; the next 0.3 s passes the end event and
    // lets it close.
    harness.Pump(std::chrono::milliseconds(300));
    EXPECT_TRUE(IsOpen("Anim"));
    harness.Pump(std::chrono::milliseconds(300));
    EXPECT_FALSE(IsOpen("Anim"));
}

TEST_F(AnimatedForm, CloseIgnoringFadeSkipsTheClip) {
    AddAnimated("Anim", true);
    ProbeForm& form = OpenNow("Anim");
    harness.Pump();
    form.Close(true);
    EXPECT_FALSE(IsOpen("Anim"));
    harness.Pump();
    // Pumped first, so that a close trigger set by mistake would have had a frame in which to
    // change the state.
    EXPECT_NE(State(form), "Close");
}

TEST_F(AnimatedForm, AClipThatNeverReportsItsEndStillClosesTheForm) {
    AddAnimated("Silent", false);
    ProbeForm& form = OpenNow("Silent");
    form.Close();
    // Twice the length of the clip, yet the form stays open: the end of the clip alone does not
    // close it, the timeout does.
    harness.PumpFor(1.0);
    EXPECT_TRUE(IsOpen("Silent"));
    harness.PumpFor(UGuiForm::kCloseAnimationTimeout);
    EXPECT_FALSE(IsOpen("Silent"));
    harness.Pump();
    // Open again: a fresh close must not be cut short by the old timer.
    ProbeForm& again = OpenNow("Silent");
    EXPECT_FALSE(again.Closed());
    // Waits longer than the timeout, so a timer left over from the first close would have fired by
    // now and closed the reopened form.
    harness.PumpFor(UGuiForm::kCloseAnimationTimeout + 0.5);
    EXPECT_TRUE(IsOpen("Silent"));
}

TEST(FadeToAlphaTest, StepsLinearlyAndEndsOnTheTarget) {
    test_support::SceneFixture fixture;
    auto& group = fixture.canvasObject.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.4f);
    // Gives the current frame a length of 100 ms before the fade starts, since the fade takes its
    // first step within the call that starts it.
    fixture.frames.Step(std::chrono::milliseconds(100));
    auto fade = REDivu::GFExtend::UIExtension::FadeToAlpha(&group, 1, 0.25f);
    std::vector<float> seen{group.Alpha()};
    for (int i = 0; i < 3; ++i) {
        fixture.frames.Step(std::chrono::milliseconds(100));
        seen.push_back(group.Alpha());
    }
    ASSERT_EQ(seen.size(), 4u);
    // Each frame adds 0.6 * 0.1 / 0.25 = 0.24 to the starting 0.4, giving 0.64 and 0.88. The third
    // step would reach 1.12 and is held at the target of 1.
    const float expected[] = {0.64f, 0.88f, 1, 1};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "frame " << i;
    EXPECT_TRUE(fade.IsCompleted());
}

TEST(FadeToAlphaTest, NoDurationSetsTheTargetAtOnce) {
    test_support::SceneFixture fixture;
    auto& group = fixture.canvasObject.AddComponent<engine::CanvasGroup>();
    auto fade = REDivu::GFExtend::UIExtension::FadeToAlpha(&group, 0.3f, 0);
    // No frame is stepped here: with a duration of 0 the alpha is set inside the call, with no
    // division by the duration showing in the result.
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.3f);
}

}  // namespace
