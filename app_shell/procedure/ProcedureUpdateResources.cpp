/*
 * Downloads the stale resource files, shows how far the download has come and then hands over to
 * the preload. Enter takes the file count and byte total left by the resource check, subscribes to
 * the update events and starts the download, or first asks on a carrier network. Events arriving
 * per file change a list of byte counts, which RefreshProgress sums into the bar. The completion
 * callback either sets a flag that Update turns into the state change, or offers a retry or going
 * on.
 */
#include "app_shell/procedure/ProcedureUpdateResources.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/procedure/ProcedureCheckResources.h"
#include "app_shell/procedure/ProcedurePreload.h"
#include "app_shell/procedure/StartupTexts.h"
#include "engine/core/Log.h"
#include "framework/resource/update/ResourceUpdateEvents.h"
#include "framework/resource/update/ResourceUpdateManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

namespace Velmora::scripts::Procedure {

namespace {

// The cap is applied while the value is still 64 bits wide, because casting first could turn a
// large size negative: 3,000,000,000 becomes 2,147,483,647.
int ClampToInt(std::uint64_t value) {
    return static_cast<int>(std::min<std::uint64_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

// The first division by 1024 happens before the loop, which is why the units begin at KB. 1536
// gives "1.50 KB"; 1,048,576 becomes 1024 KB, goes round the loop once and gives "1.00 MB".
// Negative lengths take the first branch and print as bytes.
std::string GetByteLengthString(std::int64_t byteLength) {
    if (byteLength < 1024) return fmt::format("{0} Bytes", byteLength);
    static constexpr std::array<const char*, 6> kUnits = {"KB", "MB", "GB", "TB", "PB", "EB"};
    double value = static_cast<double>(byteLength) / 1024.0;
    std::size_t unit = 0;
    // The unit test stops the index at the last entry, so a value still above 1024 there stays in
    // EB.
    while (value >= 1024.0 && unit + 1 < kUnits.size()) {
        value /= 1024.0;
        ++unit;
    }
    return fmt::format("{0:.2f} {1}", value, kUnits[unit]);
}

void ProcedureUpdateResources::Enter(GameFramework::ProcedureManager& owner) {
    updateResourcesComplete_ = false;
    // A missing count or total reads as 0; the step still runs, but with a total of 0 the bar
    // stays at its starting point.
    updateCount_ =
        TakeData<std::int32_t>(owner, ProcedureCheckResources::kUpdateResourceCount).value_or(0);
    updateTotalCompressedLength_ =
        TakeData<std::int64_t>(owner, ProcedureCheckResources::kUpdateResourceTotalCompressedLength)
            .value_or(0);
    updateSuccessCount_ = 0;
    updateLengthData_.clear();
    lastFailure_.clear();
    // Subscribing comes before any download starts, so events raised during the start call are
    // heard too. Without a bus the step still ends through the completion callback, just without
    // moving progress or a failure reason.
    if (auto* bus = GameEntry::Event) {
        tokens_[0] = bus->Subscribe<GameFramework::ResourceUpdateStartEventArgs>(
            this, "OnResourceUpdateStart",
            [this](const void*, const GameFramework::ResourceUpdateStartEventArgs& args) {
                if (auto* entry = Find(args.Name)) {
                    // A file that starts again while still listed is counted from zero, not added
                    // twice.
                    entry->Length = 0;
                    RefreshProgress();
                } else {
                    // No refresh here, since a new entry of 0 bytes leaves the sum as it was.
                    updateLengthData_.push_back({args.Name, 0});
                }
            });
        tokens_[1] = bus->Subscribe<GameFramework::ResourceUpdateChangedEventArgs>(
            this, "OnResourceUpdateChanged",
            [this](const void*, const GameFramework::ResourceUpdateChangedEventArgs& args) {
                if (auto* entry = Find(args.Name)) {
                    entry->Length = ClampToInt(args.CurrentLength);
                    RefreshProgress();
                }
            });
        tokens_[2] = bus->Subscribe<GameFramework::ResourceUpdateSuccessEventArgs>(
            this, "OnResourceUpdateSuccess",
            [this](const void*, const GameFramework::ResourceUpdateSuccessEventArgs& args) {
                if (auto* entry = Find(args.Name)) entry->Length = ClampToInt(args.Length);
                ++updateSuccessCount_;
                RefreshProgress();
            });
        tokens_[3] = bus->Subscribe<GameFramework::ResourceUpdateFailureEventArgs>(
            this, "OnResourceUpdateFailure",
            [this](const void*, const GameFramework::ResourceUpdateFailureEventArgs& args) {
                engine::Log::Warning("ProcedureUpdateResources - {0}: {1}", args.Name,
                                     args.ErrorMessage);
                // Stored before the early return below, so that the last failure's reason is there
                // when the completion builds its message.
                lastFailure_ = args.Name + ": " + args.ErrorMessage;
                // Out of retries: the update is over and the completion tells the rest.
                if (args.RetriesLeft <= 0) return;
                // With retries left, the file's partial bytes are taken out and the bar steps
                // back; the next start event lists the file afresh.
                std::erase_if(updateLengthData_, [&](const UpdateLengthData& entry) {
                    return entry.Name == args.Name;
                });
                RefreshProgress();
            });
    }
    const auto reach = Context().Reachability ? Context().Reachability()
                                              : engine::NetworkReachability::ViaLocalAreaNetwork;
    if (reach == engine::NetworkReachability::ViaCarrierDataNetwork) {
        // Paid by the byte: the player decides.
        OfferChoices(fmt::format(fmt::runtime(StartupTexts::CarrierNetwork), updateCount_,
                                 GetByteLengthString(updateTotalCompressedLength_)),
                     {{std::string(StartupTexts::Download),
                       [this](GameFramework::ProcedureManager&) { StartUpdateResources(); }},
                      {std::string(StartupTexts::Skip), [](GameFramework::ProcedureManager& o) {
                           o.ChangeState<ProcedurePreload>();
                       }}});
        // Nothing is fetched until the player presses Download; Skip leaves for the preload with
        // the files already present.
        return;
    }
    StartUpdateResources();
}

void ProcedureUpdateResources::StartUpdateResources() {
    auto* updates = Context().Updates;
    // With no update manager this ends as a failed update, so the player gets the panel and can
    // still continue.
    if (updates == nullptr) {
        OnUpdateFinished(false);
        return;
    }
    updates->UpdateResources(Guarded([this](bool success) { OnUpdateFinished(success); }));
    Context().View.ShowStatus(StartupTexts::UpdatingResources);
}

void ProcedureUpdateResources::OnUpdateFinished(bool success) {
    if (success) {
        // Only a flag is set, as this callback has no procedure manager to change state with;
        // Update does that on its next call.
        updateResourcesComplete_ = true;
        return;
    }
    const auto message = lastFailure_.empty()
                             ? std::string(StartupTexts::ResourcesFailed)
                             : fmt::format(fmt::runtime(StartupTexts::WithReason),
                                           StartupTexts::ResourcesFailed, lastFailure_);
    OfferChoices(message,
                 {{std::string(StartupTexts::Retry),
                   [this](GameFramework::ProcedureManager&) {
                       // Count and byte list start over while the announced totals stay, so after
                       // 3 of 10 files the status returns to "0/10" and the bar to 0.3.
                       updateSuccessCount_ = 0;
                       updateLengthData_.clear();
                       RefreshProgress();
                       StartUpdateResources();
                   }},
                  {std::string(StartupTexts::Continue),
                   [](GameFramework::ProcedureManager& o) { o.ChangeState<ProcedurePreload>(); }}});
}

void ProcedureUpdateResources::Update(GameFramework::ProcedureManager& owner) {
    if (updateResourcesComplete_) owner.ChangeState<ProcedurePreload>();
}

// The handlers capture this procedure, so their subscriptions end when the state does.
void ProcedureUpdateResources::Leave(GameFramework::ProcedureManager&, bool) {
    UnsubscribeAll(tokens_);
}

// The pointer leads into the vector and is good only until an entry is added or erased; use it at
// once and don't keep it. Null means the file is not listed.
ProcedureUpdateResources::UpdateLengthData* ProcedureUpdateResources::Find(
    const std::string& name) {
    const auto found =
        std::find_if(updateLengthData_.begin(), updateLengthData_.end(),
                     [&](const UpdateLengthData& entry) { return entry.Name == name; });
    return found == updateLengthData_.end() ? nullptr : &*found;
}

void ProcedureUpdateResources::RefreshProgress() {
    // Summed in 64 bits, because several int lengths together can exceed an int.
    std::int64_t currentTotalUpdateLength = 0;
    for (const auto& entry : updateLengthData_)
        currentTotalUpdateLength += entry.Length;
    // Nothing announced means nothing to wait for; never divide by it.
    const double ratio = updateTotalCompressedLength_ > 0
                             ? static_cast<double>(currentTotalUpdateLength) /
                                   static_cast<double>(updateTotalCompressedLength_)
                             : 0.0;
    // This step owns the bar from 0.3 to 0.8: 300 of 1200 bytes is a ratio of 0.25 and shows
    // 0.425. The clamp holds it at 0.8 if more bytes arrive than were announced.
    Context().View.SetProgress(0.3f + 0.5f * static_cast<float>(std::clamp(ratio, 0.0, 1.0)));
    Context().View.ShowStatus(
        FormatStatus(StartupTexts::UpdatingResources,
                     fmt::format("{0}/{1}", updateSuccessCount_, updateCount_)));
}

}  // namespace Velmora::scripts::Procedure
