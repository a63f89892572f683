/*
 * Starts libcurl once per process; a throw leaves the once_flag unset, so a later call tries
 * again.
 */
#include "engine/net/CurlHandles.h"

#include <mutex>
#include <stdexcept>

namespace engine::curl {

void EnsureGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("HTTP - libcurl could not start");
    });
}

}  // namespace engine::curl
