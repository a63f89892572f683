#include "app_shell/application/SdkRuntime.h"
#include "support/QuarantinedFiles.h"

#include "ad_sdk/core/ZQPlayerPrefs.h"
#include "app_shell/application/Application.h"
#include "app_shell/constant/AppConstant.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/KeyValueStore.h"
#include "framework/base/BaseComponent.h"
#include "support/HeadlessApplication.h"
#include "support/ScopedTempDir.h"
#include "tools/content_server/ContentServer.h"

#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>

namespace {

using Velmora::scripts::AppShell::Application;
using Velmora::scripts::AppShell::SdkRuntime;
using ZQ::ZQPlayerPrefs;

// The real application, headless, and the SDK's key-value store in its player folder.
class SdkRuntimeTest : public test_support::ServedApplicationTest {
  protected:
    SdkRuntimeTest() : ServedApplicationTest("sdk-runtime") {}

    std::filesystem::path PrefsFile() const {
        return options_.DataFolder / std::string(SdkRuntime::kPrefsFileName);
    }
    // What a new process would find on disk.
    engine::KeyValueStore OnDisk() const { return engine::KeyValueStore(PrefsFile()); }
    static void Frames(Application& app, int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(app.Frame());
    }
    // The next start is a new process: nothing of this one's memory is left.
    static void NewProcess() { engine::KeyValueStore::Shared() = engine::KeyValueStore(); }
};

TEST_F(SdkRuntimeTest, RecordsOfOneRunAreThereInTheNextOverTheSameFolder) {
    {
        Application app(options_);
        Frames(app, 2);
        ZQPlayerPrefs::SetString("Language", "German");
        ZQPlayerPrefs::SetBool("GDPRShown", true);
        // The frame that changed the store writes it.
        Frames(app, 1);
        EXPECT_EQ(OnDisk().GetString("Language"), "German");
        // Changed after the last frame: the end of the run writes it.
        ZQPlayerPrefs::SetInt("RateCtrlSaveDate", 20240101);
    }
    NewProcess();
    Application app(options_);
    EXPECT_EQ(ZQPlayerPrefs::GetString("Language"), "German");
    EXPECT_TRUE(ZQPlayerPrefs::GetBool("GDPRShown"));
    EXPECT_EQ(ZQPlayerPrefs::GetInt("RateCtrlSaveDate"), 20240101);
}

TEST_F(SdkRuntimeTest, PausingTheAppWritesTheStoreAtOnce) {
    Application app(options_);
    Frames(app, 1);
    ZQPlayerPrefs::SetString("Language", "French");
    app.Base().OnApplicationPause(true);
    EXPECT_EQ(OnDisk().GetString("Language"), "French");
}

TEST_F(SdkRuntimeTest, DamagedStoreIsSetAsideAndTheRunGoesOnWithAnEmptyOne) {
    const std::string damaged = "{\"Language\": \"Ger";
    ASSERT_TRUE(engine::WriteFileAtomically(PrefsFile(), damaged));
    NewProcess();
    Application app(options_);
    EXPECT_FALSE(ZQPlayerPrefs::HasKey("Language"));
    EXPECT_EQ(testsupport::NewestQuarantinedText(PrefsFile()), damaged);
    ZQPlayerPrefs::SetString("Language", "Spanish");
    Frames(app, 1);
    EXPECT_EQ(OnDisk().GetString("Language"), "Spanish");
}

}  // namespace
