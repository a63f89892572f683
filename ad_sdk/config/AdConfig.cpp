/*
 * Start-up runs as a small state machine: Init picks a source and takes a first look at it, Update
 * takes further looks as time passes, and Finish fills the public properties once and broadcasts.
 * The static getters keep no values of their own; they go through ReadySource to whichever source
 * remoteConfig_ points at. That pointer is shared by both halves, so replacing the source during
 * polling also changes what the getters answer. Init has to come before Update has any effect.
 */
#include "ad_sdk/config/AdConfig.h"

#include "ad_sdk/config/AdUtils.h"
#include "ad_sdk/config/DefaultConfig.h"
#include "ad_sdk/core/Messenger.h"
#include "ad_sdk/core/MsgDefine.h"
#include "ad_sdk/core/ZQLog.h"
#include "engine/core/NumberConversion.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

namespace ZQ {

namespace {

// A typed read of the ready source; a throwing read logs "get <what> failed:<reason>".
template <typename T, typename Read>
T ReadOrDefault(std::string_view what, T defaultValue, Read read) {
    // The callable returns an optional, so an absent value falls through quietly to the default,
    // while a std::exception is logged first. Exceptions of other types pass through to the
    // caller.
    try {
        if (auto value = read()) return std::move(*value);
    } catch (const std::exception& e) {
        ZQLog::Warning(fmt::format("get {0} failed:{1}", what, e.what()));
    }
    return defaultValue;
}

}  // namespace

// The 10 for video_menu matches the fallback in ParseProperties, so the value is the same before
// parsing and when the option is missing.
void AdConfig::SetDefaultValue() {
    showBanner = false;
    showInterstitial = false;
    showRewardedVideo = false;
    showRectangle = false;
    show_delay = 0;
    video_menu = 10;
}

void AdConfig::Init(Sources sources, RemoteMode mode, TextResources resources) {
    if (isInit_) return;
    SetDefaultValue();
    availableRemotes_ = std::move(sources);
    resources_ = std::move(resources);
    // Set before StartRoutine, because that call can run right through Finish and its broadcast
    // before it returns.
    isInit_ = true;
    StartRoutine(mode);
}

void AdConfig::StartRoutine(RemoteMode mode) {
    ZQLog::IntegrationLog("Init...AdConfig...");
    if (!availableRemotes_.empty()) {
        ZQLog::IntegrationLog(
            fmt::format("Init...AdConfig, REMOTECONFIG_MODE: {0}", ToString(mode)));
        for (const auto& source : availableRemotes_) {
            // The first source of the wanted mode wins, and null entries are passed over. The
            // pointer is only borrowed: the list keeps ownership, so the chosen entry has to stay
            // alive while remoteConfig_ points at it.
            if (source && source->GetMode() == mode) {
                remoteConfig_ = source.get();
                break;
            }
        }
    }
    if (remoteConfig_ == nullptr) {
        ZQLog::IntegrationLog("Init...AdConfig, remoteConfig is empty, set local config.");
        // resources_ is passed on as a copy, which leaves it usable for TryLocalFallback later.
        ownedSource_ = std::make_unique<DefaultConfig>(resources_);
        remoteConfig_ = ownedSource_.get();
    }
    remoteConfig_->Init();
    polls_ = 0;
    waited_ = 0.0;
    startup_ = Startup::Polling;
    // This first look costs no waiting and is not counted in polls_, so a source that is ready at
    // once completes the start-up inside Init.
    Poll();
}

void AdConfig::Update(double elapsedSeconds) {
    // Polling is entered only after remoteConfig_ has been set, so this test also guarantees Poll
    // a non-null source.
    if (startup_ != Startup::Polling) return;
    // A wait ends at most once a frame, however long the frame was.
    if (std::isfinite(elapsedSeconds) && elapsedSeconds > 0.0) waited_ += elapsedSeconds;
    if (waited_ < PollIntervalSeconds) return;
    // Time beyond the interval is dropped, not carried over: two frames of 0.6 s reach 1.2 and
    // trigger one look, and the next wait starts from 0. A single frame of 3.5 s also gives one
    // look.
    waited_ = 0.0;
    // Equality makes this a single attempt; if the local text is not ready, later looks go on with
    // the earlier source. The swap comes before Poll, so a successful fallback is finished within
    // the same call.
    if (++polls_ == LocalFallbackPoll) TryLocalFallback();
    Poll();
}

void AdConfig::Poll() {
    if (!remoteConfig_->Ready()) {
        ZQLog::IntegrationLog("Init...AdConfig, remoteConfig not ready.");
        return;
    }
    Finish();
}

void AdConfig::TryLocalFallback() {
    auto local = std::make_unique<DefaultConfig>(resources_);
    local->Init();
    // Returning here destroys the local object and leaves remoteConfig_ untouched, so polling
    // continues.
    if (!local->Ready()) return;
    ZQLog::IntegrationLog("Init...AdConfig, local config ready.");
    // Held in a separate member so that the replaced source stays alive with its own owner.
    localFallback_ = std::move(local);
    remoteConfig_ = localFallback_.get();
}

// Keeps the names whose value reads as a non-zero integer, in the order of the options string:
// "a=1;b=0;c=x" adds only a, since x does not read and becomes 0. Names are appended without
// clearing the list, so a second run would repeat them. The logged count covers all options, not
// just those kept.
void AdConfig::ParseNameList(std::string_view key, std::string_view countLine,
                             std::string_view itemLine, std::vector<std::string>& names) const {
    const OptionsMap opts = GetOpts(key);
    ZQLog::Debug(fmt::format("{0}{1}", countLine, opts.size()));
    for (const auto& [name, value] : opts) {
        const int state = AdUtils::ParserInt(value, 0);
        ZQLog::Debug(fmt::format("{0}{1}, state: {2}", itemLine, name, state));
        if (state != 0) names.push_back(name);
    }
}

// A missing key gives an empty map, so each of its properties then takes the fallback written in
// its line.
void AdConfig::ParseProperties() {
    const auto flag = [](const OptionsMap& opts, std::string_view name) {
        return GetOptAsInt(opts, name, 0) == 1;
    };
    const auto read = [](std::string_view key) {
        OptionsMap opts = GetOpts(key);
        ZQLog::Debug(fmt::format("{0} count: {1}", key, opts.size()));
        return opts;
    };

    const OptionsMap app = read("app_opts");
    force_redirect = GetOptAsInt(app, "force_redirect", 0);
    redirect_url = GetOptAsString(app, "redirect_url", "");
    adSwitchMenu = flag(app, "switch_menu");
    adAfterRate = flag(app, "ad_after_rate");
    adResume = GetOptAsInt(app, "resume_ad", 0);

    const OptionsMap ad = read("ad_opts");
    showBanner = flag(ad, "banner_on");
    showInterstitial = flag(ad, "full_on");
    showRewardedVideo = flag(ad, "rewardedvideo_on");
    showRVInti = flag(ad, "rvfull_on");
    showRectangle = flag(ad, "rect_on");
    skip_version = GetOptAsString(ad, "skip_version", "");
    // The member's current value serves as the fallback here, so a missing or unreadable option
    // leaves retry_times and retry_interval as they were.
    retry_times = GetOptAsInt(ad, "retry_times", retry_times);
    retry_interval = GetOptAsInt(ad, "retry_interval", retry_interval);
    mediation = GetOptAsInt(ad, "mediation", 0);
    mediation2 = GetOptAsInt(ad, "mediation2", 0);
    bannerType = GetOptAsInt(ad, "banner_type", 0);

    const OptionsMap full = read("full_opts_extra");
    video_menu = GetOptAsInt(full, "video_menu", 10);
    show_delay = GetOptAsInt(full, "delay", 0);
    show_interval = GetOptAsInt(full, "times", 0);
    show_cd = GetOptAsInt(full, "cd", 0);
    full_mode = GetOptAsInt(full, "full_mode", 0);

    const OptionsMap age = read("age_opts");
    forChildAge = GetOptAsInt(age, "forchild", 18);
}

// The order matters: lists and properties are filled first, then ready_ is set, and the broadcast
// comes last, so a listener that reads the configuration finds it complete. Startup::Done stops
// Update from polling and parsing again.
void AdConfig::Finish() {
    ParseNameList("ad_provider", "ad_provider opts count: ", "OnInit ad provider = ", providers);
    ParseNameList("adm_provider", "adm_provider mediation_opts count: ",
                  "OnInit mediation provider = ", mediation_providers);
    ParseNameList("ad_break", "ad_break opts count: ", "OnInit ad break = ", adBreaks);
    ZQLog::Debug(fmt::format("ad_break count: {0}", adBreaks.size()));
    ParseProperties();

    ZQLog::IntegrationLog(fmt::format("Init...AdConfig, remoteConfig config ready. moed:{0}",
                                      ToString(remoteConfig_->GetMode())));
    ready_ = true;
    startup_ = Startup::Done;
    Messenger::Broadcast(MsgDefine::MESSAGE_ADCONFIG_READY);
}

bool AdConfig::RemoteConfigReady() const {
    return remoteConfig_ != nullptr && remoteConfig_->Ready();
}

// Readiness is asked anew on each call. This also matters to EngineRemoteConfig, whose lookups
// depend on the flag its Ready() refreshes. A getter can therefore answer from a ready source even
// before Finish has run.
RemoteConfigProvider* AdConfig::ReadySource() {
    AdConfig* self = Instance();
    if (self == nullptr || self->remoteConfig_ == nullptr || !self->remoteConfig_->Ready())
        return nullptr;
    return self->remoteConfig_;
}

std::string AdConfig::StringValue(std::string_view key, std::string_view defaultValue) {
    RemoteConfigProvider* source = ReadySource();
    if (source == nullptr) return std::string(defaultValue);
    return ReadOrDefault("StringValue", std::string(defaultValue),
                         [&] { return source->StringValue(key); });
}

double AdConfig::DoubleValue(std::string_view key, double defaultValue) {
    RemoteConfigProvider* source = ReadySource();
    if (source == nullptr) return defaultValue;
    return ReadOrDefault("DoubleValue", defaultValue, [&] { return source->DoubleValue(key); });
}

bool AdConfig::BoolValue(std::string_view key, bool defaultValue) {
    RemoteConfigProvider* source = ReadySource();
    if (source == nullptr) return defaultValue;
    return ReadOrDefault("BoolValue", defaultValue, [&] { return source->BoolValue(key); });
}

int AdConfig::IntVal(std::string_view key, int defaultValue) {
    // An int passes through double without loss, so the default survives the round trip. Text
    // "3.9" gives 3 and "-3.9" gives -3, while "3000000000" is too large and ends in the warning
    // below.
    const double value = DoubleValue(key, defaultValue);
    // Only values an int can hold are converted; anything else would be undefined behaviour.
    if (const auto converted = engine::TruncateToInt32(value)) return *converted;
    ZQLog::Warning(fmt::format("get IntVal failed:value {0} of key {1} does not fit an int",
                               std::trunc(value), key));
    return defaultValue;
}

bool AdConfig::HasKey(std::string_view key) {
    RemoteConfigProvider* source = ReadySource();
    return source != nullptr && source->HasKey(key);
}

OptionsMap AdConfig::GetOpts(std::string_view key) {
    RemoteConfigProvider* source = ReadySource();
    if (source == nullptr) return {};
    // The options own copies of the names and values, so the map stays valid after the source's
    // text is gone.
    return OptionsMap::Parse(source->GetValue(key));
}

int AdConfig::GetOptAsInt(const OptionsMap& opts, std::string_view name, int defaultValue) {
    const std::optional<std::string> value = opts.Find(name);
    // An option that is present but unreadable, such as "delay=" or "delay=x", also yields the
    // default.
    return value ? AdUtils::ParserInt(*value, defaultValue) : defaultValue;
}

std::string AdConfig::GetOptAsString(const OptionsMap& opts, std::string_view name,
                                     std::string_view defaultValue) {
    // Unlike the number readers, a present but empty option ("redirect_url=") counts as a value
    // and returns the empty string, not the default.
    return opts.Find(name).value_or(std::string(defaultValue));
}

double AdConfig::GetOptAsDoublt(const OptionsMap& opts, std::string_view name, int defaultValue) {
    const std::optional<std::string> value = opts.Find(name);
    return value ? AdUtils::ParserDouble(*value, defaultValue) : defaultValue;
}

}  // namespace ZQ
