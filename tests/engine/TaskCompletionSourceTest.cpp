#include "engine/async/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCanceled.h"

using engine::CancellationSource;
using engine::Task;
using engine::TaskCanceled;
using engine::TaskCompletionSource;

namespace {

Task<void> RecordWhenDone(TaskCompletionSource<int> source, std::vector<std::string>* log,
                          std::string name) {
    int value = co_await source.GetTask();
    log->push_back(name + "=" + std::to_string(value));
}

// Awaiter that, once resumed, destroys the task held in *other.
Task<void> DropOtherWhenDone(TaskCompletionSource<void> source, Task<void>* other) {
    co_await source.GetTask();
    *other = Task<void>();
}

Task<void> SetFlagWhenDone(TaskCompletionSource<void> source, bool* flag) {
    co_await source.GetTask();
    *flag = true;
}

enum class Completion { Result, Exception, Canceled };

const char* Name(Completion c) {
    switch (c) {
        case Completion::Result:
            return "result";
        case Completion::Exception:
            return "exception";
        case Completion::Canceled:
            return "canceled";
    }
    return "?";
}

bool TryComplete(TaskCompletionSource<int>& source, Completion c) {
    switch (c) {
        case Completion::Result:
            return source.TrySetResult(7);
        case Completion::Exception:
            return source.TrySetException(std::make_exception_ptr(std::runtime_error("second")));
        case Completion::Canceled:
            return source.TrySetCanceled();
    }
    return false;
}

void Complete(TaskCompletionSource<int>& source, Completion c) {
    switch (c) {
        case Completion::Result:
            source.SetResult(7);
            break;
        case Completion::Exception:
            source.SetException(std::make_exception_ptr(std::runtime_error("second")));
            break;
        case Completion::Canceled:
            source.SetCanceled();
            break;
    }
}

// What an awaiter saw: the value, or the kind of exception.
std::string Seen(Task<int>& task) {
    try {
        return std::to_string(task.GetResult());
    } catch (const TaskCanceled&) {
        return "canceled";
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

}  // namespace

TEST(TaskCompletionSource, CompletesExactlyOnceWhateverComesSecond) {
    const Completion all[] = {Completion::Result, Completion::Exception, Completion::Canceled};
    const std::string firstSeen[] = {"1", "first", "canceled"};
    for (int f = 0; f < 3; ++f) {
        for (Completion second : all) {
            SCOPED_TRACE(std::string(Name(all[f])) + " then " + Name(second));
            TaskCompletionSource<int> source;
            Task<int> before = source.GetTask();
            switch (all[f]) {
                case Completion::Result:
                    EXPECT_TRUE(source.TrySetResult(1));
                    break;
                case Completion::Exception:
                    EXPECT_TRUE(source.TrySetException(
                        std::make_exception_ptr(std::runtime_error("first"))));
                    break;
                case Completion::Canceled:
                    EXPECT_TRUE(source.TrySetCanceled());
                    break;
            }
            EXPECT_FALSE(TryComplete(source, second));
            EXPECT_THROW(Complete(source, second), std::logic_error);
            Task<int> after = source.GetTask();
            EXPECT_EQ(Seen(before), firstSeen[f]);
            EXPECT_EQ(Seen(after), firstSeen[f]);
        }
    }
}

TEST(TaskCompletionSource, ResumesEveryAwaiterInlineInTheOrderTheyAwaited) {
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    Task<void> a = RecordWhenDone(source, &log, "a");
    Task<void> b = RecordWhenDone(source, &log, "b");
    EXPECT_TRUE(log.empty());
    source.SetResult(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a=4", "b=4"}));
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_TRUE(b.IsCompleted());
}

TEST(TaskCompletionSource, EveryAwaiterGetsItsOwnCopyOfTheResult) {
    TaskCompletionSource<std::string> source;
    Task<std::string> first = source.GetTask();
    Task<std::string> second = source.GetTask();
    source.SetResult("Assets/Velmora/DataTables/Form.txt");
    EXPECT_EQ(first.GetResult(), "Assets/Velmora/DataTables/Form.txt");
    EXPECT_EQ(second.GetResult(), "Assets/Velmora/DataTables/Form.txt");
}

TEST(TaskCompletionSource, AnAwaiterDroppedByAnEarlierOneIsNeverResumed) {
    TaskCompletionSource<void> source;
    bool laterRan = false;
    Task<void> later;
    Task<void> first = DropOtherWhenDone(source, &later);
    later = SetFlagWhenDone(source, &laterRan);
    source.SetResult();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(later.IsValid());
    EXPECT_FALSE(laterRan);
}

TEST(TaskCompletionSource, ACancelledWaitLeavesTheSourceOpenForOthers) {
    TaskCompletionSource<int> source;
    CancellationSource owner;
    Task<int> cancelled = source.GetTask(owner.Token());
    Task<int> other = source.GetTask();

    owner.Cancel();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_THROW(static_cast<void>(cancelled.GetResult()), TaskCanceled);
    EXPECT_FALSE(source.IsCompleted());

    source.SetResult(9);
    EXPECT_EQ(other.GetResult(), 9);
}

TEST(TaskCompletionSource, ACompletedSourceWinsOverACancelledToken) {
    TaskCompletionSource<int> source;
    source.SetResult(5);
    CancellationSource owner;
    owner.Cancel();
    Task<int> task = source.GetTask(owner.Token());
    EXPECT_EQ(task.GetResult(), 5);
}

TEST(TaskCompletionSource, CopiesShareOneSource) {
    TaskCompletionSource<void> source;
    std::function<void()> callback = [copy = source]() mutable { copy.SetResult(); };
    Task<void> task = source.GetTask();
    callback();
    EXPECT_TRUE(source.IsCompleted());
    EXPECT_TRUE(task.IsCompleted());
}

TEST(TaskCompletionSource, AnEmptyExceptionIsRefused) {
    TaskCompletionSource<void> source;
    EXPECT_THROW(source.SetException(nullptr), std::invalid_argument);
    EXPECT_FALSE(source.IsCompleted());
}
