#pragma once

#include <stdexcept>
#include <string>

namespace Velmora::scripts::GameLogic {

// A stored game or level text that cannot be read: not JSON, too deep, or not of the records'
// form. The message names the member at fault ("$.BoardMap.Grid[2]") and what was wrong, and
// no partial record is ever returned with it.
class JsonConvertError : public std::runtime_error {
  public:
    explicit JsonConvertError(const std::string& message)
        : std::runtime_error("JsonConvertHelper - " + message) {}
};

}  // namespace Velmora::scripts::GameLogic
