#pragma once

#include "framework/settings/SettingsStore.h"
#include "game_rules/fakes/FakeScreen.h"
#include "game_rules/modes/adventure/BlockGameAdventure.h"
#include "game_rules/modes/adventure/IUIGameAdventure.h"
#include "game_rules/modes/classic/BlockGameClassic.h"
#include "game_rules/modes/classic/IUIGameClassic.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game_test {

// A mode screen over the shared fake screen: every call a game makes of any screen goes to
// that fake (which logs it, keeps the slots and makes the clear presentations); a save also
// stores the mode's snapshot as JSON text, in a settings store when one is given.
template <class ScreenInterface>
class ForwardingScreen : public ScreenInterface {
  public:
    explicit ForwardingScreen(FakeUIGame& inner) : inner_(&inner) {}

    void RefreshBlockGroups() override { inner_->RefreshBlockGroups(); }
    void ShowGameOver() override { inner_->ShowGameOver(); }
    void ShowGameWin() override { inner_->ShowGameWin(); }
    void ShowRevivalCountDown() override {
        inner_->ShowRevivalCountDown();
        ++revivalOffers;
    }
    void SaveGame() override {
        inner_->SaveGame();
        std::string text = SnapshotText();
        if (store) store->SetString(SaveKey(), text);
        savedTexts.push_back(std::move(text));
    }
    void ShowBlocks() override { inner_->ShowBlocks(); }
    std::unique_ptr<IBlockLineClear> CreateClearLineEffect(std::vector<int> rowIndexes,
                                                           std::vector<int> colIndexes,
                                                           std::vector<Vector2Int> cells,
                                                           int scoreAdd, int comboCount) override {
        return inner_->CreateClearLineEffect(std::move(rowIndexes), std::move(colIndexes),
                                             std::move(cells), scoreAdd, comboCount);
    }
    void ShowNoSpaceLeftTips() override { inner_->ShowNoSpaceLeftTips(); }
    std::int32_t WatchVideoCount() const override { return inner_->WatchVideoCount(); }
    void Shake(int strength) override { inner_->Shake(strength); }
    engine::Task<void> ShowPraiseText(PraiseType praiseType, Vector2 position) override {
        praises.emplace_back(praiseType, position);
        return inner_->ShowPraiseText(praiseType, position);
    }
    void RefreshBlocksPlaceable() override { inner_->RefreshBlocksPlaceable(); }

    FakeUIGame& Inner() { return *inner_; }

    // Where saves go besides savedTexts; none keeps them only in memory.
    GameFramework::SettingsStore* store = nullptr;
    std::vector<std::string> savedTexts;
    std::vector<std::pair<PraiseType, Vector2>> praises;
    int revivalOffers = 0;

  protected:
    virtual std::string SaveKey() const = 0;
    virtual std::string SnapshotText() const = 0;

  private:
    FakeUIGame* inner_;
};

// The Classic screen. Like the shipped one, its score display marks the game's record break
// when it first passes a positive best score the game started with.
class FakeClassicScreen final : public ForwardingScreen<IUIGameClassic> {
  public:
    FakeClassicScreen(FakeUIGame& inner, FakeBoard& board)
        : ForwardingScreen(inner), board_(&board) {}

    void SetGame(BlockGameClassic& game) { game_ = &game; }

    void UpdateScore(int score) override { updateScores.push_back(score); }
    void AddScore(int scoreAdd, int score) override;
    void StopScoreShine() override { ++scoreShineStops; }
    IUIBlockGroupSlot* GetBlockGroupSlot(int index) override;
    IDragContainer& DragContainer() override { return board_->BlockDragContainer(); }
    std::unique_ptr<IBlockLineClear> CreateClearLineEffect(std::vector<int> rowIndexes,
                                                           std::vector<int> colIndexes,
                                                           std::vector<Vector2Int> cells,
                                                           int scoreAdd, int comboCount) override;

    std::vector<int> updateScores;
    // The game's score when each clear presentation was made.
    std::vector<int> scoresAtPresentation;
    std::vector<std::pair<int, int>> addScores;
    int scoreShineStops = 0;

  protected:
    std::string SaveKey() const override { return "GameClassicSnapshot"; }
    std::string SnapshotText() const override;

  private:
    FakeBoard* board_;
    BlockGameClassic* game_ = nullptr;
};

// What one treasure flight was handed: cell to the marker's item id, read when it arrived.
using TreasureFlight = std::map<Vector2Int, std::int32_t>;

class FakeAdventureScreen final : public ForwardingScreen<IUIGameAdventure> {
  public:
    explicit FakeAdventureScreen(FakeUIGame& inner) : ForwardingScreen(inner) {}

    void SetGame(BlockGameAdventure& game) { game_ = &game; }

    std::int32_t AdventureId() const override { return adventureId; }
    void AddScore(int scoreAdd, int currentScore) override {
        addScores.emplace_back(scoreAdd, currentScore);
    }
    void InitScoreTarget(int targetScore, int currentScore) override {
        scoreTargets.emplace_back(targetScore, currentScore);
    }
    void InitCollectTargets(const TreasureTargetList& targets,
                            const std::optional<TreasureCountMap>& collections) override {
        collectTargets.emplace_back(targets, collections);
    }
    void ShowTreasureCollect(TreasureCollectMap collectTreasures) override;

    std::int32_t adventureId = 7;
    std::vector<std::pair<int, int>> addScores;
    std::vector<std::pair<int, int>> scoreTargets;
    std::vector<std::pair<TreasureTargetList, std::optional<TreasureCountMap>>> collectTargets;
    // The maps as handed over, kept as the screen's flights would keep them.
    std::vector<TreasureCollectMap> collectMaps;
    std::vector<TreasureFlight> flights;

  protected:
    std::string SaveKey() const override;
    std::string SnapshotText() const override;

  private:
    BlockGameAdventure* game_ = nullptr;
};

}  // namespace game_test
