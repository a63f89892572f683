/*
 * Checks SettingsStore against real files in a temporary folder, through the calls a game makes:
 * set, save, reopen, read. Tests damage, remove or replace the main file and its ".bak" neighbour,
 * then open a store and judge it by LoadedFrom(), the typed getters and the captured log. A store
 * tries the main file first, then the backup, and otherwise starts empty. What is on disk is
 * mostly checked by opening a second store on the same path. Changes stay in memory until Save(),
 * which may hand them to a worker that Flush() waits for.
 */
#include "framework/settings/SettingsStore.h"
#include "support/QuarantinedFiles.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace fs = std::filesystem;
using GameFramework::SettingsSource;
using GameFramework::SettingsStore;
using nlohmann::json;

class SettingsStoreTest : public ::testing::Test {
  protected:
    // The text of the newest copy of `p` set aside as damaged, "<none>" when there is none.
    static std::string Aside(const fs::path& p) {
        return testsupport::NewestQuarantinedText(p).value_or("<none>");
    }
    fs::path Backup() const { return fs::path(path_.string() + ".bak"); }
    // Puts text on disk without a store, so a test can plant content that Save() would not write.
    // A failed ASSERT_TRUE leaves just this helper: the calling test is marked failed but runs on.
    void WriteRaw(const fs::path& p, const std::string& text) const {
        ASSERT_TRUE(engine::WriteFileAtomically(p, text));
    }
    // A store saved twice: the backup then holds "generation" 1, the main file 2.
    void SaveTwoGenerations() const {
        // The second Save() is what makes the backup: it keeps the file with 1 before 2 takes its
        // place.
        SettingsStore store(path_);
        store.SetInt("generation", 1);
        ASSERT_TRUE(store.Save());
        store.SetInt("generation", 2);
        ASSERT_TRUE(store.Save());
    }

    // Order matters: members are initialised from top to bottom, and dir_ and path_ are built from
    // temp_.
    testsupport::ScopedTempDir temp_{"settings"};
    const fs::path dir_ = temp_.Path();
    const fs::path path_ = dir_ / "data" / "settings.json";
};

