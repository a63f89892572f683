#pragma once

#include "ad_sdk/core/Singleton.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace ZQ {

// When the game may ask the player for a store rating. One small record in the SDK's key-value
// store ("RateCtrlSaveDate") counts the asks and remembers that the player was asked; it
// survives restarts, so a player who was asked once is never asked again.
class RateController : public Singleton<RateController> {
  public:
    static constexpr std::string_view SaveKey = "RateCtrlSaveDate";

    struct RateCtrlSaveDate {
        int askedRateTime = 0;
        bool isRated = false;
    };

    RateController();

    bool rated() const { return saveData_.isRated; }
    int askedRateTime() const { return saveData_.askedRateTime; }

    // Counts one ask (unless already rated) and answers whether this ask is a multiple of the
    // remote "app_opts" option "rate_pop"; false while the configuration is not ready or the
    // option is not above 0.
    bool IsShowRate();
    void SetRated(bool isRated);
    // Marks the player as rated; a rating above 4 goes on to the store page.
    void Rate(int star, std::string_view iOSAppId);
    static bool IsRatePass(int star) { return star > 4; }
    // Desktop builds have no store page to open: logged only.
    void ShowRate(std::string_view appId);
    void Save();

  private:
    RateCtrlSaveDate saveData_;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RateController::RateCtrlSaveDate, askedRateTime,
                                                isRated)

}  // namespace ZQ
