#include "engine/io/AtomicFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view TemporarySuffix = ".tmp-";
// mkstemp replaces the six X of the template with letters and digits.
constexpr std::size_t TemporaryUniqueLength = 6;

bool IsTemporaryOf(const std::string& name, const std::string& targetName) {
    const std::size_t prefix = targetName.size() + TemporarySuffix.size();
    if (name.size() != prefix + TemporaryUniqueLength) return false;
    if (name.compare(0, targetName.size(), targetName) != 0) return false;
    if (name.compare(targetName.size(), TemporarySuffix.size(), TemporarySuffix) != 0) return false;
    for (std::size_t i = prefix; i < name.size(); ++i) {
        if (std::isalnum(static_cast<unsigned char>(name[i])) == 0) return false;
    }
    return true;
}

}  // namespace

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
        if (!fs::is_regular_file(fs::symlink_status(entry, typeEc)) || typeEc) continue;
        std::error_code removeEc;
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

std::optional<AtomicFileWriter> AtomicFileWriter::Begin(const fs::path& target) {
    const fs::path folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            Log::Error("Cannot create folder {0}: {1}", folder.string(), ec.message());
            return std::nullopt;
        }
    }
    std::string tmpl =
        (folder / (target.filename().string() + std::string(TemporarySuffix) + "XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        Log::Error("Cannot create a temporary file beside {0}: {1}", target.string(),
                   std::strerror(errno));
        return std::nullopt;
    }
    return AtomicFileWriter(target, tmpl, fd);
}

AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      fd_(std::exchange(other.fd_, -1)) {}

AtomicFileWriter& AtomicFileWriter::operator=(AtomicFileWriter&& other) noexcept {
    if (this != &other) {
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

bool AtomicFileWriter::Write(std::string_view data) {
    if (fd_ < 0) return false;
    if (WriteAll(fd_, data)) return true;
    Log::Error("Cannot write {0}: {1}", target_.string(), std::strerror(errno));
    return false;
}

bool AtomicFileWriter::Commit() {
    if (fd_ < 0) return false;
    if (::fsync(fd_) != 0) {
        Log::Error("Cannot write {0}: {1}", target_.string(), std::strerror(errno));
        Discard();
        return false;
    }
    ::close(std::exchange(fd_, -1));
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Log::Error("Cannot replace {0}: {1}", target_.string(), std::strerror(errno));
        ::unlink(temporary_.c_str());
        return false;
    }
    SyncFolder(target_.parent_path());
    return true;
}

bool WriteFileAtomically(const fs::path& path, std::string_view contents) {
    auto writer = AtomicFileWriter::Begin(path);
    return writer && writer->Write(contents) && writer->Commit();
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

std::optional<fs::path> MoveAside(const fs::path& path) {
    fs::path target = path;
    target += ".corrupt";
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("Cannot move {0} aside: {1}", path.string(), ec.message());
        return std::nullopt;
    }
    Log::Warning("Moved unreadable {0} aside to {1}", path.string(), target.string());
    return target;
}

}  // namespace engine
