#pragma once

#include "engine/io/AtomicFile.h"
#include "engine/io/QuarantineNames.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The copies of `file` set aside as damaged ("<name>.corrupt-<time>"), by name.
inline std::vector<std::string> QuarantinedCopies(const std::filesystem::path& file) {
    const std::string stem = file.filename().string() + ".corrupt";
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(stem)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The text of the newest copy of `file` set aside as damaged; none when there is none.
inline std::optional<std::string> NewestQuarantinedText(const std::filesystem::path& file) {
    const std::string stem = file.filename().string() + ".corrupt";
    const std::vector<std::string> copies = QuarantinedCopies(file);
    const std::vector<std::string> older = engine::QuarantineOverflow(stem, copies, 1);
    for (const std::string& copy : copies) {
        if (std::find(older.begin(), older.end(), copy) == older.end())
            return engine::ReadWholeFile(file.parent_path() / copy);
    }
    return std::nullopt;
}

}  // namespace testsupport
