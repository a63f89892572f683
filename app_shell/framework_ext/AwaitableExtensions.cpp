/*
 * Turns the framework's event-based requests into awaitable tasks. A form, entity, web or download
 * call files a copy of its completion source in one shared PendingRequests under an id, then
 * awaits the source's task; the handlers that SubscribeEvent puts on the bus take the source out
 * by that id and complete it. SubscribeEvent therefore has to run before a request's result event
 * arrives, or the task stays pending. Asset loads bypass the bus and the maps and finish through
 * callbacks. Form, entity and asset failures throw from the await, while web and download failures
 * come back as values.
 */
#include "app_shell/framework_ext/AwaitableExtensions.h"

#include "framework/download/DownloadEvents.h"
#include "framework/download/DownloadManager.h"
#include "framework/entity/EntityEvents.h"
#include "framework/entity/EntityManager.h"
#include "framework/events/EventBus.h"
#include "framework/ui/UIFormEvents.h"
#include "framework/ui/UIManager.h"
#include "framework/web/WebRequestEvents.h"
#include "framework/web/WebRequestManager.h"

#include <map>

namespace REDivu::GFExtend {

namespace {

using GameFramework::EntityLogic;
using GameFramework::UIFormLogic;

// One map per kind of request, because ids are matched only within a kind: a form and a download
// may both be pending under 3.
struct PendingRequests {
    GameFramework::EventBus* bus = nullptr;
    std::vector<GameFramework::SubscriptionToken> subscriptions;
    std::map<int, engine::TaskCompletionSource<UIFormLogic*>> uiForms;
    std::map<int, engine::TaskCompletionSource<EntityLogic*>> entities;
    std::map<int, engine::TaskCompletionSource<WebResult>> webRequests;
    std::map<int, engine::TaskCompletionSource<DownLoadResult>> downloads;
};

PendingRequests& State() {
    static PendingRequests state;
    return state;
}

// One subscriber identity for all twelve handlers.
const int kSubscriber = 0;

// Removes the source from its map before the caller completes it, so code that runs on completion
// can add or drop requests without disturbing a held iterator. An id that is not pending gives
// nullopt, and the handlers then ignore the event.
template <class Map>
std::optional<typename Map::mapped_type> Take(Map& map, int key) {
    auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    auto source = std::move(found->second);
    map.erase(found);
    return source;
}

// Copies of a source share one task, so failing this by-value copy fails the task the caller
// awaits. The text is logged as an argument to "{0}", which keeps braces inside it from being read
// as format fields.
template <class T>
void Fail(engine::TaskCompletionSource<T> source, const std::string& message) {
    engine::Log::Error("{0}", message);
    source.TrySetException(std::make_exception_ptr(GameFrameworkException(message)));
}

// Copies byte for byte, embedded zeros included; a char of -1 becomes 255.
std::vector<std::uint8_t> ToBytes(const std::string& body) {
    return std::vector<std::uint8_t>(body.begin(), body.end());
}

// Moves the sources out and empties the map first, so they are destroyed only when the caller's
// vector goes, after the map is already consistent.
template <class T>
std::vector<engine::TaskCompletionSource<T>> Drain(
    std::map<int, engine::TaskCompletionSource<T>>& map) {
    std::vector<engine::TaskCompletionSource<T>> all;
    for (auto& [key, source] : map)
        all.push_back(std::move(source));
    map.clear();
    return all;
}

}  // namespace

namespace detail {
// The cases follow the order of the alternatives in the Asset variant and must change with it;
// whatever is not 0, 1 or 2 is named as a sound clip.
std::string_view AssetTypeName(const GameFramework::Asset& asset) {
    switch (asset.index()) {
        case 0:
            return AssetKind<engine::Texture>::Name;
        case 1:
            return AssetKind<engine::SpriteAtlas>::Name;
        case 2:
            return AssetKind<const GameFramework::TextAsset>::Name;
        default:
            return AssetKind<const engine::SoundClip>::Name;
    }
}
}  // namespace detail

void AwaitableExtensions::SubscribeEvent(GameFramework::EventBus& bus) {
    PendingRequests& state = State();
    // Without this check a repeated call would go on to UnsubscribeEvent and drop the requests
    // still pending.
    if (state.bus == &bus) return;
    UnsubscribeEvent();
    state.bus = &bus;
    // Only the address matters, as the subscriber's identity; the value is not read.
    const void* me = &kSubscriber;

    state.subscriptions.push_back(bus.Subscribe<GameFramework::OpenUIFormSuccessEventArgs>(
        me, "OnOpenUIFormSuccess", [](const void*, const auto& e) {
            if (auto source = Take(State().uiForms, e.SerialId)) source->TrySetResult(e.UIForm());
        }));
    state.subscriptions.push_back(bus.Subscribe<GameFramework::OpenUIFormFailureEventArgs>(
        me, "OnOpenUIFormFailure", [](const void*, const auto& e) {
            if (auto source = Take(State().uiForms, e.SerialId)) Fail(*source, e.ErrorMessage);
        }));
    state.subscriptions.push_back(bus.Subscribe<GameFramework::ShowEntitySuccessEventArgs>(
        me, "OnShowEntitySuccess", [](const void*, const auto& e) {
            // Entities are matched by the id the caller chose, not by a serial number from the
            // framework.
            if (auto source = Take(State().entities, e.EntityId)) source->TrySetResult(e.Entity());
        }));
    state.subscriptions.push_back(bus.Subscribe<GameFramework::ShowEntityFailureEventArgs>(
        me, "OnShowEntityFailure", [](const void*, const auto& e) {
            if (auto source = Take(State().entities, e.EntityId)) Fail(*source, e.ErrorMessage);
        }));
    state.subscriptions.push_back(bus.Subscribe<GameFramework::WebRequestSuccessEventArgs>(
        me, "OnWebRequestSuccess", [](const void*, const auto& e) {
            if (auto source = Take(State().webRequests, e.SerialId))
                source->TrySetResult(WebResult{ToBytes(e.Body), false, {}, e.UserDataValue});
        }));
    state.subscriptions.push_back(bus.Subscribe<GameFramework::WebRequestFailureEventArgs>(
        me, "OnWebRequestFailure", [](const void*, const auto& e) {
            // A failed request still completes its task normally, with empty Bytes and IsError
            // set, so callers must check IsError instead of catching.
            if (auto source = Take(State().webRequests, e.SerialId))
                source->TrySetResult(WebResult{{}, true, e.ErrorMessage, e.UserDataValue});
        }));
    state.subscriptions.push_back(bus.Subscribe<GameFramework::DownloadSuccessEventArgs>(
        me, "OnDownloadSuccess", [](const void*, const auto& e) {
            if (auto source = Take(State().downloads, e.SerialId))
                source->TrySetResult(DownLoadResult{false, {}, e.UserDataValue});
        }));
    state.subscriptions.push_back(bus.Subscribe<GameFramework::DownloadFailureEventArgs>(
        me, "OnDownloadFailure", [](const void*, const auto& e) {
            if (auto source = Take(State().downloads, e.SerialId))
                source->TrySetResult(DownLoadResult{true, e.ErrorMessage, e.UserDataValue});
        }));
}

void AwaitableExtensions::UnsubscribeEvent() {
    PendingRequests& state = State();
    // The bus is held as a plain pointer, so it must still be alive here: call this before
    // destroying it. With no bus the pending maps are emptied all the same.
    if (state.bus != nullptr) {
        for (const GameFramework::SubscriptionToken& token : state.subscriptions)
            state.bus->Unsubscribe(token);
    }
    state.subscriptions.clear();
    state.bus = nullptr;
    // Dropped outside the maps: a source going away resumes nothing.
    auto forms = Drain(state.uiForms);
    auto entities = Drain(state.entities);
    auto web = Drain(state.webRequests);
    auto downloads = Drain(state.downloads);
}

// Counts form, entity, web and download requests; asset loads are not included, since their
// sources live only in the load callbacks.
std::size_t AwaitableExtensions::PendingCount() {
    const PendingRequests& state = State();
    return state.uiForms.size() + state.entities.size() + state.webRequests.size() +
           state.downloads.size();
}

engine::Task<UIFormLogic*> AwaitableExtensions::OpenUIFormAsync(
    GameFramework::UIManager& ui, std::string uiFormAssetName, std::string uiGroupName,
    int priority, bool pauseCoveredUIForm, GameFramework::UserData userData) {
    engine::TaskCompletionSource<UIFormLogic*> source;
    const int serialId = ui.OpenUIForm(std::move(uiFormAssetName), std::move(uiGroupName), priority,
                                       pauseCoveredUIForm, std::move(userData));
    // The id is known only once OpenUIForm returns, so the source is filed afterwards, and this
    // relies on the result event coming later than this line. The map's copy and the local one
    // share the task awaited below.
    State().uiForms.insert_or_assign(serialId, source);
    UIFormLogic* form = co_await source.GetTask();
    co_return form;
}

engine::Task<EntityLogic*> AwaitableExtensions::ShowEntityAsync(
    GameFramework::EntityManager& entity, int entityId, std::string entityAssetName,
    std::string entityGroupName, GameFramework::UserData userData) {
    auto& entities = State().entities;
    // The caller picks the id, so it can repeat. If 7 is pending, a second call for 7 throws here
    // and the first keeps its source.
    if (entities.contains(entityId)) {
        throw GameFrameworkException(
            fmt::format("Show entity failure: entity id {0} is still pending.", entityId));
    }
    engine::TaskCompletionSource<EntityLogic*> source;
    // Filed before ShowEntity, as the id is already known, so even an event raised inside that
    // call finds its source.
    entities.emplace(entityId, source);
    try {
        entity.ShowEntity(entityId, std::move(entityAssetName), std::move(entityGroupName),
                          std::move(userData));
    } catch (const std::exception& e) {
        // A request that never started gets no event to remove it; left in the map, its id would
        // be refused as pending on later calls. The error is rethrown as GameFrameworkException,
        // the type that failure events also produce.
        State().entities.erase(entityId);
        throw GameFrameworkException(e.what());
    }
    EntityLogic* shown = co_await source.GetTask();
    co_return shown;
}

// Both callbacks hold their own copy of the source, which keeps it alive until the load ends.
// Nothing is stored in State, so UnsubscribeEvent does not drop a running load.
void AwaitableExtensions::LoadAsset(GameFramework::ResourceManager& resource, std::string assetName,
                                    GameFramework::AssetType type,
                                    engine::TaskCompletionSource<GameFramework::Asset> source) {
    GameFramework::LoadAssetCallbacks callbacks;
    callbacks.Success = [source](const std::string&, const GameFramework::Asset& asset, double,
                                 const GameFramework::UserData&) {
        // The captured source is const inside this lambda, so the result is set through a copy
        // that shares the same task.
        auto completion = source;
        completion.TrySetResult(asset);
    };
    callbacks.Failure = [source](const std::string&, const std::string& error,
                                 const GameFramework::UserData&) { Fail(source, error); };
    resource.LoadAsset(std::move(assetName), type, std::move(callbacks));
}

engine::Task<WebResult> AwaitableExtensions::AddWebRequestAsync(
    GameFramework::WebRequestManager& web, std::string webRequestUri,
    std::optional<std::string> postData, GameFramework::UserData userData) {
    engine::TaskCompletionSource<WebResult> source;
    const int serialId =
        web.AddWebRequest(std::move(webRequestUri), std::move(postData), std::move(userData));
    // Filed under the serial number just returned, which both the success and the failure handler
    // look up.
    State().webRequests.insert_or_assign(serialId, source);
    WebResult result = co_await source.GetTask();
    co_return result;
}

engine::Task<DownLoadResult> AwaitableExtensions::AddDownloadAsync(
    GameFramework::DownloadManager& download, std::string downloadPath, std::string downloadUri,
    GameFramework::UserData userData) {
    engine::TaskCompletionSource<DownLoadResult> source;
    const int serialId =
        download.AddDownload(std::move(downloadPath), std::move(downloadUri), std::move(userData));
    State().downloads.insert_or_assign(serialId, source);
    DownLoadResult result = co_await source.GetTask();
    co_return result;
}

}  // namespace REDivu::GFExtend
