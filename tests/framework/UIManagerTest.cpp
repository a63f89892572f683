/*
 * Drives UIManager through opening, closing, refocusing, reuse and shutdown, and checks two
 * records: the hooks each form hears and the events the bus delivers. The fixture registers one
 * factory for three assets, each building a JournalForm that writes to the shared journal, while
 * bus listeners append to events. An open only queues work, so a test calls Pump to see its
 * outcome; a close runs its hooks inside the call but queues its event. Serials count up from 1 in
 * each fresh fixture, which is why the expected strings can name them.
 */
#include "framework/ui/UIManager.h"

#include "engine/scene/Canvas.h"
#include "framework/ui/UIFormEvents.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace GameFramework;

// Writes every hook it hears as "<asset>.<hook>" into the fixture's journal.
class JournalForm final : public UIFormLogic {
  public:
    explicit JournalForm(std::vector<std::string>& journal) : journal_(journal) {}

  protected:
    // Hooks that override base behaviour call the base first, so the entry is written once the
    // base class has done its part.
    void Note(const std::string& hook) { journal_.push_back(UIFormAssetName() + "." + hook); }
    void OnInit(const UserData& d) override {
        UIFormLogic::OnInit(d);
        Note("init");
    }
    void OnRecycle() override { Note("recycle"); }
    void OnOpen(const UserData& d) override {
        UIFormLogic::OnOpen(d);
        // The pointer form of any_cast gives null instead of throwing when the data is empty or
        // not an int. Opening with 7 therefore writes "Home.open 7", and opening without data
        // writes "Home.open".
        const int* value = std::any_cast<int>(&d);
        Note("open" + (value ? " " + std::to_string(*value) : std::string()));
    }
    void OnClose(bool shutdown, const UserData& d) override {
        UIFormLogic::OnClose(shutdown, d);
        Note(shutdown ? "close(shutdown)" : "close");
    }
    void OnPause() override {
        UIFormLogic::OnPause();
        Note("pause");
    }
    void OnResume() override {
        UIFormLogic::OnResume();
        Note("resume");
    }
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
    void OnRefocus(const UserData&) override { Note("refocus"); }

  private:
    // A reference, so the vector has to outlive every form, including those closed while the
    // manager is being destroyed.
    std::vector<std::string>& journal_;
};

class UIManagerTest : public ::testing::Test {
  protected:
    // Group depths 0 and 1 put Toast above Default, and the sorting tests build their expected
    // orders on those two numbers.
    UIManagerTest() {
        ui.AddUIGroup("Default", 0);
        ui.AddUIGroup("Toast", 1);
        for (const char* asset : {"Home", "Settings", "Toast"}) {
            ui.RegisterUIFormFactory(asset, [this](engine::GameObject& root) -> UIFormLogic& {
                // A template canvas order of 3 and a nested canvas at 5, as the screens carry.
                root.AddComponent<engine::Canvas>().SetSortingOrder(3);
                // The nested canvas starts from a different order than the root, so a test can
                // tell whether the manager adds its offset to each canvas or overwrites them all
                // with one value.
                root.CreateChild("Effects").AddComponent<engine::Canvas>().SetSortingOrder(5);
                // Counts real constructions. A reused form does not pass through the factory, so
                // this number tells reuse from rebuilding.
                ++built;
                return root.AddComponent<JournalForm>(journal);
            });
        }
        bus.Subscribe<OpenUIFormSuccessEventArgs>(
            this, "ok", [this](const void*, const OpenUIFormSuccessEventArgs& e) {
                // The event can outlive its form, in which case UIForm() gives null and the entry
                // ends in " (gone)".
                events.push_back("opened " + std::to_string(e.SerialId) +
                                 (e.UIForm() ? "" : " (gone)"));
            });
        bus.Subscribe<OpenUIFormFailureEventArgs>(
            this, "fail", [this](const void*, const OpenUIFormFailureEventArgs& e) {
                events.push_back("failed " + std::to_string(e.SerialId) + ": " + e.ErrorMessage);
            });
        bus.Subscribe<CloseUIFormCompleteEventArgs>(
            this, "closed", [this](const void*, const CloseUIFormCompleteEventArgs& e) {
                events.push_back("closed " + std::to_string(e.SerialId));
            });
    }
    // One frame of the game: queued results, then the bus, then the UI's own update.
    void Pump() {
        // The order matters. Frame finishes queued opens, which post their results; the bus then
        // delivers those and any close events already waiting; the manager's update comes last and
        // recycles closed forms. With the bus first, a result would only show up one Pump later.
        fixture.Frame();
        bus.Update();
        ui.Update(0.016, 0.016);
    }
    // Without a child name this reads the form's root canvas. A given name must match an existing
    // child that carries a canvas, because both lookups are dereferenced directly.
    static int Order(const UIFormLogic& form, const char* child = nullptr) {
        const engine::GameObject& object =
            child ? *form.GetGameObject().FindChild(child) : form.GetGameObject();
        return object.GetComponent<engine::Canvas>()->SortingOrder();
    }

