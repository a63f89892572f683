/*
 * Takes the orchestrator from configuration text to its first requests and checks which providers
 * are made, when the request pass runs and what holds it back. Most tests hand option lines to
 * Start, which configures, initialises and runs one frame, and then read the counters of the fake
 * providers. An event raised by a provider is followed by a Frame before its effect is checked.
 * The last test needs no fixture, since it calls the URL parameter helper directly.
 */
#include "tests/ad_sdk/ads/AdSdkTestBed.h"

#include "ad_sdk/core/MsgDefine.h"
#include "engine/platform/BuildInfo.h"

#include <fmt/format.h>

namespace {

using ad_test::AdSdkTest;
using ZQ::AdEvent;

// Keeps the order of Providers(), so a comparison checks the order of the list as well as its
// content.
std::vector<std::string> Names(const ZQ::AdSdk& sdk) {
    std::vector<std::string> names;
    for (ZQ::AdBase* provider : sdk.Providers())
        names.push_back(provider->ToString());
    return names;
}

TEST_F(AdSdkTest, WaterfallRegistersAndRequestsAtOnceButSkipsMediationProviders) {
    mediation = {"medm"};
    // This line replaces the base list a=1;b=1, so b is not made, and the base text's mediation=0
    // still holds.
    Start("ad_provider,options,medm=1;a=1\n");
    EXPECT_EQ(Names(Sdk()), std::vector<std::string>{"a"});
    EXPECT_TRUE(Sdk().isRequestAd());
    EXPECT_EQ(P("a").intiRequests, 1);
    EXPECT_EQ(P("a").videoRequests, 1);
    EXPECT_EQ(P("a").bannerRequests, 1);
}

TEST_F(AdSdkTest, MediationRequestsOnlyOnceTheMediationProviderHasStarted) {
    mediation = {"medm"};
    // With mediation=1 the names come from adm_provider instead of ad_provider. full_opts is given
    // again because the base line has interstitial priorities for a and b only.
    Start(
        "ad_opts,options,banner_on=1;full_on=1;rewardedvideo_on=1;mediation=1\n"
        "adm_provider,options,a=1;medm=1\n"
        "full_opts,options,a_f=3;medm_f=1\n");
    EXPECT_EQ(Names(Sdk()), (std::vector<std::string>{"a", "medm"}));
    EXPECT_FALSE(Sdk().isRequestAd());
    // Only a mediation class starts the pass, and only its first report.
    P("a").Raise(AdEvent::mediation_inited);
    Frame();
    EXPECT_FALSE(Sdk().isRequestAd());
    P("medm").Raise(AdEvent::mediation_inited);
    P("medm").Raise(AdEvent::mediation_inited);
    Frame();
    EXPECT_TRUE(Sdk().isRequestAd());
    EXPECT_EQ(P("a").intiRequests, 1);
    EXPECT_EQ(P("medm").intiRequests, 1);
}

TEST_F(AdSdkTest, MediationWithoutAMediationProviderNeverRequests) {
    // Make returns null for this name, so no provider exists that could report mediation_inited.
    // Being initialised and having requested are separate states, and only the first is reached.
    unknown = {"own"};
    Start("ad_opts,options,full_on=1;mediation=1\nadm_provider,options,own=1\n");
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_TRUE(Sdk().isAdInited());
    EXPECT_FALSE(Sdk().isRequestAd());
}

TEST_F(AdSdkTest, SkippedVersionStartsNoProvider) {
    Start(
        fmt::format("ad_opts,options,rewardedvideo_on=1;skip_version={0}\n", engine::kAppVersion));
    EXPECT_TRUE(Sdk().Providers().empty());
    EXPECT_FALSE(Sdk().isAdInited());
    EXPECT_FALSE(Sdk().IsVideoReady());
}

TEST_F(AdSdkTest, PriorityZeroOrASwitchedOffFormatIsNeverRequested) {
    Start("full_opts,options,a_f=0;b_f=1\nad_opts,options,full_on=1;rewardedvideo_on=0\n");
    // a has interstitial priority 0 and is passed over although full_on=1. b has priority 1 and is
    // asked once, but gets no video request despite b_v=1 in the base text.
    EXPECT_EQ(P("a").intiRequests, 0);
    EXPECT_EQ(P("b").intiRequests, 1);
    EXPECT_EQ(P("b").videoRequests, 0);
    // A deactivated provider stops reloading too.
    Sdk().SetAdItemActive("b", false);
    // The call enters through the base class; the unchanged count shows that it stops before the
    // OnRequestInterstitial hook.
    P("b").RequestInterstitial();
    EXPECT_EQ(P("b").intiRequests, 1);
}

TEST_F(AdSdkTest, ConfigurationThatNeverArrivesIsToldOnceAfterAHundredChecks) {
    int errors = 0;
    ZQ::Messenger::AddListener<ZQ::AdSdkError>(
        ZQ::MsgDefine::MESSAGE_ADSDK_ERROR_EVENT, [&errors](ZQ::AdSdkError e) {
            if (e == ZQ::AdSdkError::fetch_remoteconfig_error) ++errors;
        });
    // Init is called directly because Start would load a configuration first.
    Sdk().Init(
        nullptr, [this](const std::string& name) { return Make(name); }, true);
    // Each frame lasts a whole poll interval. No error has come after 99 of them, and after 149
    // there is exactly one.
    for (int i = 0; i < 99; ++i)
        Frame(ZQ::AdSdk::ConfigPollSeconds);
    EXPECT_EQ(errors, 0);
    for (int i = 0; i < 50; ++i)
        Frame(ZQ::AdSdk::ConfigPollSeconds);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(Sdk().isAdInited());
    // It keeps looking: a late configuration still starts the ads.
    Configure();
    Frame(ZQ::AdSdk::ConfigPollSeconds);
    EXPECT_TRUE(Sdk().isAdInited());
}

TEST_F(AdSdkTest, RedirectOpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        const char* opened;  // nullptr: not opened
    };
    const Case cases[] = {
        {"https://velmora.example/app?id=other", "https://velmora.example/app?id=other"},
        {"http://velmora.example/a%20b", "http://velmora.example/a b"},
        {"market://details?id=other", nullptr},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"https://velmora.example/app?id=installed", nullptr},
        // Decoding must not turn a web address into something else.
        {"https://x%0Ay", nullptr},
    };
    for (const Case& c : cases) {
        // The orchestrator and configuration are single instances, so each case has to clear what
        // the case before it left.
        ZQ::AdSdk::Reset();
        ZQ::AdConfig::Reset();
        std::vector<std::string> opened;
        Sdk().SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
        // Only the id "installed" counts as present, so that address is refused while the same one
        // with id=other opens.
        Sdk().SetPackageQuery([](const std::string& id) { return id == "installed"; });
        // The redirect happens within Start, so the opener and the query must be set before it.
        // The address has an '=' of its own, which must survive the option parsing.
        Start(fmt::format("app_opts,options,force_redirect=1;redirect_url={0}\n", c.url));
        EXPECT_EQ(opened.size(), c.opened != nullptr ? 1u : 0u) << c.url;
        if (c.opened != nullptr && !opened.empty()) {
            EXPECT_EQ(opened.front(), c.opened);
        }
        // The providers start whatever the address was.
        EXPECT_TRUE(Sdk().isAdInited()) << c.url;
    }
}

// Items are split at '='. In id=a&id=b=c the last item gives three pieces and is passed over, so
// the earlier "a" is the answer.
TEST(AdUrls, ParameterIsTheLastItemThatSplitsInTwo) {
    EXPECT_EQ(ZQ::GetUrlParameter("https://x/y?id=a&id=b", "id"), "b");
    EXPECT_EQ(ZQ::GetUrlParameter("https://x/y?id=a&id=b=c", "id"), "a");
    EXPECT_EQ(ZQ::GetUrlParameter("https://x/y", "id"), "");
    EXPECT_EQ(ZQ::GetUrlParameter("https://x/y?other=1", "id"), "");
}

}  // namespace
