/*
 * Finds assets on disk, loads them once and shares them through loaded_, which is keyed by name
 * and type together. LoadAsset has two routes. Pictures may be decoded on a worker and then
 * uploaded by UploadDecoded from the queue, with decoding_ holding the requests that wait for
 * them. Other requests are posted to Finish, which takes the asset from loaded_ or calls Read.
 * Both routes report success through Finish, and LoadAssetAsync wraps the same callbacks in a
 * task.
 */
#include "framework/resource/ResourceManager.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "framework/resource/AssetPath.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace GameFramework {

namespace {

constexpr std::string_view kSpriteAtlasExtension = ".spriteatlas";

// An atlas is named by its ".spriteatlas" asset; on disk it is its frames file (".json")
// beside its picture.
std::string AtlasFramesFile(std::string assetName) {
    // "Ui/Main.spriteatlas" becomes "Ui/Main.json"; a name with another ending passes through
    // unchanged.
    if (assetName.ends_with(kSpriteAtlasExtension))
        assetName.replace(assetName.size() - kSpriteAtlasExtension.size(),
                          kSpriteAtlasExtension.size(), ".json");
    return assetName;
}

}  // namespace

ResourceManager::ResourceManager(engine::MainThreadQueue& queue, ResourceFolders folders,
                                 engine::IRenderer* renderer, engine::AudioDevice* audio)
    : folders_(std::move(folders)),
      renderer_(renderer),
      audio_(audio),
      deferred_(queue),
      queue_(queue) {}

// An upload still in the queue checks this flag before it touches the manager.
ResourceManager::~ResourceManager() {
    *alive_ = false;
}

std::optional<std::filesystem::path> ResourceManager::ResolveAssetPath(
    std::string_view assetName) const {
    // The order decides which copy wins. In Updatable mode a file in ReadWrite hides the one of
    // the same name in Generated, which in turn hides the one in ReadOnly.
    std::vector<const std::filesystem::path*> roots;
    if (mode_ == ResourceMode::Updatable) roots.push_back(&folders_.ReadWrite);
    roots.push_back(&folders_.Generated);
    roots.push_back(&folders_.ReadOnly);
    for (const std::filesystem::path* root : roots) {
        if (root->empty()) continue;
        auto mapped = MapAssetPath(assetName, *root);
        if (!mapped) return std::nullopt;  // the same name is unsafe under every root
        // With an error code, is_regular_file returns false instead of throwing, so an unreadable
        // location just moves the search on to the next root.
        std::error_code error;
        if (std::filesystem::is_regular_file(*mapped, error)) return mapped;
    }
    return std::nullopt;
}

void ResourceManager::LoadAsset(std::string assetName, AssetType type, LoadAssetCallbacks callbacks,
                                UserData userData) {
    // The callbacks and user data are passed by reference and moved from only when this returns
    // true. On false they are intact and can be moved into the posted call below.
    if (DecodeOffThread(assetName, type, callbacks, userData)) return;
    deferred_.Post(
        [this, assetName = std::move(assetName), type, callbacks = std::move(callbacks),
         userData = std::move(userData)] { Finish(assetName, type, callbacks, userData); });
}

bool ResourceManager::DecodeOffThread(const std::string& assetName, AssetType type,
                                      LoadAssetCallbacks& callbacks, UserData& userData) {
    // Pictures already in loaded_ are turned away as well: Finish serves them from there without a
    // decode.
    if (!pictureWorkers_ || renderer_ == nullptr ||
        (type != AssetType::SpriteAtlas && type != AssetType::Texture) ||
        loaded_.contains(std::pair(assetName, type)))
        return false;
    auto key = std::pair(assetName, type);
    // Requests for a picture already being decoded join its list. Three loads of one texture made
    // before it is ready cost one decode and one upload, followed by three calls of Finish.
    if (auto waiting = decoding_.find(key); waiting != decoding_.end()) {
        waiting->second.push_back({std::move(callbacks), std::move(userData)});
        return true;
    }
    const auto path =
        ResolveAssetPath(type == AssetType::SpriteAtlas ? AtlasFramesFile(assetName) : assetName);
    // A missing picture fails the ordinary way, from the queue.
    if (!path) return false;
    // This entry marks the decode as begun. UploadDecoded takes it out again, whether or not the
    // picture could be read.
    decoding_[key].push_back({std::move(callbacks), std::move(userData)});
    std::optional<std::future<DecodedPicture>> early;
    if (prefetch_ != nullptr) {
        // Noted whether or not an early decode exists, so the picture gets onto the next list
        // either way.
        prefetch_->Note(type, *path);
        early = prefetch_->Take(type, *path);
    }
    // An early decode may still be running. Waiting for it with get() happens on this worker, so
    // the thread that called LoadAsset is not held up.
    workers_.emplace_back(
        [this, assetName, type, path = *path, alive = alive_, early = std::move(early)]() mutable {
            // Shared: the queue keeps copyable callbacks, and pixels are move-only.
            auto decoded =
                std::make_shared<DecodedPicture>(early ? early->get() : DecodePicture(type, path));
            engine::ReleaseSdlThreadState();
            // The manager is read only on the main thread, after checking it still exists.
            queue_.Post([this, assetName, type, alive, decoded] {
                if (*alive) UploadDecoded(assetName, type, std::move(*decoded));
            });
        });
    return true;
}

