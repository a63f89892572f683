/*
 * Turns a type_info into text people can read. The ABI's mangled name is demangled, then verbose
 * library spellings are shortened by plain text replacement; the short form is cut from that
 * result.
 */
#include "ad_sdk/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace ZQ {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is not itself replaced. `from`
    // must not be empty, as an empty text matches at every position.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // This must come before the general "std::__cxx11::" step, which would alter the text this
    // pattern looks for.
    ReplaceAll(name,
               "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
               "std::string");
    ReplaceAll(name, "std::__cxx11::", "std::");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = ReadableTypeName(type);
    // Only the outermost qualification is dropped; template arguments keep theirs.
    const std::size_t templateStart = name.find('<');
    // Searching back from '<' turns "ZQ::Box<ZQ::Ad>" into "Box<ZQ::Ad>"; without a '<' the whole
    // name is searched.
    const std::size_t lastColons = name.rfind("::", templateStart);
    if (lastColons != std::string::npos) name.erase(0, lastColons + 2);
    return name;
}

}  // namespace ZQ
