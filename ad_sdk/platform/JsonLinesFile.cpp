/*
 * Appends records to a size-limited log and reads them back. Append prepares the folder, rotates a
 * full file, opens the current one, repairs a cut-off last line and writes. The file is opened
 * afresh for each record, so no descriptor is held between calls. ReadJsonLines works on one given
 * file and doesn't look for the rotated one.
 */
#include "ad_sdk/platform/JsonLinesFile.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace ZQ {

namespace {

// Closes the descriptor on every road out.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

// write() may take fewer bytes than asked, so the loop drops what was written and goes on with the
// rest. A signal that interrupts the call (EINTR) only causes a retry.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// True when the file has bytes and the last one is not a newline: a record cut short.
bool EndsInsideALine(int fd) {
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size <= 0) return false;
    char last = '\n';
    if (::pread(fd, &last, 1, size - 1) != 1) return false;
    return last != '\n';
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {}

std::filesystem::path JsonLinesFile::RotatedFile() const {
    std::filesystem::path rotated = file_;
    rotated += ".1";
    return rotated;
}

void JsonLinesFile::RotateIfFull(std::uintmax_t adding) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    // A missing file gives an error code here and needs no rotation. With a limit of 100, a
    // 90-byte file takes 10 more bytes but is rotated for 11. An empty file stays, so a record
    // larger than the limit is still written, alone in its file.
    if (ec || size == 0 || size + adding <= maxBytes_) return;
    std::filesystem::rename(file_, RotatedFile(), ec);
    if (ec) engine::Log::Warning("Analytics - {0} not rotated: {1}", file_.string(), ec.message());
}

bool JsonLinesFile::Append(std::string_view line) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::string record(line);
    record += '\n';
    // Must come before open(): a descriptor follows its file through a rename, so the record would
    // land in the rotated file. The size passed includes the newline.
    RotateIfFull(record.size());
    // Read access is needed too, for the pread() in EndsInsideALine.
    FileDescriptor fd(::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    bool ok = fd.Get() >= 0;
    if (ok && EndsInsideALine(fd.Get())) record.insert(record.begin(), '\n');
    ok = ok && WriteAll(fd.Get(), record);
    if (!ok && !reportedFailure_) {
        reportedFailure_ = true;
        engine::Log::Error(
            "Analytics - Cannot write {0} ({1}); its records of this run are dropped.",
            file_.string(), std::strerror(errno));
    }
    return ok;
}

std::vector<std::string> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<std::string> records;
    const std::optional<std::string> text = engine::ReadWholeFile(file);
    if (!text) return records;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        // A last line without a newline runs to the end of the text; start then passes the size
        // and the loop ends.
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        start = end + 1;
        // With exceptions off, a bad line gives a discarded value, which is not an object and so
        // is skipped.
        const auto parsed = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_object()) records.push_back(std::move(line));
    }
    return records;
}

}  // namespace ZQ
