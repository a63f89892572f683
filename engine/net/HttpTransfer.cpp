#include "engine/net/HttpTransfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/io/AtomicFile.h"
#include "engine/net/CurlHandles.h"
#include "engine/net/WebUrl.h"

namespace engine {

namespace {

// Loopback never goes through a proxy (it could not reach this machine's servers anyway);
// everything else follows the usual proxy variables, as curl reads them.
std::string NoProxyList() {
    std::string list = "127.0.0.1,localhost,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            list = list + "," + value;
            break;
        }
    }
    return list;
}

// An error page is kept for the caller to read, but never counted against the size cap
// (that is for the resource asked for) nor written into a download.
constexpr std::size_t kErrorBodyCap = 64u << 10;

bool IsSuccessStatus(long status) {
    return status >= 200 && status <= 299;
}

// Where the response goes while it arrives: memory, or a temporary file for a download.
class ResponseSink {
  public:
    ResponseSink(const HttpRequest& request, const TransferControl& control)
        : request_(request), control_(control) {}

    void Watch(CURL* handle) { handle_ = handle; }

    bool Open(HttpResult& result) {
        if (!request_.destination) return true;
        file_ = AtomicFileWriter::Begin(*request_.destination);
        if (file_) return true;
        result.error = HttpError::File;
        result.errorMessage = "cannot create the download's file";
        return false;
    }

    static size_t OnWrite(char* data, size_t size, size_t count, void* self) {
        return static_cast<ResponseSink*>(self)->Write(data, size * count);
    }

    static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t up) {
        auto& sink = *static_cast<ResponseSink*>(self);
        if (sink.control_.canceled && sink.control_.canceled->load()) return 1;
        if (sink.Stalled(now + up)) return 1;
        // Counted from what reached the sink: the bodies of redirects never do, so the
        // count only grows.
        if (sink.control_.onProgress && sink.received_ > 0) {
            sink.control_.onProgress(
                sink.received_,
                total > 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(total))
                          : std::nullopt);
        }
        return 0;
    }

    bool TooLarge() const { return tooLarge_; }
    bool HasStalled() const { return stalled_; }
    bool WriteFailed() const { return writeFailed_; }
    std::uint64_t Received() const { return received_; }
    std::string TakeBody() { return std::move(body_); }
    std::string TakeErrorBody() { return std::move(errorBody_); }
    bool Commit() { return !file_ || file_->Commit(); }

  private:
    // Curl's own low-speed check averages over several seconds, so a few early bytes hide a
    // stall for long: here any byte moved either way restarts the wait.
    bool Stalled(curl_off_t moved) {
        const auto limit = request_.options.stallTimeout;
        if (limit.count() <= 0) return false;
        const auto now = std::chrono::steady_clock::now();
        if (moved != lastMoved_) {
            lastMoved_ = moved;
            lastMoveAt_ = now;
            return false;
        }
        stalled_ = now - lastMoveAt_ >= limit;
        return stalled_;
    }

    size_t Write(const char* data, size_t n) {
        if (control_.canceled && control_.canceled->load()) return 0;
        long status = 0;
        if (handle_ != nullptr) curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        if (!IsSuccessStatus(status)) {
            errorBody_.append(data, std::min(n, kErrorBodyCap - errorBody_.size()));
            return n;
        }
        if (received_ + n > request_.options.maxResponseBytes) {
            tooLarge_ = true;
            return 0;
        }
        received_ += n;
        if (!file_) {
            body_.append(data, n);
        } else if (!file_->Write(std::string_view(data, n))) {
            writeFailed_ = true;
            return 0;
        }
        return n;
    }

    const HttpRequest& request_;
    const TransferControl& control_;
    std::optional<AtomicFileWriter> file_;
    CURL* handle_ = nullptr;
    std::string body_;
    std::string errorBody_;
    std::uint64_t received_ = 0;
    bool tooLarge_ = false;
    bool writeFailed_ = false;
    bool stalled_ = false;
    curl_off_t lastMoved_ = 0;
    std::chrono::steady_clock::time_point lastMoveAt_ = std::chrono::steady_clock::now();
};

