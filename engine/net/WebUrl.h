#pragma once

#include <string_view>

namespace engine {

// True for a well-formed absolute http or https address with a host (any letter case in the
// scheme). The only addresses the game fetches or hands to the browser: a file, data or
// script address from remote data must never reach either.
bool IsWebUrl(std::string_view url);

// True for "mailto:" (any letter case) followed by one address local@domain, with no white
// space, control characters, query or second address: the only other kind of link the game
// hands on (a contact address).
bool IsMailtoUrl(std::string_view url);

}  // namespace engine
