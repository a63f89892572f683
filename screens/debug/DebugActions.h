#pragma once

#include "app_shell/constant/UIFormType.h"
#include "app_shell/framework_ext/UGuiFormData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Velmora::scripts::UI {

// What the debug panel does to the running game: pick an adventure and a level and jump into
// it, change the stored best score, make an adventure the current challenge, drop the
// adventure's downloaded files, and open popups by hand. Levels stay within the picked
// adventure's own (1 to its MaxLevel): the game has no file for a level above the last.
class DebugActions {
  public:
    static constexpr int kScoreStep = 100;
    // The open data each popup kind is shown with.
    using PopupTable =
        std::map<Constant::UIFormType, std::function<REDivu::GFExtend::UGuiFormDataPtr()>>;

    DebugActions();

    int Adventure() const { return adventure_; }
    int Level() const { return level_; }
    // Moves within the adventures of the table; false (and nothing changes) past either end.
    bool ChangeAdventure(int delta);
    // Clamped to 1..the adventure's last level.
    void ChangeLevel(int delta);
    // Opens the picked level over everything; false without the services.
    bool JumpToLevel();
    // The stored best score moved by delta (never below 0); returns the new best.
    std::int32_t ChangeBestScore(int delta);
    // The picked adventure becomes the current challenge (new, not started).
    void SetCurrentAdventure();
    void DeleteAdventureCacheFiles();

    // The popups of the table that this build can open, in form-type order.
    std::vector<Constant::UIFormType> OpenablePopups() const;
    // The opened form's serial id; 0 or below when it does not open.
    int OpenPopup(Constant::UIFormType type);
    const PopupTable& Popups() const { return popups_; }

    static std::int32_t BestScore();
    // The picked adventure's last level; 0 when the table does not have it.
    static int MaxLevel(int adventure);

  private:
    PopupTable popups_;
    int adventure_ = 1;
    int level_ = 1;
};

}  // namespace Velmora::scripts::UI
