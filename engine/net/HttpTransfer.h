#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/net/HttpTypes.h"

namespace engine {

// What a running transfer reads and reports on the worker thread.
struct TransferControl {
    const std::atomic<bool>* canceled = nullptr;
    // Called on the worker thread as bytes arrive.
    std::function<void(std::uint64_t received, std::optional<std::uint64_t> total)> onProgress;
};

// The failure a request meets before anything is sent (not an http(s) address, a download
// without a file name), or nothing when it may go.
std::optional<HttpResult> RejectRequest(const HttpRequest& request);

// Runs one request to its end on the calling thread (a worker, never the main thread): the
// address checked, time-outs (a stall too), redirects only to http(s), the size cap, a status
// outside 200-299 reported as an error with the status ("HTTP 404", whatever the length of its
// page), and a download stored under its name only
// when all of it arrived. The result's id is left for the caller to fill.
HttpResult PerformTransfer(const HttpRequest& request, const TransferControl& control);

}  // namespace engine
