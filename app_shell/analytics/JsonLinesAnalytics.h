#pragma once

#include "app_shell/analytics/IAnalyticsEventSink.h"
#include "app_shell/analytics/IUserPropertySink.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace Velmora::scripts::Analytics {

// The analytics services of this build: every event and user property is appended as one JSON
// line to a file in the player's folder, so a developer can read what a run reported. A line
// that cannot be written is logged once and the game goes on; analytics never stop play.
//
//   {"event":"download","params":{"type":"check_version","success":"success",...}}
//   {"user_property":"acc_login_count","value":3}
//   {"user_property":"first_login","value":"2026-12-26T11:00:00Z","once":true}
//
// Set-once properties are remembered for the run only; the service behind a real build
// keeps them itself.
class JsonLinesAnalytics final : public IAnalyticsEventSink, public IUserPropertySink {
  public:
    explicit JsonLinesAnalytics(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }

    void OnEvent(std::string_view eventName, const AnalyticsParams& params) override;
    void SetUserProperty(std::string_view name, UserPropertyValue value) override;
    void SetUserPropertyOnce(std::string_view name, UserPropertyValue value) override;

  private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    std::map<std::string, bool, std::less<>> setOnce_;
    bool reportedFailure_ = false;
};

}  // namespace Velmora::scripts::Analytics
