#pragma once

#include "app_shell/framework_ext/UGuiFormData.h"
#include "engine/widgets/Button.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/modes/classic/BlockGameClassic.h"
#include "game_rules/modes/classic/IUIGameClassic.h"
#include "game_rules/records/GameSnapshotData.h"
#include "game_rules/records/GameStateSerializableData.h"
#include "screens/game/UIGameBase.h"
#include "screens/popup/UIGameOverClassicFormData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
}  // namespace engine

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::FrameworkComponents {
class AccountComponent;
}

namespace Velmora::scripts::UI {

class ClassicGuide;
class ScoreCountUp;

using UIGameClassicBase =
    UIGameBase<REDivu::GFExtend::UGuiFormData, GameLogic::BlockGameClassic,
               GameLogic::GameStateClassicSerializableData, GameLogic::BlockDataMapExtra,
               GameLogic::ClassicGameSnapshotData, GameLogic::IUIGameClassic>;

// The endless Classic game: the score and the best score, the saved game that every move
// updates and every opening resumes, the clear feedback (combo sound and text, score shine,
// score pop, praise, count-up), the new-best banner, and the road from a game over through an
// interstitial to one of the two result popups. Replay and home are in the settings popup.
class UIGameClassic final : public UIGameClassicBase {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/UI/UIForms/UIGameClassic.prefab";
    static constexpr auto ResultDelay = std::chrono::milliseconds(1000);
    // The praise text stands this far below the score pop.
    static constexpr float PraiseTextOffsetY = -100.0F;
    static constexpr const char* ReplayAdScene = "ClassicGameReplay";
    static constexpr const char* GameEndAdScene = "ClassicGameEnd";
    static constexpr const char* HomeAdScene = "goHome";

    // Registers the screen's view factory under AssetName.
    static void RegisterForm(GameFramework::UIManager& ui, GameScreenServices services);

    UIGameClassic();
    ~UIGameClassic() override;

    // The parts of the screen's own template, set by its view factory.
    struct ClassicParts {
        engine::Text* txtScore = nullptr;
        engine::Text* txtBestScore = nullptr;
        GameUINewBest* uiNewBest = nullptr;        // may be absent
        GameUIScoreShine* uiScoreShine = nullptr;  // may be absent
        engine::Button* btnSettings = nullptr;     // may be absent
    };
    void BindClassic(ClassicParts parts);

    // --- the Classic rules' calls
    void UpdateScore(int score) override;
    void AddScore(int scoreAdd, int score) override;
    void StopScoreShine() override;
    GameLogic::IUIBlockGroupSlot* GetBlockGroupSlot(int index) override;
    GameLogic::IDragContainer& DragContainer() override;
    void SaveGame() override;
    std::unique_ptr<GameEffect::IBlockLineClear> CreateClearLineEffect(
        std::vector<int> rowIndexes, std::vector<int> colIndexes,
        std::vector<GameLogic::Vector2Int> points, int scoreAdd, int comboCount) override;
    void ShowGameOver() override;

    // --- the base's steps
    engine::Task<void> LoadGame() override;
    void RestartGame() override;
    void OnGameCreated(GameLogic::BlockGameClassic& game) override;
    void OnGameStart(GameLogic::BlockGameClassic& game) override;
    void OnGameShutDown(GameLogic::BlockGameClassic& game) override;
    void OnBlocksShowed() override;

    // --- own
    engine::Task<void> ShowLineClearEffectAsync(std::vector<int> rowIndexes,
                                                std::vector<int> colIndexes,
                                                std::vector<GameLogic::Vector2Int> points,
                                                int scoreAdd, int comboCount);
    engine::Task<void> ShowComboText(int combo, engine::Vector3 position);
    void OnNewBest();
    void ShowGameResult();
    void ShowGameResultLower(std::shared_ptr<UIGameOverClassicFormData> data);
    void ShowGameResultNewBest(std::shared_ptr<UIGameOverClassicFormData> data);
    // The settings button: the settings popup with this screen's replay, once the tutorial
    // has shown the first drops (nothing while "GuideStep" is 1 or less).
    void OpenSettings();
    // The settings' replay: an interstitial, then a new game.
    void ReplayGame();
    // An interstitial, then the home screen.
    void GoHome();

    int Score() const { return _score; }
    int BestScore() const { return _bestScore; }
    void SetScore(int score);
    void SetBestScore(int score);
    bool IsCountingScore() const;
    // The tutorial of the running game; null when it has none or it has ended.
    ClassicGuide* Guide() const;

  protected:
    void OnInit(const GameFramework::UserData& userData) override;
    void OnLoadFailed() override;

  private:
    static FrameworkComponents::AccountComponent& Account();
    engine::Task<void> LoadClassicGame(engine::CancellationToken token);
    // While the tutorial is not done: its data loaded and the tutorial attached to the game.
    // Without usable data the game goes on without a tutorial.
    engine::Task<void> AttachGuide(GameLogic::BlockGameClassic& game,
                                   engine::CancellationToken token);
    engine::Task<void> GameOverFlow(engine::CancellationToken token);
    engine::Task<void> RunComboText(int combo, engine::Vector3 position,
                                    engine::CancellationToken token);

    ClassicParts classic_;
    int _score = 0;
    int _bestScore = 0;
    std::unique_ptr<ScoreCountUp> countUp_;
    std::vector<engine::Button::Handle> buttons_;
    engine::Task<void> gameOverFlow_;
    std::shared_ptr<ClassicGuide> guide_;
};

}  // namespace Velmora::scripts::UI
