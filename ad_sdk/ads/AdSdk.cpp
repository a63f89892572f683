#include "ad_sdk/ads/AdSdk.h"

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/config/AdUtils.h"
#include "ad_sdk/core/Messenger.h"
#include "ad_sdk/core/MsgDefine.h"
#include "ad_sdk/core/ZQLog.h"
#include "engine/core/Random.h"
#include "engine/platform/BuildInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace ZQ {

namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

AdSdk::AdSdk()
    : clock_(&SteadySeconds),
      random_([](int max) { return engine::Random::Shared().GetRandom(max); }),
      urlOpener_([](const std::string& url) {
          ZQLog::Info(TAG, fmt::format("no URL opener; not opened: {0}", url));
      }),
      packageQuery_([](const std::string&) { return false; }),
      appVersion_(engine::kAppVersion) {
    live_.store(this);
}

AdSdk::~AdSdk() {
    // Work handed over from now on has nobody to run it.
    AdSdk* self = this;
    live_.compare_exchange_strong(self, nullptr);
    // Providers first: their network threads end before the queue they post to.
    adList_.clear();
    queue_.Clear();
}

double AdSdk::Now() const {
    return clock_ ? clock_() : 0.0;
}

void AdSdk::DebugLog(std::string_view text) const {
    ZQLog::Debug(TAG, fmt::format("[{0}] {1}", ADSDK_VERSION, text));
}

void AdSdk::Init(engine::GameObject* canvas, AdCreateAdItemCallback createAdItem,
                 bool autoShowBanner) {
    canvasGo_ = canvas;
    createAdItemCallback = std::move(createAdItem);
    isAutoShowBanner_ = autoShowBanner;
    if (isInited_) {
        DebugLog("AdSdk Already init ads!");
        for (Registered& item : adList_)
            item.provider->ChangeParent(canvas);
        return;
    }
    isInited_ = true;
    pauseDT_ = Now();
    CheckConfig();
}

void AdSdk::CheckConfig() {
    const AdConfig* config = AdConfig::Instance();
    if (config != nullptr && config->ready()) {
        OnConfigReady();
        return;
    }
    if (configPolls_ >= ConfigPollsBeforeError && !configErrorSent_) {
        configErrorSent_ = true;
        Messenger::Broadcast<AdSdkError>(MsgDefine::MESSAGE_ADSDK_ERROR_EVENT,
                                         AdSdkError::fetch_remoteconfig_error);
    }
    ++configPolls_;
    DelayCallback(ConfigPollSeconds, [this] { CheckConfig(); });
}

void AdSdk::OnConfigReady() {
    ZQLog::IntegrationLog("Init...AdSdk...");
    Redirect();
    const AdConfig& config = *AdConfig::Instance();
    if (config.skip_version == appVersion_) {
        DebugLog(fmt::format("Application.version: {0}, con version: {1}", appVersion_,
                             config.skip_version));
        return;
    }
    if (config.IsMediationOpen()) {
        ZQLog::IntegrationLog("Init...AdSdk, DoInitMediationAds");
        DoInitMediationAds();
    } else {
        ZQLog::IntegrationLog("Init...AdSdk, DoInitAds");
        DoInitAds();
    }
}

void AdSdk::Redirect() {
    const AdConfig& config = *AdConfig::Instance();
    if (config.force_redirect != 1 || config.redirect_url.empty()) return;
    const std::string& url = config.redirect_url;
    // Remote data decides the address: only a web address is ever handed to the opener.
    if (!IsWebUrl(url)) {
        ZQLog::Warning(TAG, "redirect_url is not an http or https address; not opened");
        return;
    }
    const std::string package = GetUrlParameter(url, "id");
    if (!package.empty() && packageQuery_ && packageQuery_(package)) return;
    const std::string decoded = UnescapeUrl(url);
    if (!IsWebUrl(decoded)) {
        ZQLog::Warning(TAG, "redirect_url is not an http or https address; not opened");
        return;
    }
    if (urlOpener_) urlOpener_(decoded);
}

void AdSdk::OpenUrl(const std::string& url) {
    if (!IsWebUrl(url)) {
        ZQLog::Warning(TAG, "not an http or https address; not opened: " + url);
        return;
    }
    DebugLog("OpenUrl " + url);
    if (urlOpener_) urlOpener_(url);
}

void AdSdk::Register(std::string name, std::unique_ptr<AdBase> provider) {
    provider->SetBannerPosition(BANNER_POSITION);
    adList_.push_back({std::move(name), std::move(provider)});
}

