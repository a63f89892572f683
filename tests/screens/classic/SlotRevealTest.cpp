// The reveal of a new offer on the Classic screen: the three slots grow their groups in one
// after another, 0.05 s apart, each over 0.2 s of game time.
#include "screens/classic/ClassicScreenRig.h"

#include "screens/game/BlockGroup.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace classic_test {
namespace {

using screens_test::Group;
using Slot = UI::UIBlockGroupSlot;

struct Sample {
    double seconds;  // since the new offer was dealt
    std::array<bool, 3> shown;
    std::array<float, 3> scale;  // of the slot's container, which carries the reveal
};

struct Pace {
    const char* name;
    double timeScale;
};

void PrintTo(const Pace& pace, std::ostream* out) {
    *out << pace.name;
}

class SlotRevealTest : public ::testing::TestWithParam<Pace> {};

TEST_P(SlotRevealTest, ANewOfferGrowsInSlotBySlotOnGameTime) {
    const double timeScale = GetParam().timeScale;
    testsupport::ScopedTempDir temp{"slot-reveal"};
    ClassicScreenRig rig(temp.Path() / "settings.json");
    rig.generators.sets.push_back({Group({"#"}), Group({"#"}), Group({"#"})});
    UI::UIGameClassic& screen = rig.OpenScreen();
    const auto slot = [&screen](int i) -> const Slot& {
        return *screen.BlockGroupSlots()[static_cast<std::size_t>(i)];
    };
    rig.Drop(0, {1, 1});
    rig.Drop(1, {3, 1});
    rig.loop.SetTimeScale(timeScale);
    rig.frameStep = std::chrono::milliseconds(10);
    rig.Drop(2, {5, 1});

    ASSERT_TRUE(rig.FramesUntil([&] { return !slot(0).Empty(); }, 100));
    std::vector<Sample> samples;
    for (int frame = 0; frame < 80; ++frame) {
        Sample sample{frame * 0.01, {}, {}};
        for (int i = 0; i < 3; ++i) {
            ASSERT_FALSE(slot(i).Empty());
            sample.shown[static_cast<std::size_t>(i)] =
                slot(i).GroupView()->Root()->ActiveInHierarchy();
            sample.scale[static_cast<std::size_t>(i)] =
                slot(i).GetGameObject().FindChild("BlockContainer")->Transform().LocalScale().x;
        }
        samples.push_back(sample);
        rig.Frame();
    }

    const double step = 0.01 + 1e-9;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto first = std::find_if(samples.begin(), samples.end(),
                                        [i](const Sample& s) { return s.shown[i]; });
        ASSERT_NE(first, samples.end());
        // Staggered by 0.05 s of game time; hidden until then.
        EXPECT_NEAR(first->seconds, static_cast<double>(i) * 0.05 / timeScale, step);
        // It starts from nothing and grows past its size before it settles.
        EXPECT_LT(first->scale[i], 0.3F);
        float highest = 0.0F;
        std::optional<double> settled;
        for (auto s = first; s != samples.end(); ++s) {
            EXPECT_TRUE(s->shown[i]);
            highest = std::max(highest, s->scale[i]);
            if (s->scale[i] != 1.0F)
                settled.reset();
            else if (!settled)
                settled = s->seconds;
        }
        EXPECT_GT(highest, 1.01F);
        ASSERT_TRUE(settled.has_value());
        EXPECT_NEAR(*settled - first->seconds, 0.2 / timeScale, step);
    }
    EXPECT_TRUE(rig.IsWaitingForPlayer());
}

INSTANTIATE_TEST_SUITE_P(Paces, SlotRevealTest,
                         ::testing::Values(Pace{"RealTime", 1.0}, Pace{"HalfSpeed", 0.5}),
                         [](const ::testing::TestParamInfo<Pace>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace classic_test
