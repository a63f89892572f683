/*
 * Implements the analytics interface by formatting each reporting call as text, prefixed with the
 * backend's name, and appending it to a vector. Since the vector is held by shared pointer,
 * several backends can write to one list, which then shows the order of calls across them. GetMode
 * and Name only return what the constructor was given and leave no line.
 */
#pragma once

#include "ad_sdk/analytics/AnalyticsAbstract.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace test_support {

// A backend that writes down each call it gets as one line ("event ClassicGameStart IsNew=New"),
// into a list shared with the test.
class RecordingBackend final : public ZQ::AnalyticsAbstract {
  public:
    using Calls = std::shared_ptr<std::vector<std::string>>;

    // The list must not be null: Add dereferences it without a check.
    RecordingBackend(Mode mode, std::string name, Calls calls)
        : mode_(mode), name_(std::move(name)), calls_(std::move(calls)) {}

    void Init() override { Add("init"); }
    void StartLevel(const std::string& l1, const Level& l2) override {
        // An absent second level is written as "-", so the number of words in a line stays the
        // same, as in "start 1 -".
        Add(fmt::format("start {0} {1}", l1, l2.value_or("-")));
    }
    void FinishLevel(const std::string& l1, const Level& l2, int score) override {
        Add(fmt::format("finish {0} {1} {2}", l1, l2.value_or("-"), score));
    }
    void FailLevel(const std::string& l1, const Level& l2) override {
        Add(fmt::format("fail {0} {1}", l1, l2.value_or("-")));
    }
    void OnEvent(std::string_view name) override {
        Add(fmt::format("event {0}", name));
        // Only this overload runs the hook. The test for emptiness is needed because calling an
        // empty std::function throws.
        if (onEvent) onEvent(name);
    }
    void OnEvent(std::string_view name, float value) override {
        Add(fmt::format("event {0} {1}", name, value));
    }
    void OnEvent(std::string_view name, const ZQ::AnalyticsParams& values) override {
        std::string line = fmt::format("event {0}", name);
        // Pairs are appended in the container's iteration order, so expected lines must list them
        // in that order.
        for (const auto& [key, value] : values)
            line += fmt::format(" {0}={1}", key, value);
        Add(line);
    }
    void OnAdEvent(std::string_view form, std::string_view action, std::string_view type) override {
        Add(fmt::format("ad {0} {1} {2}", form, action, type));
    }
    void OnRecommendEvent(std::string_view name, std::string_view value) override {
        Add(fmt::format("recommend {0} {1}", name, value));
    }
    Mode GetMode() const override { return mode_; }
    std::string_view Name() const override { return name_; }

    // Runs inside OnEvent(name), after the call is written down.
    std::function<void(std::string_view)> onEvent;

  private:
    void Add(std::string line) { calls_->push_back(name_ + ": " + std::move(line)); }

    Mode mode_;
    std::string name_;
    Calls calls_;
};

}  // namespace test_support