void ResourceManager::UploadDecoded(const std::string& assetName, AssetType type,
                                    DecodedPicture decoded) {
    // Taken out of the map before any callback runs. A callback that loads the same picture again
    // therefore cannot add to the list being walked below; it finds the loaded asset or, after a
    // failure, starts a new decode.
    auto node = decoding_.extract(std::pair(assetName, type));
    if (node.empty()) return;
    Asset asset;
    bool made = false;
    if (auto* atlas = std::get_if<engine::DecodedAtlas>(&decoded)) {
        if (auto uploaded = engine::SpriteAtlas::Upload(*renderer_, std::move(*atlas))) {
            asset = std::move(uploaded);
            made = true;
        }
    } else if (auto* pixels = std::get_if<engine::Surface>(&decoded)) {
        // An exception from the renderer is logged and leaves made false, so the waiting requests
        // get their Failure callback instead of being lost.
        try {
            asset = renderer_->CreateTexture(*pixels);
            made = true;
        } catch (const std::exception& e) {
            engine::Log::Error("Texture {0} cannot be made: {1}", assetName, e.what());
        }
    }
    // emplace does not replace: if Keep stored an asset under this key during the decode, that one
    // stays and is what Finish hands out.
    if (made) loaded_.emplace(std::pair(assetName, type), asset);
    const std::string error = type == AssetType::SpriteAtlas
                                  ? fmt::format("Sprite atlas '{0}' can not be read.", assetName)
                                  : fmt::format("Texture '{0}' can not be read.", assetName);
    for (const Waiting& waiting : node.mapped()) {
        if (made) {
            // Finish looks the asset up afresh for each request. If an earlier callback unloaded
            // it, the next request reads it again through Read.
            Finish(assetName, type, waiting.callbacks, waiting.userData);
        } else if (waiting.callbacks.Failure) {
            waiting.callbacks.Failure(assetName, error, waiting.userData);
        }
    }
}

void ResourceManager::Finish(const std::string& assetName, AssetType type,
                             const LoadAssetCallbacks& callbacks, const UserData& userData) {
    Asset asset;
    try {
        // Looked up when the request runs, not when it was posted, so the second of two queued
        // loads of one asset finds what the first one stored.
        auto cached = loaded_.find(std::pair(assetName, type));
        if (cached != loaded_.end()) {
            asset = cached->second;
        } else {
            asset = Read(assetName, type);
            loaded_.emplace(std::pair(assetName, type), asset);
        }
    } catch (const std::exception& e) {
        if (callbacks.Failure) callbacks.Failure(assetName, e.what(), userData);
        return;
    }
    // The callbacks run outside the try block, so an exception thrown by Success is not reported
    // as a failed load. Loading has no intermediate steps here: Update comes once, with 1.0, just
    // before Success.
    if (callbacks.Update) callbacks.Update(assetName, 1.0f, userData);
    if (callbacks.Success) callbacks.Success(assetName, asset, 0.0, userData);
}