    // Declared before the manager: its forms write here while it goes.
    std::vector<std::string> journal;
    // Filled only by the bus listeners, in delivery order, so it stays empty until the bus is
    // updated.
    std::vector<std::string> events;
    int built = 0;
    test_support::SceneFixture fixture;
    ReferencePool pool;
    EventBus bus{pool};
    // Members are built in declaration order and destroyed in reverse. The manager takes the
    // scene, bus, queue and canvas object from members above it, so it must stay last: built after
    // them and gone before them.
    UIManager ui{fixture.scene, bus, *fixture.frames.loop.Queue(), fixture.canvasObject};
};

// Before Pump both forms count as loading but not as present, and no hook has run. That lets a
// caller store the serial before any result for it can arrive.
TEST_F(UIManagerTest, OpenAnswersASerialAndDeliversTheResultOnlyAfterReturning) {
    const int home = ui.OpenUIForm("Home", "Default", 0, false, 7);
    const int settings = ui.OpenUIForm("Settings", "Default");
    EXPECT_EQ(home, 1);
    EXPECT_EQ(settings, 2);
    EXPECT_TRUE(ui.IsLoadingUIForm(home));
    EXPECT_TRUE(ui.IsLoadingUIForm("Settings"));
    EXPECT_FALSE(ui.HasUIForm(home));
    EXPECT_TRUE(journal.empty());
    Pump();
    EXPECT_FALSE(ui.IsLoadingUIForm(home));
    ASSERT_TRUE(ui.HasUIForm("Home"));
    EXPECT_EQ(ui.GetUIForm(home)->UIFormAssetName(), "Home");
    EXPECT_EQ(events, (std::vector<std::string>{"opened 1", "opened 2"}));
    // Home is initialised and opened, with its user data, before anything is logged for Settings:
    // results follow the order of the calls.
    EXPECT_EQ(journal[0], "Home.init");
    EXPECT_EQ(journal[1], "Home.open 7");
}

TEST_F(UIManagerTest, LoadedFormsListTopFirstAndSortByGroupAndDepth) {
    const int home = ui.OpenUIForm("Home", "Default");
    const int settings = ui.OpenUIForm("Settings", "Default");
    const int toast = ui.OpenUIForm("Toast", "Toast");
    Pump();
    std::vector<int> ids;
    for (UIFormLogic* form : ui.GetAllLoadedUIForms())
        ids.push_back(form->SerialId());
    // The higher group comes first, and within a group the form opened last.
    EXPECT_EQ(ids, (std::vector<int>{toast, settings, home}));
    UIFormLogic& homeForm = *ui.GetUIForm(home);
    UIFormLogic& settingsForm = *ui.GetUIForm(settings);
    // Order is the canvas's own value plus 5000 per group depth plus 1000 per position in the
    // group, counted from 1 at the bottom. Settings is second in group 0, so its root gets 3 +
    // 2000 = 2003 and its Effects child 5 + 2000 = 2005.
    EXPECT_EQ(Order(homeForm), 3 + 1000);
    EXPECT_EQ(Order(settingsForm), 3 + 2000);
    EXPECT_EQ(Order(settingsForm, "Effects"), 5 + 2000);
    EXPECT_EQ(Order(*ui.GetUIForm(toast)), 3 + 5000 + 1000);

    // Refocusing lifts Home to the top and moves Settings down a place. The offsets swap but each
    // canvas keeps its own base value, so Effects drops from 2005 to 1005 and nothing accumulates.
    ui.RefocusUIForm(homeForm);
    EXPECT_EQ(ui.GetUIGroup("Default")->CurrentUIForm(), &homeForm);
    EXPECT_EQ(Order(homeForm), 3 + 2000);
    EXPECT_EQ(Order(settingsForm, "Effects"), 5 + 1000);
    // A new group depth reaches open forms at once, without a Pump: 3 + 5000 + 2000 = 7003.
    ui.GetUIGroup("Default")->SetDepth(1);
    EXPECT_EQ(Order(homeForm), 3 + 5000 + 2000);
}

TEST_F(UIManagerTest, APausingFormHidesWhatItCoversUntilItCloses) {
    const int home = ui.OpenUIForm("Home", "Default");
    Pump();
    // The fourth argument makes this form pause whatever lies beneath it. Home was opened in an
    // earlier Pump, so it is already visible when it gets covered.
    const int settings = ui.OpenUIForm("Settings", "Default", 0, true);
    Pump();
    UIFormLogic& homeForm = *ui.GetUIForm(home);
    EXPECT_FALSE(homeForm.Visible());
    journal.clear();
    ui.CloseUIForm(settings);
    EXPECT_TRUE(homeForm.Visible());
    // The closing form is covered and paused before its close hook, and only then does the form
    // below resume and get revealed. All of it happens inside CloseUIForm, since no Pump comes
    // between.
    EXPECT_EQ(journal, (std::vector<std::string>{"Settings.cover", "Settings.pause",
                                                 "Settings.close", "Home.resume", "Home.reveal"}));
}

