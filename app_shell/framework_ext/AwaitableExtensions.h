#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "framework/base/UserData.h"
#include "framework/entity/EntityLogic.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/UIFormLogic.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {
class DownloadManager;
class EntityManager;
class EventBus;
class UIManager;
class WebRequestManager;
}  // namespace GameFramework

namespace REDivu::GFExtend {

// A form, entity or asset the framework could not deliver; the message is its error text.
class GameFrameworkException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a web request came to. Requests never fail their task: IsError says whether it failed.
struct WebResult {
    std::vector<std::uint8_t> Bytes;
    bool IsError = false;
    std::string ErrorMessage;
    GameFramework::UserData UserData;
};

struct DownLoadResult {
    bool IsError = false;
    std::string ErrorMessage;
    GameFramework::UserData UserData;
};

namespace detail {
template <class T>
struct AssetKind;
template <>
struct AssetKind<engine::Texture> {
    static constexpr GameFramework::AssetType Type = GameFramework::AssetType::Texture;
    static constexpr std::string_view Name = "Texture";
};
template <>
struct AssetKind<engine::SpriteAtlas> {
    static constexpr GameFramework::AssetType Type = GameFramework::AssetType::SpriteAtlas;
    static constexpr std::string_view Name = "SpriteAtlas";
};
template <>
struct AssetKind<const GameFramework::TextAsset> {
    static constexpr GameFramework::AssetType Type = GameFramework::AssetType::Text;
    static constexpr std::string_view Name = "TextAsset";
};
template <>
struct AssetKind<const engine::SoundClip> {
    static constexpr GameFramework::AssetType Type = GameFramework::AssetType::SoundClip;
    static constexpr std::string_view Name = "SoundClip";
};
std::string_view AssetTypeName(const GameFramework::Asset& asset);
}  // namespace detail

// The framework's long operations as awaitable tasks. Each pending request keeps one
// completion source, keyed by what the framework's result event carries back, and completes
// or fails exactly once from the matching event.
//
// Main thread only. Results are values: nothing handed out is reused behind the caller.
class AwaitableExtensions {
  public:
    // Subscribes the result handlers on the bus. Calling it again with the same bus does
    // nothing; with another bus, the old one's handlers go and pending requests are dropped.
    static void SubscribeEvent(GameFramework::EventBus& bus);
    // Unsubscribes and drops every pending request (their tasks never complete; their owners
    // end them). For shutdown and tests.
    static void UnsubscribeEvent();

    static engine::Task<GameFramework::UIFormLogic*> OpenUIFormAsync(
        GameFramework::UIManager& ui, std::string uiFormAssetName, std::string uiGroupName,
        int priority, bool pauseCoveredUIForm, GameFramework::UserData userData = {});

    // Fails at once, showing nothing, when that entity id is still pending.
    static engine::Task<GameFramework::EntityLogic*> ShowEntityAsync(
        GameFramework::EntityManager& entity, int entityId, std::string entityAssetName,
        std::string entityGroupName, GameFramework::UserData userData = {});

    // The asset as T; fails with "Load asset failure load type is {0} but asset type is {1}."
    // when the asset loaded as `loadAs` is not a T.
    template <class T>
    static engine::Task<std::shared_ptr<T>> LoadAssetAsync(
        GameFramework::ResourceManager& resource, std::string assetName,
        GameFramework::AssetType loadAs = detail::AssetKind<T>::Type);
    // None for none; the assets in the order of the names; fails when any load fails.
    template <class T>
    static engine::Task<std::optional<std::vector<std::shared_ptr<T>>>> LoadAssetsAsync(
        GameFramework::ResourceManager& resource, std::optional<std::vector<std::string>> names);

    // A POST of postData when set, otherwise a GET.
    static engine::Task<WebResult> AddWebRequestAsync(GameFramework::WebRequestManager& web,
                                                      std::string webRequestUri,
                                                      std::optional<std::string> postData = {},
                                                      GameFramework::UserData userData = {});
    static engine::Task<DownLoadResult> AddDownloadAsync(GameFramework::DownloadManager& download,
                                                         std::string downloadPath,
                                                         std::string downloadUri,
                                                         GameFramework::UserData userData = {});

    static std::size_t PendingCount();

  private:
    static void LoadAsset(GameFramework::ResourceManager& resource, std::string assetName,
                          GameFramework::AssetType type,
                          engine::TaskCompletionSource<GameFramework::Asset> source);
};

template <class T>
engine::Task<std::shared_ptr<T>> AwaitableExtensions::LoadAssetAsync(
    GameFramework::ResourceManager& resource, std::string assetName,
    GameFramework::AssetType loadAs) {
    engine::TaskCompletionSource<GameFramework::Asset> source;
    LoadAsset(resource, std::move(assetName), loadAs, source);
    GameFramework::Asset asset = co_await source.GetTask();
    auto* typed = std::get_if<std::shared_ptr<T>>(&asset);
    if (typed == nullptr || *typed == nullptr) {
        const std::string message =
            fmt::format("Load asset failure load type is {0} but asset type is {1}.",
                        detail::AssetTypeName(asset), detail::AssetKind<T>::Name);
        engine::Log::Error("{0}", message);
        throw GameFrameworkException(message);
    }
    co_return *typed;
}

template <class T>
engine::Task<std::optional<std::vector<std::shared_ptr<T>>>> AwaitableExtensions::LoadAssetsAsync(
    GameFramework::ResourceManager& resource, std::optional<std::vector<std::string>> names) {
    if (!names) co_return std::nullopt;
    std::vector<engine::Task<std::shared_ptr<T>>> loads;
    loads.reserve(names->size());
    for (std::string& name : *names)
        loads.push_back(LoadAssetAsync<T>(resource, std::move(name)));
    std::vector<std::shared_ptr<T>> assets = co_await engine::WhenAll(std::move(loads));
    co_return std::optional<std::vector<std::shared_ptr<T>>>(std::move(assets));
}

}  // namespace REDivu::GFExtend
