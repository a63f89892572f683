/*
 * Updates the local version list from the values the version check left behind, then moves on to
 * verifying resources. Enter gathers those values once, and StartUpdate can run repeatedly on
 * them. Success sets a flag that Update acts on, while every failure goes through OnFailure and
 * its two choices.
 */
#include "app_shell/procedure/ProcedureUpdateVersion.h"

#include "app_shell/procedure/ProcedureCheckVersion.h"
#include "app_shell/procedure/ProcedureVerifyResources.h"
#include "app_shell/procedure/StartupTexts.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Velmora::scripts::Procedure {

void ProcedureUpdateVersion::Enter(GameFramework::ProcedureManager& owner) {
    updateVersionComplete_ = false;
    const auto length = TakeData<std::int32_t>(owner, ProcedureCheckVersion::kVersionListLength);
    const auto hash = TakeData<std::int32_t>(owner, ProcedureCheckVersion::kVersionListHashCode);
    const auto compressedLength =
        TakeData<std::int32_t>(owner, ProcedureCheckVersion::kVersionListCompressedLength);
    const auto compressedHash =
        TakeData<std::int32_t>(owner, ProcedureCheckVersion::kVersionListCompressedHashCode);
    // Cleared first, so values from an earlier visit cannot stand in for missing ones.
    values_.reset();
    // All four values must be present and both lengths non-negative, since a length of -1 would
    // turn into a huge unsigned number. Hashes may be negative: the cast keeps their bits, so -1
    // becomes 4294967295.
    if (length && hash && compressedLength && compressedHash && *length >= 0 &&
        *compressedLength >= 0) {
        values_ = GameFramework::VersionListValues{static_cast<std::uint64_t>(*length),
                                                   static_cast<std::uint32_t>(*hash),
                                                   static_cast<std::uint64_t>(*compressedLength),
                                                   static_cast<std::uint32_t>(*compressedHash)};
    }
    StartUpdate();
}

void ProcedureUpdateVersion::StartUpdate() {
    auto* updates = Context().Updates;
    // Missing values share the panel with download errors. Retry cannot supply them and comes back
    // here, so Continue is the way on in that case.
    if (updates == nullptr || !values_) {
        OnFailure("the version list values are missing");
        return;
    }
    GameFramework::UpdateVersionListCallbacks callbacks;
    callbacks.Success =
        Guarded([this](const std::filesystem::path&) { updateVersionComplete_ = true; });
    callbacks.Failure = Guarded([this](const std::string& error) { OnFailure(error); });
    updates->UpdateVersionList(*values_, std::move(callbacks));
}

void ProcedureUpdateVersion::OnFailure(const std::string& error) {
    engine::Log::Error("ProcedureUpdateVersion - {0}", error);
    OfferChoices(
        fmt::format(fmt::runtime(StartupTexts::WithReason), StartupTexts::VersionListFailed, error),
        {{std::string(StartupTexts::Retry),
          [this](GameFramework::ProcedureManager&) { StartUpdate(); }},
         {std::string(StartupTexts::Continue), [](GameFramework::ProcedureManager& owner) {
              owner.ChangeState<ProcedureVerifyResources>();
          }}});
}

void ProcedureUpdateVersion::Update(GameFramework::ProcedureManager& owner) {
    // Both ways out lead to the same state; going on after a failure just skips the flag.
    if (updateVersionComplete_) owner.ChangeState<ProcedureVerifyResources>();
}

}  // namespace Velmora::scripts::Procedure
