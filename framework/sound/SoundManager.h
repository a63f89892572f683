#pragma once

#include "engine/audio/AudioDevice.h"
#include "framework/base/UserData.h"
#include "framework/events/EventBus.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/SoundEvents.h"
#include "framework/sound/SoundGroup.h"
#include "framework/sound/SoundTypes.h"

#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameFramework {

// Sound effects by serial id (1, 2, 3...) in named groups. PlaySound loads the clip through
// the resource manager and plays it in one of the group's agents when it arrives; a clip
// played recently is kept in a small cache and starts within the call (a button click must
// not wait a frame). Either way the outcome is heard on the bus after the call returned:
// PlaySoundSuccessEventArgs or PlaySoundFailureEventArgs. A stopped play is not heard from.
//
// Main thread only. The resource manager, the audio device and the bus must outlive it.
class SoundManager {
  public:
    SoundManager(ResourceManager& resources, engine::AudioDevice& audio, EventBus& bus,
                 std::size_t clipCacheCapacity = 8);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // False when a group of that name exists. Throws std::invalid_argument for bad settings.
    bool AddSoundGroup(std::string name, const SoundGroupSettings& settings = {});
    bool HasSoundGroup(std::string_view name) const { return FindGroup(name) != nullptr; }
    std::size_t SoundGroupCount() const { return groups_.size(); }
    // Throws std::invalid_argument for an unknown group.
    void SetSoundGroupMute(std::string_view name, bool mute);
    bool IsSoundGroupMuted(std::string_view name) const;
    void SetSoundGroupVolume(std::string_view name, float volume);
    float SoundGroupVolume(std::string_view name) const;
    int PlayingSoundCount(std::string_view groupName) const;

    // Never 0. An unknown group, a missing asset or a group whose agents are all kept is a
    // failure event, not an exception: group and asset names come from data tables.
    int PlaySound(std::string soundAssetName, std::string soundGroupName, int priority = 0,
                  const PlaySoundParams& params = {}, UserData userData = {});

    bool IsLoadingSound(int serialId) const { return loading_.contains(serialId); }
    // Sounding (paused included).
    bool IsPlayingSound(int serialId) const;
    bool IsPausedSound(int serialId) const;
    // The spatial blend the play was started with; none when it is not sounding.
    std::optional<float> GetSpatialBlend(int serialId) const;

    // False for an id that is neither loading nor sounding. Stopping a loading play drops it
    // when its clip arrives.
    bool StopSound(int serialId, float fadeOutSeconds = 0.0f);
    bool PauseSound(int serialId);
    bool ResumeSound(int serialId);
    void StopAllLoadedSounds();
    void StopAllLoadingSounds();

    std::size_t CachedClipCount() const { return cache_.size(); }
    bool IsClipCached(std::string_view soundAssetName) const;

  private:
    struct Request {
        std::string assetName;
        std::string groupName;
        int priority = 0;
        PlaySoundParams params;
        UserData userData;
        std::chrono::steady_clock::time_point asked;
    };
    using Clip = std::shared_ptr<const engine::SoundClip>;

    SoundGroup* FindGroup(std::string_view name) const;
    SoundGroup& RequireGroup(std::string_view name) const;
    std::pair<SoundGroup*, SoundGroup::Agent*> FindPlay(int serialId) const;
    void Start(int serialId, const Request& request, const Clip& clip);
    void Fail(int serialId, const Request& request, PlaySoundErrorCode code, std::string message);
    void OnLoaded(int serialId, const Asset& asset);
    void OnLoadFailed(int serialId, const std::string& message);
    Clip CachedClip(std::string_view assetName);
    void Remember(const std::string& assetName, Clip clip);

    ResourceManager& resources_;
    engine::AudioDevice& audio_;
    EventBus& bus_;
    std::size_t cacheCapacity_;
    std::vector<std::unique_ptr<SoundGroup>> groups_;
    std::map<int, Request> loading_;
    // Most recently played first.
    std::list<std::pair<std::string, Clip>> cache_;
    int lastSerial_ = 0;
    std::uint64_t startOrder_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameFramework
