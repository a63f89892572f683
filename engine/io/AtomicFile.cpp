/*
 * Replaces a file by filling a temporary one beside it and renaming that over the target; also
 * reads files, clears leftover temporaries and sets unusable files aside. A writer comes from
 * Begin, takes its data through Write and ends in Commit, or in Discard when it is destroyed or
 * assigned over first. A non-negative fd_ means the writer still owns both the descriptor and the
 * temporary file. Creation and cleanup of temporaries share the suffix and length constants, so
 * they agree on the names.
 */
#include "engine/io/AtomicFile.h"

#include "engine/core/Log.h"
#include "engine/io/QuarantineNames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <utility>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// A temporary is the target's name, this suffix and six letters or digits.
constexpr std::string_view TemporarySuffix = ".tmp-";
constexpr std::size_t TemporaryUniqueLength = 6;

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // One call may take only part of the data: if 4 of 10 bytes go out, the next round offers
        // the remaining 6. A call interrupted by a signal before writing anything is simply
        // repeated.
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A new file beside the target under a name nobody else holds. mkstemp would make it 0600 for
// every use; opening with O_EXCL and the wanted mode lets the kernel apply the umask as it does
// for any new file.
int CreateTemporary(const fs::path& target, FileAccess access, std::string& name) {
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // With a umask of 022, 0666 becomes 0644, while 0600 stays as it is.
    const mode_t mode = access == FileAccess::Private ? 0600 : 0666;
    thread_local std::mt19937 random{std::random_device{}()};
    // Both bounds are inclusive, hence the minus one: 62 characters give indices 0 to 61.
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target.string() + std::string(TemporarySuffix);
        for (std::size_t i = 0; i < TemporaryUniqueLength; ++i)
            name += kLetters[letter(random)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Only a name that is already taken is worth another try. Any other error would recur, so
        // it goes back at once with errno intact for the caller's log line.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The rename changes the folder, not the file, so the folder needs its own flush for the new entry
// to survive a power loss.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool IsTemporaryOf(const std::string& name, const std::string& targetName) {
    const std::size_t prefix = targetName.size() + TemporarySuffix.size();
    // For the target "a.json" the prefix is 6 + 5 = 11 characters, so only names of 17 can match,
    // such as "a.json.tmp-Ab12Cd". The exact length also keeps the compares and the loop below in
    // bounds.
    if (name.size() != prefix + TemporaryUniqueLength) return false;
    if (name.compare(0, targetName.size(), targetName) != 0) return false;
    if (name.compare(targetName.size(), TemporarySuffix.size(), TemporarySuffix) != 0) return false;
    for (std::size_t i = prefix; i < name.size(); ++i) {
        if (std::isalnum(static_cast<unsigned char>(name[i])) == 0) return false;
    }
    return true;
}

}  // namespace

// A writer still at work has a temporary of the same form, which this would delete too; hence the
// call before any writing starts.
int RemoveStaleTemporaries(const fs::path& target) {
    const std::string targetName = target.filename().string();
    if (targetName.empty()) return 0;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;  // no folder yet: nothing was ever written there
    int removed = 0;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path& entry = it->path();
        if (!IsTemporaryOf(entry.filename().string(), targetName)) continue;
        std::error_code typeEc;
        // symlink_status looks at the entry itself, so a link with a matching name is left alone
        // even when it points to a plain file.
        if (!fs::is_regular_file(fs::symlink_status(entry, typeEc)) || typeEc) continue;
        std::error_code removeEc;
        // remove also returns false without an error when the file has already gone; that is
        // neither counted nor logged.
        if (fs::remove(entry, removeEc)) {
            ++removed;
        } else if (removeEc) {
            Log::Warning("Cannot remove the stale temporary file {0}: {1}", entry.string(),
                         removeEc.message());
        }
    }
    if (removed > 0) {
        Log::Info("Removed {0} temporary file(s) of interrupted writes of {1}", removed,
                  target.string());
    }
    return removed;
}

std::optional<AtomicFileWriter> AtomicFileWriter::Begin(const fs::path& target, FileAccess access) {
    const fs::path folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            Log::Error("Cannot create folder {0}: {1}", folder.string(), ec.message());
            return std::nullopt;
        }
    }
    std::string temporary;
    // Being in the target's own folder keeps the temporary on the same filesystem, as a rule,
    // which rename needs.
    const int fd = CreateTemporary(target, access, temporary);
    if (fd < 0) {
        Log::Error("Cannot create a temporary file beside {0}: {1}", target.string(),
                   std::strerror(errno));
        return std::nullopt;
    }
    return AtomicFileWriter(target, temporary, fd);
}