HttpError Classify(CURLcode code, const ResponseSink& sink, bool canceled) {
    if (canceled) return HttpError::Canceled;
    if (sink.HasStalled()) return HttpError::Timeout;
    if (sink.TooLarge() || code == CURLE_FILESIZE_EXCEEDED) return HttpError::TooLarge;
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::Connect;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::InvalidUrl;
        case CURLE_WRITE_ERROR:
            return sink.WriteFailed() ? HttpError::File : HttpError::Transfer;
        default:
            return HttpError::Transfer;
    }
}

}  // namespace

std::optional<HttpResult> RejectRequest(const HttpRequest& request) {
    HttpResult result;
    if (!IsWebUrl(request.url)) {
        result.error = HttpError::InvalidUrl;
        result.errorMessage = "only http and https addresses are fetched";
        return result;
    }
    if (request.destination && !request.destination->has_filename()) {
        result.error = HttpError::File;
        result.errorMessage = "a download needs a file name";
        return result;
    }
    return std::nullopt;
}

HttpResult PerformTransfer(const HttpRequest& request, const TransferControl& control) {
    if (auto rejected = RejectRequest(request)) return std::move(*rejected);
    HttpResult result;
    curl::EnsureGlobalInit();
    curl::Easy easy(curl_easy_init());
    ResponseSink sink(request, control);
    if (!easy) {
        result.error = HttpError::Transfer;
        result.errorMessage = "cannot create a transfer";
        return result;
    }
    if (!sink.Open(result)) return result;

    CURL* h = easy.get();
    sink.Watch(h);
    char errorText[CURL_ERROR_SIZE] = {};
    const std::string noProxy = NoProxyList();
    curl::HeaderList headers;
    auto addHeader = [&headers](const std::string& line) {
        curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
        if (grown) {
            static_cast<void>(headers.release());
            headers.reset(grown);
        }
    };
    // No "100-continue" round trip before a body: some servers never answer it.
    addHeader("Expect:");
    if (!request.contentType.empty()) addHeader("Content-Type: " + request.contentType);
    for (const auto& [name, value] : request.options.headers)
        addHeader(name + ": " + value);

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(request.options.maxRedirects));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_NOPROXY, noProxy.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(request.options.connectTimeout.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.options.timeout.count()));
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request.options.maxResponseBytes));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &ResponseSink::OnWrite);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &ResponseSink::OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &sink);
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
    }

    const CURLcode code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    result.bytesReceived = sink.Received();
    const bool canceled = control.canceled && control.canceled->load();
    // A refusal (404, 500) is reported as what it is, even when its page was longer than the
    // file asked for would have been.
    const bool refused = result.status != 0 && !IsSuccessStatus(result.status);
    if (refused && !canceled &&
        (code == CURLE_OK || code == CURLE_FILESIZE_EXCEEDED || sink.TooLarge())) {
        result.error = HttpError::Status;
        result.errorMessage = fmt::format("HTTP {0}", result.status);
        if (!request.destination) result.body = sink.TakeErrorBody();
        return result;
    }
    if (code != CURLE_OK || canceled) {
        result.error = Classify(code, sink, canceled);
        result.errorMessage = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        if (sink.HasStalled())
            result.errorMessage =
                fmt::format("nothing arrived for {0} s", request.options.stallTimeout.count());
        if (result.error == HttpError::Canceled) result.errorMessage = "canceled";
        return result;
    }
    if (!sink.Commit()) {
        result.error = HttpError::File;
        result.errorMessage = "cannot store the download";
        return result;
    }
    if (request.destination)
        result.file = request.destination;
    else
        result.body = sink.TakeBody();
    return result;
}

}  // namespace engine
