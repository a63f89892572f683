/*
 * Checks which file names a package may use and that a manifest survives writing and reading,
 * while one faulty entry makes reading fail with an error text.
 */
#include "framework/package/PackageManifest.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

namespace {

using namespace GameFramework;

// The label becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores; the file name itself would not do.
struct NameCase {
    const char* label;
    const char* name;
    bool safe;
};

class PackageFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PackageFileName, OnlyPlainRelativeNamesStayInsideTheCache) {
    EXPECT_EQ(IsSafePackageFileName(GetParam().name), GetParam().safe) << GetParam().name;
}

// "Adventure/../../settings.json" enters one folder and goes up two, ending above the root. The
// check is stricter than that: "Adventure/./x.png" stays inside and is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Names, PackageFileName,
    ::testing::Values(NameCase{"Plain", "Adventure/adventure_1/cover.png", true},
                      NameCase{"Space", "Adventure/level one.json", true},
                      NameCase{"ParentPart", "Adventure/../../settings.json", false},
                      NameCase{"LeadingParent", "../x.png", false},
                      NameCase{"Absolute", "/etc/passwd", false},
                      NameCase{"DotPart", "Adventure/./x.png", false},
                      NameCase{"EmptyPart", "Adventure//x.png", false},
                      NameCase{"TrailingSlash", "Adventure/", false},
                      NameCase{"Backslash", "Adventure\\..\\x.png", false},
                      NameCase{"Drive", "C:/x.png", false},
                      NameCase{"TrailingDot", "Adventure/x.", false}, NameCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PackageManifest, ReadsBackWhatItWrites) {
    PackageManifest manifest{"Adventure", "v1", {}};
    // Every field of the entry is filled, so one lost in writing or reading would break the
    // comparison.
    manifest.Files.push_back(
        {"Adventure/a.png", "Assets/Velmora/Adventure/a.png", {"a"}, 10, "0a1b2c3d", {"T1", "T2"}});
    std::string error;
    EXPECT_EQ(ReadPackageManifest(WritePackageManifest(manifest), error), manifest) << error;
}

TEST(PackageManifest, OneBadEntryRefusesTheWholeManifest) {
    const auto entry = [](const char* name, const char* address, const char* hash) {
        // Doubled braces are literal braces to fmt; only {0}, {1} and {2} are replaced.
        return fmt::format(R"({{"Name":"{0}","Address":"{1}","Size":1,"Hash":"{2}","Tags":[]}})",
                           name, address, hash);
    };
    const auto manifest = [](const std::string& files) {
        return R"({"PackageName":"Adventure","PackageVersion":"v1","Files":[)" + files + "]}";
    };
    const std::string good = entry("a.png", "A", "0000000a");
    // In order: a name leaving the folder, a repeated name, a repeated address, a malformed hash,
    // a version with a parent part, and text that is not JSON. The first four follow a good entry,
    // which must not be accepted alone.
    for (const std::string& text :
         {manifest(good + "," + entry("../b.png", "B", "0000000b")),
          manifest(good + "," + entry("a.png", "B", "0000000b")),
          manifest(good + "," + entry("b.png", "A", "0000000b")),
          manifest(good + "," + entry("b.png", "B", "XYZ")),
          std::string(R"({"PackageName":"Adventure","PackageVersion":"../v1","Files":[]})"),
          std::string("not json")}) {
        // Declared inside the loop, so a message from an earlier case cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ReadPackageManifest(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
