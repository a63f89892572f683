#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Who may read a file once it is written. Shared: as any new file, 0666 less the umask (build
// outputs such as sounds and version lists, downloaded content), so another user can run the
// built game. Private: the owner only, 0600 (the player's settings).
enum class FileAccess { Shared, Private };

// Writes the whole of `contents` to `path` so that a crash or power loss leaves either the old
// file or the new one, never a mix: a temporary file in the same folder is written, flushed to
// disk, renamed over the target, and the folder is flushed. Missing parent folders are created.
// Returns false (and logs why) when any step fails; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         FileAccess access = FileAccess::Shared);

// A file written in pieces (a download) that appears under its name only when complete:
// the pieces go to a temporary file beside the target, and Commit flushes it to disk, renames
// it over the target and flushes the folder. Dropped without a commit, the temporary file is
// removed and the target is untouched. Failures are logged. Move-only.
class AtomicFileWriter {
  public:
    // Nothing when the folder cannot be made or the temporary file cannot be created.
    static std::optional<AtomicFileWriter> Begin(const std::filesystem::path& target,
                                                 FileAccess access = FileAccess::Shared);

    AtomicFileWriter(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter& operator=(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    bool Write(std::string_view data);
    // False, with the temporary file removed, when it cannot be flushed or renamed.
    bool Commit();

    const std::filesystem::path& Target() const { return target_; }

  private:
    AtomicFileWriter(std::filesystem::path target, std::filesystem::path temporary, int fd)
        : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
};

// Removes what interrupted writes of `target` left beside it: the files named
// "<target's name>.tmp-XXXXXX" as the writers above create them. Other files, the temporaries
// of other targets and anything that is not a plain file stay. For the owner of the file to call
// when it opens it, before it writes. Returns how many were removed; failures are logged.
int RemoveStaleTemporaries(const std::filesystem::path& target);

// The whole file, or nothing when it does not exist or cannot be read. At most maxBytes + 1
// bytes are read, so a caller that refuses texts longer than maxBytes never holds a huge one.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = static_cast<std::size_t>(-1) - 1);

// Renames a file that could not be used to "<name>.corrupt-<UTC time>" (see QuarantineNames.h)
// so it is kept for inspection but not read again; no earlier copy is overwritten, and only the
// newest kQuarantineCopiesKept copies are kept. Returns the new path, or nothing when it failed.
std::optional<std::filesystem::path> MoveAside(
    const std::filesystem::path& path,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace engine
