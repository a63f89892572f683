#pragma once

#include <stdexcept>
#include <string_view>

namespace ZQ {

// A configuration value that is there but does not read as the type asked for.
class ConfigValueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Typed reads of a source's value text; they throw ConfigValueError when the text does not read.
// Numbers follow ParseFiniteDouble. Booleans are "true" or "false" in any letter case, or "1" or
// "0", with surrounding blanks allowed.
double ReadConfigDouble(std::string_view key, std::string_view text);
bool ReadConfigBool(std::string_view key, std::string_view text);

}  // namespace ZQ