TEST_F(UIManagerTest, ClosedFormIsRecycledNextUpdateAndReusedWithoutInit) {
    const int first = ui.OpenUIForm("Settings", "Default");
    Pump();
    // Kept only to compare identity later. It stays usable after the close because the manager
    // holds on to the recycled instance.
    UIFormLogic* instance = ui.GetUIForm(first);
    events.clear();
    ui.CloseUIForm(first);
    EXPECT_TRUE(events.empty());  // the close event is queued too
    EXPECT_FALSE(ui.HasUIForm(first));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Settings.recycle"), 0);
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"closed 1"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Settings.recycle"), 1);
    EXPECT_FALSE(instance->Visible());

    const int second = ui.OpenUIForm("Settings", "Default");
    Pump();
    // The same object returns with init still counted once, so state that every opening needs
    // belongs in the open hook, not in init.
    EXPECT_EQ(ui.GetUIForm(second), instance);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Settings.init"), 1);
    EXPECT_TRUE(instance->Visible());
}

TEST_F(UIManagerTest, ReleasingClosedFormsBuildsTheNextOpenAnewAlsoForAFormClosedThisFrame) {
    const int settings = ui.OpenUIForm("Settings", "Default");
    const int home = ui.OpenUIForm("Home", "Default");
    Pump();
    ui.CloseUIForm(settings);
    Pump();                // recycled: kept for the next open
    ui.CloseUIForm(home);  // closed this frame, not yet recycled
    // Covers both kinds of closed form: Settings was already recycled by the Pump, while Home is
    // still waiting for it. Home gets its recycle hook here, before it is released, so the hook is
    // not skipped.
    ui.ReleaseClosedUIForms();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Home.recycle"), 1);

    ui.OpenUIForm("Settings", "Default");
    ui.OpenUIForm("Home", "Default");
    Pump();
    // Two builds for the first pair of opens and two for the second. One reused instance would
    // make it 3.
    EXPECT_EQ(built, 4) << "neither kept instance was reused";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Home.init"), 2);
}

TEST_F(UIManagerTest, FailuresArriveAsEventsAfterTheCall) {
    ui.RegisterUIFormFactory("Broken", [](engine::GameObject& root) -> UIFormLogic& {
        // Leaves a child behind before throwing, so that the child count at the end shows the
        // half-built object was removed from the group.
        root.CreateChild("half built");
        throw std::runtime_error("no font");
    });
    const int missing = ui.OpenUIForm("Nowhere", "Default");
    const int broken = ui.OpenUIForm("Broken", "Default");
    const int closedEarly = ui.OpenUIForm("Home", "Default");
    // Closing a pending open ends its loading state at once, but the caller still gets an answer:
    // a failure event in the next Pump.
    ui.CloseUIForm(closedEarly);
    EXPECT_FALSE(ui.IsLoadingUIForm(closedEarly));
    EXPECT_TRUE(events.empty());
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "failed 1: Can not find view factory for 'Nowhere'.",
                          "failed 2: no font",
                          "failed 3: UI form 'Home' was closed while loading.",
                      }));
    EXPECT_TRUE(ui.GetAllLoadedUIForms().empty());
    EXPECT_EQ(fixture.canvasObject.FindChild("UI Group - Default")->ChildCount(), 0u);
    (void)missing;
    (void)broken;
}

TEST_F(UIManagerTest, CallsOutOfOrderThrow) {
    // An unknown group or an empty asset name throws at the call and uses no event, unlike a
    // missing factory. Closing an unknown serial throws too, while adding a group that exists
    // merely answers false.
    EXPECT_THROW(ui.OpenUIForm("Home", "Popup"), std::invalid_argument);
    EXPECT_THROW(ui.OpenUIForm("", "Default"), std::invalid_argument);
    EXPECT_THROW(ui.CloseUIForm(42), std::logic_error);
    EXPECT_FALSE(ui.AddUIGroup("Default", 3));
}

TEST_F(UIManagerTest, DestroyingTheManagerClosesOpenFormsAsShutdownAndDropsPendingOpens) {
    {
        // Shares the fixture's bus, queue and canvas object, which live on after this scope ends.
        UIManager shortLived{fixture.scene, bus, *fixture.frames.loop.Queue(),
                             fixture.canvasObject};
        shortLived.AddUIGroup("G");
        shortLived.RegisterUIFormFactory("Home", [this](engine::GameObject& root) -> UIFormLogic& {
            return root.AddComponent<JournalForm>(journal);
        });
        shortLived.OpenUIForm("Home", "G");
        // Runs only the queued work, which is enough to finish the first open. The second is then
        // queued and not reached before destruction.
        fixture.Frame();
        shortLived.OpenUIForm("Home", "G");  // still pending when the manager goes
    }
    // Runs the queue after the manager is gone. The leftover open must do nothing, so the journal
    // holds a single init.
    Pump();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Home.init", "Home.open", "Home.resume", "Home.reveal",
                                        "Home.cover", "Home.pause", "Home.close(shutdown)"}));
}

}  // namespace
