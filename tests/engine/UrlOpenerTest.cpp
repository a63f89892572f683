/*
 * Checks how a web or mail address is handed to an external opener program, using small shell
 * scripts written to a temporary folder as that program. Open answers whether the address was
 * taken and the program started. How the program ended only shows later, when ReapFinished
 * collects it, so tests that start a script wait through WaitForExits before looking at its
 * traces.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/net/WebUrl.h"
#include "support/ScopedTempDir.h"

using namespace std::chrono_literals;
using engine::UrlOpenResult;
namespace fs = std::filesystem;

namespace {

// A stand-in for xdg-open that notes how many arguments it got and what they were.
class UrlOpenerTest : public ::testing::Test {
  protected:
    // The shebang line and the execute permission let the file be started directly as a program,
    // as a real opener would be.
    fs::path Script(const std::string& name, const std::string& body) {
        const fs::path path = dir.Path() / name;
        EXPECT_TRUE(engine::WriteFileAtomically(path, "#!/bin/sh\n" + body + "\n"));
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }

    // Reaps until `count` openers have exited; false after ten seconds.
    static bool WaitForExits(engine::UrlOpener& opener, int count) {
        // At most 10000 rounds with a pause of 1 ms each give the ten seconds. One reap may
        // collect several openers, so count can drop below zero.
        for (int i = 0; i < 10000 && count > 0; ++i) {
            count -= opener.ReapFinished();
            if (count > 0) std::this_thread::sleep_for(1ms);
        }
        return count <= 0;
    }

    testsupport::ScopedTempDir dir{"opener"};
};

TEST_F(UrlOpenerTest, TheAddressReachesTheOpenerAsOneArgumentAndIsNeverRunAsACommand) {
    const fs::path log = dir.Path() / "calls.log";
    engine::UrlOpener opener(
        Script("opener", "cd \"$(dirname \"$0\")\" && printf '%s|%s\\n' \"$#\" \"$1\" >> calls.log")
            .string());
    const std::string url =
        "https://example.com/a;touch${IFS}pwned&b=$(touch%20pwned)`touch$IFS.pwned`|x>y";
    ASSERT_EQ(opener.Open(url), UrlOpenResult::Opened);
    // The script runs in its own process, so its log is complete only once it has exited.
    ASSERT_TRUE(WaitForExits(opener, 1));
    // The script writes its argument count, a bar and its first argument. A split or expanded
    // address would change one of the two, and a second call would add a line.
    EXPECT_EQ(engine::ReadWholeFile(log), "1|" + url + "\n");
    EXPECT_FALSE(fs::exists(dir.Path() / "pwned"));
    EXPECT_FALSE(fs::exists(dir.Path() / ".pwned"));
}

TEST_F(UrlOpenerTest, OnlyWebAddressesAreHandedOn) {
    engine::UrlOpener opener(Script("opener", "touch \"$(dirname \"$0\")/started\"").string());
    // The list includes text that a program could read as an option and an address that is fine
    // but for its trailing newline.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x",
                            "-e https://example.com", "", "https://example.com/\n"}) {
        EXPECT_EQ(opener.Open(url), UrlOpenResult::NotAWebUrl) << url;
    }
    EXPECT_EQ(opener.ReapFinished(), 0);
    EXPECT_FALSE(fs::exists(dir.Path() / "started"));
}

TEST_F(UrlOpenerTest, AnOpenerThatCannotStartOrFailsIsReported) {
    engine::ScopedLogCapture log;
    engine::UrlOpener missing((dir.Path() / "no-such-opener").string());
    EXPECT_EQ(missing.Open("https://example.com"), UrlOpenResult::LaunchFailed);
    EXPECT_TRUE(log.Contains("Cannot start"));

    engine::UrlOpener failing(Script("failing", "exit 3").string());
    // Opened only means the program started. Its exit status 3 reaches the log by the time it is
    // reaped.
    ASSERT_EQ(failing.Open("https://example.com"), UrlOpenResult::Opened);
    ASSERT_TRUE(WaitForExits(failing, 1));
    EXPECT_TRUE(log.Contains("exit status 3"));
}

}  // namespace

namespace {

TEST(MailtoUrl, OnlyOneAddressAfterTheSchemeCounts) {
    struct Case {
        const char* url;
        bool mail;
    };
    for (const Case& c :
         {Case{"mailto:play@velmora.example", true}, Case{"MAILTO:play@velmora.example", true},
          Case{"mailto:", false}, Case{"mailto:play", false},
          Case{"mailto:@velmora.example", false}, Case{"mailto:a@b@c", false},
          Case{"mailto:a@b.example?subject=x", false},
          Case{"mailto:a@b.example,c@d.example", false}, Case{"mailto:a@b.example\n", false},
          Case{"mailto:-e@b.example", false}, Case{"play@velmora.example", false},
          Case{"https://velmora.example", false}}) {
        EXPECT_EQ(engine::IsMailtoUrl(c.url), c.mail) << c.url;
    }
}

TEST_F(UrlOpenerTest, AMailAddressIsHandedOnOnlyWhenAllowed) {
    engine::UrlOpener opener(Script("opener", "exit 0").string());
    EXPECT_EQ(opener.Open("mailto:play@velmora.example"), UrlOpenResult::NotAWebUrl);
    // The flag adds mail addresses only; other schemes stay refused.
    EXPECT_EQ(opener.Open("file:///etc/passwd", true), UrlOpenResult::NotAWebUrl);
    // Last: every Open collects the openers that have exited, this one included.
    EXPECT_EQ(opener.Open("mailto:play@velmora.example", true), UrlOpenResult::Opened);
    // Another Open before this wait could collect the opener itself, and the count would then
    // never reach 1.
    EXPECT_TRUE(WaitForExits(opener, 1));
}

}  // namespace
