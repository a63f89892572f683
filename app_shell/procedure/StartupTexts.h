/*
 * Keeps the start-up wording as compile-time constants, so it can be shown before any game data is
 * loaded. Some texts have numbered slots such as {0}, filled by position, so new wording has to
 * keep the same slots with the same meaning.
 */
#pragma once

#include <string_view>

// What the launch loading screen and the problem panel say.
namespace Velmora::scripts::Procedure::StartupTexts {

inline constexpr std::string_view Loading = "Loading...";
inline constexpr std::string_view CheckingVersion = "Checking version...";
inline constexpr std::string_view VerifyingResources = "Verifying resources...";
inline constexpr std::string_view UpdatingResources = "Updating resources...";

inline constexpr std::string_view Retry = "Retry";
inline constexpr std::string_view Continue = "Continue";
inline constexpr std::string_view Quit = "Quit";
inline constexpr std::string_view Download = "Download";
inline constexpr std::string_view Skip = "Skip";

inline constexpr std::string_view VersionUnreadable =
    "The version information from the server could not be read.";
inline constexpr std::string_view ForceUpdate =
    "A new version of the game ({0}) is required. Please update it to keep playing.";
inline constexpr std::string_view VersionListFailed = "The resource list could not be updated.";
// The two literals join into one text; the space that ends the first keeps "network." apart from
// "Download".
inline constexpr std::string_view CarrierNetwork =
    "{0} new files ({1}) are ready to download, and this device is on a mobile data network. "
    "Download them now?";
// Put through WithReason with the reason "timeout", this reads "The new resources could not be
// downloaded. (timeout)".
inline constexpr std::string_view ResourcesFailed = "The new resources could not be downloaded.";
// A panel's text with what went wrong after it: "<text> (<reason>)".
inline constexpr std::string_view WithReason = "{0} ({1})";
// Has its own slot for the reason, so it does not need WithReason.
inline constexpr std::string_view TableFailed = "The game data could not be loaded: {0}";

}  // namespace Velmora::scripts::Procedure::StartupTexts