TEST_F(SettingsStoreTest, MissingFileStartsEmptyAndQuiet) {
    // The capture has to exist before the store, because loading, and with it any warning, happens
    // in the constructor.
    engine::ScopedLogCapture log;
    SettingsStore store(path_);
    EXPECT_EQ(store.LoadedFrom(), SettingsSource::None);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_FALSE(store.Has("BestScore"));
    EXPECT_EQ(store.GetInt("BestScore", 5), 5);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, ValuesSurviveASaveAndAReload) {
    const json snapshot = {{"CurrentScore", 120}, {"BoardMap", {{"Width", 8}, {"Height", 8}}}};
    {
        SettingsStore store(path_);
        store.SetBool("IsMuteSound", true);
        store.SetInt("BestScore", 4321);
        store.SetInt("Lowest", std::numeric_limits<std::int32_t>::min());
        store.SetInt("Highest", std::numeric_limits<std::int32_t>::max());
        store.SetInt64("last_login_time", 4'102'444'800);  // past 2038
        store.SetFloat("Volume", 0.1f);
        store.SetString("Name", "Zoë ★");
        store.SetString("Empty", "");
        store.SetObject("GameClassicSnapshot", snapshot);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    SettingsStore reloaded(path_);
    EXPECT_EQ(reloaded.LoadedFrom(), SettingsSource::Main);
    EXPECT_TRUE(reloaded.GetBool("IsMuteSound"));
    EXPECT_EQ(reloaded.GetInt("BestScore"), 4321);
    EXPECT_EQ(reloaded.GetInt("Lowest"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reloaded.GetInt("Highest"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reloaded.GetInt64("last_login_time"), 4'102'444'800);
    EXPECT_EQ(reloaded.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(reloaded.GetString("Name"), "Zoë ★");
    // Has() and a default other than "" tell a stored empty string from a missing key.
    EXPECT_TRUE(reloaded.Has("Empty"));
    EXPECT_EQ(reloaded.GetString("Empty", "default"), "");
    EXPECT_EQ(reloaded.GetObject("GameClassicSnapshot"), snapshot);
    EXPECT_FALSE(reloaded.GetObject("Adventure_1_1").has_value());
}

TEST_F(SettingsStoreTest, ChangesReachTheFileOnlyWithSave) {
    SettingsStore store(path_);
    store.SetInt("GuideStep", 2);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(SettingsStore(path_).Has("GuideStep"));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(path_).GetInt("GuideStep"), 2);
}

TEST_F(SettingsStoreTest, RemovedKeyStaysRemovedAfterReload) {
    {
        SettingsStore store(path_);
        store.SetObject("GameClassicSnapshot", json{{"CurrentScore", 1}});
        store.SetInt("BestScore", 3);
        // Saved with the key first, so the removal has to replace an entry already on disk. The
        // backup still holds the snapshot afterwards, but is not read while the main file is good.
        ASSERT_TRUE(store.Save());
        EXPECT_TRUE(store.Remove("GameClassicSnapshot"));
        EXPECT_FALSE(store.Remove("GameClassicSnapshot"));
        EXPECT_FALSE(store.Has("GameClassicSnapshot"));
        ASSERT_TRUE(store.Save());
    }
    SettingsStore reloaded(path_);
    EXPECT_FALSE(reloaded.Has("GameClassicSnapshot"));
    EXPECT_EQ(reloaded.GetInt("BestScore"), 3);
}

TEST_F(SettingsStoreTest, EachSaveKeepsThePreviousFileAsBackup) {
    {
        SettingsStore store(path_);
        store.SetInt("generation", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(fs::exists(Backup()));  // nothing to keep on the first save
    }
    // The new store opens on the file holding 1 and sets 1 again, so the backup ends with 1
    // whether or not that first save rewrites the file.
    SaveTwoGenerations();
    // A missing backup becomes JSON null, on which value() throws, so the test fails; a backup
    // without the key gives 0.
    auto backup = json::parse(engine::ReadWholeFile(Backup()).value_or("null"));
    EXPECT_EQ(backup.value("generation", 0), 1);
    EXPECT_EQ(SettingsStore(path_).GetInt("generation"), 2);
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndPlayGoesOnEmpty) {
    // Anything but a JSON object is not a settings file.
    for (const std::string text : {"", "{\"BestScore\": 1", "[1, 2]", "5", "null", "\x01\xff"}) {
        SCOPED_TRACE(text);
        // Leaves nothing of the previous text's round behind, so no earlier copy can be loaded or
        // mistaken for this one's.
        fs::remove_all(dir_);
        WriteRaw(path_, text);
        engine::ScopedLogCapture log;
        SettingsStore store(path_);
        EXPECT_EQ(store.LoadedFrom(), SettingsSource::None);
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_FALSE(fs::exists(path_));
        EXPECT_EQ(Aside(path_), text);
        EXPECT_TRUE(log.Contains("damaged"));
        EXPECT_TRUE(log.Contains("empty settings"));

        store.SetInt("BestScore", 9);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(SettingsStore(path_).GetInt("BestScore"), 9);
        EXPECT_EQ(Aside(path_), text);
    }
}

TEST_F(SettingsStoreTest, DamagedFileFallsBackToTheBackup) {
    SaveTwoGenerations();
    WriteRaw(path_, "{\"generation\": 3, trunc");
    engine::ScopedLogCapture log;
    SettingsStore store(path_);
    EXPECT_EQ(store.LoadedFrom(), SettingsSource::Backup);
    EXPECT_EQ(store.GetInt("generation"), 1);
    EXPECT_NE(Aside(path_), "<none>");
    EXPECT_TRUE(log.Contains("backup"));

    // The main file is written again at the next save, even with nothing changed, and the good
    // backup is not replaced by anything unreadable.
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(path_).LoadedFrom(), SettingsSource::Main);
    EXPECT_EQ(SettingsStore(path_).GetInt("generation"), 1);
}

TEST_F(SettingsStoreTest, SaveInterruptedBeforeTheNewFileUsesTheBackup) {
    SaveTwoGenerations();
    fs::remove(path_);  // what a crash after keeping the backup leaves
    SettingsStore store(path_);
    EXPECT_EQ(store.LoadedFrom(), SettingsSource::Backup);
    EXPECT_EQ(store.GetInt("generation"), 1);
}

TEST_F(SettingsStoreTest, UnreadableMainFileNeverReplacesAGoodBackup) {
    SaveTwoGenerations();
    fs::remove(path_);
    // The child folder keeps this one from being removed or replaced as an empty folder could be.
    fs::create_directories(path_ / "inner");  // exists, cannot be read as a file
    SettingsStore store(path_);
    EXPECT_EQ(store.LoadedFrom(), SettingsSource::Backup);
    // Nothing was set, yet this Save() does try to write, because a store loaded from the backup
    // counts as changed. The failure must keep that mark for another try and leave the backup at
    // 1.
    EXPECT_FALSE(store.Save());  // a folder cannot be replaced by a file
    EXPECT_TRUE(store.HasUnsavedChanges());
    auto backup = json::parse(engine::ReadWholeFile(Backup()).value_or("null"));
    EXPECT_EQ(backup.value("generation", 0), 1);
}

TEST_F(SettingsStoreTest, BothCopiesDamagedStartsEmptyAndKeepsBothAside) {
    SaveTwoGenerations();
    WriteRaw(path_, "garbage");
    WriteRaw(Backup(), "more garbage");
    SettingsStore store(path_);
    EXPECT_EQ(store.LoadedFrom(), SettingsSource::None);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_EQ(Aside(path_), "garbage");
    EXPECT_EQ(Aside(Backup()), "more garbage");
}

TEST_F(SettingsStoreTest, ValueOfAnotherTypeReadsAsTheDefaultWithAWarning) {
    // The file is good JSON, so nothing is set aside: a wrong type is found by the getter that
    // reads it. For GetInt, 3000000000 is above 2147483647 and -3000000000 below -2147483648;
    // "huge" is above even the signed 64-bit limit of 9223372036854775807.
    WriteRaw(path_, R"({
        "text": "7", "flag": true, "whole": 3, "fraction": 2.5, "object": {"a": 1},
        "big": 3000000000, "huge": 18446744073709551615, "tiny": -3000000000,
        "overflowFloat": 1e300, "nothing": null
    })");
    SettingsStore store(path_);
    ASSERT_EQ(store.LoadedFrom(), SettingsSource::Main);

    struct IntCase {
        const char* key;
        bool warns;
        std::int32_t expected;
    };
    // No value here is -1, so getting it proves the default was used: true does not become 1, 2.5
    // is not cut to 2 and "7" is not parsed. An absent key stays silent, while a stored null
    // warns.
    for (const IntCase& c :
         {IntCase{"text", true, -1}, IntCase{"flag", true, -1}, IntCase{"fraction", true, -1},
          IntCase{"object", true, -1}, IntCase{"big", true, -1}, IntCase{"tiny", true, -1},
          IntCase{"huge", true, -1}, IntCase{"nothing", true, -1}, IntCase{"whole", false, 3},
          IntCase{"absent", false, -1}}) {
        SCOPED_TRACE(c.key);
        engine::ScopedLogCapture log;
        EXPECT_EQ(store.GetInt(c.key, -1), c.expected);
        EXPECT_EQ(log.Contains(c.key), c.warns);
    }

    // Five of the reads below warn: huge, whole as a bool, text and overflowFloat as floats, and
    // whole as a string. 1e300 fits a double but not a float, whose largest value is about 3.4e38.
    engine::ScopedLogCapture log;
    EXPECT_EQ(store.GetInt64("big", -1), 3'000'000'000);
    EXPECT_EQ(store.GetInt64("huge", -1), -1);
    EXPECT_EQ(store.GetBool("whole", false), false);
    EXPECT_EQ(store.GetFloat("whole", 0.0f), 3.0f);  // whole numbers are numbers too
    EXPECT_EQ(store.GetFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(store.GetFloat("overflowFloat", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("whole", "def"), "def");
    EXPECT_EQ(store.GetObject("whole"), json(3));  // an object may be any JSON value
    EXPECT_GE(log.Lines().size(), 5u);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Warning);
}

TEST_F(SettingsStoreTest, NonFiniteFloatIsRefusedAndTheOldValueKept) {
    SettingsStore store(path_);
    store.SetFloat("Volume", 0.5f);
    // JSON cannot express NaN or infinity, so the setter refuses them, with one warning for each
    // call, before they can reach a save.
    engine::ScopedLogCapture log;
    store.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("Volume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(SettingsStoreTest, TextThatIsNotUtf8DoesNotStopTheSave) {
    SettingsStore store(path_);
    // The byte 0xff cannot occur in UTF-8, and nlohmann's dump() throws on such text by default.
    // One bad string must not cost the other settings, so the byte comes back as U+FFFD, the three
    // bytes EF BF BD.
    store.SetString("Name", std::string("bad \xff byte"));
    store.SetInt("BestScore", 77);
    ASSERT_TRUE(store.Save());
    SettingsStore reloaded(path_);
    EXPECT_EQ(reloaded.LoadedFrom(), SettingsSource::Main);
    EXPECT_EQ(reloaded.GetInt("BestScore"), 77);
    EXPECT_EQ(reloaded.GetString("Name"), "bad \xEF\xBF\xBD byte");
}

TEST_F(SettingsStoreTest, SaveWithoutChangesWritesNothing) {
    SettingsStore store(path_);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(path_));
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    const auto written = fs::last_write_time(path_);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(fs::last_write_time(path_), written);
    // A second write would have kept the first file as the backup, so this check holds even where
    // file times are too coarse to differ.
    EXPECT_FALSE(fs::exists(Backup()));
}

TEST_F(SettingsStoreTest, OpeningRemovesTheTemporaryFileOfAnInterruptedSave) {
    SaveTwoGenerations();
    // A save killed before its rename: the partial text never replaced the file.
    const fs::path leftover = path_.parent_path() / "settings.json.tmp-Q7x9Kp";
    WriteRaw(leftover, "{\"generation\": 3");
    SettingsStore store(path_);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(store.GetInt("generation", 0), 2);
    EXPECT_TRUE(fs::exists(Backup()));
}

// A window's store writes on a worker: what Save() handed over is on disk after Flush or the
// store's end, and a write that failed there is told at the next Save(), its changes kept.
TEST_F(SettingsStoreTest, WritesInTheBackgroundReachTheFileAndTellFailuresAtTheNextSave) {
    {
        SettingsStore store(path_);
        store.WriteInBackground();
        store.SetInt("generation", 1);
        ASSERT_TRUE(store.Save());
        // Flush() waits for the worker; without it the second store could open the file before the
        // write is done.
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(SettingsStore(path_).GetInt("generation"), 1);
        store.SetInt("generation", 2);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(SettingsStore(path_).GetInt("generation"), 2) << "the end wrote what waited";
    auto backup = json::parse(engine::ReadWholeFile(Backup()).value_or("null"));
    EXPECT_EQ(backup.value("generation", 0), 1) << "the previous file kept as the backup";

    SettingsStore store(path_);
    int told = 0;
    store.SetSaveFailedHandler([&] { ++told; });
    store.WriteInBackground();
    // The file's place taken by a folder: the write fails on the worker.
    fs::remove(path_);
    fs::create_directories(path_ / "inner");
    store.SetInt("generation", 3);
    // With a worker, true means no more than that the data was accepted. The failure shows in
    // Flush() and in the handler, which has run once by the time Flush() returns.
    EXPECT_TRUE(store.Save()) << "handed over";
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(store.HasUnsavedChanges());
    fs::remove_all(path_);
    // No value is set again: the 3 from the failed write is still held as unsaved, and this Save()
    // can write it now that the folder is gone.
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(SettingsStore(path_).GetInt("generation"), 3);
}
