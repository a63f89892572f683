/*
 * Reads how many numbered analytics events may be sent: each getter looks its key up in remote
 * configuration on every call, so nothing is cached here, and falls back to its own default.
 */
#include "ad_sdk/glue/AnalyticsConstant.h"

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/config/AdUtils.h"

namespace Velmora::scripts::Constant {

namespace {

int Limit(std::string_view key, int defaultValue) {
    return ZQ::AdUtils::ParserInt(ZQ::AdConfig::StringValue(key, ""), defaultValue);
}

}  // namespace

int AnalyticsConstant::GetPlaceBlockCountLimit() {
    return Limit(kPlaceLimitKey, 10);
}

int AnalyticsConstant::GetClassicBlockClearLimit() {
    return Limit(kClearLimitKey, 10);
}

int AnalyticsConstant::GetRealtimeStatePlayTimesLimit() {
    return Limit(kStateLimitKey, 1);
}

}  // namespace Velmora::scripts::Constant
