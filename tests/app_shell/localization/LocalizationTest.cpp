/*
 * Tests the path from a dictionary file to the text on screen: choosing a language starts a read,
 * the finished read updates dictionary and language, and an event tells open texts to refresh.
 * LocalizationTest builds that chain on a temporary folder, and Frame advances it by running
 * queued work and then delivering events. Launch replaces the store and the component to imitate a
 * restart. The text tests add a scene and call OnInit, OnOpen and OnClose by hand in place of a
 * form. Two table tests cover placeholder formatting and locale names separately.
 */
#include "app_shell/localization/LocalizationEvents.h"
#include "app_shell/localization/LocalizationText.h"
#include "app_shell/localization/RuntimeLocalizationComponent.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/io/AtomicFile.h"
#include "engine/ui/Text.h"
#include "framework/events/EventBus.h"
#include "support/SceneFixture.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace REDivu::GFExtend;
namespace fs = std::filesystem;

const std::string kFrench = "Assets/Velmora/Localization/French.txt";
const std::string kBroken = "Assets/Velmora/Localization/Broken.txt";
// No file is written under this name, so reading it has to fail; the other two exist in the
// temporary folder.
const std::string kMissing = "Assets/Velmora/Localization/Missing.txt";

class LocalizationTest : public ::testing::Test {
  protected:
    LocalizationTest() {
        const fs::path folder = temp.Path() / "data" / "Localization";
        engine::WriteFileAtomically(folder / "French.txt",
                                    "Title\tBlocs\nScore\t{0} points sur {1}\n");
        // The first line is valid and the second lacks a tab. A reader that stored lines as it
        // went would leave "Casse" behind before noticing the error.
        engine::WriteFileAtomically(folder / "Broken.txt", "Title\tCasse\nno tab here\n");
        // Seeds the texts directly, without a read or an event, so the lists of loads and failures
        // start empty.
        dictionary.ParseData("Title\tBlocks\nScore\t{0} of {1}\n");
        bus.Subscribe<LoadDictionaryFailureEventArgs>(
            this, "failed", [this](const void*, const LoadDictionaryFailureEventArgs& e) {
                failures.push_back(e.DictionaryAssetName);
            });
        bus.Subscribe<LoadDictionarySuccessEventArgs>(
            this, "loaded", [this](const void*, const LoadDictionarySuccessEventArgs& e) {
                loads.push_back(e.DictionaryAssetName);
            });
        Launch();
    }

    // A start of the app: the key-value store read again from disk and a new component.
    void Launch() {
        // The component was given the old store, so it goes before that store is replaced.
        localization.reset();
        // The new store reads the file before the assignment releases the old one, so a setting
        // survives only if it was already on disk by then.
        store = std::make_unique<engine::KeyValueStore>(temp.Path() / "prefs.json");
        localization = std::make_unique<RuntimeLocalizationComponent>(
            dictionary, &resources, &bus, *store, [this] { return system; });
        localization->Start();
    }
    void Frame() {
        // Pending work first, events second: a read that finishes here is announced within the
        // same Frame. In the opposite order the tests would need another Frame to see it.
        queue.RunPending();
        bus.Update();
    }

    // The order of these members matters: the queue comes before the resources, the pool before
    // the bus, and the component after everything it is built from, so that it is destroyed ahead
    // of them.
    testsupport::ScopedTempDir temp{"localization"};
    engine::MainThreadQueue queue;
    GameFramework::ResourceManager resources{
        queue, {temp.Path() / "data", {}, {}}, nullptr, nullptr};
    GameFramework::ReferencePool pool;
    GameFramework::EventBus bus{pool};
    GameFramework::LocalizationDictionary dictionary;
    Language system = Language::German;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<RuntimeLocalizationComponent> localization;
    std::vector<std::string> loads;
    std::vector<std::string> failures;
};

TEST_F(LocalizationTest, WithNothingStoredStartUpTakesTheSystemLanguage) {
    // The stored choice and the language in use are separate: the first stays Unspecified while
    // the second falls back to the system's German.
    EXPECT_EQ(localization->CustomLanguage(), Language::Unspecified);
    EXPECT_EQ(localization->GetLanguage(), Language::German);
}

