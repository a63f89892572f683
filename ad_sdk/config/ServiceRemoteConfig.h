#pragma once

#include "ad_sdk/config/TextConfigSource.h"
#include "ad_sdk/config/TextResources.h"
#include "ad_sdk/platform/LocalConfigService.h"

namespace ZQ {

// Configuration from the configuration service (here its local stand-in, a JSON file), with the
// default text as the service's in-app defaults: a key the file lacks keeps its shipped value.
// Ready only after a successful fetch.
//
// Built by the SDK start-up only when the platform's services are available.
class ServiceRemoteConfig : public TextConfigSource {
  public:
    explicit ServiceRemoteConfig(std::filesystem::path configFile,
                                 TextResources resources = TextResources())
        : service_(std::move(configFile)), resources_(std::move(resources)) {}

    void Init() override;
    bool Ready() override { return isReady_; }
    // The copied value text of the key (options strings), "" when not ready or absent.
    std::string GetValue(std::string_view key) override;
    RemoteMode GetMode() const override { return RemoteMode::Service; }

  protected:
    std::optional<std::string> FindValueText(std::string_view key) override;

  private:
    // The service's defaults: the default text, the first of repeated keys winning.
    ConfigValues LoadDefaults() const;
    void CopyValues();

    LocalConfigService service_;
    TextResources resources_;
    ConfigValues adConfigParams_;
    bool inited_ = false;
    bool isReady_ = false;
};

}  // namespace ZQ
