/*
 * Runs HTTP requests on worker threads and answers on the main thread. Send files a request in
 * pending_ and queues its HttpJob; a worker takes the job, performs the transfer and posts a step
 * to the MainThreadQueue, and that step looks the id up again and calls the callbacks. Callbacks
 * therefore run from that queue, not inside Send or Cancel. pending_ belongs to the main thread
 * and has no lock, jobs_ and stopping_ are shared under mutex_, and a job's atomics carry counts
 * and cancellation between the two sides. The Task versions wrap the same path.
 */
#include "engine/net/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/async/TaskCompletionSource.h"
#include "engine/net/CurlHandles.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

namespace detail {

// One request as the worker that runs it and the main thread both see it.
struct HttpJob {
    HttpJob(RequestId requestId, HttpRequest r) : id(requestId), request(std::move(r)) {}

    const RequestId id;
    const HttpRequest request;
    // Set by Cancel and Shutdown; the worker reads it before starting and hands it to the transfer
    // through TransferControl.
    std::atomic<bool> canceled{false};
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> total{0};  // 0 while unknown
    // Set while a progress report is waiting in the queue: a fast download posts one report
    // a frame (which reads the newest count), not one per network packet.
    std::atomic<bool> progressPosted{false};
};

class HttpClientCore : public std::enable_shared_from_this<HttpClientCore> {
  public:
    explicit HttpClientCore(std::shared_ptr<MainThreadQueue> queue) : queue_(std::move(queue)) {}

    RequestId Send(HttpRequest request, HttpCallbacks callbacks) {
        const RequestId id = ++lastId_;
        // Checked before the request is moved into the job. A refused request still gets an id and
        // a pending_ entry, so its answer arrives through the queue like the others, after Send
        // has returned.
        auto rejected = RejectRequest(request);
        auto job = std::make_shared<HttpJob>(id, std::move(request));
        pending_.emplace(id, Pending{job, std::move(callbacks), false, std::nullopt});
        if (rejected) {
            rejected->id = id;
            PostDelivery(id, std::move(*rejected));
            return id;
        }
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
        return id;
    }

    bool Cancel(RequestId id) {
        auto it = pending_.find(id);
        if (it == pending_.end() || it->second.canceled) return false;
        // Two flags are needed: this one makes Deliver and DeliverProgress drop whatever is still
        // queued for the id, and the job's own tells the worker. The entry stays in pending_, and
        // in PendingCount, until DeliverCanceled runs.
        it->second.canceled = true;
        it->second.job->canceled = true;
        Post([id](HttpClientCore& core) { core.DeliverCanceled(id); });
        return true;
    }

    std::size_t PendingCount() const { return pending_.size(); }

    void RunWorker() {
        for (;;) {
            std::shared_ptr<HttpJob> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                // Tested before a job is taken, so shutdown does not wait for queued requests.
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // A cancelled request's answer comes from Cancel.
            if (job->canceled) continue;
            TransferControl control{
                &job->canceled,
                [this, job](std::uint64_t received, std::optional<std::uint64_t> total) {
                    // The counts are stored before the flag is tested, so a report already waiting
                    // picks them up. With ten calls between two drains, the first posts a report
                    // and the other nine only update the counts.
                    job->received = received;
                    job->total = total.value_or(0);
                    if (!job->progressPosted.exchange(true)) {
                        Post([id = job->id](HttpClientCore& core) { core.DeliverProgress(id); });
                    }
                }};
            HttpResult result = PerformTransfer(job->request, control);
            result.id = job->id;
            PostDelivery(job->id, std::move(result));
        }
    }

    void Shutdown() {
        {
            std::lock_guard lock(mutex_);
            // Changed under the lock; otherwise a worker that has just tested the condition and is
            // about to sleep could miss the wake-up.
            stopping_ = true;
            jobs_.clear();
        }
        for (auto& [id, pending] : pending_)
            pending.job->canceled = true;
        // No onComplete is called for these requests; steps already in the queue find no entry and
        // do nothing.
        pending_.clear();
        wake_.notify_all();
    }

  private:
    struct Pending {
        std::shared_ptr<HttpJob> job;
        HttpCallbacks callbacks;
        bool canceled = false;
        std::optional<HttpProgress> lastProgress;
    };

    // Runs `step` on the main thread when the queue is drained, if this client still exists.
    void Post(std::function<void(HttpClientCore&)> step) {
        // weak_from_this needs a shared_ptr that owns the core, which HttpClient's make_shared
        // provides. The locked pointer keeps the core alive until the step ends.
        queue_->Post([weak = weak_from_this(), step = std::move(step)] {
            if (auto self = weak.lock()) step(*self);
        });
    }

    void PostDelivery(RequestId id, HttpResult result) {
        Post([id, result = std::move(result)](HttpClientCore& core) mutable {
            core.Deliver(id, std::move(result));
        });
    }

    static HttpProgress ProgressOf(const HttpJob& job) {
        // Read once, because the worker may change it between the test and the use.
        const std::uint64_t total = job.total;
        return HttpProgress{job.received, total > 0 ? std::optional(total) : std::nullopt};
    }

    void Report(Pending& pending, const HttpProgress& progress) {
        // Nothing is reported before the first byte, nor the same figures twice in a row.
        if (progress.received == 0 || pending.lastProgress == progress) return;
        pending.lastProgress = progress;
        if (pending.callbacks.onProgress) pending.callbacks.onProgress(progress);
    }

