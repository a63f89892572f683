#pragma once

#include "app_shell/framework_ext/UGuiForm.h"
#include "screens/editor/EditorLevelConfigOperator.h"
#include "screens/popup/UIPop.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace GameFramework {
class UIManager;
}

namespace Velmora::GameEditor::scripts {

class EditorUIGameBoard;

// The level editor's screen: the editing board, the treasure to put with a left click, the
// level's goal (score or collection, its target score and its treasure targets), and the
// adventure and level to read, start anew, save and play. Levels are those of the adventure
// table (1 to the adventure's MaxLevel), so that every saved file is one the game plays.
class UILevelEditor final : public Velmora::scripts::UI::UIPopButtons<
                                REDivu::GFExtend::UGuiFormT<REDivu::GFExtend::UGuiFormData>> {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/Editor/UILevelEditor.prefab";
    static constexpr int kTreasureKinds = 6;
    static constexpr int kScoreStep = 10;
    // Registers the screen; it reads and writes levels under `dataFolder`.
    static void RegisterForm(GameFramework::UIManager& ui, std::filesystem::path dataFolder);

    struct Parts {
        EditorUIGameBoard* board = nullptr;
        engine::Text* txtLevel = nullptr;
        engine::Text* txtGoal = nullptr;
        engine::Text* txtItem = nullptr;
        engine::Text* txtStatus = nullptr;
    };
    struct Buttons {
        engine::Button *adventureDown, *adventureUp, *levelDown, *levelUp, *load, *blank, *save,
            *play, *goal, *scoreDown, *scoreUp, *itemDown, *itemUp, *targetDown, *targetUp;
    };
    void Bind(Parts parts, const Buttons& buttons, std::filesystem::path dataFolder);

    // The operations of the buttons.
    void ChangeAdventure(int delta);
    void ChangeLevel(int delta);
    bool LoadLevel();
    void NewLevel();
    bool SaveLevel();
    void PlayLevel();
    void ToggleGoal();
    void ChangeTargetScore(int delta);
    void ChangeEditItem(int delta);
    void ChangeTarget(int delta);

    int Adventure() const { return adventure_; }
    int Level() const { return level_; }
    const std::optional<EditorDataAdventrueLevelConfig>& Record() const { return record_; }
    EditorLevelConfigOperator& Operator() { return *operator_; }
    EditorUIGameBoard* Board() const { return parts_.board; }

  protected:
    void OnOpen(const GameFramework::UserData& userData) override;

  private:
    int MaxLevel(int adventure) const;
    int AdventureCount() const;
    void ShowRecord();
    void Refresh();
    void Status(std::string text);

    Parts parts_;
    std::optional<EditorLevelConfigOperator> operator_;
    std::optional<EditorDataAdventrueLevelConfig> record_;
    int adventure_ = 1;
    int level_ = 1;
};

}  // namespace Velmora::GameEditor::scripts
