/*
 * Checks with a table of addresses that IsWebUrl takes http and https in either letter case,
 * requires a host, and refuses spaces and control characters.
 */
#include "engine/net/WebUrl.h"

#include <gtest/gtest.h>

#include <string>

TEST(WebUrl, AcceptsOnlyAbsoluteHttpAndHttpsAddressesWithAHost) {
    struct Case {
        // A std::string can carry the zero byte of the last case: 19 characters, the zero and 18
        // more make 38. A plain C string would end after the valid first part.
        std::string url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.com", true},
        {"http://127.0.0.1:8080/xv/v1.0.6/app/version_linux.json", true},
        {"HTTPS://Example.com/path?q=1#top", true},
        {"https://user@example.com/", true},
        {"file:///etc/passwd", false},
        {"FILE:///etc/passwd", false},
        {"ftp://example.com/x", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"mailto:someone@example.com", false},
        {"market://details?id=x", false},
        {"example.com/page", false},
        {"//example.com/page", false},
        {"http://", false},
        {"https://:443/path", false},
        {"", false},
        {" https://example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {std::string("https://example.com\0file:///etc/passwd", 38), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::IsWebUrl(c.url), c.accepted) << '"' << c.url << '"';
}
