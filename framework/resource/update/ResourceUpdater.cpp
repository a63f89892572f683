/*
 * Works through a list of stale files with one download in flight, each step started by the end of
 * the one before. Start checks its input and resets the counters, FetchCurrent requests
 * files_[current_], and OnDownloaded checks the staged file, renames it and moves on to the next.
 * Failed attempts go through Fail, which either calls FetchCurrent again for the same file or ends
 * the run. running_ stays true from an accepted Start until the last file is in place or the
 * retries run out, and the download callbacks do nothing outside that span.
 */
#include "framework/resource/update/ResourceUpdater.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/net/WebUrl.h"
#include "framework/resource/AssetPath.h"
#include "framework/resource/update/Crc32.h"
#include "framework/resource/update/ResourceUpdateEvents.h"

namespace GameFramework {

namespace {

// Listed names are plain path parts, but may hold spaces or other characters an address
// cannot carry as they are.
std::string EncodeName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        // isalnum is undefined for negative values, and the nibble lookups need 0 to 255, so the
        // char goes through unsigned first. A space (0x20) becomes "%20", and the two bytes C3 A9
        // become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        // The slash is kept because it separates folders in the address. A percent sign is not in
        // the set, so one inside a name is sent as "%25".
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

}  // namespace

// A negative retry count is raised to 0, so a file still gets its first attempt.
ResourceUpdater::ResourceUpdater(engine::HttpClient& http, EventBus& events,
                                 std::filesystem::path readWriteFolder, int retries,
                                 engine::HttpOptions options)
    : http_(http),
      events_(events),
      folder_(std::move(readWriteFolder)),
      retries_(std::max(retries, 0)),
      options_(std::move(options)),
      self_(std::make_shared<ResourceUpdater*>(this)) {}

ResourceUpdater::~ResourceUpdater() {
    if (running_) http_.Cancel(request_);
}

// The refusals come before any member is written, so a refused call leaves the progress of a
// running update as it was.
std::string ResourceUpdater::Start(std::string prefixUri, std::vector<StaleFile> files) {
    if (running_) return "a resource update is already running";
    if (!engine::IsWebUrl(prefixUri)) return "the update prefix is not an http(s) address";
    // Names are appended directly, so without the slash a prefix ending in "res" and the name
    // "a.png" would run together as "resa.png".
    if (!prefixUri.ends_with('/')) prefixUri += '/';
    // FetchCurrent and OnDownloaded dereference MapRelativePath without testing it; they may do so
    // because every name is mapped here against the same folder_.
    for (const auto& file : files)
        if (!MapRelativePath(file.Entry.Name, folder_))
            return "unsafe file name \"" + file.Entry.Name + "\"";
    prefix_ = std::move(prefixUri);
    files_ = std::move(files);
    current_ = 0;
    attempt_ = 0;
    bytesDone_ = 0;
    bytesTotal_ = 0;
    for (const auto& file : files_)
        bytesTotal_ += file.Entry.Length;
    // Must be set before FetchCurrent, which clears it again at once when the list is empty.
    running_ = true;
    FetchCurrent();
    return {};
}

void ResourceUpdater::FetchCurrent() {
    if (current_ == files_.size()) {
        running_ = false;
        auto done = events_.Acquire<ResourceUpdateAllCompleteEventArgs>();
        done->FilesUpdated = static_cast<int>(files_.size());
        done->BytesUpdated = bytesDone_;
        events_.Fire(this, std::move(done));
        return;
    }
    // Counts from 1 for each file: OnDownloaded resets it to 0 after a success, while Fail leaves
    // it alone so that a retry gets the next number.
    ++attempt_;
    const auto& entry = files_[current_].Entry;
    auto staging = *MapRelativePath(entry.Name, folder_);
    // Path += extends the last part without a separator, so "Theme_4/Main.png" is staged beside
    // its target as "Theme_4/Main.png.download".
    staging += ".download";
    auto options = options_;
    // A longer body cannot be the listed file: stop reading it early.
    options.maxResponseBytes = static_cast<std::size_t>(std::max<std::uint64_t>(entry.Length, 1));
    std::weak_ptr<ResourceUpdater*> weak = self_;
    engine::HttpCallbacks callbacks;
    callbacks.onComplete = [weak](engine::HttpResult result) {
        if (const auto self = weak.lock()) (*self)->OnDownloaded(result);
    };
    callbacks.onProgress = [weak](const engine::HttpProgress& progress) {
        if (const auto self = weak.lock()) (*self)->OnProgress(progress.received);
    };
    auto uri = prefix_ + EncodeName(entry.Name);
    auto start = events_.Acquire<ResourceUpdateStartEventArgs>();
    start->Name = entry.Name;
    start->DownloadUri = uri;
    start->Length = entry.Length;
    start->Attempt = attempt_;
    start->TotalAttempts = retries_ + 1;
    events_.Fire(this, std::move(start));
    request_ = http_.Download(std::move(uri), std::move(staging), std::move(callbacks),
                              std::move(options));
}

void ResourceUpdater::OnProgress(std::uint64_t received) {
    if (!running_) return;
    const auto& entry = files_[current_].Entry;
    // Capped so that the total cannot run past this file's share: with 500 bytes finished and a
    // file of 1000, a report of 1200 received still gives 1500 done.
    const auto current = std::min(received, entry.Length);
    FireChanged(entry.Name, current, current);
}

void ResourceUpdater::OnDownloaded(const engine::HttpResult& result) {
    // After the last file current_ equals files_.size(), so indexing files_ below is valid only
    // while the update runs.
    if (!running_) return;
    const auto& entry = files_[current_].Entry;
    if (!result.Ok() || !result.file) {
        // A refusal already reads as one ("HTTP 404"); other failures say their kind.
        Fail(result.error == engine::HttpError::Status
                 ? result.errorMessage
                 : std::string(engine::ToString(result.error)) + ": " + result.errorMessage);
        return;
    }
    const auto staged = *result.file;
    std::error_code ignored;
    // The digest is taken from the stored file rather than from the transfer, so a short or
    // damaged write is caught too.
    const auto digest = DigestFile(staged);
    if (!digest || digest->Length != entry.Length || digest->Hash != entry.Hash) {
        std::filesystem::remove(staged, ignored);
        Fail(!digest ? "the downloaded file cannot be read"
             : digest->Length != entry.Length
                 ? "downloaded length " + std::to_string(digest->Length) +
                       " differs from the listed " + std::to_string(entry.Length)
                 : "downloaded hash differs from the listed one");
        return;
    }
    std::error_code error;
    // Only a file that passed the checks gets here; until this rename, whatever the target name
    // held before is left alone.
    std::filesystem::rename(staged, *MapRelativePath(entry.Name, folder_), error);
    if (error) {
        std::filesystem::remove(staged, ignored);
        Fail("the file cannot be moved into place: " + error.message());
        return;
    }
    // The counters advance only after the rename, and before the events below, so FilesDone
    // already includes this file.
    bytesDone_ += entry.Length;
    ++current_;
    attempt_ = 0;
    // The file's length is already in bytesDone_, so 0 is passed as the current bytes; passing the
    // length would count it twice.
    FireChanged(entry.Name, 0, entry.Length);
    auto success = events_.Acquire<ResourceUpdateSuccessEventArgs>();
    success->Name = entry.Name;
    success->Length = entry.Length;
    events_.Fire(this, std::move(success));
    FetchCurrent();
}

// With retries_ at 3, the first failure leaves 3 + 1 - 1 = 3 retries and the fourth leaves 0,
// which ends the run. Files finished earlier stay in place, and no all-complete event is fired.
void ResourceUpdater::Fail(std::string reason) {
    const int retriesLeft = retries_ + 1 - attempt_;
    auto failure = events_.Acquire<ResourceUpdateFailureEventArgs>();
    failure->Name = files_[current_].Entry.Name;
    failure->ErrorMessage = std::move(reason);
    failure->Attempt = attempt_;
    failure->RetriesLeft = retriesLeft;
    events_.Fire(this, std::move(failure));
    if (retriesLeft > 0) {
        FetchCurrent();
    } else {
        running_ = false;
    }
}

void ResourceUpdater::FireChanged(const std::string& name, std::uint64_t currentBytes,
                                  std::uint64_t fileLength) {
    auto changed = events_.Acquire<ResourceUpdateChangedEventArgs>();
    changed->Name = name;
    changed->CurrentLength = fileLength;
    changed->FilesDone = static_cast<int>(current_);
    changed->FilesTotal = static_cast<int>(files_.size());
    changed->BytesDone = bytesDone_ + currentBytes;
    changed->BytesTotal = bytesTotal_;
    events_.Fire(this, std::move(changed));
}

}  // namespace GameFramework
