// Every reader of JSON that comes from outside the program refuses a document nested too deeply
// or too large before building it, instead of exhausting the stack.
#include "ad_sdk/platform/ConfigFile.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/settings/SettingsStore.h"
#include "game_rules/records/JsonConvertError.h"
#include "game_rules/records/JsonConvertHelper.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using GameFramework::SettingsSource;
using GameFramework::SettingsStore;
namespace Json = Velmora::scripts::GameLogic::JsonConvertHelper;

// A document of `depth` nested arrays inside an object member, as each reader expects one.
std::string DeepDocument(int depth) {
    // Depth 2 gives {"frames":[[]]}. The brackets balance, so the text is valid JSON at any depth.
    return "{\"frames\":" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
}

// Pairs a reader with its own way of showing a refusal, so that the same two documents can be
// tried on all of them.
struct Reader {
    const char* name;
    // Reads `text` as that reader's input (written to `file` where it reads files); true when
    // the reader refused it.
    std::function<bool(const fs::path& file, const std::string& text)> refuses;
};

// The signs of refusal differ: a fallback to the backup, a file taken away, a status or an
// exception. An exception of another type is not caught here and fails the test.
const Reader kReaders[] = {
    {"Settings",
     [](const fs::path& file, const std::string& text) {
         {
             // The first save writes 77; the second writes 78 and leaves 77 as the backup. Reading
             // 77 later therefore proves that the backup was used, since the main file had last
             // held 78.
             SettingsStore good(file);
             good.SetInt("BestScore", 77);
             good.Save();
             good.SetInt("BestScore", 78);
             good.Save();  // the backup holds 77
         }
         EXPECT_TRUE(engine::WriteFileAtomically(file, text));
         SettingsStore store(file);
         EXPECT_EQ(store.GetInt("BestScore"), 77);
         return store.LoadedFrom() == SettingsSource::Backup;
     }},
    {"KeyValueStore",
     [](const fs::path& file, const std::string& text) {
         // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
         // lambda that returns bool.
         EXPECT_TRUE(engine::WriteFileAtomically(file, text));
         engine::KeyValueStore store(file);
         // The file was written just above, so its absence shows that the store moved it out of
         // the way while opening.
         return !store.HasKey("frames") && !fs::exists(file);
     }},
    {"RemoteConfigurationFile",
     [](const fs::path& file, const std::string& text) {
         EXPECT_TRUE(engine::WriteFileAtomically(file, text));
         return ZQ::LoadConfigFile(file).status == ZQ::ConfigFileResult::Status::Malformed;
     }},
    {"AtlasFrames",
     [](const fs::path&, const std::string& text) {
         try {
             engine::ParseAtlasDescription(text, "deep");
         } catch (const engine::AtlasFormatError&) {
             return true;
         }
         return false;
     }},
    {"SavedGame",
     [](const fs::path&, const std::string& text) {
         try {
             Json::ToObject<Velmora::scripts::GameLogic::ClassicGameSnapshotData>(text);
         } catch (const Velmora::scripts::GameLogic::JsonConvertError&) {
             return true;
         }
         return false;
     }},
};

class OutsideJsonReaders : public ::testing::TestWithParam<Reader> {
  protected:
    // Must stay above file_, which is initialised from it; members are built in order of
    // declaration.
    testsupport::ScopedTempDir temp_{"deepjson"};
    const fs::path file_ = temp_.Path() / "input.json";
};

TEST_P(OutsideJsonReaders, RefuseAHundredThousandNestedArrays) {
    engine::ScopedLogCapture log;
    // The document is 200,011 characters long, far below sixteen mebibytes, so its size does not
    // hide the effect of its depth.
    EXPECT_TRUE(GetParam().refuses(file_, DeepDocument(100'000)));
}

TEST_P(OutsideJsonReaders, RefuseADocumentPastSixteenMebibytes) {
    engine::ScopedLogCapture log;
    // The string holds 16,777,217 characters, one more than sixteen mebibytes, and nests only one
    // level, so depth plays no part.
    const std::string huge = "{\"frames\":\"" + std::string(16u * 1024u * 1024u + 1u, 'x') + "\"}";
    EXPECT_TRUE(GetParam().refuses(file_, huge));
}

INSTANTIATE_TEST_SUITE_P(Readers, OutsideJsonReaders, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsWriter, RefusesAValueItCouldNotReadBack) {
    testsupport::ScopedTempDir temp{"deepjson"};
    SettingsStore store(temp.Path() / "settings.json");
    nlohmann::json deep = nlohmann::json::array();
    // Starts from one empty array and wraps it 100 times, giving 101 levels. Moving avoids copying
    // the growing value in each round.
    for (int i = 0; i < 100; ++i) {
        nlohmann::json outer = nlohmann::json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    engine::ScopedLogCapture log;
    // The braces make an object, {"a":[1,2]}.
    EXPECT_TRUE(store.SetObject("shallow", nlohmann::json{{"a", {1, 2}}}));
    // The refusal comes when the value is set, not at Save, so the store keeps its earlier value
    // and can still be written.
    EXPECT_FALSE(store.SetObject("deep", deep));
    EXPECT_FALSE(store.Has("deep"));
    ASSERT_TRUE(store.Save());
    // A fresh store reads the file back; Main shows that it did not need the backup.
    EXPECT_EQ(SettingsStore(temp.Path() / "settings.json").LoadedFrom(), SettingsSource::Main);
}

}  // namespace
