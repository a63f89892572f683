/*
 * Exercises a key-value store kept as a JSON object in one file, through the cycle of opening,
 * reading with a default, changing, saving and opening again. The fixture supplies a path in a
 * temporary directory, where no file exists until a test writes one or saves. Tests that start
 * from particular file contents write the raw text first and construct the store afterwards,
 * because construction is when the file is read. Log captures are likewise set up ahead of the
 * call whose message they should catch.
 */
#include "engine/io/KeyValueStore.h"
#include "support/QuarantinedFiles.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>

namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
  protected:
    // Must stay the first member: dir_ and file_ are initialised from it in declaration order.
    testsupport::ScopedTempDir temp_{"kvstore"};
    fs::path dir_ = temp_.Path();
    fs::path file_ = dir_ / "prefs.json";
};

TEST_F(KeyValueStoreTest, ValuesSurviveSaveAndReopen) {
    {
        // The inner scope ends this store before the second one opens, so the values below can
        // only have come from disk.
        engine::KeyValueStore store(file_);
        store.SetInt("count", -42);
        ASSERT_TRUE(store.SetFloat("volume", 0.75f));
        // A float without a fraction is its own case: GetFloat gives the default for an integer
        // entry, so a 2.0 that came back from the file as an integer would be lost.
        ASSERT_TRUE(store.SetFloat("whole", 2.0f));
        store.SetString("name", "héllo \"quoted\"\n");
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save());
    }
    engine::KeyValueStore reopened(file_);
    EXPECT_EQ(reopened.GetInt("count"), -42);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.75f);
    EXPECT_EQ(reopened.GetFloat("whole"), 2.0f);
    EXPECT_EQ(reopened.GetString("name"), "héllo \"quoted\"\n");
    EXPECT_TRUE(reopened.HasKey("empty"));
    // A stored empty string is a value, so the default must not replace it.
    EXPECT_EQ(reopened.GetString("empty", "default"), "");
}

TEST_F(KeyValueStoreTest, MissingKeyOrOtherKindGivesTheDefault) {
    engine::KeyValueStore store(file_);
    store.SetInt("i", 3);
    store.SetString("s", "3");
    ASSERT_TRUE(store.SetFloat("f", 3.0f));
    EXPECT_EQ(store.GetInt("none", 7), 7);
    // "s" holds the text "3", yet kinds are not converted: a string, float or int asked for as
    // another kind counts as absent.
    EXPECT_EQ(store.GetInt("s", 7), 7);
    EXPECT_EQ(store.GetInt("f", 7), 7);
    EXPECT_EQ(store.GetFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    store.DeleteKey("i");
    EXPECT_FALSE(store.HasKey("i"));
    // Deleting an absent key is allowed and does nothing.
    store.DeleteKey("never-there");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("s"));
}

TEST_F(KeyValueStoreTest, MissingFileStartsEmptyAndIsOnlyCreatedBySave) {
    engine::KeyValueStore store(file_);
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_FALSE(fs::exists(file_));
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(fs::exists(file_));
}

TEST_F(KeyValueStoreTest, CorruptFileIsMovedAsideReportedAndNotOverwritten) {
    ASSERT_TRUE(engine::WriteFileAtomically(file_, "{\"a\": 1,"));
    // Has to precede the store, whose constructor reports the damage.
    engine::ScopedLogCapture log;
    engine::KeyValueStore store(file_);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(log.Contains("not a JSON object"));
    // With no quarantined copy, value_or yields "" and the comparison fails instead of reading an
    // empty optional.
    EXPECT_EQ(testsupport::NewestQuarantinedText(file_).value_or(""), "{\"a\": 1,");

    store.SetInt("b", 2);
    ASSERT_TRUE(store.Save());
    // Saving writes a new file at the old path and leaves the earlier copy as it was.
    EXPECT_EQ(testsupport::NewestQuarantinedText(file_).value_or(""), "{\"a\": 1,");
    EXPECT_EQ(engine::KeyValueStore(file_).GetInt("b"), 2);
}

TEST_F(KeyValueStoreTest, JsonThatIsNotAnObjectCountsAsCorrupt) {
    // Well-formed JSON, but the top level has to be an object to hold keys.
    ASSERT_TRUE(engine::WriteFileAtomically(file_, "[1, 2]"));
    engine::ScopedLogCapture log;
    engine::KeyValueStore store(file_);
    EXPECT_EQ(testsupport::QuarantinedCopies(file_).size(), 1u);
    EXPECT_FALSE(fs::exists(file_));
}

