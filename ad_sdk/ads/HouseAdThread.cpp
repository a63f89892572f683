/*
 * Runs delayed jobs on one worker that sleeps until the earliest due time in a sorted queue; lock_
 * guards the queue and the stop flag.
 */
#include "ad_sdk/ads/HouseAdThread.h"

namespace ZQ {

// Run starts at once, so thread_ stays the last member, built after all that Run uses.
HouseAdThread::HouseAdThread() : thread_([this] { Run(); }) {}

HouseAdThread::~HouseAdThread() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void HouseAdThread::Post(std::chrono::milliseconds delay, Job job) {
    {
        std::lock_guard guard(lock_);
        if (stopping_) return;
        jobs_.emplace(std::chrono::steady_clock::now() + delay, std::move(job));
    }
    // The new job may be due before the one being waited for.
    wake_.notify_all();
}

void HouseAdThread::Run() {
    std::unique_lock guard(lock_);
    while (!stopping_) {
        if (jobs_.empty()) {
            wake_.wait(guard);
            continue;
        }
        const auto due = jobs_.begin()->first;
        if (std::chrono::steady_clock::now() < due) {
            wake_.wait_until(guard, due);
            continue;
        }
        Job job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        // Unlocked while the job runs, so it can itself call Post.
        guard.unlock();
        if (job) job();
        guard.lock();
    }
}

}  // namespace ZQ
