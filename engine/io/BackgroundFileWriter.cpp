#include "engine/io/BackgroundFileWriter.h"

#include <utility>

namespace engine {

BackgroundFileWriter::BackgroundFileWriter(std::function<bool(const std::string&)> write)
    : write_(std::move(write)), worker_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void BackgroundFileWriter::Write(std::string text) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(text);
    }
    changed_.notify_all();
}

bool BackgroundFileWriter::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !writing_; });
    return !std::exchange(failed_, false);
}

bool BackgroundFileWriter::TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failed_, false);
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stop_; });
        // What is waiting is written even when stopping: the last save on the way out.
        if (!pending_) return;
        std::string text = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        lock.unlock();
        bool written = false;
        try {
            written = write_(text);
        } catch (...) {
            // A write that throws failed like one that returned false; the worker goes on.
        }
        lock.lock();
        writing_ = false;
        if (!written) failed_ = true;
        changed_.notify_all();
    }
}

}  // namespace engine
