#pragma once

#include "ad_sdk/ads/HouseAdScreen.h"
#include "ad_sdk/ads/HouseAdThread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace ad_test {

// The network's thread, run when the test says: the jobs posted so far run on a real other
// thread (their delays are not waited for), so their reports cross threads as in the game.
class ManualNetworkThread final : public ZQ::IHouseAdThread {
  public:
    void Post(std::chrono::milliseconds delay, Job job) override {
        std::lock_guard guard(lock_);
        delays.push_back(delay);
        jobs_.push_back(std::move(job));
    }
    int RunPosted() {
        std::vector<Job> jobs;
        {
            std::lock_guard guard(lock_);
            jobs.swap(jobs_);
        }
        std::thread worker([&jobs] {
            for (Job& job : jobs)
                job();
        });
        worker.join();
        return static_cast<int>(jobs.size());
    }
    std::size_t Waiting() {
        std::lock_guard guard(lock_);
        return jobs_.size();
    }
    std::vector<std::chrono::milliseconds> delays;

  private:
    std::mutex lock_;
    std::vector<Job> jobs_;
};

// Where the ads would show; the test ends them.
class RecordingScreen final : public ZQ::IHouseAdScreen {
  public:
    bool ShowFullScreen(ZQ::HouseAdKind kind, double seconds, HiddenAction onHidden) override {
        if (showing) return false;
        showing = true;
        shownKind = kind;
        shownSeconds = seconds;
        hidden_ = std::move(onHidden);
        ++fullScreenShows;
        return true;
    }
    bool IsShowingFullScreen() const override { return showing; }
    bool CloseFullScreen() override {
        if (!showing) return false;
        End(false);
        return true;
    }
    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    bool IsBannerShown() const override { return bannerShown; }

    void End(bool watchedToEnd) {
        showing = false;
        HiddenAction action = std::move(hidden_);
        if (action) action(watchedToEnd);
    }

    bool showing = false;
    bool bannerShown = false;
    int fullScreenShows = 0;
    ZQ::HouseAdKind shownKind = ZQ::HouseAdKind::Interstitial;
    double shownSeconds = 0;

  private:
    HiddenAction hidden_;
};

}  // namespace ad_test
