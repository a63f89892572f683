/*
 * Turns remote JSON text into an AboutInfo and decides which links may stay in it. Text members
 * are copied as they are, while link members must also pass IsWebLink. A bad member only empties
 * its own field, whereas text that is no JSON object yields no record at all.
 */
#include "app_shell/constant/AboutInfo.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Velmora::scripts::Constant {

namespace {

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char can hold, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

std::string ReadText(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

std::string ReadLink(const nlohmann::json& object, const char* name) {
    std::string link = ReadText(object, name);
    if (link.empty() || IsWebLink(link)) return link;
    engine::Log::Warning("AboutInfo - {0} is not a web link and is left out.", name);
    return {};
}

}  // namespace

bool IsWebLink(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoreCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithIgnoreCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // The host ends at the first path, query or fragment mark: "host:80/a" gives "host:80".
    // Without such a mark, all of rest is the host.
    const auto hostEnd = rest.find_first_of("/?#");
    const auto host = rest.substr(0, hostEnd);
    // A port alone, such as ":80", is no host. An '@' is refused because the text before it is
    // user information, which can look like the host.
    if (host.empty() || host.front() == ':' || host.find('@') != std::string_view::npos)
        return false;
    // The whole address is checked, not just the host; bytes above 0x7F pass.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

std::optional<AboutInfo> ParseAboutInfo(std::string_view json) {
    if (json.empty()) return std::nullopt;
    // With exceptions turned off, broken JSON gives a discarded value. That is not an object
    // either, so it takes the same exit as a valid array or number.
    const auto object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object()) {
        engine::Log::Warning("AboutInfo - the remote about_info does not read as a record.");
        return std::nullopt;
    }
    AboutInfo info;
    info.Contact = ReadText(object, "Contact");
    info.ShareText = ReadText(object, "ShareText");
    info.ShareUrl = ReadLink(object, "ShareUrl");
    info.PrivacyUrl = ReadLink(object, "PrivacyUrl");
    info.AboutUs = ReadText(object, "AboutUs");
    info.TermsUrl = ReadLink(object, "TermsUrl");
    return info;
}

}  // namespace Velmora::scripts::Constant
