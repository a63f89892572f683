#pragma once

#include "screens/adventure/AdventureFormData.h"
#include "screens/popup/AdventureResultView.h"
#include "screens/popup/UIPop.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

// The end of a won level (score or collection): the goal shown as done, then "Next" (the next
// level) or, after the adventure's last level, "Continue" (the adventure's map). The buttons
// are revealed from here: 0.3 s after a score win opens, after the goals' reveal in a
// collection win.
class UIAdventureGameWin final : public UIPop<UIGameAdventureWinFormData> {
    using Base = UIPop<UIGameAdventureWinFormData>;

  public:
    static constexpr const char* ScoreAssetName =
        "Assets/Velmora/UI/UIForms/UIGameAdventureScoreWin.prefab";
    static constexpr const char* CollectionAssetName =
        "Assets/Velmora/UI/UIForms/UIGameAdventureCollectionWin.prefab";
    static constexpr double CollectionEffectDelay = 0.5;
    static void RegisterForms(GameFramework::UIManager& ui);

    void BindView(AdventureResultView view);
    const AdventureResultView& View() const { return view_; }
    bool AdventureCompleted() const { return adventureCompleted; }
    bool ButtonsShown() const;

    engine::Task<void> ShowCollectionEffect(engine::CancellationToken token);
    void ShowNextButton();
    void OnClickNext();
    void BackToAdventure();

  protected:
    void OnOpen(const GameFramework::UserData& userData) override;
    void OnOpenPost() override;
    void OnClose(bool isShutdown, const GameFramework::UserData& userData) override;
    void OnRecycle() override;

  private:
    engine::Task<void> RunCollectionEffect(engine::CancellationToken token);

    AdventureResultView view_;
    bool adventureCompleted = false;
    bool nextPressed_ = false;
    engine::CancellationSource openLifetime_;
    engine::Task<void> effect_;
};

}  // namespace Velmora::scripts::UI
