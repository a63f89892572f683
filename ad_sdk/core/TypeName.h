#pragma once

#include <string>
#include <typeinfo>

namespace ZQ {

// A readable C++ name of a type for diagnostics ("ZQ::AdConfig", "int", "std::string").
std::string ReadableTypeName(const std::type_info& type);

// The name without its namespaces ("AdConfig"), the way the SDK names its objects.
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string ReadableTypeName() {
    return ReadableTypeName(typeid(T));
}

}  // namespace ZQ
