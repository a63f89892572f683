#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace ZQ {

// The thread the house network does its work on, as a real network's SDK does: jobs run there
// after their delay, in order of when they are due (in posting order for the same instant).
class IHouseAdThread {
  public:
    using Job = std::function<void()>;
    virtual ~IHouseAdThread() = default;
    virtual void Post(std::chrono::milliseconds delay, Job job) = 0;
};

// One worker thread. Jobs still waiting when it goes are dropped; a running one is finished
// first.
class HouseAdThread final : public IHouseAdThread {
  public:
    HouseAdThread();
    ~HouseAdThread() override;
    HouseAdThread(const HouseAdThread&) = delete;
    HouseAdThread& operator=(const HouseAdThread&) = delete;

    void Post(std::chrono::milliseconds delay, Job job) override;

  private:
    void Run();

    std::mutex lock_;
    std::condition_variable wake_;
    std::multimap<std::chrono::steady_clock::time_point, Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace ZQ
