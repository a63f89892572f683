#pragma once

#include <functional>
#include <string>
#include <string_view>

// What the settings screens ask of the desktop: open a link in the browser (or the mail
// program for a contact address) and put text on the clipboard. The application installs the
// engine's opener and clipboard with the screens; tests install their own.
namespace Velmora::scripts::UI::PlatformAsks {

struct Asks {
    // True when the link was handed on; the opener refuses all but http, https (and mailto
    // when allowed).
    std::function<bool(std::string_view url, bool allowMailto)> openUrl;
    std::function<bool(std::string_view text)> copyText;
};

void Install(Asks asks);
bool OpenUrl(std::string_view url, bool allowMailto = false);
bool CopyText(std::string_view text);

// A contact line as a link: a web or "mailto:" link as it is, a bare address as "mailto:"
// and that address; anything else unchanged (the opener then refuses it).
std::string ContactLink(std::string_view contact);

}  // namespace Velmora::scripts::UI::PlatformAsks
