#pragma once

#include "screens/editor/EditorLevelRecords.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Velmora::GameEditor::scripts {

// Reads and saves level files by adventure (challenge) and level number under the data folder
// it was given: "<base>/Adventure/adventure_<a>/config/level_<l>.json". Only the editor writes
// there. A board is never written into another level's file: saving needs the adventure read
// last and the record's own level number, and nothing outside the base folder is touched (a
// link that leads out of it is refused).
class EditorLevelConfigOperator {
  public:
    explicit EditorLevelConfigOperator(std::filesystem::path basePath);

    const std::filesystem::path& BasePath() const { return basePath_; }
    // None for numbers below 1 or a path that would leave the base folder.
    std::optional<std::filesystem::path> LevelPath(int challengeIndex, int levelId) const;

    // None when the file is missing or does not read (logged with the path).
    std::optional<EditorDataAdventrueLevelConfig> ReadConfig(int challengeIndex, int levelId);
    // A blank level of that number to draw from scratch; it counts as read, so it can be saved.
    EditorDataAdventrueLevelConfig NewConfig(int challengeIndex, int levelId, int width,
                                             int height);
    // True when written (atomically: the old file stays whole when writing fails).
    bool SaveConfig(const std::optional<EditorDataAdventrueLevelConfig>& levelConfig,
                    int challengeIndex, int levelId);

    std::optional<int> LastReadChallenge() const { return lastChallenge_; }

  private:
    std::filesystem::path basePath_;
    std::optional<int> lastChallenge_;
};

}  // namespace Velmora::GameEditor::scripts
