/*
 * Tests the two sources that answer form and audio lookups from the loaded tables. Each source is
 * built before its table is loaded and asked again after Load, which shows that it reads the
 * tables at the time of the question. Load requests a table and then pumps the queue and the bus,
 * so the rows are in place when it returns.
 */
#include "app_shell/datatable/TableSources.h"

#include "app_shell/datatable/DRAudio.h"
#include "app_shell/datatable/DRForm.h"
#include "app_shell/datatable/GameDataTables.h"
#include "engine/core/MainThreadQueue.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/events/EventBus.h"
#include "framework/resource/ResourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Velmora::scripts::DataTables;
using Velmora::scripts::Constant::SoundType;
using Velmora::scripts::Constant::UIFormType;

// The shipped tables behind the services' narrow views of them.
class TableSourcesTest : public ::testing::Test {
  protected:
    void Load(std::string_view name) {
        // A failed assertion leaves only this helper, not the test that called it, so the test's
        // own checks still run afterwards.
        ASSERT_TRUE(LoadGameDataTable(tables_, name));
        queue_.RunPending();
        bus_.Update();
    }

    engine::MainThreadQueue queue_;
    GameFramework::ResourceManager resources_{
        queue_, {GAME_SHIPPED_DATA_DIR, GAME_GENERATED_DATA_DIR, {}}, nullptr, nullptr};
    GameFramework::EventBus bus_;
    GameFramework::DataTableManager tables_{resources_, bus_};
};

TEST_F(TableSourcesTest, FormAssetsAreFoundPerThemeAndNoneBeforeTheTableLoads) {
    FormTableSource forms(tables_);
    // Before the load there is no path rather than an error; after it, an unknown theme id and the
    // None kind come out the same way.
    EXPECT_FALSE(forms.FindAssetPath(4, UIFormType::UIGameClassic));
    Load("Form");
    EXPECT_EQ(forms.FindAssetPath(4, UIFormType::UIGameClassic),
              "Assets/Velmora/UI/UIForms/UIGameClassic.prefab");
    EXPECT_FALSE(forms.FindAssetPath(99, UIFormType::UIGameClassic));
    EXPECT_FALSE(forms.FindAssetPath(4, UIFormType::None));
}

TEST_F(TableSourcesTest, AudioRowsFollowTheLoadedTable) {
    AudioTableSource audio(tables_);
    EXPECT_TRUE(audio.Rows().empty());
    Load("Audio");
    const auto rows = audio.Rows();
    EXPECT_EQ(rows.size(), tables_.GetAllDataRows<DRAudio>().size());
    const auto click = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
        return row.ThemeId == 4 && row.SoundType == SoundType::Click;
    });
    // Has to hold before click is dereferenced below.
    ASSERT_NE(click, rows.end());
    EXPECT_EQ(click->AssetPath, "Assets/Velmora/Sounds/Click.wav");
    EXPECT_GT(click->Duration, 0.0f);
    // Asked again without a reload, the same rows come back.
    EXPECT_EQ(audio.Rows().data(), rows.data());
}

}  // namespace
