#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpTypes.h"

namespace engine {

namespace detail {
class HttpClientCore;
}

// HTTP(S) requests on worker threads, answered on the main thread. Each request gets the
// next serial id and its callbacks run from the main-thread queue when it is drained, always
// after the call that started the request has returned, so a caller may file the id away
// first. Requests run in the order made, up to `workers` at once.
//
// Calls are for the main thread (the one that drains the queue). Destroying the client
// cancels what is still running, waits for its workers, and drops undelivered results.
class HttpClient {
  public:
    explicit HttpClient(std::shared_ptr<MainThreadQueue> queue, int workers = 4);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId Send(HttpRequest request, HttpCallbacks callbacks);
    RequestId Get(std::string url, HttpCallbacks callbacks, HttpOptions options = {});
    RequestId Post(std::string url, std::string body, std::string contentType,
                   HttpCallbacks callbacks, HttpOptions options = {});
    // The response is written beside `destination` and renamed onto it once all of it has
    // arrived with a success status; a failed download leaves `destination` as it was.
    RequestId Download(std::string url, std::filesystem::path destination, HttpCallbacks callbacks,
                       HttpOptions options = {});

    // True when the request had not been answered yet: it stops, and its completion (still
    // to come, from the queue) is Canceled. False for an unknown or answered id.
    bool Cancel(RequestId id);
    // Requests made and not yet answered.
    std::size_t PendingCount() const;

    // The result, errors included (they are values, not exceptions); a cancelled token
    // cancels the request and fails the task with TaskCanceled.
    Task<HttpResult> SendAsync(HttpRequest request, CancellationToken token = {});
    Task<HttpResult> GetAsync(std::string url, HttpOptions options = {},
                              CancellationToken token = {});
    Task<HttpResult> DownloadAsync(std::string url, std::filesystem::path destination,
                                   HttpOptions options = {}, CancellationToken token = {});

  private:
    std::shared_ptr<detail::HttpClientCore> core_;
    std::vector<std::thread> workers_;
};

}  // namespace engine
