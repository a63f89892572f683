/*
 * Turns the shipped settings asset into a ZQSdkSettings value. Load reads the file and hands its
 * text to Parse, which starts from a default object and lets ReadField overwrite the fields that
 * are present. Parsing signals failure by throwing, and Load catches it, so its caller gets either
 * complete settings or none.
 */
#include "ad_sdk/logic/ZQSdkSettings.h"

#include "ad_sdk/core/ZQLog.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace ZQ {

namespace {

using nlohmann::json;

// An absent or null entry returns before the assignment, so the default already in field stays.
template <typename T>
void ReadField(const json& object, const char* name, T& field) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    // A field of the wrong kind makes the whole asset unusable, as a damaged asset would be.
    field = it->get<T>();
}

// A plain cast would accept a number that names no mode, so the bounds are checked first. The
// check takes Undefine as the lowest enumerator and Service as the highest.
RemoteMode ModeOf(int value) {
    if (value < static_cast<int>(RemoteMode::Undefine) ||
        value > static_cast<int>(RemoteMode::Service))
        throw std::invalid_argument(fmt::format("remoteConfigMode {0} is no source kind", value));
    return static_cast<RemoteMode>(value);
}

ZQSdkSettings Parse(const std::string& text) {
    const json object = json::parse(text);
    if (!object.is_object()) throw std::invalid_argument("the asset is not a JSON object");
    ZQSdkSettings settings;
    ReadField(object, "isDebugLogEnable", settings.isDebugLogEnable);
    ReadField(object, "isInfoLogEnable", settings.isInfoLogEnable);
    ReadField(object, "isWarringLogEnable", settings.isWarringLogEnable);
    ReadField(object, "isExceptionLogEnable", settings.isExceptionLogEnable);
    ReadField(object, "isLogEnable", settings.isLogEnable);
    // The mode passes through an int seeded with the default: an absent entry comes back
    // unchanged, and a number from the file is range-checked before it becomes a RemoteMode.
    int mode = static_cast<int>(settings.remoteConfigMode);
    ReadField(object, "remoteConfigMode", mode);
    settings.remoteConfigMode = ModeOf(mode);
    ReadField(object, "isForceAdLocalConfig", settings.isForceAdLocalConfig);
    ReadField(object, "adTestDevice", settings.adTestDevice);
    ReadField(object, "TrackingAppId", settings.TrackingAppId);
    ReadField(object, "TrackingServerUrl", settings.TrackingServerUrl);
    ReadField(object, "TrackingDebug", settings.TrackingDebug);
    ReadField(object, "TrackingEnableLog", settings.TrackingEnableLog);
    ReadField(object, "isPlatformServicesAvailable", settings.isPlatformServicesAvailable);
    return settings;
}

}  // namespace

// Each switch contributes its own bit, so with only the warning and exception switches on the
// result is Enable_Warning | Enable_Error. isLogEnable takes no part.
int ZQSdkSettings::LogMask() const {
    return (isDebugLogEnable ? ZQLog::Enable_Debug : 0) |
           (isInfoLogEnable ? ZQLog::Enable_Info : 0) |
           (isWarringLogEnable ? ZQLog::Enable_Warning : 0) |
           (isExceptionLogEnable ? ZQLog::Enable_Error : 0);
}

void ZQSdkSettings::LogInfo() const {
    ZQLog::Info(fmt::format(
        "ZQSdkSettings debug:{0} info:{1} warning:{2} exception:{3} log:{4} remoteConfigMode:{5} "
        "forceAdLocalConfig:{6} trackingDebug:{7} trackingEnableLog:{8}",
        isDebugLogEnable, isInfoLogEnable, isWarringLogEnable, isExceptionLogEnable, isLogEnable,
        ToString(remoteConfigMode), isForceAdLocalConfig, TrackingDebug, TrackingEnableLog));
}

std::filesystem::path ZQSdkSettings::FileOf(const std::filesystem::path& dataFolder) {
    return dataFolder / (std::string(AssetName) + ".json");
}

std::optional<ZQSdkSettings> ZQSdkSettings::Load(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = FileOf(dataFolder);
    const std::optional<std::string> text = engine::ReadWholeFile(file);
    // No text means no settings and no error line from here; the line below is for text that fails
    // to parse.
    if (!text) return std::nullopt;
    try {
        return Parse(*text);
    } catch (const std::exception& e) {
        engine::Log::Error("Error getting Settings: {0} ({1})", e.what(), file.string());
        return std::nullopt;
    }
}

}  // namespace ZQ
