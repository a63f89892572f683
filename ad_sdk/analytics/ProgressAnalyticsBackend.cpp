/*
 * Turns game reports into progression, design, business and dimension records. Level calls meet in
 * Progression and dimension calls in Dimension, while ad and recommendation reports are joined
 * with colons into a design event id and go through the plain OnEvent. Names are taken as they
 * come, colons included, since a colon separates the parts of an id here. The report methods do
 * not consult started_, so the caller has to run Init first if the session record is to lead.
 */
#include "ad_sdk/analytics/ProgressAnalyticsBackend.h"

#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/platform/LocalAnalyticsService.h"

#include <fmt/format.h>

#include <charconv>

namespace ZQ {

namespace {

// The whole text as a number; none for anything else ("2.5x", "", "abc").
std::optional<float> ReadFloat(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and skips no leading space. It stops at the first character
    // that does not fit, so "2.5x" fails the stop != end test below, and a number beyond float's
    // range gives an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

ProgressAnalyticsBackend::ProgressAnalyticsBackend(std::shared_ptr<LocalAnalyticsService> service)
    : service_(std::move(service)) {}

// For "shop" with item=sword, value=2.5, an empty place and tab=1, the id becomes "shop:sword:1"
// and the value 2.5; the keys do not appear in the id.
ProgressAnalyticsBackend::DesignEvent ProgressAnalyticsBackend::DesignEventOf(
    std::string_view eventName, const AnalyticsParams& values) {
    DesignEvent design{std::string(eventName), 1.0f};
    int parts = 0;
    for (const auto& [key, value] : values) {
        if (key == "value") {
            // An unreadable text leaves the value as it was; of several readable entries the last
            // wins.
            if (const auto number = ReadFloat(value)) design.value = *number;
            continue;
        }
        // Skips instead of leaving the loop, because a "value" entry may still follow the fourth
        // part. Empty values do not use up a part.
        if (value.empty() || parts == kMaxIdParts) continue;
        design.id += ':';
        design.id += value;
        ++parts;
    }
    return design;
}

void ProgressAnalyticsBackend::Init() {
    started_ = true;
    service_->Record("session", "initialize");
}

void ProgressAnalyticsBackend::Progression(std::string_view status, const std::string& level01,
                                           const Level& level02, std::optional<int> score) {
    nlohmann::ordered_json params = {{"level01", level01}};
    if (level02) params["level02"] = *level02;
    // Tests whether a score was given, not whether it is zero: a score of 0 is recorded, and a
    // level finished without one gets no score key.
    if (score) params["score"] = *score;
    service_->Record("progression", status, params);
}

void ProgressAnalyticsBackend::StartLevel(const std::string& level01, const Level& level02) {
    Progression("Start", level01, level02, std::nullopt);
}

void ProgressAnalyticsBackend::FinishLevel(const std::string& level01, const Level& level02,
                                           int score) {
    Progression("Complete", level01, level02, score);
}

void ProgressAnalyticsBackend::FinishLevel(const std::string& level01, const Level& level02) {
    Progression("Complete", level01, level02, std::nullopt);
}

void ProgressAnalyticsBackend::FailLevel(const std::string& level01, const Level& level02) {
    Progression("Fail", level01, level02, std::nullopt);
}

void ProgressAnalyticsBackend::OnEvent(std::string_view eventName) {
    service_->Record("design", eventName);
}

void ProgressAnalyticsBackend::OnEvent(std::string_view eventName, float value) {
    service_->Record("design", eventName, {{"value", value}});
}

void ProgressAnalyticsBackend::OnEvent(std::string_view eventName, const AnalyticsParams& values) {
    const DesignEvent design = DesignEventOf(eventName, values);
    ZQLog::Debug(fmt::format("ProgressAnalytics design event id: {0}", design.id));
    service_->Record("design", design.id, {{"value", design.value}});
}

void ProgressAnalyticsBackend::OnAdEvent(std::string_view adForm, std::string_view adAction,
                                         std::string_view adType) {
    // The id is built directly, without DesignEventOf, so empty parts are not skipped: an empty
    // adType leaves a trailing colon.
    OnEvent(fmt::format("{0}:{1}:{2}", adForm, adAction, adType));
}

void ProgressAnalyticsBackend::OnRecommendEvent(std::string_view eventName,
                                                std::string_view value) {
    OnEvent(fmt::format("{0}:{1}", eventName, value));
}

void ProgressAnalyticsBackend::OnBusinessEvent(std::string_view itemId, std::string_view currency,
                                               int amount, float price, std::string_view receipt) {
    // The receipt proves a purchase to the store; it stays on the machine and out of records.
    service_->Record("business", itemId,
                     {{"currency", currency},
                      {"amount", amount},
                      {"price", price},
                      {"has_receipt", !receipt.empty()}});
}

void ProgressAnalyticsBackend::Dimension(std::string_view which, std::string_view value) {
    service_->Record("dimension", which, {{"value", value}});
}

void ProgressAnalyticsBackend::SetCustomDimension01(std::string_view s) {
    Dimension("custom01", s);
}
void ProgressAnalyticsBackend::SetCustomDimension02(std::string_view s) {
    Dimension("custom02", s);
}
void ProgressAnalyticsBackend::SetCustomDimension03(std::string_view s) {
    Dimension("custom03", s);
}

}  // namespace ZQ
