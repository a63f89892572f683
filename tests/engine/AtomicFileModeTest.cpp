#include "engine/io/AtomicFile.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Sets the process umask for one test and puts the old one back.
class ScopedUmask {
  public:
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

  private:
    mode_t previous_;
};

mode_t PermissionsOf(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return 07777;
    return info.st_mode & 0777;
}

struct ModeCase {
    const char* name;
    engine::FileAccess access;
    mode_t umask;
    mode_t expected;
};

class AtomicFileMode : public ::testing::TestWithParam<ModeCase> {
  protected:
    testsupport::ScopedTempDir temp_{"atomic-mode"};
};

// Build outputs (sounds, version lists) must be readable by whoever runs the built game, as far
// as the builder's umask allows; the player's settings stay the player's.
TEST_P(AtomicFileMode, NewAndReplacedFilesGetTheModeOfTheirUse) {
    const auto& c = GetParam();
    const ScopedUmask mask(c.umask);
    const fs::path written = temp_.Path() / "written.wav";
    ASSERT_TRUE(engine::WriteFileAtomically(written, "RIFF", c.access));
    EXPECT_EQ(PermissionsOf(written), c.expected);

    // A file left 0600 by an older build is replaced with the mode of its use.
    const fs::path replaced = temp_.Path() / "replaced.wav";
    ASSERT_TRUE(engine::WriteFileAtomically(replaced, "old", engine::FileAccess::Private));
    auto writer = engine::AtomicFileWriter::Begin(replaced, c.access);
    ASSERT_TRUE(writer.has_value());
    ASSERT_TRUE(writer->Write("new") && writer->Commit());
    EXPECT_EQ(PermissionsOf(replaced), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Uses, AtomicFileMode,
    ::testing::Values(ModeCase{"SharedUsualUmask", engine::FileAccess::Shared, 022, 0644},
                      ModeCase{"SharedGroupWritable", engine::FileAccess::Shared, 002, 0664},
                      ModeCase{"SharedStrictUmask", engine::FileAccess::Shared, 077, 0600},
                      ModeCase{"PrivateUsualUmask", engine::FileAccess::Private, 022, 0600},
                      ModeCase{"PrivateNoUmask", engine::FileAccess::Private, 0, 0600}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
