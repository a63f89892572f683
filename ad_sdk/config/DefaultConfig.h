#pragma once

#include "ad_sdk/config/TextConfigSource.h"
#include "ad_sdk/config/TextResources.h"

#include <map>

namespace ZQ {

// The configuration shipped with the app: the text resource "Text/default". It is ready once the
// text has loaded, and never when the resource is missing.
class DefaultConfig : public TextConfigSource {
  public:
    static constexpr std::string_view ResourceName = "Text/default";

    explicit DefaultConfig(TextResources resources = TextResources())
        : resources_(std::move(resources)) {}

    // Loads the text; a repeated key keeps its last value. Faulty lines are reported and skipped.
    void Init() override;
    bool Ready() override { return ready_; }
    std::string GetValue(std::string_view key) override;
    RemoteMode GetMode() const override { return RemoteMode::Local; }

  protected:
    std::optional<std::string> FindValueText(std::string_view key) override;

  private:
    TextResources resources_;
    std::map<std::string, std::string, std::less<>> defaultParams_;
    bool ready_ = false;
};

}  // namespace ZQ