// Taking the descriptor and leaving -1 makes the source's destructor do nothing; otherwise it
// would close and delete the file that now belongs here.
AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      fd_(std::exchange(other.fd_, -1)) {}

AtomicFileWriter& AtomicFileWriter::operator=(AtomicFileWriter&& other) noexcept {
    if (this != &other) {
        // The temporary file held so far is given up first, or its descriptor would leak and the
        // file stay behind.
        Discard();
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

void AtomicFileWriter::Discard() {
    if (fd_ < 0) return;
    ::close(std::exchange(fd_, -1));
    ::unlink(temporary_.c_str());
}

// After a failure the temporary file may hold part of the data, so the caller must drop the writer
// instead of committing it.
bool AtomicFileWriter::Write(std::string_view data) {
    if (fd_ < 0) return false;
    if (WriteAll(fd_, data)) return true;
    Log::Error("Cannot write {0}: {1}", target_.string(), std::strerror(errno));
    return false;
}

bool AtomicFileWriter::Commit() {
    if (fd_ < 0) return false;
    // The data must be on disk before the rename, or a power loss could leave the target's name on
    // an incomplete file.
    if (::fsync(fd_) != 0) {
        Log::Error("Cannot write {0}: {1}", target_.string(), std::strerror(errno));
        Discard();
        return false;
    }
    ::close(std::exchange(fd_, -1));
    // With fd_ already reset, Discard would do nothing from here on, so a failed rename removes
    // the temporary file itself.
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Log::Error("Cannot replace {0}: {1}", target_.string(), std::strerror(errno));
        ::unlink(temporary_.c_str());
        return false;
    }
    SyncFolder(target_.parent_path());
    return true;
}

bool WriteFileAtomically(const fs::path& path, std::string_view contents, FileAccess access) {
    auto writer = AtomicFileWriter::Begin(path, access);
    // The first step that fails ends the chain, and the writer's destructor then clears up
    // whatever was left uncommitted.
    return writer && writer->Write(contents) && writer->Commit();
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char chunk[64 * 1024];
    // The extra byte lets a caller tell a text that is too long from one that just fits: with
    // maxBytes 10, a 50-byte file yields 11 bytes. The default limit is one below the largest
    // size_t, so the sum does not wrap.
    const std::size_t wanted = maxBytes + 1;
    while (text.size() < wanted && in) {
        const std::size_t ask = std::min(sizeof chunk, wanted - text.size());
        in.read(chunk, static_cast<std::streamsize>(ask));
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end in mid-chunk sets the eof and fail bits but not bad, so a short last read
    // still counts as success.
    if (in.bad()) return std::nullopt;
    return text;
}

namespace {

// Deletes the copies of `stem` in `folder` beyond the newest few.
void DropOldCopies(const fs::path& folder, const std::string& stem) {
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec))
        names.push_back(entry.path().filename().string());
    if (ec) return;
    // The names are gathered before anything is deleted, so the folder does not change while it is
    // being listed.
    for (const std::string& old : QuarantineOverflow(stem, names)) {
        fs::remove(folder / old, ec);
        if (ec) Log::Warning("Cannot delete the old copy {0}: {1}", old, ec.message());
    }
}

}  // namespace

std::optional<fs::path> MoveAside(const fs::path& path, std::chrono::system_clock::time_point now) {
    const fs::path folder = path.parent_path();
    const std::string stem = path.filename().string() + ".corrupt";
    // rename would silently replace an existing file, so the name is chosen with a check for those
    // already present.
    const fs::path target = folder / QuarantineName(stem, now, [&](const std::string& name) {
                                std::error_code ignored;
                                return fs::exists(folder / name, ignored);
                            });
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("Cannot move {0} aside: {1}", path.string(), ec.message());
        return std::nullopt;
    }
    Log::Warning("Moved unreadable {0} aside to {1}", path.string(), target.string());
    // Runs after the rename so that the new copy is counted among those kept.
    DropOldCopies(folder, stem);
    return target;
}

}  // namespace engine
