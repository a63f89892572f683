/*
 * Loads tables through DataTableManager from tab-separated texts in a temporary folder and checks
 * what callers, callbacks and event subscribers get to see. Time moves by hand: running the
 * main-thread queue delivers the callbacks, and a later bus update delivers the matching event
 * record, so a test can look at the state between the two. Callbacks and events write into
 * separate lists of strings, which keeps the two routes apart when they are compared.
 */
#include "framework/datatable/DataTableManager.h"

#include "framework/datatable/DataTableEvents.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace GameFramework;
namespace fs = std::filesystem;

// Id, Name, Scale (float): enough to fail a row on a bad number.
struct ColourRow {
    // This name is what comes back in answers, events and lookups by string; the templated lookups
    // go by the row type itself.
    static constexpr std::string_view TableName = "Colour";
    int id = 0;
    std::string name;
    float scale = 0;
    int Id() const { return id; }
    bool ParseDataRow(DataRowReader& row) {
        id = row.ReadInt(0, "Id");
        name = row.ReadString(1, "Name");
        // A cell that is not a number does not stop the parse. The reader remembers the error, so
        // one HasError() at the end covers all three reads.
        scale = row.ReadFloat(2, "Scale");
        return !row.HasError();
    }
};

// A second row type, so tables of different types are seen to live side by side.
struct SizeRow {
    static constexpr std::string_view TableName = "Size";
    int id = 0;
    int Id() const { return id; }
    bool ParseDataRow(DataRowReader& row) {
        id = row.ReadInt(0, "Id");
        return !row.HasError();
    }
};

// WriteTable puts files under <temp>/DataTables, so the "Assets/Velmora/" part stands for the root
// folder given to the resource manager. The rest of the name must match the file on disk.
constexpr const char* kColourAsset = "Assets/Velmora/DataTables/Colour.txt";

class DataTableManagerTest : public ::testing::Test {
  protected:
    DataTableManagerTest() {
        bus.Subscribe<LoadDataTableSuccessEventArgs>(
            this, "success", [this](const void*, const LoadDataTableSuccessEventArgs& e) {
                events.push_back("success " + e.DataTableName + " " + e.DataTableAssetName);
            });
        bus.Subscribe<LoadDataTableFailureEventArgs>(
            this, "failure", [this](const void*, const LoadDataTableFailureEventArgs& e) {
                events.push_back("failure " + e.DataTableName + ": " + e.ErrorMessage);
                // The pointer form of any_cast gives null instead of throwing when the load
                // carried no data or data of another type, so lastTag then stays as it was.
                if (const int* tag = std::any_cast<int>(&e.UserDataValue)) lastTag = *tag;
            });
    }

