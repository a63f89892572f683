/*
 * Fans analytics calls out to a list of backends. Named events and user properties become records
 * in a queue: before Init they wait there, afterwards each is sent at once, filtered by mode and
 * event name. Level, ad, recommend, purchase and custom dimension calls skip the queue and go
 * straight to the backends. Init starts the backends, restores the saved dimensions and listens to
 * the ad SDK's messages before it releases the queue. Dimensions to be kept are gathered in memory
 * and written when the application pauses.
 */
#include "ad_sdk/analytics/AnalyticsManager.h"

#include "ad_sdk/ads/AdBase.h"
#include "ad_sdk/ads/AdEvent.h"

#include "ad_sdk/analytics/AdEventWords.h"
#include "ad_sdk/analytics/EventTrackingBackend.h"
#include "ad_sdk/core/MsgDefine.h"
#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/core/ZQPlayerPrefs.h"

#include <fmt/format.h>

#include <algorithm>

namespace ZQ {

// The listeners capture this, so they must not outlive the manager. An id of 0 means that Init
// never registered one.
AnalyticsManager::~AnalyticsManager() {
    if (adEventListener_ != 0)
        Messenger::RemoveListener<AdBase*, AdEvent>(MsgDefine::MESSAGE_ADSDK_EVENT,
                                                    adEventListener_);
    if (adErrorListener_ != 0)
        Messenger::RemoveListener<AdSdkError>(MsgDefine::MESSAGE_ADSDK_ERROR_EVENT,
                                              adErrorListener_);
}

void AnalyticsManager::Init(Backends backends) {
    // A second call changes nothing, and its backends are dropped.
    if (isReady_) return;
    // An empty list keeps the backends already there.
    if (!backends.empty()) analyticsList_ = std::move(backends);
    for (const auto& backend : analyticsList_)
        backend->Init();

    customDimension_ =
        ZQPlayerPrefs::LoadFromJson<CustomDimensionRecord>(CustomDimensionRecord::kPrefsKey)
            .value_or(CustomDimensionRecord{});
    // Walks a copy, so the lists stay unchanged under the loops even if a backend sets a dimension
    // in turn. The values pass false for save because they come from the stored record already.
    const CustomDimensionRecord restored = customDimension_;
    for (const auto& value : restored.customDimension01.value_or(std::vector<std::string>{}))
        SetCustomDimension01(value, false);
    for (const auto& value : restored.customDimension02.value_or(std::vector<std::string>{}))
        SetCustomDimension02(value, false);
    for (const auto& value : restored.customDimension03.value_or(std::vector<std::string>{}))
        SetCustomDimension03(value, false);

    ListenToAdSdk();
    // Set only now, so events reported during the steps above stay queued and reach the backends
    // after the restored dimensions.
    isReady_ = true;
    // A listener may report an event here; Report then flushes the whole queue, and the older
    // events still go first.
    Messenger::Broadcast<>(MESSAGE_ANALYTICS_INIT);
    Flush();
}

void AnalyticsManager::ListenToAdSdk() {
    // The orchestrator names a provider by its configuration name and an event by its name.
    adEventListener_ = Messenger::AddListener<AdBase*, AdEvent>(
        MsgDefine::MESSAGE_ADSDK_EVENT, [this](AdBase* provider, AdEvent adEvent) {
            // A missing provider is reported under an empty name.
            OnAdEvent(provider != nullptr ? provider->ToString() : std::string(), ToString(adEvent));
        });
    adErrorListener_ = Messenger::AddListener<AdSdkError>(
        MsgDefine::MESSAGE_ADSDK_ERROR_EVENT,
        [this](AdSdkError error) { OnAdSdkErrorEvent(static_cast<int>(error)); });
}

void AnalyticsManager::SetModeValidEventNameDelegate(Mode mode, ValidEventNameDelegate filter) {
    // The key is a backend's own mode, not the mode an event is sent with. A later filter for the
    // same mode replaces the earlier one, and an empty one lets every name through.
    eventNameDelegates_[mode] = std::move(filter);
}

void AnalyticsManager::OnEvent(std::string_view eventName, Mode mode) {
    ZQLog::Debug(Tag, fmt::format("OnEvent eventName : {0}", eventName));
    Report({EventParamType::None, std::string(eventName), 0.0f, {}, {}, mode});
}

void AnalyticsManager::OnEvent(std::string_view eventName, float value, Mode mode) {
    ZQLog::Debug(Tag, fmt::format("OnEvent eventName : {0} ,value : {1}", eventName, value));
    Report({EventParamType::Float, std::string(eventName), value, {}, {}, mode});
}

void AnalyticsManager::OnEvent(std::string_view eventName, const AnalyticsParams& values,
                               Mode mode) {
    ZQLog::Debug(Tag, fmt::format("OnEvent eventName : {0}", eventName));
    Report({EventParamType::Dict, std::string(eventName), 0.0f, values, {}, mode});
}

void AnalyticsManager::OnEvent(std::string_view eventName, std::string_view text, Mode mode) {
    // The text travels as a one-entry dictionary under the event's own name: "skin" with "red" is
    // sent as {"skin": "red"}.
    OnEvent(eventName, AnalyticsParams{{std::string(eventName), std::string(text)}}, mode);
}

void AnalyticsManager::SetUserProperties(UserProperties properties, bool once) {
    // Carries no event name, and the mode keeps it to the event tracking backends. It shares the
    // queue with events, so properties set before an event are also sent before it.
    Report({once ? EventParamType::UserSetOnce : EventParamType::UserSet,
            {},
            0.0f,
            {},
            std::move(properties),
            Mode::EventTracking});
}

// Every record passes through the queue, even when analytics are ready, so that one order holds
// for all of them.
void AnalyticsManager::Report(EventCache record) {
    // The limit applies only before Init. With the queue at kMaxCachedEvents, the oldest record
    // leaves and the new one takes its place, so the size stays the same; the warning is logged
    // for the first drop only.
    if (!isReady_ && eventCacheList_.size() >= kMaxCachedEvents) {
        if (!warnedCacheFull_) {
            warnedCacheFull_ = true;
            ZQLog::Warning(Tag,
                           fmt::format("Event cache full ({0}); the oldest reports are dropped "
                                       "until analytics start.",
                                       kMaxCachedEvents));
        }
        eventCacheList_.pop_front();
    }
    eventCacheList_.push_back(std::move(record));
    if (isReady_) Flush();
}

void AnalyticsManager::Flush() {
    // A report made by a backend while it is being sent to waits for the walk below.
    if (flushing_) return;
    flushing_ = true;
    // Cleared however the walk ends, so a backend that throws does not stop every later flush.
    struct EndOfFlush {
        bool& flushing;
        ~EndOfFlush() { flushing = false; }
    } endOfFlush{flushing_};
    // Taken out first: that report goes to a fresh cache, never into the list being walked, and
    // is sent by the next round, after every backend had the record that caused it.
    while (!eventCacheList_.empty()) {
        // With A and B waiting and a backend that reports C on receiving A, the first round sends
        // A and B to every backend and the second sends C.
        std::deque<EventCache> sending;
        sending.swap(eventCacheList_);
        for (const EventCache& record : sending)
            Send(record);
    }
}

// Delivers one record to each backend that its mode and name filter admit.
void AnalyticsManager::Send(const EventCache& record) {
    for (const auto& backend : analyticsList_) {
        const Mode own = backend->GetMode();
        // A record with a mode goes only to backends of that same mode; Undefine goes to all. A
        // backend whose own mode is Undefine therefore gets only the records sent without one.
        if (record.mode != Mode::Undefine && own != record.mode) continue;
        if (record.paramType == EventParamType::UserSet ||
            record.paramType == EventParamType::UserSetOnce) {
            // SetUserProperties is called on the concrete type, so a backend of another class is
            // passed over even when its mode matches.
            if (auto* tracking = dynamic_cast<EventTrackingBackend*>(backend.get()))
                tracking->SetUserProperties(record.properties,
                                            record.paramType == EventParamType::UserSetOnce);
            // Properties have no event name, so they must not reach the name filter or the OnEvent
            // calls below.
            continue;
        }
        const auto filter = eventNameDelegates_.find(own);
        if (filter != eventNameDelegates_.end() && filter->second &&
            !filter->second(record.eventName))
            continue;
        // Each kind picks the matching OnEvent overload; the default takes plain events, as the
        // two property kinds have left the loop by now.
        switch (record.paramType) {
            case EventParamType::Float:
                backend->OnEvent(record.eventName, record.value);
                break;
            case EventParamType::Dict:
                backend->OnEvent(record.eventName, record.values);
                break;
            default:
                backend->OnEvent(record.eventName);
                break;
        }
    }
}

void AnalyticsManager::ForEach(const std::function<void(AnalyticsAbstract&)>& call) {
    for (const auto& backend : analyticsList_)
        call(*backend);
}

void AnalyticsManager::StartLevel(const std::string& level01, const Level& level02) {
    ZQLog::Debug(
        Tag, fmt::format("StartLevel level01: {0} ,level02: {1}", level01, level02.value_or("")));
    // Level calls are not queued: made before Init, they reach only the backends already in the
    // list and are not repeated later.
    ForEach([&](AnalyticsAbstract& b) { b.StartLevel(level01, level02); });
}

void AnalyticsManager::FinishLevel(const std::string& level01, int score) {
    // Without a second level name the backends get nullopt, which they can tell from an empty
    // string; only the log shows both alike.
    FinishLevel(level01, std::nullopt, score);
}

void AnalyticsManager::FinishLevel(const std::string& level01, const Level& level02, int score) {
    ZQLog::Debug(Tag, fmt::format("FinishLevel level01: {0} ,level02: {1},score: {2}", level01,
                                  level02.value_or(""), score));
    ForEach([&](AnalyticsAbstract& b) { b.FinishLevel(level01, level02, score); });
}

void AnalyticsManager::FailLevel(const std::string& level01, const Level& level02) {
    ZQLog::Debug(
        Tag, fmt::format("FailLevel level01: {0} ,level02: {1}", level01, level02.value_or("")));
    ForEach([&](AnalyticsAbstract& b) { b.FailLevel(level01, level02); });
}

void AnalyticsManager::OnAdEvent(std::string_view providerName, std::string_view adEvent) {
    ZQLog::Debug(Tag, fmt::format("OnAdEvent : {0}", adEvent));
    const std::optional<AdEventWords> words = AdEventWordsOf(adEvent);
    // Events without words, such as closed ones, end here and reach no backend.
    if (!words) return;
    ZQLog::Debug(Tag, fmt::format("OnAdEvent adForm:{0},adAction:{1},adType:{2}", words->form,
                                  words->action, providerName));
    // The provider's name is what the backends receive as adType.
    ForEach([&](AnalyticsAbstract& b) { b.OnAdEvent(words->form, words->action, providerName); });
}

// Turns an error code into an event name: 2 gives "SdkError:ShowInti_Nofill". Other codes than
// these three are ignored. As it goes through OnEvent, it is queued and filtered like any other
// event.
void AnalyticsManager::OnAdSdkErrorEvent(int error) {
    std::string_view part;
    switch (error) {
        case 1:
            part = "Remoteconfig_Fetch";
            break;
        case 2:
            part = "ShowInti_Nofill";
            break;
        case 3:
            part = "ShowRewardVideo_Nofill";
            break;
        default:
            return;
    }
    OnEvent(fmt::format("SdkError:{0}", part));
}

void AnalyticsManager::OnAdRecommendEvent(std::string_view eventName, std::string_view value) {
    std::string stripped(value);
    // Dots are removed before sending, so "1.2.3" arrives as "123".
    std::erase(stripped, '.');
    ForEach([&](AnalyticsAbstract& b) { b.OnRecommendEvent(eventName, stripped); });
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    if (!paused) {
        ForEach([](AnalyticsAbstract& b) { b.OnResume(); });
        return;
    }
    ForEach([](AnalyticsAbstract& b) { b.OnPause(); });
    // Written only if some dimension was set with save since the start; otherwise the stored
    // record is left as it is. Resuming writes nothing.
    if (saveCustomDimension_)
        ZQPlayerPrefs::SaveJsonData(CustomDimensionRecord::kPrefsKey, customDimension_);
}

void AnalyticsManager::BusinessEvent(std::string_view itemId, std::string_view currency, int amount,
                                     float price, std::string_view receipt) {
    // Whether a receipt came, not the receipt: it proves a purchase and stays out of the log.
    ZQLog::Debug(Tag, fmt::format("BusinessEvent itemId:{0},amount:{1},currency:{2},receipt:{3}",
                                  itemId, amount, currency, receipt.empty() ? "none" : "given"));
    ForEach(
        [&](AnalyticsAbstract& b) { b.OnBusinessEvent(itemId, currency, amount, price, receipt); });
}

// Tells the backends at once and, with save, adds the value to the record that the next pause
// stores. Init passes false to replay stored values without marking the record as changed. The
// other two dimensions work the same way on their own lists.
void AnalyticsManager::SetCustomDimension01(std::string_view value, bool save) {
    ZQLog::Debug(Tag, fmt::format("SetCustomDimension01 tag: {0}", value));
    ForEach([&](AnalyticsAbstract& b) { b.SetCustomDimension01(value); });
    if (!save) return;
    saveCustomDimension_ = true;
    CustomDimensionRecord::Add(customDimension_.customDimension01, value);
}

void AnalyticsManager::SetCustomDimension02(std::string_view value, bool save) {
    ZQLog::Debug(Tag, fmt::format("SetCustomDimension02 tag: {0}", value));
    ForEach([&](AnalyticsAbstract& b) { b.SetCustomDimension02(value); });
    if (!save) return;
    saveCustomDimension_ = true;
    CustomDimensionRecord::Add(customDimension_.customDimension02, value);
}

void AnalyticsManager::SetCustomDimension03(std::string_view value, bool save) {
    ZQLog::Debug(Tag, fmt::format("SetCustomDimension03 tag: {0}", value));
    ForEach([&](AnalyticsAbstract& b) { b.SetCustomDimension03(value); });
    if (!save) return;
    saveCustomDimension_ = true;
    CustomDimensionRecord::Add(customDimension_.customDimension03, value);
}

}  // namespace ZQ
