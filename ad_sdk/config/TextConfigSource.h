#pragma once

#include "ad_sdk/config/RemoteConfigProvider.h"

namespace ZQ {

// A source whose values are texts (the default text, the engine's settings, the configuration
// service): the typed reads are the same parses of that text for every such source.
class TextConfigSource : public RemoteConfigProvider {
  public:
    std::optional<double> DoubleValue(std::string_view key) override;
    std::optional<bool> BoolValue(std::string_view key) override;
    std::optional<std::string> StringValue(std::string_view key) override;
    bool HasKey(std::string_view key) override;

  protected:
    // The value text of the key; nothing when the source is not ready or lacks the key.
    virtual std::optional<std::string> FindValueText(std::string_view key) = 0;
};

}  // namespace ZQ
