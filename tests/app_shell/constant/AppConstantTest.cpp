/*
 * Checks the constants and addresses the application is built on, mostly as tables of inputs and
 * expected results. Platform names and version strings come from plain lookups, while the download
 * addresses are put together from one process-wide server setting that the fixture resets. The
 * about record is parsed from JSON with its links filtered by IsWebLink, and GetAboutInfo takes
 * that JSON from the remote configuration. A source with changeable strings stands behind the
 * configuration for that last step.
 */
#include "ad_sdk/config/RemoteConfigProvider.h"
#include "app_shell/constant/AboutInfo.h"
#include "app_shell/constant/AppConstant.h"
#include "tests/ad_sdk/ScopedAdConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace {

namespace AppConstant = Velmora::scripts::Constant::AppConstant;
using Velmora::scripts::Constant::AboutInfo;
using Velmora::scripts::Constant::IsWebLink;
using Velmora::scripts::Constant::ParseAboutInfo;
using Velmora::scripts::Constant::PlatformNotSupportedError;
using Velmora::scripts::Constant::RuntimePlatform;

TEST(AppConstant, PlatformStringsOfEveryKnownPlatform) {
    struct Case {
        RuntimePlatform platform;
        const char* expected;
    };
    const Case cases[] = {
        {RuntimePlatform::OSXEditor, "MacOS"},       {RuntimePlatform::OSXPlayer, "MacOS"},
        {RuntimePlatform::WindowsPlayer, "Windows"}, {RuntimePlatform::WindowsEditor, "Windows"},
        {RuntimePlatform::IPhonePlayer, "IOS"},      {RuntimePlatform::Android, "Android"},
        {RuntimePlatform::LinuxPlayer, "Linux"},     {RuntimePlatform::LinuxEditor, "Linux"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(AppConstant::GetPlatformString(c.platform), c.expected);
    }
    // Without an argument the name is that of the current platform, which these tests expect to be
    // the Linux player.
    EXPECT_EQ(AppConstant::CurrentPlatform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(AppConstant::GetPlatformString(), "Linux");
}

TEST(AppConstant, PlatformStringsByNumberAndTheUnsupportedOnes) {
    // These numbers follow an order of their own, 0 for Windows to 4 for Linux, and go through the
    // integer overload instead of the enum.
    const char* byNumber[] = {"Windows", "MacOS", "IOS", "Android", "Linux"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(AppConstant::GetPlatformString(i), byNumber[i]) << i;

    struct Failure {
        std::function<std::string()> call;
        const char* message;
    };
    // A known but unsupported platform is named in the message. The numbers just outside 0 to 4
    // are reported as 'LinuxPlayer', the value CurrentPlatform returns, and not by number.
    const Failure failures[] = {
        {[] { return AppConstant::GetPlatformString(RuntimePlatform::WebGLPlayer); },
         "Platform 'WebGLPlayer' is not supported."},
        {[] { return AppConstant::GetPlatformString(5); },
         "Platform 'LinuxPlayer' is not supported."},
        {[] { return AppConstant::GetPlatformString(-1); },
         "Platform 'LinuxPlayer' is not supported."},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.message);
        try {
            f.call();
            // Reached only when the call returns normally. An exception of another type passes the
            // catch and fails the test as well.
            ADD_FAILURE() << "no failure";
        } catch (const PlatformNotSupportedError& e) {
            EXPECT_STREQ(e.what(), f.message);
        }
    }
}

TEST(AppConstant, FrameworkVersionKeepsTheFirstTwoParts) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.0.6", "v1.0"}, {"2.5", "v2.5"}, {"10.20.30.40", "v10.20"}, {"3", "v3"}, {"", "v"}};
    for (const auto& [version, expected] : cases)
        EXPECT_EQ(AppConstant::GetFrameworkVersionString(version), expected) << version;
    EXPECT_EQ(AppConstant::GetFrameworkVersionString(AppConstant::InternalGameVersion), "v1.0");
}

// The server address is process-wide: every test puts the default back.
class ContentServerAddressTest : public ::testing::Test {
  protected:
    // Being in the destructor, the reset also happens when a failed ASSERT leaves the test early.
    ~ContentServerAddressTest() override {
        AppConstant::SetContentServerAddress(AppConstant::DefaultContentServerAddress);
    }
};

TEST_F(ContentServerAddressTest, AddressesAreBuiltOnTheServerSetting) {
    EXPECT_EQ(AppConstant::ContentServerAddress(), "http://127.0.0.1:8765");
    EXPECT_EQ(AppConstant::ResourceBaseUrl(), "http://127.0.0.1:8765/xv");
    EXPECT_EQ(AppConstant::AdventureResourceHostServer(), "http://127.0.0.1:8765/xv/adventure/");
    EXPECT_EQ(AppConstant::AdventureResourceHostServerFallback(),
              AppConstant::AdventureResourceHostServer());
    // The address carries the full version, v1.0.6, and not the two-part form of
    // GetFrameworkVersionString.
    EXPECT_EQ(AppConstant::GetCheckVersionUrl(),
              "http://127.0.0.1:8765/xv/v1.0.6/app/version_linux.json");

    // The slash at the end is dropped when the address is stored, so adding "/xv" does not give a
    // double slash.
    ASSERT_TRUE(AppConstant::SetContentServerAddress("https://cdn.example.org/game/"));
    EXPECT_EQ(AppConstant::ContentServerAddress(), "https://cdn.example.org/game");
    // The addresses are put together when asked for, so a new setting shows at once in the ones
    // built on it.
    EXPECT_EQ(AppConstant::ResourceBaseUrl(), "https://cdn.example.org/game/xv");
    EXPECT_EQ(AppConstant::GetCheckVersionUrl(),
              "https://cdn.example.org/game/xv/v1.0.6/app/version_linux.json");
}

TEST_F(ContentServerAddressTest, OnlyWebAddressesAreAccepted) {
    struct Case {
        const char* address;
        bool accepted;
    };
    // The scheme must be http or https in any letter case, and a host must follow it. Spaces, user
    // names, queries and fragments are refused; a query or fragment would end up in front of the
    // path that is added later.
    const Case cases[] = {
        {"http://localhost:9000", true}, {"HTTPS://Example.org", true},
        {"ftp://example.org", false},    {"file:///etc", false},
        {"example.org", false},          {"http://", false},
        {"http:///path", false},         {"http://a b", false},
        {"http://host/?q=1", false},     {"http://host/#x", false},
        {"http://user@evil", false},     {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Starting each case from the default keeps an address accepted earlier from hiding what a
        // refused one does.
        AppConstant::SetContentServerAddress(AppConstant::DefaultContentServerAddress);
        EXPECT_EQ(AppConstant::SetContentServerAddress(c.address), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(AppConstant::ContentServerAddress(), AppConstant::DefaultContentServerAddress)
                << "a refused address changes nothing";
        }
    }
}

TEST(AboutInfo, ReadsTheRecordAndKeepsOnlyWebLinks) {
    const auto info = ParseAboutInfo(R"json({"Contact":"help@velmora.games","ShareText":"Play!",
        "ShareUrl":"https://velmora.games/share","PrivacyUrl":"javascript:alert(1)",
        "AboutUs":"Us","TermsUrl":"http://velmora.games/terms","Extra":1})json");
    ASSERT_TRUE(info);
    // The expected values follow the member order of AboutInfo. The fourth, PrivacyUrl, is empty
    // because its scheme is not a web one, and the unknown member "Extra" is ignored.
    EXPECT_EQ(*info, (AboutInfo{"help@velmora.games", "Play!", "https://velmora.games/share", "",
                                "Us", "http://velmora.games/terms"}));

    // Bad members cost only themselves: the record still parses, with the number and the file link
    // read as empty.
    const auto partial = ParseAboutInfo(R"({"ShareText": 5, "TermsUrl": "file:///etc/passwd"})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(*partial, AboutInfo{}) << "non-text and non-web members read as empty";

    // Only a JSON object is a record. Other valid JSON, such as a list or null, gives nullopt just
    // as broken text does, which differs from a record with empty members.
    for (const char* bad : {"", "[]", "\"text\"", "{not json", "null"})
        EXPECT_EQ(ParseAboutInfo(bad), std::nullopt) << bad;
}

TEST(AboutInfo, WebLinkRule) {
    // A query is accepted here, unlike in the content server address. A port without a host is
    // refused, and so is a leading space, because the text is judged as it stands and not trimmed.
    const std::pair<const char*, bool> cases[] = {
        {"https://a.org", true},      {"http://a.org/x?y=1", true}, {"HTTP://A.ORG", true},
        {"https://", false},          {"https://:80", false},       {"mailto:a@b.c", false},
        {"https://a.org/\nx", false}, {"https://a b", false},       {" https://a.org", false},
        {"https://u:p@a.org", false}, {"intent://x", false},        {"", false},
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(IsWebLink(url), expected) << url;
}

// A ready remote source answering the strings it is given.
class StringSource final : public ZQ::RemoteConfigProvider {
  public:
    bool Ready() override { return true; }
    ZQ::RemoteMode GetMode() const override { return ZQ::RemoteMode::Local; }
    std::optional<std::string> StringValue(std::string_view key) override {
        // The map is keyed by std::string and its default ordering does not look up a string_view,
        // so the key is copied first.
        const auto it = strings.find(std::string(key));
        if (it == strings.end()) return std::nullopt;
        return it->second;
    }
    bool HasKey(std::string_view key) override { return strings.contains(std::string(key)); }
    // Public so that a test can change the answers after the source was handed over.
    std::map<std::string, std::string> strings;
};

class RemoteAboutInfoTest : public ScopedAdConfigTest {
  protected:
    RemoteAboutInfoTest() {
        auto owned = std::make_unique<StringSource>();
        // Taken before the move below, which leaves owned empty. The configuration then owns the
        // source, and this pointer is good for as long as it keeps it.
        source = owned.get();
        ZQ::AdConfig::Sources sources;
        sources.push_back(std::move(owned));
        Config().Init(std::move(sources), ZQ::RemoteMode::Local);
    }
    StringSource* source = nullptr;
};

TEST_F(RemoteAboutInfoTest, ComesFromTheRemoteValueAndIsNoneWhenAbsentOrUnreadable) {
    EXPECT_EQ(AppConstant::GetAboutInfo(), std::nullopt) << "absent";
    // The value changes after Init and after an earlier lookup that found nothing, so GetAboutInfo
    // must read the source anew and not keep its first answer.
    source->strings["about_info"] = "{broken";
    EXPECT_EQ(AppConstant::GetAboutInfo(), std::nullopt);
    source->strings["about_info"] = R"({"AboutUs":"Velmora","PrivacyUrl":"https://v.games/p"})";
    const auto info = AppConstant::GetAboutInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->AboutUs, "Velmora");
    EXPECT_EQ(info->PrivacyUrl, "https://v.games/p");
}

}  // namespace
