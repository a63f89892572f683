/*
 * Tests the wrappers that turn event-driven framework calls into tasks. A request goes to its
 * manager, and pumping the queue and then the bus brings back the outcome that completes the
 * matching task. Subscriptions and the count of open tasks are static state shared by the tests;
 * the fixture subscribes in its constructor and unsubscribes in its destructor. Form, entity and
 * asset failures surface as exceptions, while failed web requests and downloads complete normally
 * with an error flag.
 */
#include "app_shell/framework_ext/AwaitableExtensions.h"

#include "engine/net/HttpClient.h"
#include "framework/download/DownloadManager.h"
#include "framework/entity/EntityManager.h"
#include "framework/events/EventBus.h"
#include "framework/pool/ReferencePool.h"
#include "framework/ui/UIFormEvents.h"
#include "framework/ui/UIManager.h"
#include "framework/web/WebRequestManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/SceneFixture.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using REDivu::GFExtend::AwaitableExtensions;
using REDivu::GFExtend::WebResult;

// Folds the three states of a task into one text that tests can compare directly. GetResult is
// called only on a completed task, and the exception it throws supplies the text.
template <class T>
std::string FailureOf(engine::Task<T>& task) {
    if (!task.IsCompleted()) return "still running";
    try {
        static_cast<void>(task.GetResult());
        return "completed";
    } catch (const std::exception& e) {
        return e.what();
    }
}

class AwaitableExtensionsTest : public ::testing::Test {
  protected:
    AwaitableExtensionsTest() {
        std::filesystem::create_directories(dir.Path() / "data" / "DataTables");
        std::ofstream(dir.Path() / "data" / "DataTables" / "Form.txt") << "rows";
        AwaitableExtensions::SubscribeEvent(bus);
        AwaitableExtensions::SubscribeEvent(bus);  // a second call changes nothing
        ui.AddUIGroup("Default");
        ui.RegisterUIFormFactory("Home",
                                 [](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                     return root.AddComponent<GameFramework::UIFormLogic>();
                                 });
        entities.AddEntityGroup("Effects");
        entities.RegisterEntityFactory("Spark",
                                       [](engine::GameObject& root) -> GameFramework::EntityLogic& {
                                           return root.AddComponent<GameFramework::EntityLogic>();
                                       });
    }
    // The static subscriptions refer to this fixture's bus. A destructor body runs before the
    // members are destroyed, so they are removed while the bus is still there.
    ~AwaitableExtensionsTest() override { AwaitableExtensions::UnsubscribeEvent(); }

    void Pump() {
        fixture.Frame();
        bus.Update();
    }

    // First member, so destroyed last: the folder stays until the resources that read from it are
    // gone.
    testsupport::ScopedTempDir dir{"awaitables"};
    test_support::SceneFixture fixture;
    GameFramework::ReferencePool pool;
    GameFramework::EventBus bus{pool};
    GameFramework::UIManager ui{fixture.scene, bus, *fixture.frames.loop.Queue(),
                                fixture.canvasObject};
    GameFramework::EntityManager entities{fixture.scene, bus, *fixture.frames.loop.Queue(),
                                          fixture.canvasObject};
    GameFramework::ResourceManager resources{*fixture.frames.loop.Queue(),
                                             {dir.Path() / "data", {}, dir.Path() / "rw"},
                                             nullptr,
                                             nullptr};
};

TEST_F(AwaitableExtensionsTest, EachHandlerIsSubscribedOnce) {
    EXPECT_EQ(bus.Count(GameFramework::OpenUIFormSuccessEventArgs::EventId()), 1u);
}

TEST_F(AwaitableExtensionsTest, FormAndEntityCompleteFromTheirEvents) {
    auto form = AwaitableExtensions::OpenUIFormAsync(ui, "Home", "Default", 0, false);
    auto missing = AwaitableExtensions::OpenUIFormAsync(ui, "Nowhere", "Default", 0, false);
    auto spark = AwaitableExtensions::ShowEntityAsync(entities, 7, "Spark", "Effects");
    auto sameId = AwaitableExtensions::ShowEntityAsync(entities, 7, "Spark", "Effects");
    // The second request is refused at once, without a pump, because id 7 is taken by the one
    // before it. That first request is not disturbed and completes below.
    EXPECT_EQ(FailureOf(sameId), "Show entity failure: entity id 7 is still pending.");
    EXPECT_FALSE(form.IsCompleted());
    Pump();
    ASSERT_TRUE(form.IsCompleted() && spark.IsCompleted());
    EXPECT_EQ(form.GetResult(), ui.GetUIForm("Home"));
    EXPECT_EQ(spark.GetResult(), entities.GetEntity(7));
    EXPECT_EQ(FailureOf(missing), "Can not find view factory for 'Nowhere'.");
    // Failed and refused requests must leave the pending count too, not only the successful ones.
    EXPECT_EQ(AwaitableExtensions::PendingCount(), 0u);
}

TEST_F(AwaitableExtensionsTest, AssetOfAnotherTypeThanAskedFailsNamingBoth) {
    auto text = AwaitableExtensions::LoadAssetAsync<const GameFramework::TextAsset>(
        resources, "Assets/Velmora/DataTables/Form.txt");
    // The last argument has the file read as text, and the result then does not fit the Texture
    // asked for. In the message, TextAsset is what was loaded and Texture what was requested.
    auto asTexture = AwaitableExtensions::LoadAssetAsync<engine::Texture>(
        resources, "Assets/Velmora/DataTables/Form.txt", GameFramework::AssetType::Text);
    auto absent = AwaitableExtensions::LoadAssetAsync<const GameFramework::TextAsset>(
        resources, "Assets/Velmora/DataTables/Nope.txt");
    Pump();
    ASSERT_TRUE(text.IsCompleted());
    EXPECT_EQ(text.GetResult()->Text, "rows");
    EXPECT_EQ(FailureOf(asTexture),
              "Load asset failure load type is TextAsset but asset type is Texture.");
    // The exact text is left open; ruling out both of FailureOf's fixed answers proves that the
    // task ended with an exception.
    EXPECT_NE(FailureOf(absent), "completed");
    EXPECT_NE(FailureOf(absent), "still running");
}

