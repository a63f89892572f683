/*
 * Asks the content server for its version record and decides whether the local version list needs
 * an update. Enter subscribes to the web events and sends the request, the handlers turn the
 * answer into versionInfo_, checkComplete_ and needUpdateVersion_, and Update waits for
 * checkComplete_ before it picks the next step. A failed request also completes the check, with
 * the local list. A refused record or a forced update leaves the flag down, so start-up stays here
 * until the player chooses. Leave undoes the subscriptions and any request still open.
 */
#include "app_shell/procedure/ProcedureCheckVersion.h"

#include "app_shell/constant/AppConstant.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/procedure/ProcedureUpdateVersion.h"
#include "app_shell/procedure/ProcedureVerifyResources.h"
#include "app_shell/procedure/StartupTexts.h"
#include "engine/core/Log.h"
#include "framework/base/BaseComponent.h"
#include "framework/resource/update/ResourceUpdateManager.h"
#include "framework/web/WebRequestEvents.h"
#include "framework/web/WebRequestManager.h"

#include <fmt/format.h>

#include <filesystem>
#include <limits>

namespace Velmora::scripts::Procedure {

namespace {

// Kept unsigned so that the record's lengths are compared without a sign conversion.
constexpr auto kInt32Max = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());

// The record's values travel as 32-bit procedure data: hashes bit for bit, lengths only when
// they fit (a longer version list is not one this game could have written).
bool FitsProcedureData(const GameFramework::VersionInfo& info) {
    // A length of 2147483647 passes; 2147483648 would come out negative from the casts to
    // std::int32_t in Update, so the record is refused before it gets there.
    return info.VersionListLength <= kInt32Max && info.VersionListCompressedLength <= kInt32Max;
}

}  // namespace

std::string ProcedureCheckVersion::CheckVersionUrl(std::string_view serverAddress) {
    // A refused address does not stop the check: the URL is built from the address AppConstant
    // holds, which the log line names.
    if (!Constant::AppConstant::SetContentServerAddress(serverAddress))
        engine::Log::Error("ProcedureCheckVersion - Server address '{0}' refused; asking {1}",
                           serverAddress, Constant::AppConstant::ContentServerAddress());
    return Constant::AppConstant::GetCheckVersionUrl();
}

void ProcedureCheckVersion::Enter(GameFramework::ProcedureManager&) {
    // Retry enters this step again, so nothing of the last attempt may stay: a leftover
    // checkComplete_ would let Update move on before the new answer.
    versionInfo_.reset();
    checkComplete_ = false;
    needUpdateVersion_ = false;
    serialId_ = 0;
    auto& view = Context().View;
    view.ShowStatus(StartupTexts::CheckingVersion);
    view.SetProgress(0.0f);
    auto* web = GameEntry::WebRequest;
    auto* bus = GameEntry::Event;
    // Both are needed: a request without the bus would never report back, and Update would wait
    // for ever.
    if (web == nullptr || bus == nullptr) {
        engine::Log::Warning("ProcedureCheckVersion - No web requests in this build; skipped.");
        GoOnWithLocalContent();
        return;
    }
    // Subscribed before the request is added, so its answer cannot come before there is a
    // listener.
    successToken_ = bus->Subscribe<GameFramework::WebRequestSuccessEventArgs>(
        this, "OnWebRequestSuccess",
        [this](const void*, const GameFramework::WebRequestSuccessEventArgs& args) {
            OnWebRequestSuccess(args);
        });
    failureToken_ = bus->Subscribe<GameFramework::WebRequestFailureEventArgs>(
        this, "OnWebRequestFailure",
        [this](const void*, const GameFramework::WebRequestFailureEventArgs& args) {
            OnWebRequestFailure(args);
        });
    const auto url = CheckVersionUrl(Context().ServerAddress);
    engine::Log::Info("ProcedureCheckVersion: checkVersionUrl:{0} ", url);
    Context().Stopwatch.Restart();
    // The version request alone gets the short limit: a silent server must not hold the
    // loading screen for the framework's general time-out.
    const auto usualTimeout = web->Timeout();
    web->SetTimeout(Context().VersionRequestTimeout);
    // The user data carries this object and the returned serial names the request; the handlers
    // check both, since the bus also carries the answers to other requests.
    serialId_ = web->AddWebRequest(url, std::nullopt, GameFramework::UserData(this));
    // The time-out is a setting of the whole manager, so it is put back at once for the requests
    // added after this one.
    web->SetTimeout(usualTimeout);
}

