#pragma once

#include "engine/widgets/Button.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/modes/adventure/BlockGameAdventure.h"
#include "game_rules/modes/adventure/IUIGameAdventure.h"
#include "game_rules/records/AdventureGameLevelConfig.h"
#include "game_rules/records/GameSnapshotData.h"
#include "game_rules/records/GameStateSerializableData.h"
#include "screens/adventure/AdventureFormData.h"
#include "screens/adventure/TreasureCollectEffectManager.h"
#include "screens/game/UIGameBase.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Text;
}

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::FrameworkComponents {
class AccountComponent;
}

namespace Velmora::scripts::UI {

class UIGameScoreTarget;
class UIGameTargetShow;
class UIGameTreasureCollect;

using UIGameAdventureBase =
    UIGameBase<UIGameAdventureFormData, GameLogic::BlockGameAdventure,
               GameLogic::GameStateAdventureSerializableData, GameLogic::BlockDataMapExtra,
               GameLogic::AdventureGameSnapshotData, GameLogic::IUIGameAdventure>;

// One Adventure level: the level's board from its file (or its saved game), the goal widget
// the rules fill, the banner the goal flies in from, the clears with the score count-up or
// the treasure flights, the saved game after every move, and the roads to the win popup (the
// screen closes) and to the lose popup (over the screen, with retry).
class UIGameAdventure final : public UIGameAdventureBase {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/UI/UIForms/UIGameAdventure.prefab";
    static constexpr const char* ReplayAdScene = "AdventureReplay";
    static constexpr const char* GameOverAdScene = "AdventureGameOver";
    static constexpr const char* LevelMissingText = "This level could not be loaded.";
    static constexpr float LevelMissingToastSeconds = 2.0F;

    static void RegisterForm(GameFramework::UIManager& ui, GameScreenServices services);

    UIGameAdventure();
    ~UIGameAdventure() override;

    struct AdventureParts {
        UIGameScoreTarget* scoreTarget = nullptr;
        UIGameTreasureCollect* treasureCollect = nullptr;
        UIGameTargetShow* targetShow = nullptr;
        engine::GameObject* effectContainer = nullptr;
        engine::Text* txtLevel = nullptr;     // may be absent
        engine::Button* btnBack = nullptr;    // may be absent
        engine::Button* btnReplay = nullptr;  // may be absent
    };
    void BindAdventure(AdventureParts parts, GameScreenServices services);

    UIGameScoreTarget* ScoreTarget() const { return adventure_.scoreTarget; }
    UIGameTreasureCollect* TreasureCollect() const { return adventure_.treasureCollect; }
    UIGameTargetShow* TargetShow() const { return adventure_.targetShow; }
    TreasureCollectEffectManager& TreasureCollectEffects() { return treasureCollectEffectManager; }
    const std::optional<GameLogic::AdventureGameLevelConfig>& LevelConfig() const {
        return _levelConfig;
    }
    AdventureLevelState CurrentAdventureLevel() const { return _curAdventureLevel; }
    int CurrentLevel() const { return _currentLevel; }
    // The banner has closed and the first set is out: the player may move.
    bool TargetShown() const { return targetShown_; }

    // --- the Adventure rules' calls
    std::int32_t AdventureId() const override { return _adventureId; }
    void AddScore(int scoreAdd, int currentScore) override;
    void InitScoreTarget(int targetScore, int currentScore) override;
    void InitCollectTargets(const GameLogic::TreasureTargetList& targets,
                            const std::optional<GameLogic::TreasureCountMap>& collections) override;
    void ShowTreasureCollect(GameLogic::TreasureCollectMap collectTreasures) override;
    std::unique_ptr<GameEffect::IBlockLineClear> CreateClearLineEffect(
        std::vector<int> rowIndexes, std::vector<int> colIndexes,
        std::vector<GameLogic::Vector2Int> points, int scoreAdd, int comboCount) override;
    void SaveGame() override;
    void ShowGameWin() override;
    void ShowGameOver() override;

    // --- the base's steps
    engine::Task<void> LoadGame() override;
    void OnGameInited() override;
    void ShowGameInit() override;
    void RestartGame() override;
    void OnGameCreated(GameLogic::BlockGameAdventure& game) override;
    void OnGameShutDown(GameLogic::BlockGameAdventure& game) override;

    // --- own
    void UpdateTargetShow();
    // The replay button: an interstitial, then the level from its start.
    void ReplayGame();
    // Back: the adventure's map (home while the map is not there); the saved game stays.
    void Back();
    void StartNextLevel() {}

  protected:
    void OnInit(const GameFramework::UserData& userData) override;
    void OnOpen(const GameFramework::UserData& userData) override;
    void OnRecycle() override;

  private:
    static FrameworkComponents::AccountComponent& Account();
    engine::Task<void> LoadAdventureGame(engine::CancellationToken token);
    engine::Task<void> TargetShow(engine::CancellationToken token);
    // The pending presentations, and in a collection level the treasure flights.
    engine::Task<void> WaitForPresentations(engine::CancellationToken token);
    engine::Task<void> GameWinFlow(engine::CancellationToken token);
    engine::Task<void> GameOverFlow(engine::CancellationToken token);
    void OnLevelMissing();
    void ShowGameWinPopup();
    void ShowGameOverPopup();
    bool IsCollectionLevel() const;
    void HideGoals();

    AdventureParts adventure_;
    GameScreenServices services_;
    std::optional<GameLogic::AdventureGameLevelConfig> _levelConfig;
    AdventureLevelState _curAdventureLevel;
    TreasureCollectEffectManager treasureCollectEffectManager;
    int _adventureId = 0;
    int _currentLevel = 0;
    bool targetShown_ = false;
    std::vector<engine::Button::Handle> buttons_;
    engine::Task<void> targetShow_;
    engine::Task<void> endFlow_;
};

}  // namespace Velmora::scripts::UI