TEST_F(LocalizationTest, AChosenLanguageIsKeptOnlyAfterItsDictionaryWasReadAndSurvivesARestart) {
    localization->SetLanguage(Language::French, kFrench);
    EXPECT_EQ(localization->GetLanguage(), Language::German) << "nothing before the read ends";
    EXPECT_EQ(localization->GetString("Title"), "Blocks");
    Frame();
    EXPECT_EQ(loads, std::vector<std::string>{kFrench});
    EXPECT_EQ(localization->GetLanguage(), Language::French);
    EXPECT_EQ(localization->GetString("Title"), "Blocs");
    // Arguments of different types can be mixed: the number 3 and the string "5" fill {0} and {1}
    // of the French pattern.
    EXPECT_EQ(localization->GetString("Score", 3, "5"), "3 points sur 5");

    Launch();  // without any further save
    EXPECT_EQ(localization->CustomLanguage(), Language::French);
    EXPECT_EQ(localization->GetLanguage(), Language::French);
}

TEST_F(LocalizationTest, AFailedReadChangesNeitherLanguageNorTextsAndIsAnnounced) {
    // Three languages are in play: English stored, German running, French requested. A failed read
    // that altered either of the first two would therefore show up.
    store->SetInt(RuntimeLocalizationComponent::kLanguageKey, static_cast<int>(Language::English));
    for (const std::string& asset : {kMissing, kBroken}) {
        localization->SetLanguage(Language::French, asset);
        Frame();
    }
    EXPECT_EQ(failures, (std::vector<std::string>{kMissing, kBroken}));
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(localization->GetLanguage(), Language::German);
    EXPECT_EQ(localization->CustomLanguage(), Language::English);
    EXPECT_EQ(localization->GetString("Title"), "Blocks") << "the broken dictionary added nothing";
    // Still the two seeded keys, Title and Score.
    EXPECT_EQ(localization->DictionaryCount(), 2u);
}

TEST_F(LocalizationTest, AStoredNumberThatIsNoLanguageCountsAsNone) {
    for (int stored : {-1, -5, 200}) {
        store->SetInt(RuntimeLocalizationComponent::kLanguageKey, stored);
        // Start reads the stored number again, so each value is tried without building a new
        // component.
        localization->Start();
        EXPECT_EQ(localization->GetLanguage(), Language::German) << stored;
    }
}

TEST_F(LocalizationTest, MissingKeysShowTheKeyAndShortArgumentListsStayReadable) {
    EXPECT_EQ(localization->GetString("Nope"), "Nope");
    EXPECT_EQ(localization->GetString("Nope", 1), "Nope");
    // Index 0 has an argument and is replaced, while {1} has none and stays visible. With no
    // arguments at all the pattern comes back as stored.
    EXPECT_EQ(localization->GetString("Score", 7), "7 of {1}");
    EXPECT_EQ(localization->GetString("Score"), "{0} of {1}");
}

struct FormatCase {
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
};