void ProcedureCheckVersion::Update(GameFramework::ProcedureManager& owner) {
    if (!checkComplete_) return;
    // The optional is tested too because the block reads through it; the four values must be
    // stored before the change of state for the next step to find them.
    if (needUpdateVersion_ && versionInfo_) {
        owner.SetData(kVersionListLength,
                      static_cast<std::int32_t>(versionInfo_->VersionListLength));
        owner.SetData(kVersionListHashCode,
                      static_cast<std::int32_t>(versionInfo_->VersionListHashCode));
        owner.SetData(kVersionListCompressedLength,
                      static_cast<std::int32_t>(versionInfo_->VersionListCompressedLength));
        owner.SetData(kVersionListCompressedHashCode,
                      static_cast<std::int32_t>(versionInfo_->VersionListCompressedHashCode));
        owner.ChangeState<ProcedureUpdateVersion>();
    } else {
        // Taken when the list is current and also when there is no record at all, after a failed
        // or skipped request.
        owner.ChangeState<ProcedureVerifyResources>();
    }
}

void ProcedureCheckVersion::Leave(GameFramework::ProcedureManager&, bool isShutdown) {
    Context().Stopwatch.Stop();
    if (auto* bus = GameEntry::Event) {
        // The handlers capture this object, and a retry subscribes anew; without this step each
        // answer would be handled once per visit.
        bus->Unsubscribe(successToken_);
        bus->Unsubscribe(failureToken_);
    }
    successToken_ = {};
    failureToken_ = {};
    // Left before the answer (a restart): the answer must not reach a later visit.
    if (serialId_ != 0 && GameEntry::WebRequest != nullptr)
        GameEntry::WebRequest->RemoveWebRequest(serialId_);
    serialId_ = 0;
    if (!isShutdown) Context().View.SetProgress(0.2f);
}

// The pointer form of any_cast gives null for user data of another type instead of throwing, so
// events from other senders simply compare as not ours.
bool ProcedureCheckVersion::IsMine(const std::any& userData) const {
    const auto* sender = std::any_cast<ProcedureCheckVersion*>(&userData);
    return sender != nullptr && *sender == this;
}