std::unique_ptr<AdBase> AdSdk::MakeProvider(const std::string& name) {
    // A name listed twice is made once.
    if (FindProvider(name) != nullptr) return nullptr;
    std::unique_ptr<AdBase> provider = createAdItemCallback(name);
    if (provider && name == "own") {
        ParseRecommendOpt();
        showSelfAd_ = true;
    }
    return provider;
}

bool AdSdk::HasFactory() const {
    if (createAdItemCallback) return true;
    ZQLog::IntegrationLog("Init...AdSdk Error! createAdItem is null");
    return false;
}

void AdSdk::DoInitAds() {
    if (!HasFactory()) return;
    const AdConfig& config = *AdConfig::Instance();
    for (const std::string& name : config.providers) {
        std::unique_ptr<AdBase> provider = MakeProvider(name);
        if (!provider) continue;
        if (provider->IsMediationClass()) continue;
        Register(name, std::move(provider));
        adList_.back().provider->Init(canvasGo_,
                                      [this](AdBase& ad, AdEvent event) { OnAdEvent(ad, event); });
    }
    isAdInited_ = true;
    Messenger::Broadcast<>(MsgDefine::MESSAGE_ADSDK_ADITEMS_READY);
    ZQLog::IntegrationLog(fmt::format("Init...AdSdk, AdItems Ready. count:{0}", adList_.size()));
    StartReqAds();
}

void AdSdk::DoInitMediationAds() {
    if (!HasFactory()) return;
    const AdConfig& config = *AdConfig::Instance();
    std::vector<AdBase*> waterfall;
    std::vector<AdBase*> mediation;
    for (const std::string& name : config.mediation_providers) {
        std::unique_ptr<AdBase> provider = MakeProvider(name);
        if (!provider) continue;
        AdBase& registered = *provider;
        Register(name, std::move(provider));
        (registered.IsMediationClass() ? mediation : waterfall).push_back(&registered);
    }
    const auto callback = [this](AdBase& ad, AdEvent event) { OnAdEvent(ad, event); };
    for (AdBase* provider : waterfall) {
        DebugLog("DoInitMediationAds waterfall adList : " + provider->ToString());
        provider->Init(canvasGo_, callback);
    }
    for (AdBase* provider : mediation) {
        DebugLog("DoInitMediationAds mediation adList : " + provider->ToString());
        provider->Init(canvasGo_, callback);
    }
    isAdInited_ = true;
    ZQLog::IntegrationLog(
        fmt::format("Init...AdSdk, AdItems Ready. mediation count:{0}", mediation.size()));
    Messenger::Broadcast<>(MsgDefine::MESSAGE_ADSDK_ADITEMS_READY);
}

void AdSdk::ParseRecommendOpt() {
    const OptionsMap opts = AdConfig::GetOpts("recommend_ads");
    const std::string ids = AdConfig::GetOptAsString(opts, "ids", "");
    std::size_t parts = 0;
    if (AdConfig::GetOptAsInt(opts, "exe", 0) > 0 && !ids.empty()) {
        for (std::string_view part : SplitAt(ids, '/')) {
            recommendAds_.emplace_back(part);
            ++parts;
        }
    }
    DebugLog(fmt::format("ParseRecommendOpt recommendAds: {0}, ids_str: {1}, ids: {2}",
                         recommendAds_.size(), ids, parts));
}

void AdSdk::StartReqAds() {
    for (Registered& item : adList_) {
        AdBase& provider = *item.provider;
        if (IsMuteAd()) provider.SetMute();
        provider.RequestBanner();
        provider.RequestInterstitial();
        provider.RequestVideo();
        provider.RequestRVInti();
    }
    isRequestAd_ = true;
}

void AdSdk::OnAdEvent(AdBase& provider, AdEvent event) {
    AdBase* target = &provider;
    queue_.Append([this, target, event] { FireEvent(target, event); });
}

void AdSdk::ExecuteInUpdate(std::function<void()> action) {
    // Never makes an orchestrator: a network thread may call while the last one is going.
    if (AdSdk* sdk = live_.load()) sdk->queue_.Append(std::move(action));
}

void AdSdk::Update(double elapsedSeconds) {
    queue_.RunPending();
    // Routines due now; one added while these run waits for a later frame.
    std::vector<Routine> due;
    for (Routine& routine : routines_)
        routine.remaining -= elapsedSeconds;
    auto split = std::stable_partition(routines_.begin(), routines_.end(),
                                       [](const Routine& r) { return r.remaining > 0; });
    std::move(split, routines_.end(), std::back_inserter(due));
    routines_.erase(split, routines_.end());
    for (Routine& routine : due) {
        if (routine.action) routine.action();
    }
}

