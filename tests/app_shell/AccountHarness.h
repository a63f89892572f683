#pragma once

#include "app_shell/account/AccountComponent.h"
#include "app_shell/account/AccountSettingsCheck.h"
#include "framework/events/EventBus.h"
#include "framework/pool/ReferencePool.h"
#include "framework/settings/SettingsStore.h"
#include "support/ScopedTempDir.h"
#include "tests/app_shell/FakeDateTimeClock.h"
#include "tests/app_shell/RecordingUserPropertySink.h"

#include <memory>

namespace appshelltest {

// An account over a real settings file in a folder of the test's own, with a hand-set clock and
// a recording property sink. Restart() ends the "process" without saving and starts again from
// what is on disk, which shows what a write really persisted.
class AccountHarness {
  public:
    using AccountComponent = Velmora::scripts::FrameworkComponents::AccountComponent;

    explicit AccountHarness(std::chrono::seconds utcOffset = std::chrono::seconds{0})
        : clock(Utc(2024, 3, 1, 9), utcOffset) {
        Start();
    }

    AccountComponent& Account() { return *account_; }
    GameFramework::SettingsStore& Store() { return *store_; }

    void Restart() {
        account_.reset();
        store_.reset();
        Start();
    }

    // One start of the app at the clock's time: a restart and the account's Init.
    void Launch() {
        Restart();
        account_->Init();
    }

    testsupport::ScopedTempDir temp{"account"};
    GameFramework::ReferencePool pool;
    GameFramework::EventBus bus{pool};
    FakeDateTimeClock clock;
    RecordingUserPropertySink properties;

  private:
    void Start() {
        // Judged as the game judges it.
        store_ = std::make_unique<GameFramework::SettingsStore>(
            temp.Path() / "settings.json",
            Velmora::scripts::FrameworkComponents::CheckAccountSettings);
        account_ = std::make_unique<AccountComponent>(*store_, bus, clock, properties);
    }

    std::unique_ptr<GameFramework::SettingsStore> store_;
    std::unique_ptr<AccountComponent> account_;
};

}  // namespace appshelltest
