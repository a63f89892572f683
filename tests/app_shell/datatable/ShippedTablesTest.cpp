/*
 * Checks the data tables that ship with the game against the enums, naming patterns and asset
 * files they refer to. LoadShipped reads one table straight from the shipped folder, and the tests
 * walk its rows, gathering ids or kinds into sets that are compared with the full expected set at
 * the end. AssetCheck answers whether a named file or atlas sprite exists on disk. The last test
 * takes the other route, through the manager, the task queue and the event bus, where results
 * arrive only after both have been pumped.
 */
#include "app_shell/datatable/DRAdventureLevel.h"
#include "app_shell/datatable/DRAdventureSummary.h"
#include "app_shell/datatable/DRAudio.h"
#include "app_shell/datatable/DRForm.h"
#include "app_shell/datatable/DRTheme.h"
#include "app_shell/datatable/DRTreasure.h"
#include "app_shell/datatable/GameDataTables.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "framework/datatable/DataTableEvents.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/resource/AssetPath.h"
#include "framework/resource/ResourceManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Velmora::scripts::DataTables;
using Velmora::scripts::Constant::SoundType;
using Velmora::scripts::Constant::UIFormType;
namespace fs = std::filesystem;

const std::set<int> kThemes = {1, 2, 3, 4};
constexpr int kLaunchTheme = 4;

// The shipped tables in the source tree's data folder.
template <typename Row>
GameFramework::DataTableReadResult<Row> LoadShipped() {
    // The row type supplies its own table name, so callers pass no path. A path that cannot be
    // mapped becomes a failed result instead of an exception, and the callers' check covers it
    // together with a failed read.
    const auto file = GameFramework::MapAssetPath(
        "Assets/Velmora/DataTables/" + std::string(Row::TableName) + ".txt", GAME_SHIPPED_DATA_DIR);
    if (!file) return GameFramework::DataTableError{std::string(Row::TableName), 0, -1, {}, "?"};
    return GameFramework::ReadDataTableFile<Row>(Row::TableName, *file);
}

// What a table names, checked against the shipped and the generated data.
class AssetCheck {
  public:
    // A file in either folder.
    static std::optional<fs::path> File(std::string_view asset) {
        // The generated folder is tried first, so a file present in both is reported from there.
        // Mapping alone does not prove that the file exists, hence the second test, which also
        // turns down directories.
        for (const fs::path& root :
             {fs::path(GAME_GENERATED_DATA_DIR), fs::path(GAME_SHIPPED_DATA_DIR)}) {
            const auto mapped = GameFramework::MapAssetPath(asset, root);
            if (mapped && fs::is_regular_file(*mapped)) return mapped;
        }
        return std::nullopt;
    }

    // "<atlas>.spriteatlas[<sprite>]": the atlas's frames file lists the sprite.
    static bool Sprite(const std::string& asset) {
        const auto open = asset.find(".spriteatlas[");
        // The npos test comes first because back() must not be called on an empty string; an empty
        // name has no marker and leaves here.
        if (open == std::string::npos || asset.back() != ']') return false;
        const auto frames = File(asset.substr(0, open) + ".json");
        if (!frames) return false;
        // The marker is 13 characters long. For "a.spriteatlas[gem]", open is 1 and the size is
        // 18, so the sprite starts at 14 and runs for 18 - 14 - 1 = 3 characters, without the
        // closing bracket. Its frames file is "a.json".
        const std::string sprite = asset.substr(open + 13, asset.size() - (open + 13) - 1);
        std::ifstream in(*frames);
        // With exceptions turned off, malformed JSON yields a discarded value, which is not an
        // object and so ends as false below.
        const auto json = nlohmann::json::parse(in, nullptr, false);
        if (!json.is_object() || !json.contains("frames")) return false;
        for (const auto& frame : json["frames"])
            if (frame.value("name", "") == sprite) return true;
        return false;
    }
};

