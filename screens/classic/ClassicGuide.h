#pragma once

#include "game_rules/modes/classic/IClassicGuide.h"
#include "screens/classic/GuideConfigData.h"
#include "screens/classic/UIDragGuide.h"

#include <functional>
#include <string>

namespace Velmora::scripts::FrameworkComponents {
class AccountComponent;
}

namespace Velmora::scripts::UI {

class GameBoard;
class UIBlockGroupSlot;

// The first-run tutorial of Classic, driven by the stored "GuideStep" (0 for a new player):
// it deals prepared boards and sets, shows the finger dragging a faint copy of the middle
// group onto the target cells, refuses a drop that does not cover them, and after each clear
// puts the next prepared board in place. Step 2's drop is free; the tutorial ends at the
// first clear from step 3 on.
class ClassicGuide final : public GameLogic::IClassicGuide {
  public:
    static constexpr const char* GuideShowKey = "guide_show";

    // What it needs of the Classic screen.
    struct Screen {
        engine::GameObject* dragContainer = nullptr;
        GameBoard* board = nullptr;
        std::function<UIBlockGroupSlot*(int index)> slot;
        UIDragGuide::GroupFactory makeGroup;
    };

    ClassicGuide(GuideConfigData data, Screen screen,
                 FrameworkComponents::AccountComponent& account);
    ~ClassicGuide() override;

    // Keeps the game, puts the finger under the screen's drag container, hidden, and counts the
    // tutorial's showings ("guide_show", sent the first time in the player's life).
    void Init(GameLogic::BlockGameClassic& game);

    // --- the rules' hooks
    bool IsDestroyed() const override { return destroyed_; }
    void Destroy() override;
    void ProcessInitData(GameLogic::GameStateClassicSerializableData& data) override;
    std::optional<std::vector<int>> GetBlockIds(int generateBlockCount) override;
    void AfterLineClear(GameLogic::BlockGameClassic& game) override;
    void OnBlockSelect(GameLogic::IUIBlockGroupSlot* slot, GameLogic::Vector2 screenPos) override;
    void OnDragEnd(const GameLogic::PointerEventData& eventData) override;
    void OnBlockPlaced(GameLogic::IUIBlockGroupSlot& slot) override;
    bool CanPlaceBlockGroup(GameLogic::IBlockGroup& blockGroup,
                            GameLogic::BlockGroupOverBoardInfo& checker) override;

    // --- the screen's hook: a new set has been shown.
    void AfterBlockGroupsShow();

    int GuideStep() const;
    UIDragGuide* Finger() const { return finger_.Get(); }
    const GuideConfigData& Data() const { return data_; }

  private:
    // Sends the event `name` (value 1) the first time its stored flag is 0.
    void OnceOnly(const std::string& name);

    GuideConfigData data_;
    Screen screen_;
    FrameworkComponents::AccountComponent& account_;
    GameLogic::BlockGameClassic* game_ = nullptr;
    engine::WeakRef<UIDragGuide> finger_;
    // The tutorial step whose set the game's first generation deals (a new game that starts
    // mid-tutorial begins with that step's set, not the first one).
    int firstSetStep_ = 0;
    bool destroyed_ = false;
};

}  // namespace Velmora::scripts::UI
