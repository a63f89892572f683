#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

// An append-only file of JSON lines, one record a line, kept to a size.
//
// Each record goes to the disk in one write to a file opened for appending, so a line is never
// interleaved with another. A crash may still cut the last line short; the next append then
// first ends that fragment with a newline, so the damage stays in one line that readers skip
// (ReadJsonLines) and every later record is whole.
//
// When a record would take the file past its size limit, the file becomes "<name>.1" (the
// previous ".1" goes) and a new file starts: at most twice the limit is kept on disk.
class JsonLinesFile {
  public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 2 * 1024 * 1024;

    explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);

    const std::filesystem::path& File() const { return file_; }
    // The rotated older file.
    std::filesystem::path RotatedFile() const;

    // Appends `line` (no newline inside) and a newline. False when it could not be written; the
    // first failure of a file is logged, later ones are not (analytics never stop play).
    bool Append(std::string_view line);

  private:
    void RotateIfFull(std::uintmax_t adding);

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    bool reportedFailure_ = false;
};

// The records of a JSON-lines file that read as JSON objects, in file order; a line cut short by
// a crash, or any other line that is not an object, is left out. Empty when the file is missing.
std::vector<std::string> ReadJsonLines(const std::filesystem::path& file);

}  // namespace ZQ