void ProcedureCheckVersion::OnWebRequestSuccess(
    const GameFramework::WebRequestSuccessEventArgs& args) {
    if (!IsMine(args.UserDataValue) || args.SerialId != serialId_) return;
    // The request is over: a zero serial keeps Leave from removing it and makes a repeated event
    // with the old serial fail the test above.
    serialId_ = 0;
    auto parsed = GameFramework::ParseVersionInfo(args.Body);
    if (!parsed.Info) {
        RefuseRecord(parsed.Error);
        return;
    }
    // Tested before anything is stored, so a refused record leaves no trace in the members that
    // Update reads.
    if (!FitsProcedureData(*parsed.Info)) {
        RefuseRecord("the version list lengths are out of range");
        return;
    }
    // checkComplete_ stays false here, so there is no way past a forced update: Retry asks the
    // server again and Quit ends the game.
    if (parsed.Info->ForceUpdateGame) {
        const auto message =
            fmt::format(fmt::runtime(StartupTexts::ForceUpdate), parsed.Info->LatestGameVersion);
        OfferChoices(message,
                     {{std::string(StartupTexts::Retry),
                       [](GameFramework::ProcedureManager& owner) {
                           owner.ChangeState<ProcedureCheckVersion>();
                       }},
                      {std::string(StartupTexts::Quit), [](GameFramework::ProcedureManager&) {
                           if (GameEntry::Base != nullptr) GameEntry::Base->Quit();
                       }}});
        return;
    }
    auto* updates = Context().Updates;
    // The prefix has to be accepted before the record is kept; on refusal versionInfo_ stays empty
    // and the player may still continue with local content.
    if (updates == nullptr || !updates->SetUpdatePrefixUri(parsed.Info->UpdatePrefixUri)) {
        RefuseRecord("its update address is not an http(s) address");
        return;
    }
    // The record is moved out, so from here on it is read from versionInfo_ and no longer from
    // parsed.
    versionInfo_ = std::move(parsed.Info);
    checkComplete_ = true;
    needUpdateVersion_ = updates->CheckVersionList(versionInfo_->InternalResourceVersion) ==
                         GameFramework::CheckVersionListResult::NeedUpdateVersionList;
    engine::Log::Info("ProcedureCheckVersion - Resource version {0}, list update needed: {1}",
                      versionInfo_->InternalResourceVersion, needUpdateVersion_);
    // The size is the length of the answer's body in bytes, the value the milliseconds since Enter
    // restarted the stopwatch.
    SendEvent(Context(), "download",
              {{"type", "check_version"},
               {"success", "success"},
               {"size", std::to_string(args.Body.size())},
               {"value", std::to_string(Context().Stopwatch.ElapsedMilliseconds())}});
}

void ProcedureCheckVersion::OnWebRequestFailure(
    const GameFramework::WebRequestFailureEventArgs& args) {
    if (!IsMine(args.UserDataValue) || args.SerialId != serialId_) return;
    serialId_ = 0;
    engine::Log::Warning(
        "ProcedureCheckVersion - Version request failed ({0}); going on with "
        "the local resources.",
        args.ErrorMessage);
    // Completes the check without a record; the state changes only at the next Update, so the
    // event below is still sent from this step with the stopwatch running.
    GoOnWithLocalContent();
    SendEvent(Context(), "download",
              {{"type", "check_version"},
               {"success", "failure"},
               {"value", std::to_string(Context().Stopwatch.ElapsedMilliseconds())}});
}

// Shared by the build without web requests, the failed request and the player's Continue. It
// changes no state itself, it only sets the members so that the next Update goes to the resource
// verification.
void ProcedureCheckVersion::GoOnWithLocalContent() {
    if (auto* updates = Context().Updates) {
        std::error_code error;
        // With the error code given, exists does not throw; a path that cannot be examined counts
        // as missing and the packaged list is unpacked.
        if (!std::filesystem::exists(updates->LocalVersionListPath(), error)) {
            // The returned text is the reason for a failure, empty on success. A failure is logged
            // and start-up goes on all the same.
            if (auto why = updates->UnpackPackagedVersionList(); !why.empty())
                engine::Log::Error(
                    "ProcedureCheckVersion - Default version list not written: "
                    "{0}",
                    why);
        }
    }
    versionInfo_.reset();
    needUpdateVersion_ = false;
    // This flag is what releases Update; with needUpdateVersion_ false the version list step is
    // passed over.
    checkComplete_ = true;
}

// Leaves checkComplete_ false, so Update holds start-up here while the choices are open. Retry
// enters the step afresh; Continue finishes this visit as a failed request would.
void ProcedureCheckVersion::RefuseRecord(std::string_view why) {
    engine::Log::Error("ProcedureCheckVersion - Version record refused: {0}", why);
    OfferChoices(StartupTexts::VersionUnreadable,
                 {{std::string(StartupTexts::Retry),
                   [](GameFramework::ProcedureManager& owner) {
                       owner.ChangeState<ProcedureCheckVersion>();
                   }},
                  {std::string(StartupTexts::Continue),
                   [this](GameFramework::ProcedureManager&) { GoOnWithLocalContent(); }}});
}

}  // namespace Velmora::scripts::Procedure
