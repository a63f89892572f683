#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// Writes the newest text of one file on a worker thread, so a slow disk (an fsync can take a
// quarter of a second on a busy machine) never holds up a frame. Texts handed over while
// another is being written replace each other: only the newest is written next, and every
// write is whole (the write function is the file's atomic one). The destructor writes what is
// still waiting before it returns.
class BackgroundFileWriter {
  public:
    // `write` runs on the worker, one call at a time; true when the text is on disk.
    explicit BackgroundFileWriter(std::function<bool(const std::string&)> write);
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    void Write(std::string text);
    // Returns once every text handed over is written or has failed; false when a write failed
    // since the last TakeFailure or Flush.
    bool Flush();
    // True once for the writes that failed since the last call.
    bool TakeFailure();

  private:
    void Run();

    std::function<bool(const std::string&)> write_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> pending_;
    bool writing_ = false;
    bool stop_ = false;
    bool failed_ = false;
    // Last: it starts once everything it reads exists.
    std::thread worker_;
};

}  // namespace engine
