/*
 * Turns play requests into sounds on the audio device, by way of asset loading, a small clip cache
 * and the agents of the sound groups. A request whose clip is cached goes straight to Start;
 * others wait in loading_ under their serial id until the load calls back. Success and failure are
 * announced as events on the bus, while a play stopped during its load ends without either. Later
 * calls find a sounding play by searching the groups for its serial id.
 */
#include "framework/sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace GameFramework {

namespace {

engine::Duration Seconds(float seconds) {
    // NaN and infinity have to be caught before the cast, which has no defined result for them.
    // Negative times count as zero.
    if (!std::isfinite(seconds) || seconds <= 0.0f) return engine::Duration::zero();
    return std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

SoundManager::SoundManager(ResourceManager& resources, engine::AudioDevice& audio, EventBus& bus,
                           std::size_t clipCacheCapacity)
    : resources_(resources), audio_(audio), bus_(bus), cacheCapacity_(clipCacheCapacity) {}

SoundManager::~SoundManager() {
    *alive_ = false;
    // Silences what is sounding. Loads still under way are not cancelled; their callbacks see the
    // flag and do nothing.
    StopAllLoadedSounds();
}

bool SoundManager::AddSoundGroup(std::string name, const SoundGroupSettings& settings) {
    if (HasSoundGroup(name)) return false;
    // Held by pointer, so a group keeps its address when the list grows. Settings the group
    // refuses throw out of its constructor, and nothing is added.
    groups_.push_back(std::make_unique<SoundGroup>(std::move(name), settings));
    return true;
}

SoundGroup* SoundManager::FindGroup(std::string_view name) const {
    for (const auto& group : groups_)
        if (group->Name() == name) return group.get();
    return nullptr;
}

// For calls that name a group directly, where an unknown name throws. Plays use FindGroup instead
// and report the same mistake as a failure event.
SoundGroup& SoundManager::RequireGroup(std::string_view name) const {
    SoundGroup* group = FindGroup(name);
    if (group == nullptr)
        throw std::invalid_argument("SoundManager - no sound group '" + std::string(name) + "'");
    return *group;
}

void SoundManager::SetSoundGroupMute(std::string_view name, bool mute) {
    RequireGroup(name).SetMute(mute, audio_);
}
bool SoundManager::IsSoundGroupMuted(std::string_view name) const {
    return RequireGroup(name).Mute();
}
void SoundManager::SetSoundGroupVolume(std::string_view name, float volume) {
    RequireGroup(name).SetVolume(volume, audio_);
}
float SoundManager::SoundGroupVolume(std::string_view name) const {
    return RequireGroup(name).Volume();
}
int SoundManager::PlayingSoundCount(std::string_view groupName) const {
    return RequireGroup(groupName).PlayingCount(audio_);
}

int SoundManager::PlaySound(std::string soundAssetName, std::string soundGroupName, int priority,
                            const PlaySoundParams& params, UserData userData) {
    // Taken before any check, so even a play that fails at once has an id to match with its
    // failure event.
    const int serialId = ++lastSerial_;
    Request request{std::move(soundAssetName), std::move(soundGroupName),       priority, params,
                    std::move(userData),       std::chrono::steady_clock::now()};
    // Checked before loading, so a wrong group name does not cost a load.
    if (FindGroup(request.groupName) == nullptr) {
        Fail(serialId, request, PlaySoundErrorCode::SoundGroupNotExist,
             "Sound group '" + request.groupName + "' does not exist.");
        return serialId;
    }
    if (Clip clip = CachedClip(request.assetName)) {
        Start(serialId, request, clip);
        return serialId;
    }

    // Copied first, because the request is moved away on the next line and LoadAsset still needs
    // the name.
    const std::string assetName = request.assetName;
    // Entered before LoadAsset is called, so the request is found even if a callback runs inside
    // that call.
    loading_.emplace(serialId, std::move(request));
    // The callbacks may outlive the manager. A weak pointer lets them notice that it is gone, and
    // the flag it leads to covers the time while it is being destroyed.
    const std::weak_ptr<bool> alive = alive_;
    LoadAssetCallbacks callbacks;
    callbacks.Success = [this, alive, serialId](const std::string&, const Asset& asset, double,
                                                const UserData&) {
        auto owner = alive.lock();
        if (owner && *owner) OnLoaded(serialId, asset);
    };
    callbacks.Failure = [this, alive, serialId](const std::string&, const std::string& message,
                                                const UserData&) {
        auto owner = alive.lock();
        if (owner && *owner) OnLoadFailed(serialId, message);
    };
    resources_.LoadAsset(assetName, AssetType::SoundClip, std::move(callbacks));
    return serialId;
}

void SoundManager::OnLoaded(int serialId, const Asset& asset) {
    const auto found = loading_.find(serialId);
    if (found == loading_.end()) return;  // stopped while loading
    // Taken out of loading_ before any event is fired, so a listener that asks about this id no
    // longer finds it waiting.
    const Request request = std::move(found->second);
    loading_.erase(found);
    // The asset may hold another kind of resource or an empty clip pointer; both are reported as a
    // load failure.
    const auto* clip = std::get_if<Clip>(&asset);
    if (clip == nullptr || !*clip) {
        Fail(serialId, request, PlaySoundErrorCode::LoadAssetFailure,
             "Asset '" + request.assetName + "' is not a sound clip.");
        return;
    }
    // Cached before the start is tried, so the load is not wasted when the group has no agent to
    // give.
    Remember(request.assetName, *clip);
    Start(serialId, request, *clip);
}

void SoundManager::OnLoadFailed(int serialId, const std::string& message) {
    const auto found = loading_.find(serialId);
    // Stopped while loading: the failure is dropped without an event, just as a finished load
    // would be.
    if (found == loading_.end()) return;
    const Request request = std::move(found->second);
    loading_.erase(found);
    Fail(serialId, request, PlaySoundErrorCode::LoadAssetFailure, message);
}

void SoundManager::Start(int serialId, const Request& request, const Clip& clip) {
    SoundGroup* group = FindGroup(request.groupName);
    if (group == nullptr) {
        Fail(serialId, request, PlaySoundErrorCode::SoundGroupNotExist,
             "Sound group '" + request.groupName + "' does not exist.");
        return;
    }
    // A looping play ignores Time. For a clip of 2 seconds, a start at 1.5 plays the last half
    // second and a start at 2 is refused below. An empty clip is refused even when looping, since
    // 0 is not before its end.
    const engine::Duration startAt =
        request.params.Loop ? engine::Duration::zero() : Seconds(request.params.Time);
    // Checked before an agent is taken, so a play that cannot sound never silences another.
    if (startAt >= clip->Length()) {
        Fail(serialId, request, PlaySoundErrorCode::PlaySoundFailure,
             "Sound '" + request.assetName + "' has nothing left after its start time.");
        return;
    }
    // This may stop an older play. The agent comes back cleared and counts as free until its
    // serial id is set further down.
    SoundGroup::Agent* agent = group->TakeAgent(request.priority, audio_);
    if (agent == nullptr) {
        Fail(serialId, request, PlaySoundErrorCode::IgnoredDueToLowPriority,
             "Sound group '" + request.groupName + "' has no agent for priority " +
                 std::to_string(request.priority) + ".");
        return;
    }
    engine::PlayParams play;
    play.volume = group->EffectiveVolume(request.params.VolumeInSoundGroup);
    play.loop = request.params.Loop;
    // The device refuses a looping play with an offset; a loop is heard whole anyway.
    play.startAt = startAt;
    play.priority = request.priority;
    const engine::SoundId soundId = audio_.Play(clip, play);
    if (soundId == engine::kNoSound) {
        Fail(serialId, request, PlaySoundErrorCode::PlaySoundFailure,
             "Sound '" + request.assetName + "' could not start.");
        return;
    }
    // Filled in only once the device has returned a sound, so a refused start leaves the agent
    // free for the next play.
    agent->serialId = serialId;
    agent->soundId = soundId;
    agent->priority = request.priority;
    // Rises with each started play; TakeAgent reads the smaller number as the older play.
    agent->startOrder = ++startOrder_;
    // The play's own volume is kept, not the product sent to the device, so a later change of the
    // group's volume or mute can be worked out afresh.
    agent->volumeInGroup = request.params.VolumeInSoundGroup;
    // Kept within 0 to 1, so a request of 1.5 is later reported as 1.
    agent->spatialBlend = std::clamp(request.params.SpatialBlend, 0.0f, 1.0f);

    auto args = bus_.Acquire<PlaySoundSuccessEventArgs>();
    args->SerialId = serialId;
    args->SoundAssetName = request.assetName;
    args->SoundGroupName = request.groupName;
    args->Duration =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - request.asked).count();
    args->UserDataValue = request.userData;
    bus_.Fire(this, std::move(args));
}

// Only reports. The request has either been removed from loading_ already or was never put there,
// so there is nothing to undo.
void SoundManager::Fail(int serialId, const Request& request, PlaySoundErrorCode code,
                        std::string message) {
    auto args = bus_.Acquire<PlaySoundFailureEventArgs>();
    args->SerialId = serialId;
    args->SoundAssetName = request.assetName;
    args->SoundGroupName = request.groupName;
    args->ErrorCode = code;
    args->ErrorMessage = std::move(message);
    args->UserDataValue = request.userData;
    bus_.Fire(this, std::move(args));
}

// An id does not tell which group it belongs to, so the groups are searched in turn. Plays that
// are still loading or have ended are not found and give two null pointers.
std::pair<SoundGroup*, SoundGroup::Agent*> SoundManager::FindPlay(int serialId) const {
    for (const auto& group : groups_)
        if (SoundGroup::Agent* agent = group->FindAgent(serialId, audio_))
            return {group.get(), agent};
    return {nullptr, nullptr};
}

bool SoundManager::IsPlayingSound(int serialId) const {
    return FindPlay(serialId).second != nullptr;
}

bool SoundManager::IsPausedSound(int serialId) const {
    const auto [group, agent] = FindPlay(serialId);
    return agent != nullptr && audio_.IsPaused(agent->soundId);
}

std::optional<float> SoundManager::GetSpatialBlend(int serialId) const {
    const auto [group, agent] = FindPlay(serialId);
    if (agent == nullptr) return std::nullopt;
    return agent->spatialBlend;
}

bool SoundManager::StopSound(int serialId, float fadeOutSeconds) {
    // Forgetting the request is enough to stop a sound that is still loading: OnLoaded then finds
    // no entry and returns, without an event and without caching the clip.
    if (loading_.erase(serialId) > 0) return true;
    const auto [group, agent] = FindPlay(serialId);
    if (agent == nullptr) return false;
    // The agent is freed at once even when the device is still fading the sound out. A new play
    // may take it meanwhile, and later calls with this id find nothing.
    const bool stopped = audio_.Stop(agent->soundId, Seconds(fadeOutSeconds));
    *agent = SoundGroup::Agent{};
    return stopped;
}

bool SoundManager::PauseSound(int serialId) {
    const auto [group, agent] = FindPlay(serialId);
    return agent != nullptr && audio_.Pause(agent->soundId);
}

bool SoundManager::ResumeSound(int serialId) {
    const auto [group, agent] = FindPlay(serialId);
    return agent != nullptr && audio_.Resume(agent->soundId);
}

// Leaves waiting loads alone, so their sounds still start when the clips arrive;
// StopAllLoadingSounds covers those.
void SoundManager::StopAllLoadedSounds() {
    for (const auto& group : groups_)
        group->StopAll(audio_);
}

void SoundManager::StopAllLoadingSounds() {
    loading_.clear();
}

SoundManager::Clip SoundManager::CachedClip(std::string_view assetName) {
    const auto found = std::find_if(cache_.begin(), cache_.end(),
                                    [&](const auto& entry) { return entry.first == assetName; });
    if (found == cache_.end()) return nullptr;
    // Moves the entry to the front without copying it, which keeps the list ordered from most to
    // least recently used.
    cache_.splice(cache_.begin(), cache_, found);
    return cache_.front().second;
}

// Only looks; unlike CachedClip, it does not count as a use and leaves the order unchanged.
bool SoundManager::IsClipCached(std::string_view soundAssetName) const {
    return std::any_of(cache_.begin(), cache_.end(),
                       [&](const auto& entry) { return entry.first == soundAssetName; });
}

void SoundManager::Remember(const std::string& assetName, Clip clip) {
    // A capacity of 0 turns the cache off. Two plays of one clip can both be loading at once, and
    // the second to arrive must not add the name twice.
    if (cacheCapacity_ == 0 || IsClipCached(assetName)) return;
    // Example with room for two: after plays of A, B and A again the order is A, B. Adding C makes
    // it C, A, B, and B is dropped.
    cache_.emplace_front(assetName, std::move(clip));
    // A dropped clip that still sounds stays alive with its play.
    if (cache_.size() > cacheCapacity_) cache_.pop_back();
}

}  // namespace GameFramework
