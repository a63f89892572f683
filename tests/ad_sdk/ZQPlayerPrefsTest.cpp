/*
 * Tests the preferences wrapper over the shared key-value store: booleans kept as ints, the
 * difference between setting and saving, and small records stored as JSON strings. The fixture
 * opens the shared store on a file in a temporary folder and afterwards replaces it with an empty
 * one. Tests that care about the disk open a second store on the same file, so that values held
 * only in memory cannot satisfy them.
 */
#include "ad_sdk/core/ZQPlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "support/ScopedTempDir.h"
#include "tests/ad_sdk/ScopedAdConfig.h"

#include <gtest/gtest.h>

namespace {

using ZQ::ZQPlayerPrefs;

struct Consent {
    bool firstShow = false;
    bool agree = false;
};
// Generates the JSON conversions and has to be in Consent's namespace to be found. The reading
// side throws when a field is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Consent, firstShow, agree)

class ZQPlayerPrefsTest : public ::testing::Test {
  protected:
    ZQPlayerPrefsTest() { engine::KeyValueStore::Shared().Open(file_); }
    // Runs before temp_ is destroyed, so the shared store has let go of the file by the time its
    // folder goes.
    ~ZQPlayerPrefsTest() override { engine::KeyValueStore::Shared() = engine::KeyValueStore(); }

    testsupport::ScopedTempDir temp_{"zqprefs"};
    // Declared after temp_ because its initialiser uses that folder.
    std::filesystem::path file_ = temp_.Path() / "prefs.json";
};

TEST_F(ZQPlayerPrefsTest, BooleansAreTheIntsOneAndZero) {
    ZQPlayerPrefs::SetInt("two", 2);
    ZQPlayerPrefs::SetBool("yes", true);
    // Only a stored 1 reads as true. The default of true is not used because the key exists.
    EXPECT_FALSE(ZQPlayerPrefs::GetBool("two", true));
    EXPECT_TRUE(ZQPlayerPrefs::GetBool("yes"));
    EXPECT_EQ(ZQPlayerPrefs::GetInt("yes"), 1);
    EXPECT_TRUE(ZQPlayerPrefs::GetBool("missing", true));
    EXPECT_FALSE(ZQPlayerPrefs::GetBool("missing", false));
}

TEST_F(ZQPlayerPrefsTest, SaveCallsReachTheDiskAndSetCallsWaitForSave) {
    ZQPlayerPrefs::SetString("later", "x");
    EXPECT_FALSE(std::filesystem::exists(file_));
    ZQPlayerPrefs::SaveInt("RateCtrlSaveDate", 20240101);
    // A fresh store sees only what is on disk: saving one value has also written "later", which
    // was merely set before.
    engine::KeyValueStore reread(file_);
    EXPECT_EQ(reread.GetInt("RateCtrlSaveDate"), 20240101);
    EXPECT_EQ(reread.GetString("later"), "x");
}

TEST_F(ZQPlayerPrefsTest, RecordsRoundTripAsJson) {
    engine::ScopedLogCapture log;
    ASSERT_TRUE(ZQPlayerPrefs::SaveJsonData("GDPRConfirm", Consent{true, false}));
    // The JSON library sorts object keys by default, so agree comes before firstShow although it
    // is declared second.
    EXPECT_TRUE(
        log.Contains("Save name: GDPRConfirm , value : {\"agree\":false,\"firstShow\":true}"));
    const std::optional<Consent> loaded = ZQPlayerPrefs::LoadFromJson<Consent>("GDPRConfirm");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->firstShow);
    EXPECT_FALSE(loaded->agree);
    EXPECT_EQ(engine::KeyValueStore(file_).GetString("GDPRConfirm"),
              R"({"agree":false,"firstShow":true})");
}

TEST_F(ZQPlayerPrefsTest, MissingEmptyOrUnreadableRecordsGiveNone) {
    EXPECT_FALSE(ZQPlayerPrefs::LoadFromJson<Consent>("missing").has_value());
    ZQPlayerPrefs::SetString("empty", "");
    EXPECT_FALSE(ZQPlayerPrefs::LoadFromJson<Consent>("empty").has_value());
    // JSON cut off after the colon: the parse failure is logged and turned into an empty optional,
    // so nothing is thrown at the caller.
    ZQPlayerPrefs::SetString("bad", "{\"firstShow\": ");
    engine::ScopedLogCapture log;
    EXPECT_FALSE(ZQPlayerPrefs::LoadFromJson<Consent>("bad").has_value());
    EXPECT_TRUE(log.Contains("FromJson error!"));
}

TEST_F(ZQPlayerPrefsTest, RecordThatCannotBeSerialisedIsNotStored) {
    engine::ScopedLogCapture log;
    // These bytes are not valid UTF-8, so the JSON library cannot write them out; the save reports
    // false and leaves no key behind.
    EXPECT_FALSE(ZQPlayerPrefs::SaveJsonData("ZQ_CustomDimension", std::string("\xff\xfe")));
    EXPECT_TRUE(log.Contains("Save name: ZQ_CustomDimension , ToJson error!"));
    EXPECT_FALSE(ZQPlayerPrefs::HasKey("ZQ_CustomDimension"));
}

}  // namespace
