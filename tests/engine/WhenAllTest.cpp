/*
 * Checks how WhenAll joins several tasks into one, for vectors and for separate arguments. Each
 * test holds the completion sources, so it decides when and how every task ends and can look at
 * the joined task between steps. Results and failures are expected by task position, not by the
 * time they arrive.
 */
#include "engine/async/WhenAll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/async/TaskCanceled.h"
#include "engine/async/TaskCompletionSource.h"
#include "support/LifeProbe.h"

using engine::Task;
using engine::TaskCompletionSource;
using engine::WhenAll;
using test_support::LifeProbe;

namespace {

// The probe lives in the coroutine's frame, so alive tells whether the frame still exists, even
// while it is suspended at the await.
Task<void> Probed(TaskCompletionSource<void> source, int* alive) {
    LifeProbe probe(alive);
    co_await source.GetTask();
}

// Turns the outcome of a completed task into the words the case table uses. Exceptions of other
// types pass through and fail the test.
std::string FailureOf(Task<void>& task) {
    try {
        task.GetResult();
        return "none";
    } catch (const engine::TaskCanceled&) {
        return "canceled";
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

}  // namespace

TEST(WhenAll, ResultsComeInTaskOrderWhateverOrderTheyFinish) {
    std::vector<TaskCompletionSource<int>> sources(3);
    std::vector<Task<int>> tasks;
    for (auto& source : sources)
        tasks.push_back(source.GetTask());
    Task<std::vector<int>> all = WhenAll(std::move(tasks));

    // Finish order is third, first, second, yet the values must come out as 10, 20, 30.
    sources[2].SetResult(30);
    sources[0].SetResult(10);
    EXPECT_FALSE(all.IsCompleted());
    sources[1].SetResult(20);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{10, 20, 30}));
}

TEST(WhenAll, FailsOnlyAfterEveryTaskEndedWithTheFirstRealFailure) {
    struct Case {
        const char* name;
        std::vector<const char*> outcomes;  // "ok", "canceled" or a failure text, by task
        const char* reported;
    };
    // In the second case "second" is set before "first", because the loop below runs from the
    // highest index down. The report is still "first", since task 0 comes before task 1.
    const Case cases[] = {
        {"one failure", {"ok", "first", "ok"}, "first"},
        {"first by task order, not by time", {"first", "second", "ok"}, "first"},
        {"a fault beats an earlier cancellation", {"canceled", "fault", "ok"}, "fault"},
        {"only cancellations", {"ok", "canceled", "canceled"}, "canceled"},
        {"all fine", {"ok", "ok", "ok"}, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TaskCompletionSource<void>> sources(c.outcomes.size());
        std::vector<Task<void>> tasks;
        for (auto& source : sources)
            tasks.push_back(source.GetTask());
        Task<void> all = WhenAll(std::move(tasks));
        // Complete in reverse, so the last task ends last and first failures come late.
        for (std::size_t i = sources.size(); i-- > 0;) {
            // Runs before each completion, so a failure or cancellation that has already happened
            // must not end the joined task early.
            EXPECT_FALSE(all.IsCompleted());
            const std::string outcome = c.outcomes[i];
            if (outcome == "ok")
                sources[i].SetResult();
            else if (outcome == "canceled")
                sources[i].SetCanceled();
            else
                sources[i].SetException(std::make_exception_ptr(std::runtime_error(outcome)));
        }
        ASSERT_TRUE(all.IsCompleted());
        EXPECT_EQ(FailureOf(all), c.reported);
    }
}

// With an empty list no later completion could finish the joined task, so it has to be complete on
// return.
TEST(WhenAll, NoTasksCompleteAtOnce) {
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompleted());
    Task<std::vector<int>> none = WhenAll(std::vector<Task<int>>{});
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_TRUE(none.GetResult().empty());
}

TEST(WhenAll, VariadicFormsWaitForEveryArgument) {
    TaskCompletionSource<void> a, b;
    Task<void> both = WhenAll(a.GetTask(), b.GetTask());
    a.SetResult();
    EXPECT_FALSE(both.IsCompleted());
    b.SetResult();
    EXPECT_TRUE(both.IsCompleted());

    TaskCompletionSource<int> number;
    TaskCompletionSource<std::string> text;
    Task<std::tuple<int, std::string>> pair = WhenAll(number.GetTask(), text.GetTask());
    // The second argument finishes first, but the tuple keeps argument order.
    text.SetResult("praise");
    number.SetResult(3);
    ASSERT_TRUE(pair.IsCompleted());
    EXPECT_EQ(pair.GetResult(), std::make_tuple(3, std::string("praise")));
}

TEST(WhenAll, DestroyingItDestroysTheTasksItWaitsFor) {
    int alive = 0;
    TaskCompletionSource<void> never;
    {
        std::vector<Task<void>> tasks;
        tasks.push_back(Probed(never, &alive));
        tasks.push_back(Probed(never, &alive));
        Task<void> all = WhenAll(std::move(tasks));
        // The tasks were moved into WhenAll, so from here the joined task keeps both coroutines
        // alive.
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
    // True means the source was still open: destroying its waiters did not complete it. Setting it
    // now must also not resume the destroyed coroutines.
    EXPECT_TRUE(never.TrySetResult());
}
