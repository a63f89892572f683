#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "framework/base/UserData.h"
#include "framework/resource/ViewTemplate.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace GameFramework {

// Editor: assets straight from the project folders. Package: the assets shipped with the
// app, usable after InitResources. Updatable: downloaded assets in the read-write folder win
// over shipped ones, after the version list has been brought up to date.
enum class ResourceMode { Editor, Package, Updatable };

// ViewTemplate: a view built by code, registered with ResourceManager::RegisterViewTemplate.
enum class AssetType { Texture, SpriteAtlas, Text, SoundClip, ViewTemplate };

struct TextAsset {
    std::string Name;
    std::string Text;
};

// What a load gives: exactly the alternative its AssetType names.
using Asset =
    std::variant<std::shared_ptr<engine::Texture>, std::shared_ptr<engine::SpriteAtlas>,
                 std::shared_ptr<const TextAsset>, std::shared_ptr<const engine::SoundClip>,
                 std::shared_ptr<const ViewTemplate>>;

struct ResourceFolders {
    std::filesystem::path ReadOnly;   // the shipped data folder
    std::filesystem::path Generated;  // what the build's asset generator wrote; may be empty
    std::filesystem::path ReadWrite;  // downloads and the local version list
};

struct LoadAssetCallbacks {
    std::function<void(const std::string& assetName, const Asset& asset, double duration,
                       const UserData& userData)>
        Success;
    std::function<void(const std::string& assetName, const std::string& errorMessage,
                       const UserData& userData)>
        Failure;
    std::function<void(const std::string& assetName, float progress, const UserData& userData)>
        Update;
};

}  // namespace GameFramework