    // Binary mode keeps "\n" as one byte on every platform. The stream is a temporary, so the file
    // is flushed and closed when the statement ends, before a load can read it.
    void WriteTable(const std::string& file, const std::string& text) {
        const fs::path path = dir.Path() / "DataTables" / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Callbacks that record "ok <table>" or "failed <table>: <message>".
    LoadDataTableCallbacks Recording() {
        LoadDataTableCallbacks callbacks;
        callbacks.Success = [this](const std::string& table, const std::string&, const UserData&) {
            outcomes.push_back("ok " + table);
        };
        callbacks.Failure = [this](const std::string& table, const std::string&,
                                   const std::string& message, const UserData&) {
            outcomes.push_back("failed " + table + ": " + message);
        };
        return callbacks;
    }

    // The frame that answers: the queue, then the bus.
    void Frame() {
        // The order matters: running the queue answers the load and puts its record on the bus.
        // With the bus first, the record would wait for the next frame.
        queue.RunPending();
        bus.Update();
    }

    testsupport::ScopedTempDir dir{"datatables"};
    engine::MainThreadQueue queue;
    ResourceManager resources{queue, {dir.Path(), {}, {}}, nullptr, nullptr};
    EventBus bus;
    // Built from the resource manager and the bus, so it is declared after both and destroyed
    // before them.
    DataTableManager tables{resources, bus};
    std::vector<std::string> outcomes;
    std::vector<std::string> events;
    int lastTag = 0;
};

TEST_F(DataTableManagerTest, AnswersAfterTheCallThenServesRowsByIdConditionAndAll) {
    WriteTable("Colour.txt", "#Id\tName\tScale\n1\tred\t0.5\n2\tgreen\t1\n3\tblue\t2.5\n");
    tables.LoadDataTable<ColourRow>(kColourAsset, Recording());
    EXPECT_TRUE(outcomes.empty()) << "answered inside the call";
    EXPECT_TRUE(tables.IsLoadingDataTable("Colour"));
    EXPECT_FALSE(tables.HasDataTable<ColourRow>());

    // The queue runs here without the bus, unlike in Frame(), to show that the callback is heard
    // one step before the event.
    queue.RunPending();
    EXPECT_EQ(outcomes, std::vector<std::string>{"ok Colour"});
    EXPECT_TRUE(events.empty()) << "events wait for the bus's frame";
    bus.Update();
    EXPECT_EQ(events, std::vector<std::string>{"success Colour " + std::string(kColourAsset)});
    EXPECT_FALSE(tables.IsLoadingDataTable("Colour"));

    ASSERT_TRUE(tables.HasDataTable<ColourRow>());
    EXPECT_TRUE(tables.HasDataTable("Colour"));
    EXPECT_FALSE(tables.HasDataTable<SizeRow>());
    EXPECT_EQ(tables.GetDataRow<ColourRow>(2)->name, "green");
    EXPECT_EQ(tables.GetDataRow<ColourRow>(4), std::nullopt);
    // The scales are 0.5, 1 and 2.5. Green sits exactly on the limit, so "> 1" finds just blue,
    // while ">= 1" below finds green and blue.
    const auto big = tables.GetDataRow<ColourRow>([](const ColourRow& r) { return r.scale > 1; });
    ASSERT_TRUE(big);
    EXPECT_EQ(big->name, "blue");
    EXPECT_EQ(tables.GetDataRows<ColourRow>([](const ColourRow& r) { return r.scale >= 1; }).size(),
              2u);
    const auto all = tables.GetAllDataRows<ColourRow>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.front().name, "red") << "table order";
    EXPECT_EQ(tables.GetAllDataTableNames(), std::vector<std::string>{"Colour"});
}

TEST_F(DataTableManagerTest, LookupsOfATableNotLoadedAnswerNothing) {
    EXPECT_EQ(tables.GetDataTable<ColourRow>(), nullptr);
    EXPECT_EQ(tables.GetDataRow<ColourRow>(1), std::nullopt);
    EXPECT_TRUE(tables.GetAllDataRows<ColourRow>().empty());
    // The condition accepts any row, so the empty result can come only from the absent table.
    EXPECT_TRUE(tables.GetDataRows<ColourRow>([](const ColourRow&) { return true; }).empty());
    EXPECT_FALSE(tables.DestroyDataTable<ColourRow>());
}

TEST_F(DataTableManagerTest, FailuresNameTheTableAndWhereAndKeepNoRow) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file at all
        // Pieces looked for in both the callback's message and the event's, so neither route may
        // drop the table name or the place of the error.
        std::vector<std::string> messageParts;
    };
    const Case cases[] = {
        {"missing asset", nullptr, {"\"Colour\"", "Colour1.txt"}},
        {"bad float",
         "#h\n1\tred\t0.5\n2\tgreen\tbig\n",
         {"\"Colour\"", "line 3", "column 2", "big"}},
        {"too few cells", "1\tred\n", {"\"Colour\"", "line 1", "too few cells"}},
        {"duplicate id", "7\tred\t1\n7\tblue\t2\n", {"\"Colour\"", "line 2", "id 7"}},
    };
    // Counted up before use, so the first case asks for Colour1.txt. The "missing asset" case
    // expects that very name and therefore has to stay first.
    int asset = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file of its own per case: the resource manager keeps every text it has read.
        const std::string file = "Colour" + std::to_string(++asset) + ".txt";
        if (c.text != nullptr) WriteTable(file, c.text);
        // Both lists are emptied per case, so the size checks below prove exactly one answer on
        // each route.
        outcomes.clear();
        events.clear();
        tables.LoadDataTable<ColourRow>("Assets/Velmora/DataTables/" + file, Recording(), 42);
        Frame();
        ASSERT_EQ(outcomes.size(), 1u);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_TRUE(events[0].starts_with("failure Colour: ")) << events[0];
        for (const auto& part : c.messageParts) {
            EXPECT_NE(outcomes[0].find(part), std::string::npos) << outcomes[0];
            EXPECT_NE(events[0].find(part), std::string::npos) << events[0];
        }
        EXPECT_EQ(lastTag, 42) << "the caller's data comes back with the failure";
        EXPECT_FALSE(tables.HasDataTable<ColourRow>());
    }
}

