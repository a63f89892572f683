#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::scripts::Constant {

// The remote "about_info" record the settings screens show: contact line, share text and the
// links of the about page.
struct AboutInfo {
    std::string Contact;
    std::string ShareText;
    std::string ShareUrl;
    std::string PrivacyUrl;
    std::string AboutUs;
    std::string TermsUrl;

    friend bool operator==(const AboutInfo&, const AboutInfo&) = default;
};

// The record from its JSON text (members by their exact names; absent or non-text members
// read as empty). The links come from remote data and are opened on the player's device, so
// a link that is not an http(s) address is dropped (read as empty) and logged. None when the
// text is empty or not a JSON object.
std::optional<AboutInfo> ParseAboutInfo(std::string_view json);

// True for "http://host..." and "https://host..." (any letter case in the scheme) with a host
// and no white space or control characters.
bool IsWebLink(std::string_view url);

}  // namespace Velmora::scripts::Constant