void AdSdk::DelayCallback(double seconds, std::function<void()> action) {
    // Counted from the next frame: a routine never runs inside the call that starts it.
    routines_.push_back({seconds > 0 ? seconds : 0.0, std::move(action)});
}

void AdSdk::FireEvent(AdBase* provider, AdEvent event) {
    if (provider == nullptr) {
        DebugLog("FireEvent Error ad is null!");
        return;
    }
    DebugLog(fmt::format("FireEvent:{0},event:{1}", provider->ToString(), ToString(event)));
    Messenger::Broadcast<AdBase*, AdEvent>(MsgDefine::MESSAGE_ADSDK_EVENT, provider, event);
    switch (event) {
        case AdEvent::banner_loaded:
            AutoShowBanner();
            break;
        case AdEvent::interstitial_closed:
        case AdEvent::interstitial_show_failed:
            RunInterstitialClose();
            AutoShowBanner();
            SetShowResumeAdState(true);
            break;
        case AdEvent::rvinterstitial_closed:
            AutoShowBanner();
            SetShowResumeAdState(true);
            break;
        case AdEvent::rewardvideo_finished:
            if (videoPending_ && rewardedVideoCallback_) {
                RunVideoResult(true);
            } else {
                videoPending_ = false;
                Messenger::Broadcast<>(MsgDefine::MESSAGE_REWARDED_VIDEO_COMPLETE);
            }
            AutoShowBanner();
            break;
        case AdEvent::rewardvideo_show_failed:
        case AdEvent::rewardvideo_closed:
            RunVideoResult(false);
            SetShowResumeAdState(true);
            break;
        case AdEvent::rvinterstitial_show_failed:
            OnRewardInterstitialCallback(false);
            SetShowResumeAdState(true);
            break;
        case AdEvent::rvinterstitial_finished:
            OnRewardInterstitialCallback(true);
            break;
        case AdEvent::mediation_inited:
            if (!isMediationInited_ && provider->IsMediationClass()) {
                isMediationInited_ = true;
                StartReqAds();
            }
            break;
        default:
            break;
    }
}

void AdSdk::RunInterstitialClose() {
    if (!interstitialPending_) return;
    interstitialPending_ = false;
    CloseAction action = std::move(pendingInterstitial_);
    pendingInterstitial_ = nullptr;
    if (action) action();
}

void AdSdk::RunVideoResult(bool value) {
    if (!videoPending_) return;
    videoPending_ = false;
    VideoAction action = std::move(rewardedVideoCallback_);
    rewardedVideoCallback_ = nullptr;
    if (action) action(value);
}

void AdSdk::SetMute() {
    for (Registered& item : adList_)
        item.provider->SetMute();
}

void AdSdk::SetAdItemActive(std::string_view name, bool active) {
    if (AdBase* provider = FindProvider(name)) provider->SetActive(active);
}

std::vector<AdBase*> AdSdk::Providers() const {
    std::vector<AdBase*> list;
    list.reserve(adList_.size());
    for (const Registered& item : adList_)
        list.push_back(item.provider.get());
    return list;
}

AdBase* AdSdk::FindProvider(std::string_view name) const {
    for (const Registered& item : adList_) {
        if (item.name == name) return item.provider.get();
    }
    return nullptr;
}

bool AdSdk::OnBackKey() {
    for (Registered& item : adList_) {
        if (item.provider->OnBackKey()) return true;
    }
    return false;
}

std::string GetUrlParameter(std::string_view url, std::string_view name) {
    const std::size_t question = url.find('?');
    if (question == std::string_view::npos) return "";
    std::string_view query = url.substr(question + 1);
    if (const std::size_t hash = query.find('#'); hash != std::string_view::npos)
        query = query.substr(0, hash);
    std::string value;
    for (std::string_view item : SplitAt(query, '&')) {
        const std::vector<std::string_view> parts = SplitAt(item, '=');
        if (parts.size() == 2 && parts[0] == name) value = std::string(parts[1]);
    }
    return value;
}

std::string UnescapeUrl(std::string_view url) {
    std::string out;
    out.reserve(url.size());
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size() && hex(url[i + 1]) >= 0 && hex(url[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex(url[i + 1]) * 16 + hex(url[i + 2])));
            i += 2;
        } else {
            out.push_back(url[i]);
        }
    }
    return out;
}

bool IsWebUrl(std::string_view url) {
    const std::string lower = ToLowerAscii(url.substr(0, 8));
    const bool scheme = lower.starts_with("http://") || lower.starts_with("https://");
    if (!scheme) return false;
    // No control characters (line breaks, escapes): they have no place in an address.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace ZQ
