#pragma once

#include <string>
#include <string_view>

namespace ZQ {

// The SDK's log: each line is "yyyy-MM-dd HH:mm:ss <tag> <text>" in local time, written to the
// engine's log when its level is let through by the mask. The SDK settings choose the mask once at
// start-up; every level is on until then.
class ZQLog {
  public:
    static constexpr std::string_view TAG = "[ZQ]";
    static constexpr std::string_view TAG_INTEGRATION = "[ZQ.Integration]";

    static constexpr int Enable_None = 0;
    static constexpr int Enable_Debug = 1;
    static constexpr int Enable_Info = 2;
    static constexpr int Enable_Warning = 4;
    static constexpr int Enable_Error = 8;
    static constexpr int Enable_All = Enable_Debug | Enable_Info | Enable_Warning | Enable_Error;

    static void Debug(std::string_view text) { Debug(TAG, text); }
    static void Info(std::string_view text) { Info(TAG, text); }
    static void Warning(std::string_view text) { Warning(TAG, text); }
    static void Error(std::string_view text) { Error(TAG, text); }

    static void Debug(std::string_view tag, std::string_view text);
    static void Info(std::string_view tag, std::string_view text);
    static void Warning(std::string_view tag, std::string_view text);
    static void Error(std::string_view tag, std::string_view text);

    // The steps of SDK start-up.
    static void IntegrationLog(std::string_view text) { Info(TAG_INTEGRATION, text); }

    // True when every bit of `level` is set in the mask.
    static bool IsAllow(int level);

    // Stores the mask and reports which levels are on. Only the SDK's lines are affected: the
    // game's own log stays on whatever the SDK settings say.
    static void SetLogType(int mask);
    static int GetLogType();

    // The line as written, without the level test.
    static std::string FormatLine(std::string_view tag, std::string_view text);
};

}  // namespace ZQ
