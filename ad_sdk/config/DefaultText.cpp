/*
 * Splits the shipped text into lines and each line into comma-separated fields, marking faulty
 * lines instead of dropping them so that the caller can report them by number.
 */
#include "ad_sdk/config/DefaultText.h"

#include "ad_sdk/config/AdUtils.h"

namespace ZQ {

std::vector<DefaultTextLine> ParseDefaultText(std::string_view text) {
    // Only one LF is removed, so a further blank line at the end is still returned as Empty.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    const std::vector<std::string_view> rawLines = SplitAt(text, '\n');

    std::vector<DefaultTextLine> lines;
    // Starting at 1 skips the header and keeps index equal to the line number; empty text gives no
    // lines.
    for (std::size_t index = 1; index < rawLines.size(); ++index) {
        std::string_view raw = rawLines[index];
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

        DefaultTextLine line;
        line.index = index;
        if (raw.empty()) {
            line.kind = DefaultTextLine::Kind::Empty;
        } else {
            const std::vector<std::string_view> fields = SplitAt(raw, ',');
            line.fieldCount = fields.size();
            if (fields.size() < 3) {
                line.kind = DefaultTextLine::Kind::TooFewFields;
            } else {
                // These assignments copy out of the views, so the result does not depend on the
                // caller's text.
                line.key = fields[0];
                line.value = fields[2];
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace ZQ