TEST(FormatTolerantTest, ReplacesTheIndexesItHasAndKeepsTheRest) {
    // Doubled braces stand for literal ones, so {{0}} becomes {0} and is not filled in. Names,
    // format suffixes, negative indexes and unpaired braces are copied through unchanged, and an
    // index may be used more than once.
    const std::vector<FormatCase> cases = {
        {"{0} and {1}", {"a", "b"}, "a and b"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{0} and {1}", {"a"}, "a and {1}"},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"{name} {0:D2} {-1} {", {"x"}, "{name} {0:D2} {-1} {"},
        {"}{0}", {"x"}, "}x"},
        {"", {"x"}, ""},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatTolerant(c.pattern, c.args), c.expected) << c.pattern;
}

struct LanguageCase {
    const char* locale;
    Language language;
};

// Underscore and hyphen both separate the region, and an encoding suffix is ignored. For Chinese
// the region decides the result: TW gives the traditional script, CN the simplified one.
TEST(LanguageTest, LocaleNamesMapToTheirLanguage) {
    for (const LanguageCase& c :
         {LanguageCase{"fr_FR.UTF-8", Language::French}, LanguageCase{"en_US", Language::English},
          LanguageCase{"zh_TW.UTF-8", Language::ChineseTraditional},
          LanguageCase{"zh_CN", Language::ChineseSimplified},
          LanguageCase{"pt-BR", Language::Portuguese}, LanguageCase{"C", Language::Unspecified},
          LanguageCase{"", Language::Unspecified}, LanguageCase{"xx_YY", Language::Unspecified}})
        EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
}

// A form's text child, opened and closed the way its form does it.
class LocalizationTextTest : public LocalizationTest {
  protected:
    // Sets key and parameters before OnInit, the order a form's factory would follow, and leaves
    // opening to the test. The label starts with a text that no dictionary entry has, so an
    // untouched label can be recognised.
    LocalizationText& MakeText(const std::string& key, std::vector<std::string> params = {}) {
        engine::GameObject& object = scene.canvasObject.CreateChild(key);
        object.AddComponent<engine::Text>().SetText("template text");
        auto& text = object.AddComponent<LocalizationText>(&bus, &dictionary);
        text.dictKey = key;
        text.strParams = std::move(params);
        text.OnInit();
        return text;
    }
    static std::string Shown(const LocalizationText& text) {
        return text.GetComponent<engine::Text>()->GetText();
    }
    // Includes the fixture's own subscription, so tests compare with a count taken beforehand
    // instead of with zero.
    std::size_t Subscriptions() const {
        return bus.Count(LoadDictionarySuccessEventArgs::EventId());
    }

    // Belongs to the derived class and is thus destroyed before the bus and the dictionary, to
    // which its text components hold pointers.
    test_support::SceneFixture scene;
};

TEST_F(LocalizationTextTest, ReopeningAFormKeepsExactlyOneSubscription) {
    const std::size_t before = Subscriptions();
    LocalizationText& text = MakeText("Title");
    int refreshes = 0;
    text.updateLocalizationListener.push_back([&] { ++refreshes; });
    text.OnOpen();
    text.OnOpen();  // opened again without a close
    EXPECT_EQ(Subscriptions(), before + 1);
    text.OnClose();
    EXPECT_EQ(Subscriptions(), before);
    text.OnOpen();
    EXPECT_EQ(Subscriptions(), before + 1);
    // Every open refreshes, the repeated one included: three opens, three refreshes.
    EXPECT_EQ(refreshes, 3);

    localization->SetLanguage(Language::French, kFrench);
    Frame();
    EXPECT_EQ(Shown(text), "Blocs");
    // A second subscription left by the repeated open would have made this 5.
    EXPECT_EQ(refreshes, 4) << "one refresh per load, not one per open";

    text.OnClose();
    // Reads the dictionary directly, so a success event is sent while the text is closed.
    localization->ReadData(kFrench);
    Frame();
    EXPECT_EQ(refreshes, 4) << "a closed form does not refresh";
}

TEST_F(LocalizationTextTest, ParametersFormatTheTextWhenThereAreAny) {
    LocalizationText& plain = MakeText("Score");
    LocalizationText& both = MakeText("Score", {"3", "5"});
    LocalizationText& shortList = MakeText("Score", {"3"});
    LocalizationText& missing = MakeText("NoSuchKey");
    for (LocalizationText* text : {&plain, &both, &shortList, &missing})
        text->OnOpen();
    EXPECT_EQ(Shown(plain), "{0} of {1}");
    EXPECT_EQ(Shown(both), "3 of 5");
    EXPECT_EQ(Shown(shortList), "3 of {1}");
    EXPECT_EQ(Shown(missing), "NoSuchKey");
}

TEST_F(LocalizationTextTest, AnEmptyKeyOrNoTextComponentLeavesTheViewAlone) {
    LocalizationText& empty = MakeText("");
    empty.OnOpen();
    EXPECT_EQ(Shown(empty), "template text");
    engine::GameObject& bare = scene.canvasObject.CreateChild("bare");
    // Built by hand because MakeText would add the Text component whose absence is being tested.
    auto& orphan = bare.AddComponent<LocalizationText>(&bus, &dictionary);
    orphan.dictKey = "Title";
    orphan.OnInit();
    EXPECT_NO_THROW(orphan.OnOpen());
    orphan.OnClose();
}

TEST_F(LocalizationTextTest, ADestroyedTextNoLongerListens) {
    const std::size_t before = Subscriptions();
    LocalizationText& text = MakeText("Title");
    text.OnOpen();
    // The text is destroyed while open and without OnClose, so its destruction has to remove the
    // subscription.
    scene.scene.Destroy(text.GetGameObject());
    scene.Frame();  // the object is freed at the start of the next frame
    EXPECT_EQ(Subscriptions(), before);
    // Sends a real load event afterwards: a handler still registered would be called on an object
    // that has been freed.
    localization->SetLanguage(Language::French, kFrench);
    EXPECT_NO_THROW(Frame());
}

}  // namespace