TEST(ShippedTables, EveryTableLoadsWithoutAWarning) {
    // The capture has to be in place before the first load. The loop at the end fails the test for
    // each captured line without looking at its level.
    engine::ScopedLogCapture log;
    EXPECT_TRUE(LoadShipped<DRForm>());
    EXPECT_TRUE(LoadShipped<DRTheme>());
    EXPECT_TRUE(LoadShipped<DRTreasure>());
    EXPECT_TRUE(LoadShipped<DRAdventureSummary>());
    EXPECT_TRUE(LoadShipped<DRAdventureLevel>());
    EXPECT_TRUE(LoadShipped<DRAudio>());
    for (const auto& line : log.Lines())
        ADD_FAILURE() << line.text;
}

TEST(ShippedTables, EveryFormKindOpensAViewInEveryTheme) {
    const auto table = LoadShipped<DRForm>();
    ASSERT_TRUE(table);
    // Kinds seen so far, by theme id. insert() reports false for a kind already in the set, which
    // is how a duplicate row shows up.
    std::map<int, std::set<UIFormType>> kinds;
    for (const auto& row : table->GetAllDataRows()) {
        SCOPED_TRACE(row.Id());
        ASSERT_NE(row.FormType(), UIFormType::None);
        EXPECT_TRUE(kinds[row.ThemeId()].insert(row.FormType()).second) << "one row per kind";
        // Views are templates the screens register under these names, not files.
        EXPECT_EQ(row.AssetPath(),
                  "Assets/Velmora/UI/UIForms/" + std::string(ToString(row.FormType())) + ".prefab");
    }
    // None was ruled out for each row, so a theme can hold at most one kind fewer than there are
    // names, and reaching that number means that no kind is missing. A theme without rows gets an
    // empty set from operator[] and fails with size 0.
    for (const int theme : kThemes)
        EXPECT_EQ(kinds[theme].size(), Velmora::scripts::Constant::kUIFormTypeNames.size() - 1)
            << "theme " << theme;
}

TEST(ShippedTables, ThemesNameTheirGeneratedPicturesAndTheirTemplates) {
    const auto table = LoadShipped<DRTheme>();
    ASSERT_TRUE(table);
    std::set<int> ids;
    for (const auto& row : table->GetAllDataRows()) {
        SCOPED_TRACE(row.Name());
        ids.insert(row.Id());
        EXPECT_FALSE(row.Name().empty());
        EXPECT_TRUE(AssetCheck::File(row.ThumbImageAsset())) << row.ThumbImageAsset();
        EXPECT_TRUE(AssetCheck::File(row.BackgroundImage())) << row.BackgroundImage();
        // The pictures above must exist as files, while the three prefabs are only compared by
        // name. Theme 2 must name "Assets/Velmora/Theme_2/Prefab/Block.prefab".
        const std::string prefabs = "Assets/Velmora/Theme_" + std::to_string(row.Id()) + "/Prefab/";
        EXPECT_EQ(row.GameCellUnderPrefab(), prefabs + "GameCellUnder.prefab");
        EXPECT_EQ(row.BlockPrefab(), prefabs + "Block.prefab");
        EXPECT_EQ(row.PopScorePrefab(), prefabs + "PopScore.prefab");
    }
    EXPECT_EQ(ids, kThemes);
}

TEST(ShippedTables, EveryThemeHasSixTreasuresDrawnFromItsOwnAtlas) {
    const auto table = LoadShipped<DRTreasure>();
    ASSERT_TRUE(table);
    std::map<int, std::set<int>> items;
    for (const auto& row : table->GetAllDataRows()) {
        SCOPED_TRACE(row.Id());
        items[row.ThemeId()].insert(row.ItemId());
        // For theme 3 this gives
        // "Assets/Velmora/Theme_3/SpriteAtlas/SpriteAtlas_3_Main.spriteatlas[". The open bracket
        // is part of the prefix, so an atlas whose name merely begins the same way does not match.
        const std::string atlas = "Assets/Velmora/Theme_" + std::to_string(row.ThemeId()) +
                                  "/SpriteAtlas/SpriteAtlas_" + std::to_string(row.ThemeId()) +
                                  "_Main.spriteatlas[";
        EXPECT_TRUE(row.SpriteAsset().starts_with(atlas)) << row.SpriteAsset();
        EXPECT_TRUE(AssetCheck::Sprite(row.SpriteAsset())) << row.SpriteAsset();
        EXPECT_TRUE(AssetCheck::Sprite(row.AttachSpriteAsset())) << row.AttachSpriteAsset();
    }
    for (const int theme : kThemes)
        EXPECT_EQ(items[theme], (std::set<int>{1, 2, 3, 4, 5, 6})) << "theme " << theme;
}

