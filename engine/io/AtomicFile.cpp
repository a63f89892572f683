#include "engine/io/AtomicFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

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

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view contents) {
    const fs::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            Log::Error("Cannot create folder {0}: {1}", folder.string(), ec.message());
            return false;
        }
    }
    std::string tmpl = (folder / (path.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        Log::Error("Cannot create a temporary file beside {0}: {1}", path.string(),
                   std::strerror(errno));
        return false;
    }
    const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    const int saved_errno = errno;
    ::close(fd);
    if (!written) {
        Log::Error("Cannot write {0}: {1}", path.string(), std::strerror(saved_errno));
        ::unlink(tmpl.c_str());
        return false;
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot replace {0}: {1}", path.string(), std::strerror(errno));
        ::unlink(tmpl.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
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
