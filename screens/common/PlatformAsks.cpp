/*
 * Keeps one set of installed platform functions and routes link and clipboard requests through it.
 * With no function installed, each request returns false instead of calling an empty
 * std::function, which would throw.
 */
#include "screens/common/PlatformAsks.h"

#include "engine/core/Log.h"
#include "engine/net/WebUrl.h"

#include <utility>

namespace Velmora::scripts::UI::PlatformAsks {

namespace {

Asks& Installed() {
    static Asks asks;
    return asks;
}

}  // namespace

void Install(Asks asks) {
    Installed() = std::move(asks);
}

bool OpenUrl(std::string_view url, bool allowMailto) {
    const Asks& asks = Installed();
    if (!asks.openUrl) {
        engine::Log::Warning("PlatformAsks - no link opener; {0} not opened", url);
        return false;
    }
    return asks.openUrl(url, allowMailto);
}

bool CopyText(std::string_view text) {
    const Asks& asks = Installed();
    return asks.copyText && asks.copyText(text);
}

std::string ContactLink(std::string_view contact) {
    const std::string mailto = "mailto:" + std::string(contact);
    // The prefix is added only when the contact is not already a link and the prefixed text passes
    // as a mailto link, so nothing is prefixed twice.
    if (!engine::IsWebUrl(contact) && !engine::IsMailtoUrl(contact) && engine::IsMailtoUrl(mailto))
        return mailto;
    return std::string(contact);
}

}  // namespace Velmora::scripts::UI::PlatformAsks
