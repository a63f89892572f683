#pragma once

#include "ad_sdk/ads/HouseAdScreen.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace ZQ {

class AdBase;

// What the ad orchestrator is started with: the canvas its views go under, whether a newly
// loaded banner shows by itself, and how the house network gets its pictures.
struct AdOrchestratorStart {
    engine::GameObject* canvas = nullptr;
    bool autoShowBanner = true;
    HousePictureLoader loadPicture;
};

// The providers of this platform by configured name: `medm`, the house network, and "own",
// the maker's cross-promotion (its pictures come through the same loader, as "file:///"
// paths of the download cache). Other names give none and are skipped.
std::unique_ptr<AdBase> CreateAdItem(const std::string& name,
                                     const HousePictureLoader& loadPicture);

// Starts the orchestrator (it then waits for remote configuration by itself).
void StartAdOrchestrator(const AdOrchestratorStart& start);

}  // namespace ZQ
