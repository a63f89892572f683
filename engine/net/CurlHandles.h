/*
 * Owning pointers for libcurl objects, each pairing a type with the libcurl function that releases
 * it; unique_ptr skips the deleter when it holds null.
 */
#pragma once

#include <curl/curl.h>

#include <memory>

namespace engine::curl {

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

// Frees the whole chain. libcurl does not copy a header list, so keep it until the transfer ends.
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using Url = std::unique_ptr<CURLU, UrlDeleter>;

struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};
using Text = std::unique_ptr<char, TextDeleter>;

// libcurl's process-wide set-up, once, before the first handle.
void EnsureGlobalInit();

}  // namespace engine::curl
