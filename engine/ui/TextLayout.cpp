/*
 * Splits text into paragraphs at line feeds, wraps each one greedily when asked, then places the
 * resulting lines as a block in the area. Widths come from the caller's ITextMeasure, so
 * everything here is in the units of that measure. The splitting steps append to one shared list
 * of lines, and only once it is complete can the block's height, and from it the top line's
 * position, be known.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Length in bytes of the UTF-8 sequence starting with this byte (1 for stray bytes, so a
// broken string still advances).
std::size_t SequenceLength(unsigned char lead) {
    // The lead byte's range gives the length: 0xE2 starts three bytes, while a continuation byte
    // such as 0x82 and anything from 0xF8 up count as one.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Breaks a word too wide for a line between characters, keeping at least one per line.
void BreakWord(std::string_view word, const ITextMeasure& measure, float width,
               std::vector<std::string>& lines) {
    std::string current;
    for (std::size_t i = 0; i < word.size();) {
        // A sequence cut short by the end of the word is limited to the bytes that are left.
        const std::size_t n =
            std::min(SequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
        const std::string_view ch = word.substr(i, n);
        std::string candidate = current + std::string(ch);
        // The empty check lets a character wider than the line stand alone, where otherwise an
        // empty line would be pushed before it.
        if (!current.empty() && measure.Width(candidate) > width) {
            lines.push_back(std::move(current));
            current = std::string(ch);
        } else {
            current = std::move(candidate);
        }
        i += n;
    }
    lines.push_back(std::move(current));
}

// Adds words to the current line while they fit. With characters 1 wide and a width of 10, "aaa
// bbbb cccc" becomes "aaa bbbb" and "cccc"; the space at the break is dropped.
void WrapParagraph(std::string_view paragraph, const ITextMeasure& measure, float width,
                   std::vector<std::string>& lines) {
    std::string current;
    bool first = true;
    std::size_t start = 0;
    while (true) {
        // Two spaces in a row yield an empty word between them, which is joined like any other, so
        // repeated spaces inside a line survive.
        const std::size_t space = paragraph.find(' ', start);
        const std::string word(paragraph.substr(
            start, space == std::string_view::npos ? std::string_view::npos : space - start));
        std::string candidate = first ? word : current + " " + word;
        if (!first && measure.Width(candidate) > width) {
            lines.push_back(std::move(current));
            current = word;
        } else {
            current = std::move(candidate);
        }
        first = false;
        // True only for a word that begins its line and is too wide by itself. Its last piece
        // stays open for the following words: at width 5, "abcdefgh i" gives "abcde" and "fgh i".
        if (current == word && measure.Width(current) > width) {
            std::vector<std::string> pieces;
            BreakWord(current, measure, width, pieces);
            current = std::move(pieces.back());
            pieces.pop_back();
            lines.insert(lines.end(), pieces.begin(), pieces.end());
        }
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    lines.push_back(std::move(current));
}

}  // namespace

TextLayoutResult LayoutText(std::string_view text, const ITextMeasure& measure, const Rect& area,
                            const TextLayoutSettings& settings) {
    const int anchor = static_cast<int>(settings.alignment);
    // Relies on the order of TextAnchor: MiddleRight is 5, so column 2 and row 1.
    const int column = anchor % 3, row = anchor / 3;  // 0 left/upper, 1 centre, 2 right/lower

    TextLayoutResult result;
    if (text.empty()) {
        const float x = column == 0 ? area.XMin() : column == 1 ? area.Center().x : area.XMax();
        const float y = row == 0 ? area.YMax() : row == 1 ? area.Center().y : area.YMin();
        result.bounds = {x, y, 0, 0};
        return result;
    }

    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        // An area without width cannot hold a word, so its paragraphs stay whole.
        if (settings.wrap && area.width > 0)
            WrapParagraph(paragraph, measure, area.width, lines);
        else
            lines.emplace_back(paragraph);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }

    const float skip = measure.LineSkip() * settings.lineSpacing;
    const float height = measure.FontHeight();
    // The list has at least one line here, so the subtraction cannot wrap around. Three lines with
    // a skip of 12 and a height of 10 make 34, and centred on y 50 the top is 67.
    const float blockHeight = skip * static_cast<float>(lines.size() - 1) + height;
    const float top = row == 0   ? area.YMax()
                      : row == 1 ? area.Center().y + blockHeight / 2
                                 : area.YMin() + blockHeight;

    Vector2 min{0, 0}, max{0, 0};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float width = measure.Width(lines[i]);
        const float x = column == 0   ? area.XMin()
                        : column == 1 ? area.Center().x - width / 2
                                      : area.XMax() - width;
        const float lineTop = top - skip * static_cast<float>(i);
        const Rect bounds{x, lineTop - height, width, height};
        // The first line seeds the bounds; starting from zero would stretch them to the origin.
        if (i == 0) {
            min = bounds.Min(), max = bounds.Max();
        } else {
            min = {std::min(min.x, bounds.XMin()), std::min(min.y, bounds.YMin())};
            max = {std::max(max.x, bounds.XMax()), std::max(max.y, bounds.YMax())};
        }
        result.lines.push_back({std::move(lines[i]), bounds});
    }
    result.bounds = Rect::MinMax(min, max);
    return result;
}

}  // namespace engine
