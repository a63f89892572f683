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

// The end of a lost level: the score counted up from 0 against the target, or each goal's
// collected count against its target; then "Retry" (the level from its start) or home. The
// progress and the buttons are driven from here, 0.3 s after the popup opens.
class UIAdventureGameLose final : public UIPop<UIAdventureGameLoseData> {
    using Base = UIPop<UIAdventureGameLoseData>;

  public:
    static constexpr const char* ScoreAssetName =
        "Assets/Velmora/UI/UIForms/UIGameOverAdventureScore.prefab";
    static constexpr const char* CollectionAssetName =
        "Assets/Velmora/UI/UIForms/UIGameOverAdventureCollection.prefab";
    static constexpr double CollectionEffectDelay = 0.5;
    static void RegisterForms(GameFramework::UIManager& ui);

    void BindView(AdventureResultView view);
    const AdventureResultView& View() const { return view_; }
    bool ButtonsShown() const;

    void ShowCollectionEffect();
    engine::Task<void> PlayProgressAddAnimation(engine::CancellationToken token);
    void ShowButton();
    void OnRetryClicked();
    void OnBackClicked();

  protected:
    void OnOpen(const GameFramework::UserData& userData) override;
    void OnOpenPost() override;
    void OnClose(bool isShutdown, const GameFramework::UserData& userData) override;
    void OnRecycle() override;

  private:
    engine::Task<void> RunCollectionEffect(engine::CancellationToken token);

    AdventureResultView view_;
    engine::CancellationSource openLifetime_;
    engine::Task<void> progress_;
    engine::Task<void> effect_;
    engine::Task<void> reveal_;
};

}  // namespace Velmora::scripts::UI
