/*
 * Turns an adventure and level number into a file path, reads or writes the level there, and
 * guards against saving a board to the wrong place. ReadConfig and NewConfig both note the
 * adventure in lastChallenge_, and SaveConfig compares against it, so one of them has to come
 * before a save. Failures are logged and returned as an empty optional or false.
 */
#include "screens/editor/EditorLevelConfigOperator.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <system_error>

namespace Velmora::GameEditor::scripts {

namespace {

// True when `path`, with every link followed, lies inside `base`.
bool Inside(const std::filesystem::path& base, const std::filesystem::path& path) {
    // The error_code overloads make a path that cannot be resolved count as outside instead of
    // throwing.
    std::error_code code;
    const auto root = std::filesystem::weakly_canonical(base, code);
    if (code) return false;
    const auto target = std::filesystem::weakly_canonical(path, code);
    if (code) return false;
    // Compares whole path components, not characters: for base /data, /data/a is inside, while
    // /data2/a differs at the first name. The base folder itself is not inside, since nothing of
    // the target is left after the match.
    const auto [rootEnd, targetAt] =
        std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    return rootEnd == root.end() && targetAt != target.end();
}

}  // namespace

EditorLevelConfigOperator::EditorLevelConfigOperator(std::filesystem::path basePath)
    : basePath_(std::move(basePath)) {}

std::optional<std::filesystem::path> EditorLevelConfigOperator::LevelPath(int challengeIndex,
                                                                          int levelId) const {
    if (challengeIndex < 1 || levelId < 1) return std::nullopt;
    auto path = basePath_ / fmt::format("Adventure/adventure_{0}/config/level_{1}.json",
                                        challengeIndex, levelId);
    // The numbers are at least 1 here, so a link on the way is what can still lead out of the base
    // folder.
    if (!Inside(basePath_, path)) return std::nullopt;
    return path;
}

std::optional<EditorDataAdventrueLevelConfig> EditorLevelConfigOperator::ReadConfig(
    int challengeIndex, int levelId) {
    const auto path = LevelPath(challengeIndex, levelId);
    const auto text = path ? engine::ReadWholeFile(*path) : std::nullopt;
    if (!text) {
        engine::Log::Error("路径错误: {0}",
                           path ? path->string()
                                : fmt::format("{0} adventure {1} level {2}", basePath_.string(),
                                              challengeIndex, levelId));
        return std::nullopt;
    }
    try {
        auto level = ReadLevelJson(nlohmann::json::parse(*text));
        // Set only once the level has parsed, so a failed read leaves the adventure of the last
        // good one in place.
        lastChallenge_ = challengeIndex;
        return level;
    } catch (const std::exception& e) {
        engine::Log::Error("EditorLevelConfigOperator - {0} does not read: {1}", path->string(),
                           e.what());
        return std::nullopt;
    }
}

EditorDataAdventrueLevelConfig EditorLevelConfigOperator::NewConfig(int challengeIndex, int levelId,
                                                                    int width, int height) {
    lastChallenge_ = challengeIndex;
    EditorDataAdventrueLevelConfig level;
    level.Level = levelId;
    level.Map.Width = width;
    level.Map.Height = height;
    level.Map.TotalCount = width * height;
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    // The outer vector holds columns, so it is sized by width and each inner one by height: 8 by
    // 10 gives 8 columns of 10 cells.
    level.Map.Grid.assign(w, std::vector<bool>(h, false));
    level.Map.extData.assign(w, std::vector<EditorDataExtra>(h));
    level.Map.colorMap.assign(w, std::vector<std::int32_t>(h, 0));
    return level;
}

bool EditorLevelConfigOperator::SaveConfig(
    const std::optional<EditorDataAdventrueLevelConfig>& levelConfig, int challengeIndex,
    int levelId) {
    if (!levelConfig) {
        engine::Log::Error("操作失败，保存数据为空，请重试");
        return false;
    }
    // An empty lastChallenge_ compares unequal to every number, so a save before any read or new
    // level is refused here too.
    if (lastChallenge_ != challengeIndex) {
        engine::Log::Error("操作失败，当前挑战id与上次读取的挑战id不同，请重试");
        return false;
    }
    // The number inside the record must match the one in the file name, or one level's board would
    // replace another's.
    if (levelConfig->Level != levelId) {
        engine::Log::Error("操作失败，文件关卡id与需保存的id不同，请重试");
        return false;
    }
    const auto path = LevelPath(challengeIndex, levelId);
    if (!path) {
        engine::Log::Error("EditorLevelConfigOperator - adventure {0} level {1} is outside {2}",
                           challengeIndex, levelId, basePath_.string());
        return false;
    }
    if (!engine::WriteFileAtomically(*path, WriteLevelJson(*levelConfig).dump())) return false;
    engine::Log::Info("挑战ID{0}-关卡ID{1}，保存成功至文件：{2}", challengeIndex, levelId,
                      path->string());
    return true;
}

}  // namespace Velmora::GameEditor::scripts