    void DeliverProgress(RequestId id) {
        auto it = pending_.find(id);
        if (it == pending_.end() || it->second.canceled) return;
        // Cleared before reading, so a count that arrives meanwhile posts a new report.
        it->second.job->progressPosted = false;
        Report(it->second, ProgressOf(*it->second.job));
    }

    void Deliver(RequestId id, HttpResult result) {
        auto it = pending_.find(id);
        if (it == pending_.end() || it->second.canceled) return;
        // Taken out of the map before the callbacks run: they may call Send, which can rehash
        // pending_ and invalidate the iterator. From here on, Cancel for this id returns false.
        Pending pending = std::move(it->second);
        pending_.erase(it);
        // The last count may not have been reported yet; a finished download ends on 100%.
        if (result.Ok()) {
            HttpProgress last = ProgressOf(*pending.job);
            // If the last report said 900 of 1000 and the result holds 1000 bytes, onProgress gets
            // 1000 of 1000 before onComplete.
            last.received = result.bytesReceived;
            Report(pending, last);
        }
        if (pending.callbacks.onComplete) pending.callbacks.onComplete(std::move(result));
    }

    // Only Cancel posts this, and it does so once per request, so onComplete is called once even
    // if the worker's result was already queued.
    void DeliverCanceled(RequestId id) {
        auto it = pending_.find(id);
        if (it == pending_.end()) return;
        Pending pending = std::move(it->second);
        pending_.erase(it);
        HttpResult result;
        result.id = id;
        result.error = HttpError::Canceled;
        result.errorMessage = "canceled";
        if (pending.callbacks.onComplete) pending.callbacks.onComplete(std::move(result));
    }

    const std::shared_ptr<MainThreadQueue> queue_;
    // Main thread only.
    std::unordered_map<RequestId, Pending> pending_;
    RequestId lastId_ = 0;
    // Shared with the workers, under the lock.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<HttpJob>> jobs_;
    bool stopping_ = false;
};

}  // namespace detail

namespace {

// A GET of `url`; the others start from it.
HttpRequest RequestTo(std::string url, HttpOptions options) {
    HttpRequest request;
    request.url = std::move(url);
    request.options = std::move(options);
    return request;
}

HttpRequest DownloadRequest(std::string url, std::filesystem::path destination,
                            HttpOptions options) {
    HttpRequest request = RequestTo(std::move(url), std::move(options));
    request.destination = std::move(destination);
    return request;
}

}  // namespace

HttpClient::HttpClient(std::shared_ptr<MainThreadQueue> queue, int workers)
    : core_(std::make_shared<detail::HttpClientCore>(std::move(queue))) {
    // Done before a thread starts, so a throw here leaves no worker to join.
    curl::EnsureGlobalInit();
    // A count of 0 or less still gives one worker. Each thread shares ownership of the core, so it
    // outlives RunWorker.
    for (int i = 0; i < std::max(workers, 1); ++i)
        workers_.emplace_back([core = core_] { core->RunWorker(); });
}

HttpClient::~HttpClient() {
    // Must come before the joins, because idle workers sleep until stopping_ is set.
    core_->Shutdown();
    for (auto& worker : workers_)
        worker.join();
}

RequestId HttpClient::Send(HttpRequest request, HttpCallbacks callbacks) {
    return core_->Send(std::move(request), std::move(callbacks));
}

RequestId HttpClient::Get(std::string url, HttpCallbacks callbacks, HttpOptions options) {
    return Send(RequestTo(std::move(url), std::move(options)), std::move(callbacks));
}

RequestId HttpClient::Post(std::string url, std::string body, std::string contentType,
                           HttpCallbacks callbacks, HttpOptions options) {
    HttpRequest request = RequestTo(std::move(url), std::move(options));
    request.method = HttpMethod::Post;
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    return Send(std::move(request), std::move(callbacks));
}

RequestId HttpClient::Download(std::string url, std::filesystem::path destination,
                               HttpCallbacks callbacks, HttpOptions options) {
    return Send(DownloadRequest(std::move(url), std::move(destination), std::move(options)),
                std::move(callbacks));
}

bool HttpClient::Cancel(RequestId id) {
    return core_->Cancel(id);
}

std::size_t HttpClient::PendingCount() const {
    return core_->PendingCount();
}

// Call this on the main thread and cancel the token there too, because Send and Cancel both use
// pending_ without a lock.
Task<HttpResult> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    TaskCompletionSource<HttpResult> done;
    const RequestId id =
        Send(std::move(request),
             HttpCallbacks{
                 [done](HttpResult result) mutable { done.TrySetResult(std::move(result)); }, {}});
    // Holds the core weakly: the token may fire after the client is gone.
    std::weak_ptr<detail::HttpClientCore> core = core_;
    // Held in a named local so that the registration lives across the co_await below instead of
    // ending with this statement.
    CancellationRegistration stop = token.Register([core, id] {
        if (auto alive = core.lock()) alive->Cancel(id);
    });
    HttpResult result = co_await done.GetTask(token);
    co_return result;
}

Task<HttpResult> HttpClient::GetAsync(std::string url, HttpOptions options,
                                      CancellationToken token) {
    return SendAsync(RequestTo(std::move(url), std::move(options)), std::move(token));
}

Task<HttpResult> HttpClient::DownloadAsync(std::string url, std::filesystem::path destination,
                                           HttpOptions options, CancellationToken token) {
    return SendAsync(DownloadRequest(std::move(url), std::move(destination), std::move(options)),
                     std::move(token));
}

}  // namespace engine
