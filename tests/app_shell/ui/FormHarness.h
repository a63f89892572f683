#pragma once

#include "app_shell/entry/GameEntry.h"
#include "app_shell/framework_ext/UGuiForm.h"
#include "engine/scene/Canvas.h"
#include "framework/events/EventBus.h"
#include "framework/pool/ReferencePool.h"
#include "framework/ui/UIManager.h"
#include "support/SceneFixture.h"

#include <chrono>
#include <functional>
#include <string>

namespace forms_test {

// A screen whose back-key rule and open data the test chooses; counts its pre-close steps.
class ProbeForm : public REDivu::GFExtend::UGuiForm {
  public:
    explicit ProbeForm(bool closeByBackKey = false) : closeByBackKey_(closeByBackKey) {}
    bool CanCloseByBackKey() const override { return closeByBackKey_; }
    GameFramework::UserData LastOpenData;
    int PreCloses = 0;

  protected:
    void OnOpen(const GameFramework::UserData& userData) override {
        UGuiForm::OnOpen(userData);
        LastOpenData = userData;
    }
    void OnPreClose() override {
        UGuiForm::OnPreClose();
        ++PreCloses;
    }

  private:
    bool closeByBackKey_;
};

inline std::string FormAsset(std::string_view kind) {
    return "Assets/Velmora/UI/UIForms/" + std::string(kind) + ".prefab";
}

// The framework's UI on a hand-stepped scene, reachable through GameEntry as the forms expect.
struct FormHarness {
    explicit FormHarness(engine::Vector2 screen = {1080, 1920}) : fixture(screen) {
        ui.AddUIGroup("Default", 0);
        Velmora::scripts::GameEntry::UI = &ui;
    }
    ~FormHarness() { Velmora::scripts::GameEntry::Reset(); }

    // A form whose template canvas sorts at 3 with a nested canvas at 5.
    template <class Form = ProbeForm, class... Args>
    void AddForm(const std::string& asset, Args... args) {
        ui.RegisterUIFormFactory(
            asset, [args...](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                root.AddComponent<engine::Canvas>().SetSortingOrder(3);
                root.CreateChild("Effects").AddComponent<engine::Canvas>().SetSortingOrder(5);
                return root.AddComponent<Form>(args...);
            });
    }

    // One frame of the game: queued results, the bus, the UI's own update.
    void Pump(std::chrono::milliseconds step = std::chrono::milliseconds(16)) {
        fixture.frames.Step(step);
        bus.Update();
        ui.Update(0.016, 0.016);
    }
    void PumpFor(double seconds) {
        for (double t = 0; t < seconds; t += 0.05)
            Pump(std::chrono::milliseconds(50));
    }

    test_support::SceneFixture fixture;
    GameFramework::ReferencePool pool;
    GameFramework::EventBus bus{pool};
    GameFramework::UIManager ui{fixture.scene, bus, *fixture.frames.loop.Queue(),
                                fixture.canvasObject};
};

}  // namespace forms_test
