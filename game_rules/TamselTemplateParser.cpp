/*
 * Turns JSON text into shared block shapes. A member's name becomes an integer id and its value a
 * list of optional rows, which are then decoded from UTF-8, trimmed and marked cell by cell into a
 * grid. A bad name or a wrongly typed value ends the whole parse, while a failure in building one
 * shape is logged and costs only that member. The helpers keep no state between calls.
 */
#include "game_rules/TamselTemplateParser.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace Velmora::scripts::Constant {

using GameLogic::BlockDataMapExtra;
using GameLogic::BoolGrid;

namespace {

// Code points of a UTF-8 text; anything that is not well-formed UTF-8 throws.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    // Captures i by reference, so the message gives the byte where the faulty sequence starts.
    const auto fail = [&text, &i]() {
        throw std::invalid_argument(
            fmt::format("TamselTemplateParser - row is not valid UTF-8 at byte {0}", i));
    };
    // The lead byte's top bits give the sequence length and its remaining bits start the code
    // point; each continuation byte adds six more. E2 97 BC has length 3 and runs 0x2, 0x97,
    // 0x25FC. minimum is the smallest code point that needs the chosen length.
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
            minimum = 0x10000;
        } else {
            fail();
        }
        // Must precede the loop below, which would otherwise read past the end of a row cut off
        // inside a sequence.
        if (i + static_cast<std::size_t>(length) > text.size()) fail();
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) fail();
            cp = (cp << 6) | (next & 0x3F);
        }
        // Refuses overlong forms (C0 80 would decode to 0, below 0x80), values above the Unicode
        // range and surrogates.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) fail();
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// The white space that trimming a row removes (the Unicode space separators and controls).
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::u32string Trim(const std::u32string& row) {
    const auto first = std::find_if_not(row.begin(), row.end(), IsWhiteSpace);
    // base() turns the reverse iterator into the position just after the last character kept. In a
    // row of white space only, first is end() and last is begin(), so the test below yields an
    // empty string.
    const auto last = std::find_if_not(row.rbegin(), row.rend(), IsWhiteSpace).base();
    return first < last ? std::u32string(first, last) : std::u32string();
}

// A decimal integer with optional surrounding white space and sign: "001" is 1.
int ParseTemplateId(const std::string& name) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t begin = 0;
    std::size_t end = name.size();
    while (begin < end && isSpace(name[begin]))
        ++begin;
    while (end > begin && isSpace(name[end - 1]))
        --end;
    // from_chars accepts no leading '+', so it is stepped over here.
    if (begin < end && name[begin] == '+') ++begin;
    int value = 0;
    const char* first = name.data() + begin;
    const char* last = name.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars takes a leading '-' itself; a '+' followed by '-' is not a number.
    const bool signAfterPlus = begin > 0 && name[begin - 1] == '+' && first < last && *first == '-';
    // ptr must reach last, otherwise "12a" would pass as 12; ec catches values too large for an
    // int.
    if (first == last || ec != std::errc() || ptr != last || signAfterPlus) {
        throw std::invalid_argument(
            fmt::format("TamselTemplateParser - template id is not an integer: \"{0}\"", name));
    }
    return value;
}

std::vector<std::optional<std::string>> ToRows(const nlohmann::ordered_json& value,
                                               const std::string& name) {
    if (!value.is_array()) {
        throw std::invalid_argument(
            fmt::format("TamselTemplateParser - template {0} is not an array of rows", name));
    }
    std::vector<std::optional<std::string>> rows;
    rows.reserve(value.size());
    for (const auto& row : value) {
        if (row.is_null()) {
            rows.emplace_back(std::nullopt);
        } else if (row.is_string()) {
            rows.emplace_back(row.get<std::string>());
        } else {
            throw std::invalid_argument(fmt::format(
                "TamselTemplateParser - template {0} has a row that is not a string", name));
        }
    }
    return rows;
}

}  // namespace

namespace TamselTemplateParser {

TamselTemplateMap ParseQuorrinJsonTemplate(std::string_view json) {
    const auto document = nlohmann::ordered_json::parse(json);
    if (!document.is_object()) {
        throw std::invalid_argument("TamselTemplateParser - template text is not a JSON object");
    }
    TamselTemplateMap templates;
    for (const auto& [name, value] : document.items()) {
        const int id = ParseTemplateId(name);
        // Stands outside the try block on purpose of effect: a value of the wrong type ends the
        // whole parse instead of skipping one member.
        const auto rows = ToRows(value, name);
        try {
            auto shape = ParseTamselTemplate(rows);
            // The first member to use an id keeps it: with "1" and "001" both present, the second
            // is skipped. A null shape takes its id as well.
            if (!templates.emplace(id, std::move(shape)).second) {
                throw std::invalid_argument(fmt::format("template id {0} is already taken", id));
            }
        } catch (const std::exception& e) {
            engine::Log::Warning("TamselTemplateParser - skipped template \"{0}\": {1}", name,
                                 e.what());
        }
    }
    return templates;
}

std::shared_ptr<BlockDataMapExtra> ParseTamselTemplate(
    const std::vector<std::optional<std::string>>& blockContent) {
    std::vector<std::u32string> rows;
    std::size_t width = 0;
    for (const auto& row : blockContent) {
        // A skipped row takes up no grid row, so y below counts only the rows kept: null, two
        // marks, one mark gives a 2 x 2 grid whose cell (1, 1) is empty.
        if (!row || row->empty()) continue;
        rows.push_back(Trim(DecodeUtf8(*row)));
        width = std::max(width, rows.back().size());
    }
    // Rows of white space only trim down to nothing and leave width at 0, so a shape made of them
    // alone has no grid.
    if (width < 1) return nullptr;
    BoolGrid grid(static_cast<int>(width), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // Runs to this row's own length, not to width; the cells beyond a shorter row are never
        // set.
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == ParseBlockChar)
                grid.Set(static_cast<int>(x), static_cast<int>(y), true);
        }
    }
    return std::make_shared<BlockDataMapExtra>(grid);
}

}  // namespace TamselTemplateParser

}  // namespace Velmora::scripts::Constant
