#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>

namespace Velmora::scripts::FrameworkComponents {

// The player's current adventure challenge, kept as JSON under "CurrentChallengeInfo". Times
// are UTC moments, stored as "YYYY-MM-DDTHH:MM:SSZ": a challenge ends 168 hours after its
// start wherever the player travels and whatever the clocks do at daylight-saving changes.
struct AdventureChallengeInfo {
    int AdventureId = 1;
    bool Started = false;
    std::chrono::sys_seconds CreateAt{};
    std::chrono::sys_seconds StartAt{};
    std::chrono::sys_seconds ExpireAt{};

    AdventureChallengeInfo() = default;
    AdventureChallengeInfo(int adventureId, std::chrono::sys_seconds createAt)
        : AdventureId(adventureId), CreateAt(createAt) {}

    // Started, and its end lies before now. Never for a challenge not started, however old.
    bool Expired(std::chrono::sys_seconds now) const { return Started && ExpireAt < now; }
    // "AdventureId:{0},Started:{1},CreateAt:{2},StartAt:{3},ExpireAt:{4}", times in UTC.
    std::string ToString() const;

    nlohmann::json ToJson() const;
    // None for anything but the stored form (another shape, a time that does not read).
    static std::optional<AdventureChallengeInfo> FromJson(const nlohmann::json& value);

    bool operator==(const AdventureChallengeInfo&) const = default;
};

std::string FormatUtc(std::chrono::sys_seconds moment);
std::optional<std::chrono::sys_seconds> ParseUtc(std::string_view text);

}  // namespace Velmora::scripts::FrameworkComponents
