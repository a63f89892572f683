/*
 * Keeps the read-write folder in step with a version list: it compares list versions, fetches or
 * unpacks a list, finds files that differ from it and hands those to updater_. The usual order is
 * CheckVersionList, UpdateVersionList when needed, VerifyResources or CheckResources, then
 * UpdateResources. They share stale_: no value means the folder has not been compared with the
 * current list, while an empty vector means nothing is to be fetched. Most answers go through
 * deferred_, and the end of an update comes back as events that lead to FinishUpdate.
 */
#include "framework/resource/update/ResourceUpdateManager.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/net/WebUrl.h"
#include "framework/resource/AssetPath.h"
#include "framework/resource/update/PackagedVersionList.h"
#include "framework/resource/update/ResourceUpdateEvents.h"
#include "framework/resource/update/VersionListCheck.h"

#include <algorithm>
#include <limits>

namespace GameFramework {

namespace {

// Adds without passing the int64 maximum. sum must not be negative, or the cast makes it huge and
// the subtraction wraps. With sum 5 below the maximum and add 10, 10 > 5 holds and the maximum is
// returned.
std::int64_t ClampedSum(std::int64_t sum, std::uint64_t add) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const auto current = static_cast<std::uint64_t>(sum);
    return static_cast<std::int64_t>(add > kMax - current ? kMax : current + add);
}

const char* ReasonText(StaleReason reason) {
    switch (reason) {
        case StaleReason::Missing:
            return "missing";
        case StaleReason::WrongLength:
            return "wrong length";
        case StaleReason::WrongHash:
            return "wrong hash";
    }
    return "stale";
}

}  // namespace

// self_ holds a pointer to this object and is handed out only as a weak_ptr, so a list answer can
// tell whether the manager still exists.
ResourceUpdateManager::ResourceUpdateManager(engine::HttpClient& http, EventBus& events,
                                             engine::MainThreadQueue& queue,
                                             std::filesystem::path readWriteFolder,
                                             std::filesystem::path packagedVersionList, int retries,
                                             engine::HttpOptions options)
    : http_(http),
      events_(events),
      folder_(std::move(readWriteFolder)),
      packaged_(std::move(packagedVersionList)),
      options_(options),
      updater_(http, events, folder_, retries, std::move(options)),
      deferred_(queue),
      self_(std::make_shared<ResourceUpdateManager*>(this)) {
    events_.Subscribe<ResourceUpdateAllCompleteEventArgs>(
        this, "OnUpdateAllComplete",
        [this](const void* sender, const ResourceUpdateAllCompleteEventArgs&) {
            // The bus is shared, so the sender is compared to ignore the same event from another
            // updater.
            if (sender == &updater_) FinishUpdate(true);
        });
    events_.Subscribe<ResourceUpdateFailureEventArgs>(
        this, "OnUpdateFailure",
        [this](const void* sender, const ResourceUpdateFailureEventArgs& args) {
            // A failure with retries left is only one attempt; the update goes on and done must
            // not run yet.
            if (sender == &updater_ && args.RetriesLeft <= 0) FinishUpdate(false);
        });
}

// Both handlers capture this, so they have to leave the bus before the object goes. The names must
// match those used to subscribe.
ResourceUpdateManager::~ResourceUpdateManager() {
    events_.Unsubscribe(ResourceUpdateAllCompleteEventArgs::EventId(), this, "OnUpdateAllComplete");
    events_.Unsubscribe(ResourceUpdateFailureEventArgs::EventId(), this, "OnUpdateFailure");
    if (listRequest_ != 0) http_.Cancel(listRequest_);
}

std::filesystem::path ResourceUpdateManager::LocalVersionListPath() const {
    return folder_ / LocalVersionListName;
}

// Backslashes become slashes before the test, so the stored prefix has one form. A refused address
// leaves the earlier prefix in place.
bool ResourceUpdateManager::SetUpdatePrefixUri(std::string uri) {
    std::replace(uri.begin(), uri.end(), '\\', '/');
    if (!engine::IsWebUrl(uri)) {
        engine::Log::Error(
            "ResourceUpdateManager - Update prefix refused, not an http(s) "
            "address: '{0}'",
            uri);
        return false;
    }
    prefix_ = std::move(uri);
    return true;
}

