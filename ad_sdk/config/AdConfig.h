#pragma once

#include "ad_sdk/config/OptionsMap.h"
#include "ad_sdk/config/RemoteConfigProvider.h"
#include "ad_sdk/config/TextResources.h"
#include "ad_sdk/core/Singleton.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

// The SDK's configuration service. Started with a list of sources, it takes the one of the mode
// the SDK settings name, waits for it to become ready (falling back to the shipped default text
// after ten seconds), then reads the SDK's options strings into the properties below, sets
// ready() and announces MESSAGE_ADCONFIG_READY on the bus.
//
// The game reads its keys with the static typed getters, which answer the caller's default while
// no source is ready, when the source lacks the key, and when its value does not read.
//
// Main thread only. The owner calls Update() once a frame; the one-second waits of the start-up
// count the elapsed time it is given, so tests drive the whole start-up without sleeping.
class AdConfig : public Singleton<AdConfig> {
  public:
    using Sources = std::vector<std::unique_ptr<RemoteConfigProvider>>;

    static constexpr int FULL_MODE_TIMES = 0;
    static constexpr int FULL_MODE_CD = 1;
    static constexpr int BANNER_TYPE_ADAPTIVE = 0;
    static constexpr int BANNER_TYPE_STANDARD = 1;
    static constexpr int BANNER_TYPE_SMART = 2;

    // Seconds between two looks at a source that is not ready, and the look at which the shipped
    // default text takes over.
    static constexpr double PollIntervalSeconds = 1.0;
    static constexpr int LocalFallbackPoll = 10;

    // Only the first call has effect. `mode` is the source kind of the SDK settings; `resources`
    // is where the default text of a fallback is found.
    void Init(Sources sources, RemoteMode mode = RemoteMode::Engine,
              TextResources resources = TextResources());
    void SetAvailableRemotes(Sources sources) { availableRemotes_ = std::move(sources); }
    void SetDefaultValue();

    // One frame of the start-up: `elapsedSeconds` since the previous call.
    void Update(double elapsedSeconds);

    bool ready() const { return ready_; }
    bool isInit() const { return isInit_; }
    bool RemoteConfigReady() const;
    // The active source, or none before Init.
    RemoteConfigProvider* remoteConfig() const { return remoteConfig_; }

    bool IsMediationOpen() const { return mediation == 1 || mediation2 == 1; }

    // Game keys. See the class comment for when the default comes back; failures log
    // "get StringValue failed:" (and so on) with the reason.
    static std::string StringValue(std::string_view key, std::string_view defaultValue);
    static double DoubleValue(std::string_view key, double defaultValue);
    static bool BoolValue(std::string_view key, bool defaultValue);
    // DoubleValue truncated toward zero; a value beyond an int gives the default.
    static int IntVal(std::string_view key, int defaultValue);
    // Whether the active, ready source holds the key.
    static bool HasKey(std::string_view key);

    // The options string of an SDK key, empty while no source is ready.
    static OptionsMap GetOpts(std::string_view key);

    static OptionsMap ParserParams2Dict(std::string_view text) { return OptionsMap::Parse(text); }
    static std::vector<OptionsMap::Item> ParserParams(std::string_view text) {
        return ParseOptionPairs(text);
    }
    static int GetOptAsInt(const OptionsMap& opts, std::string_view name, int defaultValue);
    static std::string GetOptAsString(const OptionsMap& opts, std::string_view name,
                                      std::string_view defaultValue);
    static double GetOptAsDoublt(const OptionsMap& opts, std::string_view name, int defaultValue);

    // Parsed once when the configuration becomes ready. An int option counts as true only when it
    // is exactly 1.
    std::vector<std::string> providers;            // "ad_provider"
    std::vector<std::string> mediation_providers;  // "adm_provider"
    std::vector<std::string> adBreaks;             // "ad_break"

    int force_redirect = 0;          // "app_opts"
    std::string redirect_url;        // "app_opts"
    bool adSwitchMenu = false;       // "app_opts" switch_menu
    bool adAfterRate = false;        // "app_opts" ad_after_rate
    int adResume = 0;                // "app_opts" resume_ad
    int rate_pop = 0;                // read by the rating rules themselves
    bool showBanner = false;         // "ad_opts" banner_on
    bool showInterstitial = false;   // "ad_opts" full_on
    bool showRewardedVideo = false;  // "ad_opts" rewardedvideo_on
    bool showRVInti = false;         // "ad_opts" rvfull_on
    bool showRectangle = false;      // "ad_opts" rect_on
    std::string skip_version;        // "ad_opts"
    int retry_times = 0;             // "ad_opts"
    int retry_interval = 0;          // "ad_opts", seconds
    int mediation = 0;               // "ad_opts"
    int mediation2 = 0;              // "ad_opts"
    int bannerType = 0;              // "ad_opts" banner_type
    int video_menu = 0;              // "full_opts_extra", minutes
    int show_delay = 0;              // "full_opts_extra" delay, seconds
    int show_interval = 0;           // "full_opts_extra" times
    int show_cd = 0;                 // "full_opts_extra" cd, seconds
    int full_mode = 0;               // "full_opts_extra"
    int forChildAge = 0;             // "age_opts" forchild, years

  private:
    enum class Startup { NotStarted, Polling, Done };

    void StartRoutine(RemoteMode mode);
    void Poll();
    void TryLocalFallback();
    void Finish();
    void ParseNameList(std::string_view key, std::string_view countLine, std::string_view itemLine,
                       std::vector<std::string>& names) const;
    void ParseProperties();

    // The source a getter may read now, or none.
    static RemoteConfigProvider* ReadySource();

    Sources availableRemotes_;
    // The default text made the source when the list has none of the mode, and the one that
    // takes over from a source that is late.
    std::unique_ptr<RemoteConfigProvider> ownedSource_;
    std::unique_ptr<RemoteConfigProvider> localFallback_;
    RemoteConfigProvider* remoteConfig_ = nullptr;
    TextResources resources_;
    Startup startup_ = Startup::NotStarted;
    double waited_ = 0.0;
    int polls_ = 0;
    bool isInit_ = false;
    bool ready_ = false;
};

}  // namespace ZQ