TEST(ShippedTables, AdventuresHaveCoversAndEveryLevelFromOneToTheirLast) {
    const auto summaries = LoadShipped<DRAdventureSummary>();
    const auto levels = LoadShipped<DRAdventureLevel>();
    ASSERT_TRUE(summaries);
    ASSERT_TRUE(levels);
    std::set<int> adventures;
    for (const auto& summary : summaries->GetAllDataRows()) {
        SCOPED_TRACE(summary.Title());
        adventures.insert(summary.Id());
        EXPECT_EQ(summary.CoverAssetPath(), "Assets/Velmora/Adventure/adventure_" +
                                                std::to_string(summary.Id()) + "/cover.png");
        EXPECT_TRUE(AssetCheck::File(summary.CoverAssetPath()));
        // Each adventure has levels of its own, in its own folder of the package.
        EXPECT_EQ(summary.ConfigAssetPathPrefix(), "Assets/Velmora/Adventure/adventure_" +
                                                       std::to_string(summary.Id()) + "/config");
        // A hard stop, since this value is cast to an unsigned size below; a negative one would
        // ask for an enormous vector.
        ASSERT_GT(summary.MaxLevel(), 1);

        // In table order the map shows levels 1 to MaxLevel, one panel each.
        std::vector<int> order;
        for (const auto& level : levels->GetDataRows(
                 [&](const DRAdventureLevel& r) { return r.AdventureId() == summary.Id(); })) {
            order.push_back(level.Level());
            EXPECT_TRUE(AssetCheck::File(level.ImageAssetPath())) << level.ImageAssetPath();
            EXPECT_NE(level.Comment().find('\n'), std::string::npos) << "two lines on the panel";
        }
        // Comparing whole vectors catches gaps, repeats and wrong order at once: with MaxLevel 3,
        // only 1, 2, 3 passes, not 1, 3, 2 or 1, 2, 2, 3.
        std::vector<int> expected(static_cast<std::size_t>(summary.MaxLevel()));
        for (std::size_t i = 0; i < expected.size(); ++i)
            expected[i] = static_cast<int>(i) + 1;
        EXPECT_EQ(order, expected);
    }
    EXPECT_EQ(adventures, (std::set<int>{1, 2, 3, 4}));
    // Looks from the other side for levels whose adventure has no summary row. It relies on the
    // loop above having filled the set of adventure ids.
    EXPECT_EQ(levels
                  ->GetDataRows([&](const DRAdventureLevel& r) {
                      return !adventures.contains(r.AdventureId());
                  })
                  .size(),
              0u);
}

