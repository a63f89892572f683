#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/IClock.h"

namespace engine {

// Serial within one client, from 1; never reused.
using RequestId = std::uint64_t;

enum class HttpMethod { Get, Post };

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    // The whole request, from the first try to connect to the last byte.
    std::chrono::milliseconds timeout{30'000};
    // A longer response is abandoned (before it is read, when the server announces its size).
    std::size_t maxResponseBytes = 32u << 20;
    // A transfer that receives nothing for this long has stalled and ends as a Timeout, so a
    // trickling server fails fast instead of holding out until `timeout`. Zero: no such check.
    std::chrono::seconds stallTimeout{5};
    std::vector<std::pair<std::string, std::string>> headers;
    int maxRedirects = 5;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;
    std::string contentType;
    // Set for a download: the response goes to this file instead of the body.
    std::optional<std::filesystem::path> destination;
    HttpOptions options;
};

enum class HttpError {
    None,
    InvalidUrl,  // not an http(s) address, or a redirect to another kind
    Connect,     // no connection (name, refused, proxy)
    Timeout,
    Status,  // the server answered with a status outside 200-299
    TooLarge,
    Canceled,
    File,      // the download could not be stored
    Transfer,  // anything else that broke the exchange
};

std::string_view ToString(HttpError error);

struct HttpResult {
    RequestId id = 0;
    HttpError error = HttpError::None;
    // The server's status when it answered, also for a Status error; 0 otherwise.
    long status = 0;
    // The response as received (for an error status, its first 64 KiB); empty for downloads.
    std::string body;
    // A download's stored file, set only when it succeeded.
    std::optional<std::filesystem::path> file;
    std::uint64_t bytesReceived = 0;
    std::string errorMessage;

    bool Ok() const { return error == HttpError::None; }
};

struct HttpProgress {
    std::uint64_t received = 0;
    // Known when the server announced the size.
    std::optional<std::uint64_t> total;

    bool operator==(const HttpProgress&) const = default;
};

// Both run on the thread that drains the client's main-thread queue, never inside the call
// that started the request. Progress comes in order, only before completion, and
// completion comes exactly once (Canceled after a cancel).
struct HttpCallbacks {
    std::function<void(HttpResult)> onComplete;
    std::function<void(const HttpProgress&)> onProgress;
};

}  // namespace engine
