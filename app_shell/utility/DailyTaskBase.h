#pragma once

#include <algorithm>
#include <string>

namespace ZQ::DailyTask {

// A task of the day: a count towards a target and whether its reward was taken. Concrete
// tasks keep their count where they like (player data) and override what they need.
class DailyTaskBase {
  public:
    virtual ~DailyTaskBase() = default;

    virtual std::string Title() const { return {}; }
    virtual std::string Description() const { return {}; }
    virtual int CurrentNum() const { return 0; }
    virtual void SetCurrentNum(int /*value*/) {}
    virtual int TargetNum() const { return 1; }
    // 0 with no target, else the share of the target reached, at most 1.
    virtual float Progress() const {
        const int target = TargetNum();
        if (target <= 0) return 0.0f;
        return std::min(static_cast<float>(CurrentNum()) / static_cast<float>(target), 1.0f);
    }
    virtual bool Completed() const { return CurrentNum() >= TargetNum(); }
    virtual bool Rewarded() const { return false; }
    virtual void SetRewarded() {}
};

}  // namespace ZQ::DailyTask
