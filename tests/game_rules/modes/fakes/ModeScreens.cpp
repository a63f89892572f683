/*
 * Stands in for the mode screens by recording what the game presents, keeping the classic best
 * score and record flag, and turning the game's current snapshot into JSON text for saving.
 */
#include "game_rules/modes/fakes/ModeScreens.h"

#include "game_rules/records/JsonConvertHelper.h"

#include <fmt/format.h>

namespace game_test {

namespace Json = Velmora::scripts::GameLogic::JsonConvertHelper;

void FakeClassicScreen::AddScore(int scoreAdd, int score) {
    addScores.emplace_back(scoreAdd, score);
    // The shipped screen stores a higher score as the best one once its count-up ends.
    if (store && score > store->GetInt("BestScore", 0)) store->SetInt("BestScore", score);
    // Compares with the best score at the start, not the stored one, which may just have been
    // raised. From 150, a score of 150 leaves the flag unset and 151 sets it; a start of 0 never
    // does.
    if (game_ && !game_->HasRecordBreak() && game_->BestScoreAtStart() > 0 &&
        game_->BestScoreAtStart() < score) {
        game_->SetHasRecordBreak(true);
    }
}

IUIBlockGroupSlot* FakeClassicScreen::GetBlockGroupSlot(int index) {
    if (index < 0 || index >= 3) return nullptr;
    return &Inner().slots[static_cast<std::size_t>(index)];
}

std::unique_ptr<IBlockLineClear> FakeClassicScreen::CreateClearLineEffect(
    std::vector<int> rowIndexes, std::vector<int> colIndexes, std::vector<Vector2Int> cells,
    int scoreAdd, int comboCount) {
    // Read before forwarding, so it holds the game's score at the moment the clear is presented.
    scoresAtPresentation.push_back(game_->Score());
    return ForwardingScreen::CreateClearLineEffect(std::move(rowIndexes), std::move(colIndexes),
                                                   std::move(cells), scoreAdd, comboCount);
}

std::string FakeClassicScreen::SnapshotText() const {
    return Json::ToJson(game_->GetSnapshot());
}

void FakeAdventureScreen::ShowTreasureCollect(TreasureCollectMap collectTreasures) {
    TreasureFlight flight;
    // Ids are copied out first, because the map is moved away below.
    for (const auto& [cell, marker] : collectTreasures)
        flight.emplace(cell, marker.get().ItemId());
    flights.push_back(std::move(flight));
    collectMaps.push_back(std::move(collectTreasures));
}

std::string FakeAdventureScreen::SaveKey() const {
    // Without a game or level config the level is 0; adventureId 7 with level 12 gives
    // Adventure_7_12.
    const int level = game_ && game_->levelConfig() ? game_->levelConfig()->Level : 0;
    return fmt::format("Adventure_{0}_{1}", adventureId, level);
}

std::string FakeAdventureScreen::SnapshotText() const {
    return Json::ToJson(game_->GetSnapshot());
}

}  // namespace game_test
