#pragma once

#include "ad_sdk/config/TextConfigSource.h"
#include "ad_sdk/platform/EngineRemoteSettings.h"

namespace ZQ {

// Configuration from the engine's remote settings: ready as soon as the settings hold a key,
// which may be long after launch.
class EngineRemoteConfig : public TextConfigSource {
  public:
    EngineRemoteConfig() = default;
    explicit EngineRemoteConfig(EngineRemoteSettings settings) : settings_(std::move(settings)) {}
    ~EngineRemoteConfig() override { settings_.SetUpdatedCallback(nullptr); }

    // First call only: listens to the settings' update notice.
    void Init() override;
    bool Ready() override;
    std::string GetValue(std::string_view key) override { return StringValue(key).value_or(""); }
    RemoteMode GetMode() const override { return RemoteMode::Engine; }

    // Where new settings arrive.
    EngineRemoteSettings& Settings() { return settings_; }

  protected:
    std::optional<std::string> FindValueText(std::string_view key) override;

  private:
    EngineRemoteSettings settings_;
    bool inited_ = false;
    bool ready_ = false;
};

}  // namespace ZQ
