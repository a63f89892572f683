/*
 * Cuts a table text into numbered row lines, logs load failures and reads table files, as the
 * untyped groundwork for the ReadDataTable templates.
 */
#include "framework/datatable/DataTableReader.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

namespace GameFramework {

std::vector<DataTableTextLine> SplitDataTableText(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Removed first, or a '#' at the very start of the file would not be the first character of
    // its line.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::vector<DataTableTextLine> lines;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // Skipped lines are counted too: "a\r\n\r\nb" gives {1, a} and {3, b}, so messages name
        // the line an editor shows. The views refer to the caller's text, which must outlive them.
        ++number;
        const auto end = text.find_first_of("\r\n", start);
        const auto line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.front() != '#') lines.push_back({number, line});
        if (end == std::string_view::npos) break;
        // CR LF is one line end, not an end followed by an empty line.
        start =
            end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

DataTableError ReportDataTableFailure(DataTableError error) {
    engine::Log::Error("{0}", error.Message());
    return error;
}

std::variant<std::string, DataTableError> ReadDataTableText(std::string_view name,
                                                            const std::filesystem::path& file) {
    if (auto text = engine::ReadWholeFile(file)) return std::move(*text);
    return ReportDataTableFailure(
        {std::string(name), 0, -1, {}, "cannot read the file " + file.string()});
}

}  // namespace GameFramework
