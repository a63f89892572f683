#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ZQ {

using AttributionParams = std::map<std::string, std::string, std::less<>>;

// The install-attribution service, as the SDK's wrapper uses it.
class IAttributionService {
  public:
    virtual ~IAttributionService() = default;

    virtual void Init(std::string_view devKey, std::string_view appId) = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string_view eventName, const AttributionParams& params) = 0;
};

// The service of this desktop build: there is no attribution service behind it, so an event
// goes to the log by its name and parameter names only (never their values, which a real
// service might fill with what identifies a player) and is counted.
class LoggedAttributionService final : public IAttributionService {
  public:
    void Init(std::string_view devKey, std::string_view appId) override;
    void SetDebug(bool debug) override { debug_ = debug; }
    void Start() override { started_ = true; }
    void SendEvent(std::string_view eventName, const AttributionParams& params) override;

    bool started() const { return started_; }
    bool debug() const { return debug_; }
    int sentCount() const { return sent_; }

  private:
    bool started_ = false;
    bool debug_ = false;
    int sent_ = 0;
};

}  // namespace ZQ