// The number is remembered even when the local list matches, because UpdateVersionList refuses to
// run without it. With 12 asked for, a local list of 11, or none that can be read, needs an
// update; any difference counts, not just an older version.
CheckVersionListResult ResourceUpdateManager::CheckVersionList(int latestInternalResourceVersion) {
    latestVersion_ = latestInternalResourceVersion;
    const auto local = LoadLocalVersionList(folder_);
    if (!local.Error.empty())
        engine::Log::Warning("ResourceUpdateManager - Local {0}", local.Error);
    if (local.List && local.List->InternalResourceVersion == latestInternalResourceVersion)
        return CheckVersionListResult::Updated;
    return CheckVersionListResult::NeedUpdateVersionList;
}

void ResourceUpdateManager::UpdateVersionList(VersionListValues values,
                                              UpdateVersionListCallbacks callbacks) {
    // Refusals are posted, so Failure never runs before UpdateVersionList has returned.
    auto fail = [this, callbacks](std::string why) {
        deferred_.Post([callbacks, why = std::move(why)] {
            if (callbacks.Failure) callbacks.Failure(why);
        });
    };
    if (!latestVersion_) return fail("the version list was not checked first");
    if (prefix_.empty()) return fail("no http(s) update prefix is set");
    // A nonzero listRequest_ marks a fetch under way; its answer sets it back to 0.
    if (listRequest_ != 0) return fail("the version list is already being updated");
    VersionInfo info;
    info.InternalResourceVersion = *latestVersion_;
    info.UpdatePrefixUri = prefix_;
    info.VersionListLength = values.Length;
    info.VersionListHashCode = values.HashCode;
    info.VersionListCompressedLength = values.CompressedLength;
    info.VersionListCompressedHashCode = values.CompressedHashCode;
    std::weak_ptr<ResourceUpdateManager*> weak = self_;
    // The answer holds its own copies of the callbacks and the path, and reaches the manager only
    // through weak. listRequest_ is cleared before a callback runs, so Success or Failure may
    // start another list update.
    listRequest_ = FetchVersionList(
        http_, info, folder_,
        [weak, callbacks, path = LocalVersionListPath()](VersionListParse parsed) {
            const auto self = weak.lock();
            if (!self) return;
            (*self)->listRequest_ = 0;
            // A new list makes the last verify's findings stale.
            (*self)->stale_.reset();
            if (parsed.List) {
                if (callbacks.Success) callbacks.Success(path);
            } else if (callbacks.Failure) {
                callbacks.Failure(parsed.Error);
            }
        },
        options_);
}

std::string ResourceUpdateManager::UnpackPackagedVersionList() {
    auto error = GameFramework::UnpackPackagedVersionList(packaged_, folder_);
    // On failure the folder still holds the list the findings were made from, so they stay.
    if (error.empty()) stale_.reset();
    return error;
}

// Fires the start event, then one success or failure event per listed file in list order, then
// calls done. done(false) means there was no list to verify against, not that files were bad; bad
// files still give done(true).
void ResourceUpdateManager::VerifyResources(std::function<void(bool)> done) {
    deferred_.Post([this, done = std::move(done)] {
        const auto local = LoadLocalVersionList(folder_);
        auto start = events_.Acquire<ResourceVerifyStartEventArgs>();
        if (local.List) {
            start->Count = static_cast<int>(local.List->Files.size());
            for (const auto& file : local.List->Files)
                start->TotalLength += file.Length;
        }
        events_.Fire(this, std::move(start));
        if (!local.List) {
            if (!local.Error.empty())
                engine::Log::Warning("ResourceUpdateManager - Verify: {0}", local.Error);
            // Sets a known empty result rather than none, so a following CheckResources reports 0
            // files without reading the folder again.
            stale_.emplace();
            if (done) done(false);
            return;
        }
        stale_ = FindStaleFiles(*local.List, folder_);
        for (const auto& file : local.List->Files) {
            // Files are matched to findings by name; one that is not among them is present as
            // listed.
            const auto found = std::find_if(stale_->begin(), stale_->end(), [&](const auto& s) {
                return s.Entry.Name == file.Name;
            });
            if (found == stale_->end()) {
                auto ok = events_.Acquire<ResourceVerifySuccessEventArgs>();
                ok->Name = file.Name;
                ok->Length = file.Length;
                events_.Fire(this, std::move(ok));
            } else {
                auto bad = events_.Acquire<ResourceVerifyFailureEventArgs>();
                bad->Name = file.Name;
                bad->Reason = ReasonText(found->Reason);
                events_.Fire(this, std::move(bad));
            }
        }
        if (done) done(true);
    });
}

