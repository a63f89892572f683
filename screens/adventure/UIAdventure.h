#pragma once

#include "app_shell/framework_ext/UGuiForm.h"
#include "app_shell/ui/IAdventureMapForm.h"
#include "app_shell/ui/UIGameFormData.h"
#include "engine/async/Task.h"
#include "screens/popup/UIPop.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::DataTables {
class DRAdventureLevel;
class DRAdventureSummary;
}  // namespace Velmora::scripts::DataTables

namespace Velmora::scripts::UI {

class UIItemLevelBox;

// Open data of the adventure map. The game screen and the win popup open it with the id in
// GameData (an int) instead; both are read.
class UIAdventureFormData : public UIGameFormData {
  public:
    int AdventureId = 0;
};

// The map of one adventure: a column of level pictures with a milestone per level, a bar
// that grows from the first milestone up to the player's current level (animated from where
// it stood last time), the play button "LEVEL {0}", and the trophy once every level is won.
// No banner shows while it is open.
class UIAdventure final : public UIPopButtons<REDivu::GFExtend::UGuiFormT<UIGameFormData>>,
                          public IAdventureMapForm {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/UI/UIForms/UIAdventure.prefab";
    static void RegisterForm(GameFramework::UIManager& ui);

    struct Parts {
        engine::GameObject* levelContainer = nullptr;
        engine::GameObject* boxContainer = nullptr;
        engine::GameObject* cursorContainer = nullptr;
        // The column; its pivot is its top and its anchor the view's bottom.
        engine::RectTransform* content = nullptr;
        engine::RectTransform* rectTransformBar = nullptr;
        // The bar's track, from the first milestone to the last.
        engine::RectTransform* rectTransformTrack = nullptr;
        engine::Text* txtTitle = nullptr;
        engine::Button* btnPlay = nullptr;
        engine::Text* txtBtnPlay = nullptr;
        engine::Button* btnHome = nullptr;
        engine::GameObject* objCompletedText = nullptr;
        engine::GameObject* objTrophyLock = nullptr;
        engine::GameObject* objTrophyUnlock = nullptr;
        engine::GameObject* objTrophyUnlockLight = nullptr;
        engine::GameObject* objTrophyUnlockParticle = nullptr;
    };
    void Bind(Parts parts);

    void StartPlay();
    void GoHome();
    // The debug level field: a level from 1 to the adventure's last; anything else is ignored.
    void ChangeLevel(const std::string& text);

    int AdventureId() const;
    int CurrentLevelId() const { return currentLevelId_; }
    float BarHeight() const { return barHeight_; }
    bool ChallengeCompleted() const { return challengeCompleted_; }
    // True while the bar's opening routine has not finished.
    bool ProgressRunning() const { return progressRunning_; }
    const std::vector<UIItemLevelBox*>& Boxes() const { return boxes_; }
    const Parts& View() const { return parts_; }
    float GetItemBoxPositionY(int level) const;

    bool IgnoreOpenAnimation() const override { return true; }
    bool FadeInOnOpen() const override { return false; }

  protected:
    void OnOpen(const GameFramework::UserData& userData) override;
    void OnClose(bool isShutdown, const GameFramework::UserData& userData) override;
    void OnRecycle() override;

  private:
    static int AdventureIdOf(const UIGameFormData& data);
    void InitAdventureLevels();
    void InitItemLevelBoxs(int shownLevel);
    void InitCurrentItemBox();
    void UpdateBar(float y);
    void UpdateScroll(float y);
    void LayoutColumn();
    engine::Task<void> UpdateProgress(engine::CancellationToken token);
    void ShowCursorLevelBoxItem();
    void UpdateButtonState(bool show);
    void SetTrophyState(bool got);
    void ShowAllCompleteAnimation();
    void ClearRedPoint();
    void ClearItems();
    void DestroyCursorBox();

    Parts parts_;
    const DataTables::DRAdventureSummary* summary_ = nullptr;
    std::vector<const DataTables::DRAdventureLevel*> levels_;
    std::map<int, engine::GameObject*> panels_;
    std::vector<UIItemLevelBox*> boxes_;
    UIItemLevelBox* cursorBox_ = nullptr;
    bool challengeCompleted_ = false;
    int highestLevel_ = 0;
    int latestShownLevel_ = 1;
    int currentLevelId_ = -1;
    int cursorLevelId_ = -1;
    float barHeight_ = 0;
    bool progressRunning_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  public:
    ~UIAdventure() override { *alive_ = false; }
};

}  // namespace Velmora::scripts::UI