TEST(ShippedTables, EverySoundKindPlaysItsThemesGeneratedClipInEveryTheme) {
    const auto table = LoadShipped<DRAudio>();
    ASSERT_TRUE(table);
    auto audio = engine::AudioDevice::OpenSilent();
    std::map<int, std::set<SoundType>> kinds;
    // Clip lengths in seconds by asset path, so that a file named by several rows is loaded once.
    std::map<std::string, double> lengths;
    for (const auto& row : table->GetAllDataRows()) {
        SCOPED_TRACE(row.Id());
        ASSERT_NE(row.SoundType(), SoundType::None);
        EXPECT_TRUE(kinds[row.ThemeId()].insert(row.SoundType()).second) << "one row per kind";
        // The launch theme's sounds, and each other theme's own voicing of them.
        const std::string folder =
            row.ThemeId() == 4 ? "" : "Theme_" + std::to_string(row.ThemeId()) + "/";
        // A Click row names "Assets/Velmora/Sounds/Click.wav" in theme 4 and
        // "Assets/Velmora/Sounds/Theme_2/Click.wav" in theme 2.
        EXPECT_EQ(row.AssetPath(), "Assets/Velmora/Sounds/" + folder +
                                       std::string(ToString(row.SoundType())) + ".wav");
        EXPECT_EQ(row.SoundGroup(), row.SoundType() == SoundType::BgMusic ? "Music" : "Sound");
        EXPECT_GT(row.Volume(), 0.0f);
        EXPECT_LE(row.Volume(), 1.0f);
        EXPECT_GT(row.Priority(), 0);
        EXPECT_EQ(row.SpatialBlend(), 0.0f) << "the game mixes flat";

        const auto file = AssetCheck::File(row.AssetPath());
        ASSERT_TRUE(file) << row.AssetPath();
        if (!lengths.contains(row.AssetPath())) {
            const auto clip = audio->LoadSound(*file);
            ASSERT_NE(clip, nullptr) << *file;
            // The cast turns the clip's own time unit into fractional seconds. The check that
            // follows allows a hundredth of a second, so 1.25 in the table matches a clip of 1.255
            // but not one of 1.27.
            lengths[row.AssetPath()] = std::chrono::duration<double>(clip->Length()).count();
        }
        // A play of the last d seconds starts at Duration - d, so Duration must be the length.
        EXPECT_NEAR(row.Duration(), lengths[row.AssetPath()], 0.01) << row.AssetPath();
    }
    for (const int theme : kThemes)
        EXPECT_EQ(kinds[theme].size(),
                  static_cast<std::size_t>(Velmora::scripts::Constant::kSoundTypeCount - 1))
            << "theme " << theme;
}

TEST(ShippedTables, AllSevenLoadByNameThroughTheManager) {
    engine::MainThreadQueue queue;
    GameFramework::ResourceManager resources{
        queue, {GAME_SHIPPED_DATA_DIR, GAME_GENERATED_DATA_DIR, {}}, nullptr, nullptr};
    GameFramework::EventBus bus;
    GameFramework::DataTableManager tables{resources, bus};
    std::vector<std::string> loaded;
    std::vector<std::string> failed;
    bus.Subscribe<GameFramework::LoadDataTableSuccessEventArgs>(
        &loaded, "ok", [&](const void*, const GameFramework::LoadDataTableSuccessEventArgs& e) {
            loaded.push_back(e.DataTableName);
        });
    bus.Subscribe<GameFramework::LoadDataTableFailureEventArgs>(
        &failed, "failed", [&](const void*, const GameFramework::LoadDataTableFailureEventArgs& e) {
            failed.push_back(e.ErrorMessage);
        });

    // A true result means only that the request was accepted; success or failure is reported
    // later, through the bus.
    for (const auto name : kGameDataTableNames)
        EXPECT_TRUE(LoadGameDataTable(tables, name)) << name;
    EXPECT_FALSE(LoadGameDataTable(tables, "Weather")) << "no row type has that name";
    EXPECT_FALSE(LoadGameDataTable(tables, "form")) << "names are exact";
    // The order matters: the queue finishes the loads, which raise the events that the bus then
    // hands to the two handlers above.
    queue.RunPending();
    bus.Update();

    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(failed.empty()) << failed.front();
    // The order has to match too, so the loads complete in the order they were asked for, once
    // each, and the two refused names leave no trace.
    EXPECT_EQ(loaded,
              std::vector<std::string>(kGameDataTableNames.begin(), kGameDataTableNames.end()));
    EXPECT_EQ(tables.Count(), kGameDataTableNames.size());
    const auto launchForm = tables.GetDataRow<DRForm>([](const DRForm& r) {
        return r.ThemeId() == kLaunchTheme && r.FormType() == UIFormType::UIGameClassic;
    });
    ASSERT_TRUE(launchForm);
    EXPECT_EQ(launchForm->AssetPath(), "Assets/Velmora/UI/UIForms/UIGameClassic.prefab");
}

}  // namespace
