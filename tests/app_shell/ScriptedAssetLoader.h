/*
 * Collects asset requests so that a test can answer them by index, in whatever order it likes. A
 * request stays in the list after its answer, so indexes keep the order of asking and one request
 * can get progress reports before its result.
 */
#pragma once

#include "app_shell/builtin/AssetLoader.h"

#include <string>
#include <utility>
#include <vector>

namespace app_shell_test {

// A resource service the test answers by hand: every request waits until Succeed or Fail.
struct ScriptedAssetLoader {
    struct Request {
        std::string assetName;
        GameFramework::AssetType type;
        GameFramework::LoadAssetCallbacks callbacks;
        GameFramework::UserData userData;
    };

    Velmora::scripts::Asset::LoadAssetFunction Function() {
        // The returned function holds a pointer to this loader, so the loader must stay in place
        // for as long as the function is in use.
        return [this](std::string name, GameFramework::AssetType type,
                      GameFramework::LoadAssetCallbacks callbacks, GameFramework::UserData data) {
            requests.push_back({std::move(name), type, std::move(callbacks), std::move(data)});
        };
    }

    void Progress(std::size_t index, float progress) {
        // An index with no request makes at() throw. Callbacks that were left empty are skipped,
        // here and in the two answers below.
        Request& r = requests.at(index);
        if (r.callbacks.Update) r.callbacks.Update(r.assetName, progress, r.userData);
    }
    void Succeed(std::size_t index, const GameFramework::Asset& asset) {
        Request& r = requests.at(index);
        if (r.callbacks.Success) r.callbacks.Success(r.assetName, asset, 0.0, r.userData);
    }
    void Fail(std::size_t index, const std::string& error = "missing") {
        Request& r = requests.at(index);
        if (r.callbacks.Failure) r.callbacks.Failure(r.assetName, error, r.userData);
    }

    std::vector<Request> requests;
};

}  // namespace app_shell_test
