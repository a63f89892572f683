#include "support/LoopbackHttpServer.h"

#include <stdexcept>

namespace test_support {

LoopbackHttpServer::LoopbackHttpServer() {
    // Listening as soon as this returns, so a request made right after Start() never races it.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback server: no free port");
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(mutex_);
        releasing_ = true;
    }
    released_.notify_all();
    // A stop that comes before the thread has begun listening is lost (the server is not yet
    // running) and the join would wait forever: stop once it runs, or once it gave up.
    if (thread_.joinable()) {
        while (!server_.is_running() && !listenEnded_)
            std::this_thread::yield();
        server_.stop();
        thread_.join();
    }
}

void LoopbackHttpServer::Start() {
    thread_ = std::thread([this] {
        server_.listen_after_bind();
        listenEnded_ = true;
    });
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackHttpServer::HoldUntilReleased(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, limit, [this] { return releasing_; });
}

}  // namespace test_support