TEST_F(AwaitableExtensionsTest, SeveralAssetsKeepNameOrderAndNoneStaysNone) {
    using Text = const GameFramework::TextAsset;
    // Neither a missing list nor an empty one has anything to load, so both tasks are complete
    // without a pump. They stay distinct: the first gives no value, the second an empty vector.
    auto none = AwaitableExtensions::LoadAssetsAsync<Text>(resources, std::nullopt);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.GetResult().has_value());
    auto empty = AwaitableExtensions::LoadAssetsAsync<Text>(resources, std::vector<std::string>{});
    ASSERT_TRUE(empty.IsCompleted());
    EXPECT_EQ(empty.GetResult(), std::vector<std::shared_ptr<Text>>{});

    std::ofstream(dir.Path() / "data" / "DataTables" / "Audio.txt") << "sounds";
    auto both = AwaitableExtensions::LoadAssetsAsync<Text>(
        resources, std::vector<std::string>{"Assets/Velmora/DataTables/Audio.txt",
                                            "Assets/Velmora/DataTables/Form.txt"});
    // One missing file fails the whole batch, even though Form.txt can be loaded.
    auto oneBad = AwaitableExtensions::LoadAssetsAsync<Text>(
        resources, std::vector<std::string>{"Assets/Velmora/DataTables/Form.txt",
                                            "Assets/Velmora/DataTables/Nope.txt"});
    Pump();
    ASSERT_TRUE(both.IsCompleted());
    auto loaded = both.GetResult();
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->size(), 2u);
    EXPECT_EQ((*loaded)[0]->Text, "sounds");
    EXPECT_EQ((*loaded)[1]->Text, "rows");
    EXPECT_NE(FailureOf(oneBad), "completed");
    EXPECT_NE(FailureOf(oneBad), "still running");
}

// Web work uses a queue of its own, not the one in the fixture's frame loop, so these tests need
// PumpUntil instead of Pump.
class AwaitableWebTest : public AwaitableExtensionsTest {
  protected:
    // Frames until the task completes; false after ten seconds of real time (loopback only).
    template <class T>
    bool PumpUntil(engine::Task<T>& task) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            queue->RunPending();
            bus.Update();
            // Checked again so that a task finished in this round returns without a further wait;
            // the sleep keeps the loop from spinning.
            if (!task.IsCompleted()) std::this_thread::sleep_for(1ms);
        }
        return task.IsCompleted();
    }

    // Members are destroyed in reverse order, so the two managers go before the client they were
    // built on, and the client before the server. All of them are gone before the base destructor
    // unsubscribes.
    test_support::LoopbackHttpServer server;
    std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
    std::unique_ptr<engine::HttpClient> client = std::make_unique<engine::HttpClient>(queue);
    GameFramework::WebRequestManager web{*client, bus};
    GameFramework::DownloadManager download{*client, bus, *queue, dir.Path() / "downloads"};
};

TEST_F(AwaitableWebTest, FailedRequestCompletesWithIsErrorAndTheText) {
    // The request fails on its scheme, without this test starting the server. The 5 is the
    // caller's own data and must come back unchanged; any_cast<int> throws if it holds another
    // type.
    auto refused = AwaitableExtensions::AddWebRequestAsync(web, "ftp://example.invalid/x", {}, 5);
    ASSERT_TRUE(PumpUntil(refused));
    const WebResult result = refused.GetResult();
    EXPECT_TRUE(result.IsError);
    EXPECT_FALSE(result.ErrorMessage.empty());
    EXPECT_TRUE(result.Bytes.empty());
    EXPECT_EQ(std::any_cast<int>(result.UserData), 5);
}

TEST_F(AwaitableWebTest, RefusedDownloadCompletesWithIsError) {
    auto refused =
        AwaitableExtensions::AddDownloadAsync(download, "pack.zip", "file:///etc/passwd", 9);
    ASSERT_TRUE(PumpUntil(refused));
    const REDivu::GFExtend::DownLoadResult result = refused.GetResult();
    EXPECT_TRUE(result.IsError);
    EXPECT_FALSE(result.ErrorMessage.empty());
    EXPECT_EQ(std::any_cast<int>(result.UserData), 9);
    EXPECT_EQ(AwaitableExtensions::PendingCount(), 0u);
}

TEST_F(AwaitableWebTest, TwoRequestsEachGetTheirOwnBody) {
    server.Routes().Get("/a", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("alpha", "text/plain");
    });
    server.Routes().Get("/b", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("beta", "text/plain");
    });
    server.Start();
    // Both requests are open together and report through the same kinds of event, so each result
    // has to be matched to its own request.
    auto a = AwaitableExtensions::AddWebRequestAsync(web, server.Url("/a"));
    auto b = AwaitableExtensions::AddWebRequestAsync(web, server.Url("/b"));
    ASSERT_TRUE(PumpUntil(a));
    // The second request may already have finished while the first was being pumped, in which case
    // this returns at once.
    ASSERT_TRUE(PumpUntil(b));
    const WebResult first = a.GetResult();
    const WebResult second = b.GetResult();
    EXPECT_FALSE(first.IsError);
    EXPECT_EQ(std::string(first.Bytes.begin(), first.Bytes.end()), "alpha");
    EXPECT_EQ(std::string(second.Bytes.begin(), second.Bytes.end()), "beta");
}

}  // namespace
