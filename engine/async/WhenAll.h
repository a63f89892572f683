#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

namespace detail {

// Keeps the failure WhenAll reports: the first in task order, but a real fault before a
// cancellation, so a task cut short does not hide why another one failed.
void KeepFirstFailure(std::exception_ptr& kept, std::exception_ptr error);

template <std::size_t I, class Slots, class T>
Task<void> StoreResult(Task<T> task, std::shared_ptr<Slots> slots) {
    T value = co_await task;
    std::get<I>(*slots).emplace(std::move(value));
}

template <class... Ts, std::size_t... Is>
std::vector<Task<void>> StoreResults(std::shared_ptr<std::tuple<std::optional<Ts>...>> slots,
                                     std::index_sequence<Is...>, Task<Ts>... tasks) {
    std::vector<Task<void>> stored;
    stored.reserve(sizeof...(Ts));
    (stored.push_back(StoreResult<Is>(std::move(tasks), slots)), ...);
    return stored;
}

}  // namespace detail

// Completes when every task has completed, failed or been cancelled: the tasks already run
// (they start hot), so waiting for them one after another waits for all of them at once.
// Results come in the order of the tasks, not the order they finished. When any failed,
// the whole fails with the first failure, after all of them have ended.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr failure;
    for (auto& task : tasks) {
        try {
            T value = co_await task;
            results.push_back(std::move(value));
        } catch (...) {
            detail::KeepFirstFailure(failure, std::current_exception());
        }
    }
    if (failure) std::rethrow_exception(failure);
    co_return results;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class... Ts>
requires(sizeof...(Ts) > 0 && (std::is_void_v<Ts> && ...)) Task<void> WhenAll(Task<Ts>... tasks) {
    std::vector<Task<void>> all;
    all.reserve(sizeof...(Ts));
    (all.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(all));
}

template <class... Ts>
requires(sizeof...(Ts) > 0 &&
         (!std::is_void_v<Ts> && ...)) Task<std::tuple<Ts...>> WhenAll(Task<Ts>... tasks) {
    auto slots = std::make_shared<std::tuple<std::optional<Ts>...>>();
    auto all = WhenAll(
        detail::StoreResults<Ts...>(slots, std::index_sequence_for<Ts...>{}, std::move(tasks)...));
    co_await all;
    co_return std::apply([](auto&... slot) { return std::tuple<Ts...>(std::move(*slot)...); },
                         *slots);
}

}  // namespace engine