// Reads synchronously and throws ResourceLoadError when the asset is missing, unreadable or lacks
// its device. Storing the result is left to Finish, so a failed read leaves nothing behind and a
// later load tries again.
Asset ResourceManager::Read(const std::string& assetName, AssetType type) {
    // Code-built views have no file behind them.
    if (type == AssetType::ViewTemplate) {
        auto found = viewTemplates_.find(assetName);
        if (found == viewTemplates_.end())
            throw ResourceLoadError(fmt::format(
                "Can not find view template '{0}'; no builder is registered.", assetName));
        return found->second;
    }
    const std::string fileName =
        type == AssetType::SpriteAtlas ? AtlasFramesFile(assetName) : assetName;
    const auto path = ResolveAssetPath(fileName);
    if (!path) throw ResourceLoadError(fmt::format("Can not find asset '{0}'.", assetName));
    switch (type) {
        case AssetType::Texture: {
            if (renderer_ == nullptr)
                throw ResourceLoadError(fmt::format("No renderer for texture '{0}'.", assetName));
            auto texture = engine::LoadTexture(*renderer_, *path);
            if (!texture)
                throw ResourceLoadError(fmt::format("Texture '{0}' can not be read.", assetName));
            return texture;
        }
        case AssetType::SpriteAtlas: {
            if (renderer_ == nullptr)
                throw ResourceLoadError(fmt::format("No renderer for atlas '{0}'.", assetName));
            auto atlas = engine::SpriteAtlas::Load(*renderer_, *path);
            if (!atlas)
                throw ResourceLoadError(
                    fmt::format("Sprite atlas '{0}' can not be read.", assetName));
            return atlas;
        }
        case AssetType::Text: {
            std::ifstream in(*path, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // The state of the input is tested, not that of text. Copying an empty file sets the
            // fail bit on text alone, so an empty file yields an empty asset, while a file that
            // could not be opened is an error.
            if (!in && !in.eof())
                throw ResourceLoadError(fmt::format("Text '{0}' can not be read.", assetName));
            return std::make_shared<const TextAsset>(TextAsset{assetName, std::move(text).str()});
        }
        case AssetType::SoundClip: {
            if (audio_ == nullptr)
                throw ResourceLoadError(fmt::format("No audio device for sound '{0}'.", assetName));
            auto clip = audio_->LoadSound(*path);
            if (!clip)
                throw ResourceLoadError(fmt::format("Sound '{0}' can not be read.", assetName));
            return clip;
        }
        case AssetType::ViewTemplate:
            break;  // answered above
    }
    // Reached when type holds a value that no case returns for, so the function cannot end without
    // a result.
    throw ResourceLoadError(fmt::format("Unknown asset type for '{0}'.", assetName));
}

engine::Task<Asset> ResourceManager::LoadAssetAsync(std::string assetName, AssetType type) {
    engine::TaskCompletionSource<Asset> source;
    LoadAssetCallbacks callbacks;
    callbacks.Success = [source](const std::string&, const Asset& asset, double,
                                 const UserData&) mutable { source.TrySetResult(asset); };
    callbacks.Failure = [source](const std::string&, const std::string& error,
                                 const UserData&) mutable {
        // Someone awaiting the task gets the failure text as a ResourceLoadError, where a callback
        // user gets the plain string.
        source.TrySetException(std::make_exception_ptr(ResourceLoadError(error)));
    };
    LoadAsset(std::move(assetName), type, std::move(callbacks));
    return source.GetTask();
}

void ResourceManager::Keep(std::string assetName, AssetType type, Asset asset) {
    // The alternatives are listed in the order of the types.
    if (asset.index() != static_cast<std::size_t>(type))
        throw std::invalid_argument(
            fmt::format("ResourceManager - '{0}' kept as the wrong type.", assetName));
    // An asset already held under this name and type stays; the new one is then not stored. Call
    // UnloadAsset first to replace it.
    loaded_.emplace(std::pair(std::move(assetName), type), std::move(asset));
}

bool ResourceManager::HasLoadedAsset(std::string_view assetName, AssetType type) const {
    return loaded_.contains(std::pair(std::string(assetName), type));
}

void ResourceManager::RegisterViewTemplate(std::string assetName, ViewTemplate::Builder builder) {
    // Built before either map changes, so an exception here leaves the earlier registration in
    // force.
    auto made = std::make_shared<const ViewTemplate>(assetName, std::move(builder));
    // A load made before the new builder keeps what it got; later loads get the new one.
    loaded_.erase(std::pair(assetName, AssetType::ViewTemplate));
    // The name is moved only in this last step, because the lines above still need it.
    viewTemplates_.insert_or_assign(std::move(assetName), std::move(made));
}

bool ResourceManager::HasViewTemplate(std::string_view assetName) const {
    return viewTemplates_.contains(assetName);
}

// Returns false when nothing was held. A decode in progress is not cancelled, so its upload will
// store the asset again afterwards.
bool ResourceManager::UnloadAsset(std::string_view assetName, AssetType type) {
    return loaded_.erase(std::pair(std::string(assetName), type)) > 0;
}

void ResourceManager::InitResources(std::function<void()> onComplete) {
    deferred_.Post([this, onComplete = std::move(onComplete)] {
        // Set inside the posted call and before onComplete, so the callback already sees the
        // manager as ready.
        ready_ = true;
        if (onComplete) onComplete();
    });
}

}  // namespace GameFramework
