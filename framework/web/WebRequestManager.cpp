/*
 * Each request lives as one entry in pending_, filed under its serial id before the HTTP client is
 * asked. The client's answer comes back through Finish, which takes the entry out, runs the
 * matching callback and then fires the event. An answer that finds no entry is dropped, so erasing
 * the entry is enough to silence a request. Lambdas handed to the client or to a token can outlive
 * the manager, so they check alive_ before they touch it. The awaitable form goes through
 * AddWebRequest too and completes its task from the two callbacks.
 */
#include "framework/web/WebRequestManager.h"

#include "engine/async/TaskCompletionSource.h"
#include "framework/web/WebRequestEvents.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace GameFramework {

WebRequestManager::WebRequestManager(engine::HttpClient& client, EventBus& bus)
    : client_(client), bus_(bus) {}

// The flag goes down before the cancels, so an answer or a token callback that runs from here on
// leaves the half-destroyed manager alone.
WebRequestManager::~WebRequestManager() {
    *alive_ = false;
    RemoveAllWebRequests();
}

void WebRequestManager::SetTimeout(std::chrono::milliseconds timeout) {
    if (timeout <= std::chrono::milliseconds::zero())
        throw std::invalid_argument("WebRequestManager - the time-out must be positive");
    timeout_ = timeout;
}

int WebRequestManager::AddWebRequest(std::string webRequestUri, std::optional<std::string> postData,
                                     UserData userData, WebRequestCallbacks callbacks) {
    const int serialId = ++lastSerial_;
    engine::HttpOptions options;
    options.timeout = timeout_;
    // The connection may not take longer than the whole request is allowed.
    options.connectTimeout = std::min(options.connectTimeout, timeout_);
    // The weak pointer fails to lock once the manager is gone; the flag behind it covers the time
    // while the destructor is still running.
    engine::HttpCallbacks http{
        [this, alive = std::weak_ptr<bool>(alive_), serialId](engine::HttpResult result) {
            auto owner = alive.lock();
            if (owner && *owner) Finish(serialId, std::move(result));
        },
        {}};

    // Filed before the client is asked: it never answers inside the call, but the entry must
    // exist whatever it does.
    Pending& entry = pending_[serialId];
    // Copied, not moved: the client takes the string below, and Finish still needs the address for
    // the result.
    entry.uri = webRequestUri;
    entry.userData = std::move(userData);
    entry.callbacks = std::move(callbacks);
    // The client refuses non-web addresses itself, answering InvalidUrl from the queue.
    entry.requestId =
        postData ? client_.Post(std::move(webRequestUri), std::move(*postData),
                                "application/x-www-form-urlencoded", std::move(http), options)
                 : client_.Get(std::move(webRequestUri), std::move(http), options);
    return serialId;
}

bool WebRequestManager::RemoveWebRequest(int serialId) {
    const auto found = pending_.find(serialId);
    if (found == pending_.end()) return false;
    // Copied out first, because erasing destroys the entry that holds it. Erasing before Cancel
    // means that nothing the client does while cancelling can find the request still pending.
    const engine::RequestId requestId = found->second.requestId;
    pending_.erase(found);
    client_.Cancel(requestId);
    return true;
}

void WebRequestManager::RemoveAllWebRequests() {
    // The ids are collected first because RemoveWebRequest erases from pending_, which would
    // invalidate the iterator of a loop running over it.
    std::vector<int> ids;
    for (const auto& [serialId, entry] : pending_)
        ids.push_back(serialId);
    for (int serialId : ids)
        RemoveWebRequest(serialId);
}

void WebRequestManager::Finish(int serialId, engine::HttpResult http) {
    const auto found = pending_.find(serialId);
    if (found == pending_.end()) return;  // removed while the answer was on its way
    // The entry leaves the map before any callback or handler runs. They see HasWebRequest answer
    // false for this id, and they may add or remove requests without disturbing anything used
    // below.
    Pending entry = std::move(found->second);
    pending_.erase(found);

    WebRequestResult result;
    result.SerialId = serialId;
    result.WebRequestUri = entry.uri;
    result.Error = http.error;
    result.Status = http.status;
    result.Body = std::move(http.body);
    result.ErrorMessage = std::move(http.errorMessage);
    // A failure always carries some text: when the client gave none, the name of the error code
    // stands in.
    if (!result.Ok() && result.ErrorMessage.empty())
        result.ErrorMessage = std::string(engine::ToString(result.Error));

    if (result.Ok()) {
        // The callback reads the user data by reference, so it has to run before the data is moved
        // into the event.
        if (entry.callbacks.Success) entry.callbacks.Success(result, entry.userData);
        auto args = bus_.Acquire<WebRequestSuccessEventArgs>();
        args->SerialId = serialId;
        args->WebRequestUri = result.WebRequestUri;
        args->Body = result.Body;
        args->Status = result.Status;
        args->UserDataValue = std::move(entry.userData);
        bus_.Fire(this, std::move(args));
    } else {
        if (entry.callbacks.Failure) entry.callbacks.Failure(result, entry.userData);
        auto args = bus_.Acquire<WebRequestFailureEventArgs>();
        args->SerialId = serialId;
        args->WebRequestUri = result.WebRequestUri;
        args->Error = result.Error;
        args->ErrorMessage = result.ErrorMessage;
        args->Status = result.Status;
        args->Body = result.Body;
        args->UserDataValue = std::move(entry.userData);
        bus_.Fire(this, std::move(args));
    }
}

// Whichever callback runs, the task gets the result as a value, so the caller tells failure from
// success with Ok().
engine::Task<WebRequestResult> WebRequestManager::AddWebRequestAsync(
    std::string webRequestUri, std::optional<std::string> postData,
    engine::CancellationToken token) {
    engine::TaskCompletionSource<WebRequestResult> done;
    WebRequestCallbacks callbacks{[done](const WebRequestResult& result, const UserData&) mutable {
                                      done.TrySetResult(result);
                                  },
                                  [done](const WebRequestResult& result, const UserData&) mutable {
                                      done.TrySetResult(result);
                                  }};
    const int serialId =
        AddWebRequest(std::move(webRequestUri), std::move(postData), {}, std::move(callbacks));
    // The token may fire after the manager is gone.
    engine::CancellationRegistration stop =
        token.Register([this, alive = std::weak_ptr<bool>(alive_), serialId] {
            auto owner = alive.lock();
            if (owner && *owner) RemoveWebRequest(serialId);
        });
    WebRequestResult result = co_await done.GetTask(token);
    co_return result;
}

}  // namespace GameFramework
