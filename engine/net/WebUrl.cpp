#include "engine/net/WebUrl.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/net/CurlHandles.h"

namespace engine {

namespace {

bool IsPlainText(std::string_view url) {
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
    // Control characters (a NUL above all) would make the text that is checked differ from
    // the text a C interface later sees.
    if (url.empty() || !IsPlainText(url)) return false;
    curl::Url parsed(curl_url());
    if (!parsed) return false;
    const std::string text(url);
    // No scheme guessing: "example.com/x" is not a web address here.
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return false;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return false;
    curl::Text schemeText(scheme);
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return false;
    curl::Text hostText(host);
    const std::string lowered = Lower(schemeText.get());
    return (lowered == "http" || lowered == "https") && hostText && hostText.get()[0] != '\0';
}

bool IsMailtoUrl(std::string_view url) {
    constexpr std::string_view scheme = "mailto:";
    if (url.size() <= scheme.size() || Lower(url.substr(0, scheme.size())) != scheme) return false;
    const std::string_view address = url.substr(scheme.size());
    const bool plain = std::none_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f || c == '?' || c == ',' || c == ';' || c == '<' ||
               c == '>' || c == '"' || c == '\\';
    });
    const auto at = address.find('@');
    return plain && at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string_view::npos && address.front() != '-';
}

}  // namespace engine
