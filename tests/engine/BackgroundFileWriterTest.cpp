/*
 * Checks that BackgroundFileWriter runs a write function on a worker thread, lets a newer text
 * replace one that still waits, and reports a failure once. The tests hold the worker inside its
 * first write, hand over more texts, release it and then compare what was written. Flush, or the
 * writer's destructor, has to finish before the results are compared.
 */
#include "engine/io/BackgroundFileWriter.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::BackgroundFileWriter;

// A write function the test holds on its first call, so the next texts arrive while a write
// is in progress, as they do when a disk is slow.
class HeldWrites {
  public:
    // The wait comes before the lock, so Written() is not blocked while a write is held. The
    // worker alone touches first_, which therefore needs no lock. Both promises serve a single
    // use, so WaitUntilStarted and Release may be called once per object.
    bool Write(const std::string& text) {
        if (first_) {
            first_ = false;
            started_.set_value();
            release_.get_future().wait();
        }
        std::lock_guard lock(mutex_);
        written_.push_back(text);
        return text != "bad";
    }
    void WaitUntilStarted() { started_.get_future().wait(); }
    void Release() { release_.set_value(); }
    std::vector<std::string> Written() {
        std::lock_guard lock(mutex_);
        return written_;
    }

  private:
    bool first_ = true;
    std::promise<void> started_;
    std::promise<void> release_;
    std::mutex mutex_;
    std::vector<std::string> written_;
};

TEST(BackgroundFileWriter, TextsHandedOverDuringAWriteAreSkippedForTheNewest) {
    HeldWrites writes;
    BackgroundFileWriter writer([&](const std::string& text) { return writes.Write(text); });
    writer.Write("first");
    writes.WaitUntilStarted();
    // Both return while "first" is still being written.
    writer.Write("second");
    writer.Write("third");
    writes.Release();
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(writes.Written(), (std::vector<std::string>{"first", "third"}));
}

TEST(BackgroundFileWriter, TheEndWritesWhatStillWaits) {
    HeldWrites writes;
    {
        // The inner scope runs the destructor, which writes "last" before Written() is read.
        // Release has to come before the scope ends, or the destructor would wait for a write that
        // is still held.
        BackgroundFileWriter writer([&](const std::string& text) { return writes.Write(text); });
        writer.Write("first");
        writes.WaitUntilStarted();
        writer.Write("last");
        writes.Release();
    }
    EXPECT_EQ(writes.Written(), (std::vector<std::string>{"first", "last"}));
}

TEST(BackgroundFileWriter, AFailedWriteIsToldOnce) {
    std::vector<std::string> written;
    BackgroundFileWriter writer([&](const std::string& text) {
        // Runs on the worker without a lock; the test reads the vector after its last Flush has
        // returned.
        written.push_back(text);
        if (text == "throws") throw std::runtime_error("disk gone");
        return text != "bad";
    });
    writer.Write("bad");
    EXPECT_FALSE(writer.Flush());
    EXPECT_FALSE(writer.TakeFailure()) << "Flush took it";
    writer.Write("throws");
    EXPECT_FALSE(writer.Flush()) << "a throw is a failure";
    writer.Write("good");
    EXPECT_TRUE(writer.Flush()) << "the worker goes on after a throw";
    writer.Write("bad");
    writer.Write("good");
    writer.Flush();
    EXPECT_FALSE(writer.TakeFailure()) << "\"bad\" was skipped for the newer text, or it failed "
                                          "and Flush took it";
    EXPECT_EQ(written.front(), "bad");
    EXPECT_EQ(written.back(), "good");
}

}  // namespace
