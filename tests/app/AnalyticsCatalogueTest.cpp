// The real game, played by its scripted player on a fresh player folder, twice: the analytics
// services' files must hold the game's events in the order a player made them.
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One scripted Classic game; true when the game ended by itself with code 0.
bool PlayOneGame(const fs::path& folder) {
    const std::string command =
        std::string(GAME_BINARY) + " --headless --autoplay 1 --seed 5 --server http://127.0.0.1:9" +
        " --data-dir '" + folder.string() + "' > '" + (folder / "run.log").string() + "' 2>&1";
    return std::system(command.c_str()) == 0;
}

struct Record {
    std::string name;
    nlohmann::ordered_json params;
};

std::vector<Record> EventsOf(const fs::path& file) {
    std::vector<Record> events;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto record = nlohmann::ordered_json::parse(line, nullptr, false);
        if (record.is_object() && record["kind"] == "event")
            events.push_back({record["name"].get<std::string>(), record["params"]});
    }
    return events;
}

std::vector<std::string> Names(const std::vector<Record>& events) {
    std::vector<std::string> names;
    for (const Record& e : events)
        names.push_back(e.name);
    return names;
}

// True when `wanted` appears in `names` in this order (other names may come between).
bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
    auto at = names.begin();
    for (const std::string& name : wanted) {
        at = std::find(at, names.end(), name);
        if (at == names.end()) return false;
        ++at;
    }
    return true;
}

TEST(AnalyticsCatalogue, AScriptedClassicGameLeavesItsEventsInOrderInTheServicesFiles) {
    testsupport::ScopedTempDir folder("catalogue");
    fs::create_directories(folder.Path());
    // A player past the tutorial, whose placements and clears are numbered.
    std::ofstream(folder.Path() / "settings.json") << R"({"GuideStep": 3})";
    ASSERT_TRUE(PlayOneGame(folder.Path()));
    ASSERT_TRUE(PlayOneGame(folder.Path()));

    const auto app = EventsOf(folder.Path() / "analytics_app.jsonl");
    const auto names = Names(app);
    EXPECT_TRUE(InOrder(
        names, {"screen_adapt", "open_app", "download", "ClassicGameStart", "ClassicGameStart_1",
                "ClassicPlaceBlock_1", "ClassicPlaceBlock_2", "ClassicClearBlock_1",
                "ClassicGameEnd", "ClassicGameEnd_1", "ad_view", "screen_adapt", "ClassicGameStart",
                "ClassicGameStart_2", "ClassicGameEnd", "ClassicGameEnd_2"}));
    EXPECT_EQ(std::count(names.begin(), names.end(), "open_app"), 1);
    const auto start = std::find_if(app.begin(), app.end(),
                                    [](const Record& e) { return e.name == "ClassicGameStart"; });
    ASSERT_NE(start, app.end());
    EXPECT_EQ(start->params["IsNew"], "New");
    const auto end = std::find_if(app.begin(), app.end(),
                                  [](const Record& e) { return e.name == "ClassicGameEnd"; });
    ASSERT_NE(end, app.end());
    std::vector<std::string> keys;
    for (const auto& [key, value] : end->params.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"highest", "score", "duration", "reward_ad_status",
                                              "watch_ad", "revival", "game_count", "place_count"}));
    // The revival's video comes first (the scripted player opens and closes it); the game end's
    // interstitial follows.
    const auto ad = std::find_if(app.begin(), app.end(), [](const Record& e) {
        return e.name == "ad_view" && e.params.value("ad_type", "") == "interstitial";
    });
    ASSERT_NE(ad, app.end());
    // Whether the house network has an ad loaded by the game's end depends on the machine's
    // speed (it loads in real time); the record's form does not.
    const std::string result = ad->params.value("ad_result", "");
    EXPECT_TRUE(result == "success" || result == "fail") << result;
    EXPECT_EQ(ad->params.dump(),
              R"({"ad_type":"interstitial","ad_result":")" + result +
                  R"(","ad_source":"ClassicGameEnd"})");

    // The event-tracking service gets only the chosen names; the game-analytics service gets
    // the progression of each game.
    const auto tracking = Names(EventsOf(folder.Path() / "analytics_tracking.jsonl"));
    EXPECT_EQ(std::count(tracking.begin(), tracking.end(), "view_open"), 0);
    EXPECT_TRUE(InOrder(tracking, {"open_app", "ClassicGameStart", "ClassicGameEnd", "ad_view"}));
    std::ifstream progress(folder.Path() / "analytics_progress.jsonl");
    const std::string text((std::istreambuf_iterator<char>(progress)), {});
    EXPECT_NE(
        text.find(R"("kind":"progression","name":"Complete","params":{"level01":"ClassicGame")"),
        std::string::npos);
}

}  // namespace
