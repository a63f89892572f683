/*
 * Checks the authored adventure levels against the data tables and turns the files those tables
 * name into a content package on disk. CheckAdventureLevels is the gate: BuildManifest runs it
 * first and returns nothing if it reports a problem, and WritePack touches the output folder only
 * once it holds a manifest. Failures are gathered as texts in a problems list that is handed down
 * through the calls. Tables and level checks read the shipped folder, while files to pack are
 * looked up in the generated folder first.
 */
#include "tools/adventure_pack/AdventurePack.h"

#include "app_shell/datatable/DRAdventureLevel.h"
#include "app_shell/datatable/DRAdventureSummary.h"
#include "app_shell/datatable/DRTreasure.h"
#include "engine/io/AtomicFile.h"
#include "framework/datatable/DataTableReader.h"
#include "framework/resource/AssetPath.h"
#include "framework/resource/update/Crc32.h"
#include "game_rules/GameConstant.h"
#include "game_rules/records/JsonConvertHelper.h"

#include <fmt/format.h>

#include <exception>
#include <map>
#include <set>

namespace adventure_pack {

namespace {

using Velmora::scripts::DataTables::DRAdventureLevel;
using Velmora::scripts::DataTables::DRAdventureSummary;
using Velmora::scripts::DataTables::DRTreasure;
using Velmora::scripts::GameLogic::AdventureGameLevelConfig;
using Velmora::scripts::GameLogic::GameConstant;
namespace fs = std::filesystem;

// The row type T supplies the table's name, which is also its file name under DataTables/. An
// unreadable file and one that does not parse leave different texts in problems, and both give
// nullopt.
template <class T>
std::optional<GameFramework::DataTable<T>> LoadTable(const fs::path& shippedData,
                                                     std::vector<std::string>& problems) {
    const auto file = shippedData / "DataTables" / (std::string(T::TableName) + ".txt");
    const auto text = engine::ReadWholeFile(file);
    if (!text) {
        problems.push_back("cannot read " + file.string());
        return std::nullopt;
    }
    auto table = GameFramework::ReadDataTable<T>(T::TableName, *text);
    if (!table) {
        problems.push_back(fmt::format("{0} does not load", T::TableName));
        return std::nullopt;
    }
    return *table;
}

// Returns the first problem found, or an empty string when the level passes. The order matters:
// the map is dereferenced only after its null check, and the treasures counted on the board are
// what the collection targets are compared with at the end.
std::string LevelProblem(const DRAdventureLevel& row, const AdventureGameLevelConfig& level,
                         const std::set<int>& itemIds) {
    const int side = GameConstant::BoardColumnDefault;
    if (level.Level != row.Level()) return fmt::format("Level is {0}", level.Level);
    if (!level.Map) return "no board";
    const auto& map = *level.Map;
    // Fixing the size here also keeps the line scans below meaningful: full starts out true, so a
    // line without cells would count as full.
    if (map.Width() != side || map.Height() != GameConstant::BoardRowDefault)
        return fmt::format("board is {0} x {1}", map.Width(), map.Height());
    if (map.EmptyCount() == 0) return "board has no free cell";
    for (int y = 0; y < map.Height(); ++y) {
        bool full = true;
        for (int x = 0; x < map.Width(); ++x)
            full = full && map.HasSet(x, y);
        if (full) return fmt::format("row {0} is full at the start", y);
    }
    for (int x = 0; x < map.Width(); ++x) {
        bool full = true;
        for (int y = 0; y < map.Height(); ++y)
            full = full && map.HasSet(x, y);
        if (full) return fmt::format("column {0} is full at the start", x);
    }
    // Treasures on the board per item id. An ItemId of 0 marks a cell without a treasure, and one
    // on a free cell is rejected whatever the level's win condition is.
    std::map<int, int> onBoard;
    for (int x = 0; x < map.Width(); ++x)
        for (int y = 0; y < map.Height(); ++y) {
            const int item = map.GetExt(x, y).ItemId;
            if (item == 0) continue;
            if (!map.HasSet(x, y)) return fmt::format("treasure {0} on a free cell", item);
            ++onBoard[item];
        }
    if (level.WinCondition == GameConstant::WinCondition::Score) {
        if (level.TargetScore <= 0) return "a score level needs a positive TargetScore";
        return {};
    }
    if (level.WinCondition != GameConstant::WinCondition::Collection) return "unknown WinCondition";
    if (level.TargetCollections.empty()) return "a collection level needs targets";
    for (const auto& [item, count] : level.TargetCollections) {
        if (!itemIds.contains(item)) return fmt::format("item {0} is not in Treasure", item);
        if (count <= 0) return fmt::format("item {0} has target {1}", item, count);
        // The lookup yields 0 for an item that is nowhere on the board, so such a target fails
        // too. With a target of 3 and two of the item placed, 2 < 3 gives "target 3, 2 on the
        // board".
        if (onBoard[item] < count)
            return fmt::format("item {0}: target {1}, {2} on the board", item, count,
                               onBoard[item]);
    }
    return {};
}

struct Tables {
    GameFramework::DataTable<DRAdventureSummary> Summaries;
    GameFramework::DataTable<DRAdventureLevel> Levels;
    std::set<int> ItemIds;
};

std::optional<Tables> LoadTables(const fs::path& shippedData, std::vector<std::string>& problems) {
    auto summaries = LoadTable<DRAdventureSummary>(shippedData, problems);
    auto levels = LoadTable<DRAdventureLevel>(shippedData, problems);
    auto treasures = LoadTable<DRTreasure>(shippedData, problems);
    // Tested only after all three loads, so a single run names every table that fails.
    if (!summaries || !levels || !treasures) return std::nullopt;
    Tables tables{std::move(*summaries), std::move(*levels), {}};
    for (const auto& row : treasures->GetAllDataRows())
        tables.ItemIds.insert(row.ItemId());
    return tables;
}

// Returns the first regular file found for the asset, so a generated picture wins over a shipped
// file with the same asset path. An empty folder setting is skipped, and the error code keeps a
// failing file query from throwing.
std::optional<fs::path> Locate(const PackSources& sources, const std::string& asset) {
    for (const auto& folder : {sources.GeneratedData, sources.ShippedData}) {
        if (folder.empty()) continue;
        std::error_code code;
        if (auto path = GameFramework::MapAssetPath(asset, folder);
            path && fs::is_regular_file(*path, code))
            return path;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> CheckAdventureLevels(const fs::path& shippedData) {
    std::vector<std::string> problems;
    const auto tables = LoadTables(shippedData, problems);
    if (!tables) return problems;
    for (const auto& row : tables->Levels.GetAllDataRows()) {
        const auto summary = tables->Summaries.GetDataRow(row.AdventureId());
        if (!summary) {
            problems.push_back(
                fmt::format("level {0}: no adventure {1}", row.Id(), row.AdventureId()));
            continue;
        }
        const auto asset = summary->GetConfigAssetPath(row.Level());
        const auto file = GameFramework::MapAssetPath(asset, shippedData);
        const auto text = file ? engine::ReadWholeFile(*file) : std::nullopt;
        if (!text) {
            problems.push_back(fmt::format("level {0}: {1} is missing", row.Id(), asset));
            continue;
        }
        // A parse that throws is turned into a problem of this level, so the levels after it are
        // still checked. A parse that yields no object is reported as an empty file.
        try {
            const auto level =
                Velmora::scripts::GameLogic::JsonConvertHelper::ToObject<AdventureGameLevelConfig>(
                    *text);
            const std::string problem =
                level ? LevelProblem(row, *level, tables->ItemIds) : "empty file";
            if (!problem.empty())
                problems.push_back(fmt::format("level {0} ({1}): {2}", row.Id(), asset, problem));
        } catch (const std::exception& e) {
            problems.push_back(fmt::format("level {0} ({1}): {2}", row.Id(), asset, e.what()));
        }
    }
    return problems;
}

std::optional<GameFramework::PackageManifest> BuildManifest(const PackSources& sources,
                                                            std::vector<std::string>& problems) {
    // The assignment drops whatever the caller's list held before; everything after this appends
    // to it.
    problems = CheckAdventureLevels(sources.ShippedData);
    const auto tables = LoadTables(sources.ShippedData, problems);
    if (!tables || !problems.empty()) return std::nullopt;

    GameFramework::PackageManifest manifest{kPackageName, {}, {}};
    // Maps an asset path to its index in manifest.Files. An index stays right when the vector
    // grows and moves its elements, which a stored pointer would not.
    std::map<std::string, std::size_t> byAddress;
    // Adds an asset once and merges tags on later calls: a picture shared by levels of adventures
    // 1 and 2 becomes one file tagged Adventure_1 and Adventure_2. The returned pointer is good
    // only until the next call, since push_back may move the files.
    const auto add = [&](const std::string& asset, std::vector<std::string> tags) {
        if (const auto known = byAddress.find(asset); known != byAddress.end()) {
            auto& file = manifest.Files[known->second];
            for (auto& tag : tags)
                if (!file.HasAnyTag({tag})) file.Tags.push_back(std::move(tag));
            return &file;
        }
        const auto path = Locate(sources, asset);
        const auto digest = path ? GameFramework::DigestFile(*path) : std::nullopt;
        // The prefix test has to come before the substr below, which cuts that many characters off
        // the front to get the file's name.
        if (!digest || !asset.starts_with(GameFramework::GameAssetPrefix)) {
            problems.push_back("missing " + asset);
            // The cast gives this return the same type as the others, as the lambda's return type
            // is deduced from all of them.
            return static_cast<GameFramework::PackageFile*>(nullptr);
        }
        GameFramework::PackageFile file;
        file.Name = asset.substr(GameFramework::GameAssetPrefix.size());
        file.Address = asset;
        file.Size = digest->Length;
        file.Hash = GameFramework::PackageHashText(digest->Hash);
        file.Tags = std::move(tags);
        byAddress[asset] = manifest.Files.size();
        manifest.Files.push_back(std::move(file));
        return &manifest.Files.back();
    };
    for (const auto& summary : tables->Summaries.GetAllDataRows()) {
        const std::string id = std::to_string(summary.Id());
        if (auto* cover =
                add(summary.CoverAssetPath(), {"Adventure_" + id, "Adventure_Cover_" + id}))
            cover->Aliases.push_back("adventure_cover_" + id);
    }
    for (const auto& row : tables->Levels.GetAllDataRows()) {
        const std::string id = std::to_string(row.AdventureId());
        add(row.ImageAssetPath(), {"Adventure_" + id});
        // The row can be dereferenced without a test because CheckAdventureLevels has already
        // reported any level whose adventure does not exist, and a reported problem ends this
        // function earlier.
        add(tables->Summaries.GetDataRow(row.AdventureId())->GetConfigAssetPath(row.Level()),
            {"Adventure_" + id, "LevelConfig"});
    }
    // Checked after both loops, so all missing files are listed together.
    if (!problems.empty()) return std::nullopt;
    // The version covers names and content hashes in manifest order, so renaming a file or
    // reordering the table rows also gives a new version.
    std::string digest;
    for (const auto& file : manifest.Files)
        digest += file.Name + ":" + file.Hash + ";";
    manifest.PackageVersion = "v" + GameFramework::PackageHashText(GameFramework::Crc32(digest));
    return manifest;
}

bool WritePack(const PackSources& sources, const fs::path& out,
               std::vector<std::string>& problems) {
    const auto manifest = BuildManifest(sources, problems);
    // Leaving before remove_all keeps the previous package in place when a check fails.
    if (!manifest) return false;
    std::error_code code;
    fs::remove_all(out, code);
    for (const auto& file : manifest->Files) {
        const auto from = Locate(sources, file.Address);
        const auto bytes = from ? engine::ReadWholeFile(*from) : std::nullopt;
        if (!bytes || !engine::WriteFileAtomically(out / file.Name, *bytes)) {
            problems.push_back("cannot copy " + file.Address);
            return false;
        }
    }
    // The manifest and the version file come last, after every packed file has been copied, and
    // the version file follows the manifest it points to. A failed copy therefore leaves a folder
    // without a version file.
    const std::string version = manifest->PackageVersion;
    if (!engine::WriteFileAtomically(out / fmt::format("{0}_{1}.json", kPackageName, version),
                                     GameFramework::WritePackageManifest(*manifest)) ||
        !engine::WriteFileAtomically(out / (std::string(kPackageName) + ".version"),
                                     version + "\n")) {
        problems.push_back("cannot write the manifest into " + out.string());
        return false;
    }
    return true;
}

}  // namespace adventure_pack