TEST_F(DataTableManagerTest, AReloadReplacesTheTableWholeAndAFailedOneKeepsTheOld) {
    WriteTable("Colour.txt", "1\tred\t0.5\n2\tgreen\t1\n");
    tables.LoadDataTable<ColourRow>(kColourAsset);
    Frame();
    // Held across the reload, to show that a new table takes the place of the old one in the
    // manager while the old one lives on for its holder.
    const auto first = tables.GetDataTable<ColourRow>();
    ASSERT_NE(first, nullptr);

    // The resource manager keeps a text it has read, so the reload reads another asset.
    WriteTable("Colour2.txt", "5\tviolet\t3\n");
    tables.LoadDataTable<ColourRow>("Assets/Velmora/DataTables/Colour2.txt");
    Frame();
    EXPECT_EQ(tables.GetAllDataRows<ColourRow>().size(), 1u);
    EXPECT_EQ(tables.GetDataRow<ColourRow>(5)->name, "violet");
    EXPECT_EQ(first->Count(), 2) << "a table already handed out does not change under its holder";
    EXPECT_EQ(tables.Count(), 1u) << "one table per row type";

    // "none" stands in the Scale column, so the row with id 6 fails and the load with it.
    WriteTable("Colour3.txt", "6\tgrey\tnone\n");
    tables.LoadDataTable<ColourRow>("Assets/Velmora/DataTables/Colour3.txt", Recording());
    Frame();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].starts_with("failed")) << outcomes[0];
    EXPECT_EQ(tables.GetDataRow<ColourRow>(5)->name, "violet") << "the failed load changed nothing";
    EXPECT_EQ(tables.GetDataRow<ColourRow>(6), std::nullopt);
}

TEST_F(DataTableManagerTest, TablesOfDifferentRowTypesLiveSideBySideAndGoOneByOne) {
    WriteTable("Colour.txt", "1\tred\t0.5\n");
    // One cell per line is enough here, since SizeRow reads column 0 and nothing else.
    WriteTable("Size.txt", "10\n20\n");
    tables.LoadDataTable<ColourRow>(kColourAsset);
    tables.LoadDataTable<SizeRow>("Assets/Velmora/DataTables/Size.txt");
    Frame();
    EXPECT_EQ(tables.GetAllDataTableNames(), (std::vector<std::string>{"Colour", "Size"}));
    // True because there was a table to drop; without one the same call answers false.
    EXPECT_TRUE(tables.DestroyDataTable<ColourRow>());
    EXPECT_FALSE(tables.HasDataTable<ColourRow>());
    EXPECT_EQ(tables.GetDataRow<SizeRow>(20)->id, 20);
}

TEST_F(DataTableManagerTest, AManagerGoneBeforeTheAnswerHearsNothing) {
    WriteTable("Colour.txt", "1\tred\t0.5\n");
    {
        // The manager dies at the end of this block with its load still waiting in the queue.
        // Frame() then runs that queue while the resource manager, the bus and the recording lists
        // are all alive, so the silence is due to the manager being gone.
        DataTableManager shortLived(resources, bus);
        shortLived.LoadDataTable<ColourRow>(kColourAsset, Recording());
    }
    Frame();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(events.empty());
}

}  // namespace
