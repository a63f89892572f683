#pragma once

#include "framework/localization/LocalizationDictionary.h"

#include <span>
#include <string>
#include <string_view>

namespace REDivu::GFExtend {

// "{0}", "{1}"... of a text template replaced by the arguments. A placeholder without an
// argument, or one that is not a plain index ("{name}", "{0:D2}" past the arguments), stays as
// written, so a short argument list in data never breaks a screen; "{{" and "}}" are braces.
std::string FormatTolerant(std::string_view pattern, std::span<const std::string> args);

// The dictionary's text of `key` formatted tolerantly; the key itself when the dictionary
// lacks it (a missing translation shows something a tester can search for).
std::string LocalizedString(const GameFramework::LocalizationDictionary& dictionary,
                            std::string_view key, std::span<const std::string> args = {});

}  // namespace REDivu::GFExtend
