#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

// One line of the default configuration text after its header: "key,<ignored>,value".
struct DefaultTextLine {
    enum class Kind {
        Entry,         // key and value read
        Empty,         // an empty line
        TooFewFields,  // fewer than three comma-separated fields: a fault in the shipped file
    };
    std::size_t index = 0;  // line number counted from 0, the header being line 0
    Kind kind = Kind::Entry;
    std::string key;
    std::string value;
    std::size_t fieldCount = 0;
};

// Lines end at LF; a CR before it is dropped (files edited on Windows), and the LF that ends the
// last line does not start another one. Line 0 is a header and is not returned. A value cannot
// hold a comma: only the third field is the value.
std::vector<DefaultTextLine> ParseDefaultText(std::string_view text);

}  // namespace ZQ
