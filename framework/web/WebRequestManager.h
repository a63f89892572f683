#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/HttpClient.h"
#include "framework/base/UserData.h"
#include "framework/events/EventBus.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace GameFramework {

// What one web request came to, for callbacks and the awaitable form.
struct WebRequestResult {
    int SerialId = 0;
    std::string WebRequestUri;
    engine::HttpError Error = engine::HttpError::None;
    long Status = 0;
    // The response; for an error status, what the server said about it.
    std::string Body;
    std::string ErrorMessage;

    bool Ok() const { return Error == engine::HttpError::None; }
};

// Optional per-request hooks; they run right before the matching event is fired.
struct WebRequestCallbacks {
    std::function<void(const WebRequestResult& result, const UserData& userData)> Success;
    std::function<void(const WebRequestResult& result, const UserData& userData)> Failure;
};

// GET and POST requests by serial id (1, 2, 3...). A request is answered from the main-thread
// queue, never inside AddWebRequest, so the caller can keep the id before anything is heard:
// first its callback, then WebRequestSuccessEventArgs or WebRequestFailureEventArgs on the
// bus. Anything but an http(s) address is refused with a failure, not an exception, since
// addresses come from remote data. A removed (cancelled) request is never answered.
//
// Main thread only. The HTTP client must outlive the manager.
class WebRequestManager {
  public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{30'000};

    WebRequestManager(engine::HttpClient& client, EventBus& bus);
    ~WebRequestManager();
    WebRequestManager(const WebRequestManager&) = delete;
    WebRequestManager& operator=(const WebRequestManager&) = delete;

    // The whole-request limit for requests added from now on.
    std::chrono::milliseconds Timeout() const { return timeout_; }
    // Throws std::invalid_argument for a zero or negative time-out.
    void SetTimeout(std::chrono::milliseconds timeout);

    // A POST when postData is set (sent as form data), otherwise a GET.
    int AddWebRequest(std::string webRequestUri, std::optional<std::string> postData = {},
                      UserData userData = {}, WebRequestCallbacks callbacks = {});
    // False when the request is unknown or already answered.
    bool RemoveWebRequest(int serialId);
    void RemoveAllWebRequests();
    bool HasWebRequest(int serialId) const { return pending_.contains(serialId); }
    std::size_t WebRequestCount() const { return pending_.size(); }

    // The same request awaited: failures are results, not exceptions. A cancelled token
    // removes the request and fails the task with engine::TaskCanceled. Events still fire.
    engine::Task<WebRequestResult> AddWebRequestAsync(std::string webRequestUri,
                                                      std::optional<std::string> postData = {},
                                                      engine::CancellationToken token = {});

  private:
    struct Pending {
        engine::RequestId requestId = 0;
        std::string uri;
        UserData userData;
        WebRequestCallbacks callbacks;
    };

    void Finish(int serialId, engine::HttpResult result);

    engine::HttpClient& client_;
    EventBus& bus_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    std::map<int, Pending> pending_;
    int lastSerial_ = 0;
    // Answers queued for a manager that has gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameFramework
