/*
 * Compares two MD5 helpers, one from the ad SDK and one from the app's own utilities, with the
 * same known digests. Each vector runs through both, so neither can drift from the other
 * unnoticed.
 */
#include "ad_sdk/core/Md5Util.h"
#include "app_shell/utility/Utils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ZQ::Util::Md5Util;

// An input and its digest as 32 lowercase hex digits. The suite names its tests by the input's
// byte count, and gtest needs unique names, so a new vector must have a length not used yet.
struct Md5Case {
    // Held as std::string so that long inputs can be built by repeating a character. Bytes are
    // hashed, not characters: the accented letter in the last vector takes two, making that text
    // six bytes long.
    std::string text;
    const char* digest;
};

class Md5Sum : public ::testing::TestWithParam<Md5Case> {};

TEST_P(Md5Sum, MatchesTheReferenceDigest) {
    EXPECT_EQ(Md5Util::Md5Sum(GetParam().text), GetParam().digest);
    EXPECT_EQ(OskaroGame::Utils::Md5Sum(GetParam().text), GetParam().digest);
}

// The test suite of RFC 1321, then lengths around the padding boundaries (55, 56, 63, 64 bytes
// go into one or two final blocks), a long input and UTF-8 text.
INSTANTIATE_TEST_SUITE_P(
    Vectors, Md5Sum,
    ::testing::Values(
        Md5Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
        Md5Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
        Md5Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
        Md5Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        Md5Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        Md5Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                "d174ab98d277d9f5a5611c2c9f419d9f"},
        Md5Case{"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
                "0",
                "57edf4a22be3c955ac49da2e2107b67a"},
        Md5Case{std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        Md5Case{std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        Md5Case{std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        Md5Case{std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        Md5Case{std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
        Md5Case{"h\xc3\xa9llo", "be50e8478cf24ff3595bc7307fb91b50"}),
    [](const auto& info) { return "Bytes" + std::to_string(info.param.text.size()); });

}  // namespace
