#pragma once

#include <any>

namespace GameFramework {

// What a caller hands to a long operation and gets back with its result (open data of a form,
// the procedure that asked for a web request...). Read it with std::any_cast; a value of
// another type reads as none.
using UserData = std::any;

}  // namespace GameFramework