void ResourceUpdateManager::CheckResources(std::function<void(const ResourceCheckResult&)> done) {
    deferred_.Post([this, done = std::move(done)] {
        // Findings of an earlier verify are reused, which spares hashing the files twice. Without
        // them the folder is compared now, and a missing list counts as nothing to update.
        if (!stale_) {
            const auto local = LoadLocalVersionList(folder_);
            stale_ = local.List ? FindStaleFiles(*local.List, folder_) : std::vector<StaleFile>{};
        }
        ResourceCheckResult result;
        result.UpdateCount = static_cast<int>(stale_->size());
        for (const auto& file : *stale_) {
            // Stale files of 100, 200 and 50 bytes give a count of 3 and a total of 350.
            result.UpdateTotalLength = ClampedSum(result.UpdateTotalLength, file.Entry.Length);
            result.UpdateTotalCompressedLength =
                ClampedSum(result.UpdateTotalCompressedLength, file.Entry.Length);
        }
        if (done) done(result);
    });
}

void ResourceUpdateManager::UpdateResources(std::function<void(bool)> done) {
    // One update at a time: a second caller gets false and the first caller's done is left alone.
    // updateDone_ also covers a refused start whose answer is still in the queue.
    if (updateDone_ || updater_.IsRunning()) {
        deferred_.Post([done = std::move(done)] {
            if (done) done(false);
        });
        return;
    }
    // A copy is passed on, so stale_ survives a failed update and a later call can try the same
    // files. Without a verify or check beforehand the list is empty.
    auto files = stale_.value_or(std::vector<StaleFile>{});
    // Stored before Start, so an end event finds the callback in place.
    updateDone_ = std::move(done);
    if (auto refused = updater_.Start(prefix_, std::move(files)); !refused.empty()) {
        engine::Log::Error("ResourceUpdateManager - Update not started: {0}", refused);
        // Posted so that done runs after this call has returned, as for the other refusal.
        deferred_.Post([this] { FinishUpdate(false); });
    }
}

// Takes a downloaded file out of use and makes the local list forget it. False means nothing was
// changed: the name does not map into the folder, no regular file is there, or it could be neither
// moved nor removed.
bool ResourceUpdateManager::SetAsideResource(std::string_view name) {
    const auto path = MapRelativePath(name, folder_);
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error)) return false;
    // Deleting is the fallback when the file cannot be moved aside.
    if (!engine::MoveAside(*path) && !std::filesystem::remove(*path, error)) {
        engine::Log::Error("ResourceUpdateManager - {0} cannot be set aside", name);
        return false;
    }
    auto local = LoadLocalVersionList(folder_);
    if (local.List) {
        // With the entry gone, a verify before the next list fetch does not report the file as
        // missing.
        std::erase_if(local.List->Files,
                      [&](const VersionListEntry& entry) { return entry.Name == name; });
        // A server's version is never negative: the next check asks for its list again.
        local.List->InternalResourceVersion = -1;
        if (!engine::WriteFileAtomically(LocalVersionListPath(), WriteVersionList(*local.List)))
            engine::Log::Error("ResourceUpdateManager - The local list cannot be rewritten");
    }
    // The findings were made from the list as it was before this entry left it.
    stale_.reset();
    engine::Log::Warning(
        "ResourceUpdateManager - Downloaded {0} could not be used; set aside, the shipped "
        "copy is used and the next start fetches it again.",
        name);
    return true;
}

// Ends an update for both outcomes. Success leaves nothing stale; failure keeps the findings for
// another try.
void ResourceUpdateManager::FinishUpdate(bool success) {
    if (success) stale_.emplace();
    auto done = std::move(updateDone_);
    // A moved-from std::function has no promised state, so it is emptied explicitly. This comes
    // before the call, so a done that starts a new update does not meet its own old callback in
    // the test there.
    updateDone_ = nullptr;
    if (done) done(success);
}

}  // namespace GameFramework
