#pragma once

#include "engine/async/Task.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/render/IRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/base/DeferredCalls.h"
#include "framework/resource/PicturePrefetch.h"
#include "framework/resource/ResourceTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace GameFramework {

// A load that failed; the message is the framework's error text.
class ResourceLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Loads assets by their project names ("Assets/Velmora/DataTables/Form.txt"). A load is
// answered from the main-thread queue, after LoadAsset has returned: progress (1), then
// success or failure, exactly once. Loaded assets are kept, so every later load of the same
// name and type shares one object (one texture per atlas for the whole run).
//
// Where a name is looked for: in updatable mode the read-write folder first; then the
// generated folder; then the read-only data folder. A name that would leave a folder is a
// failure, never a file outside it.
class ResourceManager {
  public:
    // renderer and audio may be null: textures, atlases or sounds then fail to load.
    ResourceManager(engine::MainThreadQueue& queue, ResourceFolders folders,
                    engine::IRenderer* renderer, engine::AudioDevice* audio);
    // Waits for the atlases still being decoded; their answers are dropped.
    ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Pictures (textures and atlases) are read and decoded to pixels on a worker thread and
    // only made into textures on the main thread, so a window keeps drawing while a large
    // picture loads. Off by default: headless runs answer every load on the next frame, the
    // same in every run.
    void SetDecodePicturesOffThread(bool offThread) { pictureWorkers_ = offThread; }
    // Pictures decoded off the thread are told to `prefetch` and taken from it when it began
    // them early; it must outlive this manager. Null: none.
    void SetPrefetch(PicturePrefetch* prefetch) { prefetch_ = prefetch; }

    ResourceMode Mode() const { return mode_; }
    void SetMode(ResourceMode mode) { mode_ = mode; }
    const ResourceFolders& Folders() const { return folders_; }
    const std::filesystem::path& ReadOnlyPath() const { return folders_.ReadOnly; }
    const std::filesystem::path& ReadWritePath() const { return folders_.ReadWrite; }

    // The existing file the name stands for, or none.
    std::optional<std::filesystem::path> ResolveAssetPath(std::string_view assetName) const;

    void LoadAsset(std::string assetName, AssetType type, LoadAssetCallbacks callbacks,
                   UserData userData = {});
    // Fails with ResourceLoadError.
    engine::Task<Asset> LoadAssetAsync(std::string assetName, AssetType type);
    bool HasLoadedAsset(std::string_view assetName, AssetType type) const;
    // An asset made elsewhere (the window's first picture) kept as if loaded under its name,
    // so loads of that name share it without reading the file. A name already kept keeps what
    // it has. Throws std::invalid_argument when the asset is not of the type.
    void Keep(std::string assetName, AssetType type, Asset asset);
    // Forgets the kept asset, so the next load reads it afresh (a retry after a file was
    // mended); its users keep what they hold. False when none was kept.
    bool UnloadAsset(std::string_view assetName, AssetType type);

    // Makes assetName loadable as AssetType::ViewTemplate; a second builder for a name replaces
    // the first for later loads. Loading a name nobody registered fails with the reason.
    // Throws std::invalid_argument for an empty builder.
    void RegisterViewTemplate(std::string assetName, ViewTemplate::Builder builder);
    bool HasViewTemplate(std::string_view assetName) const;

    // Package mode: the shipped assets need no preparation here, so this only answers (from
    // the queue) that they are ready.
    void InitResources(std::function<void()> onComplete);
    bool ResourcesReady() const { return ready_ || mode_ == ResourceMode::Editor; }

  private:
    void Finish(const std::string& assetName, AssetType type, const LoadAssetCallbacks& callbacks,
                const UserData& userData);
    // True when the load was handed to a worker (its answer comes later from the queue).
    bool DecodeOffThread(const std::string& assetName, AssetType type,
                         LoadAssetCallbacks& callbacks, UserData& userData);
    void UploadDecoded(const std::string& assetName, AssetType type, DecodedPicture decoded);
    Asset Read(const std::string& assetName, AssetType type);

    ResourceFolders folders_;
    engine::IRenderer* renderer_;
    engine::AudioDevice* audio_;
    ResourceMode mode_ = ResourceMode::Package;
    bool ready_ = false;
    std::map<std::pair<std::string, AssetType>, Asset, std::less<>> loaded_;
    std::map<std::string, std::shared_ptr<const ViewTemplate>, std::less<>> viewTemplates_;
    DeferredCalls deferred_;
    engine::MainThreadQueue& queue_;
    bool pictureWorkers_ = false;
    PicturePrefetch* prefetch_ = nullptr;
    struct Waiting {
        LoadAssetCallbacks callbacks;
        UserData userData;
    };
    // Pictures being decoded, with the loads that wait for each.
    std::map<std::pair<std::string, AssetType>, std::vector<Waiting>, std::less<>> decoding_;
    // Answers posted by a worker after the manager went find it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::jthread> workers_;
};

}  // namespace GameFramework
