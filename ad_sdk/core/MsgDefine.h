#pragma once

#include <string_view>

namespace ZQ {

// Names of the SDK's bus messages; each is sent as its own name.
struct MsgDefine {
    // Remote configuration has parsed its keys. No arguments.
    static constexpr std::string_view MESSAGE_ADCONFIG_READY = "MESSAGE_ADCONFIG_READY";
    // The ad orchestrator has created its providers. No arguments.
    static constexpr std::string_view MESSAGE_ADSDK_ADITEMS_READY = "MESSAGE_ADSDK_ADITEMS_READY";
    // A provider event: the provider and its event.
    static constexpr std::string_view MESSAGE_ADSDK_EVENT = "MESSAGE_ADSDK_EVENT";
    // An orchestrator error: one error value.
    static constexpr std::string_view MESSAGE_ADSDK_ERROR_EVENT = "MESSAGE_ADSDK_ERROR_EVENT";
    // A rewarded video finished with no result action waiting. No arguments.
    static constexpr std::string_view MESSAGE_REWARDED_VIDEO_COMPLETE =
        "MESSAGE_REWARDED_VIDEO_COMPLETE";
    // A cross-promotion picture was stored: its asset.
    static constexpr std::string_view AD_ASSET_DOWNLOAD_COMPLETED = "AD_ASSET_DOWNLOAD_COMPLETED";
    // A paid event of the mediation provider: the ad unit id and the ad information.
    static constexpr std::string_view Msg_AdMediation_OnPaidEvent = "Msg_AdMediation_OnPaidEvent";
    // Declared by the SDK, never sent.
    static constexpr std::string_view MESSAGE_REWARDED_DOWNLOAD_COMPLETE =
        "MESSAGE_REWARDED_DOWNLOAD_COMPLETE";
};

}  // namespace ZQ
