#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace test_support {

// A cpp-httplib server on 127.0.0.1 and a free port. Add routes through Routes(), then
// Start(). A handler that must hang (to provoke a client's time-out) waits in HoldUntilReleased,
// which returns when the server goes down, so no test waits for a sleeping handler.
class LoopbackHttpServer {
  public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& Routes() { return server_; }
    void Start();

    int Port() const { return port_; }
    std::string Url(std::string_view path) const;

    // For handlers: blocks until the server is stopped, or `limit` has passed.
    void HoldUntilReleased(std::chrono::milliseconds limit);

  private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
    std::mutex mutex_;
    std::condition_variable released_;
    bool releasing_ = false;
};

}  // namespace test_support
