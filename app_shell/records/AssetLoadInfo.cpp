/*
 * Connects a load's success and failure callbacks to its progress record, whose own methods decide
 * what each outcome changes.
 */
#include "app_shell/records/AssetLoadInfo.h"

namespace Velmora::scripts {

GameFramework::LoadAssetCallbacks TrackAssetLoad(const std::shared_ptr<AssetLoadInfo>& info) {
    GameFramework::LoadAssetCallbacks callbacks;
    // A shared pointer captured here would keep a dropped record alive for as long as the
    // callbacks exist.
    const std::weak_ptr<AssetLoadInfo> weak = info;
    callbacks.Success = [weak](const std::string&, const GameFramework::Asset&, double,
                               const GameFramework::UserData&) {
        if (auto record = weak.lock()) record->OnLoadSuccess();
    };
    callbacks.Failure = [weak](const std::string&, const std::string&,
                               const GameFramework::UserData&) {
        if (auto record = weak.lock()) record->OnLoadFailure();
    };
    return callbacks;
}

}  // namespace Velmora::scripts