TEST_F(KeyValueStoreTest, EntriesOfUnknownKindsAreKeptAcrossASave) {
    ASSERT_TRUE(engine::WriteFileAtomically(
        file_, R"({"flag": true, "list": [1, 2], "big": 9999999999, "n": 5})"));
    engine::KeyValueStore store(file_);
    EXPECT_EQ(store.GetInt("big", -1), -1);  // beyond an int: not readable as one
    EXPECT_EQ(store.GetInt("n"), 5);
    // Only "n" changes; the save must still write back the entries that the typed getters cannot
    // read.
    store.SetInt("n", 6);
    ASSERT_TRUE(store.Save());
    // Parsed directly, not through the store, to see entries for which it has no getter.
    const auto saved = nlohmann::json::parse(engine::ReadWholeFile(file_).value_or("{}"));
    EXPECT_EQ(saved.at("flag"), true);
    EXPECT_EQ(saved.at("list"), nlohmann::json::array({1, 2}));
    EXPECT_EQ(saved.at("big"), 9999999999LL);
    EXPECT_EQ(saved.at("n"), 6);
}

TEST_F(KeyValueStoreTest, NonFiniteFloatsAreRefused) {
    engine::KeyValueStore store(file_);
    ASSERT_TRUE(store.SetFloat("f", 1.0f));
    engine::ScopedLogCapture log;
    EXPECT_FALSE(store.SetFloat("f", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(store.SetFloat("f", std::numeric_limits<float>::infinity()));
    // A refused write leaves the previous value in place; JSON has no number for NaN or infinity.
    EXPECT_EQ(store.GetFloat("f"), 1.0f);
}

TEST_F(KeyValueStoreTest, FloatBeyondFloatRangeInTheFileReadsAsTheDefault) {
    // 1e300 fits a double but not a float, whose largest value is about 3.4e38.
    ASSERT_TRUE(engine::WriteFileAtomically(file_, R"({"f": 1e300})"));
    engine::KeyValueStore store(file_);
    EXPECT_EQ(store.GetFloat("f", -1.0f), -1.0f);
}

TEST_F(KeyValueStoreTest, StoreWithoutFileCannotSave) {
    engine::KeyValueStore store;
    store.SetInt("a", 1);
    engine::ScopedLogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("no file"));
}

TEST_F(KeyValueStoreTest, ReopeningForgetsWhatWasInMemory) {
    engine::KeyValueStore store(file_);
    store.SetInt("unsaved", 1);
    // Opening replaces the entries in memory; unsaved ones are dropped, not carried over to the
    // new file.
    store.Open(dir_ / "other.json");
    EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST_F(KeyValueStoreTest, OnlyAChangeSinceOpeningOrTheLastGoodSaveIsUnsaved) {
    engine::KeyValueStore store(file_);
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_FALSE(store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(store.HasUnsavedChanges());

    // Order matters: SetInt creates the "a" that DeleteKey removes, and "f" and "s" are still
    // there for DeleteAll. Without them the deletions would change nothing and leave the store
    // without unsaved changes.
    const std::function<void(engine::KeyValueStore&)> changes[] = {
        [](engine::KeyValueStore& s) { s.SetInt("a", 1); },
        [](engine::KeyValueStore& s) { s.SetFloat("f", 0.5f); },
        [](engine::KeyValueStore& s) { s.SetString("s", "x"); },
        [](engine::KeyValueStore& s) { s.DeleteKey("a"); },
        [](engine::KeyValueStore& s) { s.DeleteAll(); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i](store);
        EXPECT_TRUE(store.HasUnsavedChanges());
        // Saving inside the loop makes the next change start from a clean state, so its flag
        // cannot be left over from this one.
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }

    // A save that fails leaves the change unsaved.
    engine::KeyValueStore noFile;
    noFile.SetInt("a", 1);
    engine::ScopedLogCapture log;
    EXPECT_FALSE(noFile.Save());
    EXPECT_TRUE(noFile.HasUnsavedChanges());
}

TEST_F(KeyValueStoreTest, OpeningRemovesTheTemporaryFileOfAnInterruptedSave) {
    {
        engine::KeyValueStore store(file_);
        store.SetInt("count", 1);
        ASSERT_TRUE(store.Save());
    }
    // Named as the target file plus ".tmp-" and a suffix, and filled with cut-off JSON, like a
    // save that stopped halfway.
    const fs::path leftover = dir_ / "prefs.json.tmp-Q7x9Kp";
    ASSERT_TRUE(engine::WriteFileAtomically(leftover, "{\"count\": 2"));
    engine::KeyValueStore reopened(file_);
    EXPECT_FALSE(fs::exists(leftover));
    // 1 comes from the completed save; the leftover's 2 must be discarded, not recovered.
    EXPECT_EQ(reopened.GetInt("count"), 1);
}
