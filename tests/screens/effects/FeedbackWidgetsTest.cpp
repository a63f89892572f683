/*
 * Steps the score, combo, praise, banner and tip widgets through simulated frames and checks what
 * they show, which sounds they ask for and when they hide, go back or finish their tasks.
 * FeedbackWidgetsTest installs the theme sprites and a combo text factory, then drives widgets
 * made by their builders. ScoreCountUpTest drives a counter on the bed's tweens and collects the
 * values it writes. Time moves by the frames a test runs, so the checks come in pairs just before
 * and just after a moment of interest.
 */
#include "engine/async/TaskCanceled.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"
#include "screens/effects/EffectTemplates.h"
#include "screens/effects/ScoreBanners.h"
#include "screens/effects/ScoreCountUp.h"
#include "screens/effects/UIComboText.h"
#include "screens/effects/UIGamePopScore.h"
#include "screens/effects/UIPopPraiseText.h"
#include "support/EffectTestBed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace std::chrono_literals;
using effects_test::SoundType;
using Velmora::scripts::FrameworkComponents::EntityGroups;
using Velmora::scripts::GameLogic::PraiseType;
using namespace Velmora::scripts::UI;

// The theme's generated atlases, as start-up installs them.
class FeedbackWidgetsTest : public ::testing::Test {
  protected:
    FeedbackWidgetsTest() {
        const std::filesystem::path dir =
            std::filesystem::path(GAME_GENERATED_DATA_DIR) / "Theme_4" / "SpriteAtlas";
        ThemeSprites::Install(engine::SpriteAtlas::Load(renderer, dir / "SpriteAtlas_4_Main.json"),
                              engine::SpriteAtlas::Load(renderer, dir / "SpriteAtlas_4_UI.json"));
        // CreateCombo asks for the entity by this same asset name, so the factory has to be
        // registered before the first combo is created.
        bed.framework.RegisterEntityFactory(
            UIComboText::AssetName, [](engine::GameObject& root) -> GameFramework::EntityLogic& {
                return BuildUIComboText(root);
            });
    }
    // The destructor body runs before the members are destroyed, so the static sprite store is
    // emptied while the renderer its atlases were loaded with still exists.
    ~FeedbackWidgetsTest() override { ThemeSprites::Clear(); }

    // Runs whole steps until at least the span has passed. A span that is no multiple of the step
    // overshoots: 25 ms in steps of 10 ms takes three frames, 30 ms.
    void FramesFor(std::chrono::milliseconds span, std::chrono::milliseconds step = 10ms) {
        for (auto t = 0ms; t < span; t += step)
            bed.Frame(step);
    }
    // Gives the creation one frame to finish and returns null if it has not, which is why callers
    // assert on the pointer before using it. A zero position counts as no position at all.
    UIComboText* CreateCombo(int count, engine::Vector3 position) {
        UIComboTextData data;
        data.ShowPosition = position;
        data.AttachToTransform = popContainer;
        data.ComboCount = count;
        auto creation = bed.entities.CreateEntity<UIComboText>(UIComboText::AssetName,
                                                               EntityGroups::GameComboText, data);
        bed.Frame();
        return creation.IsCompleted() ? creation.GetResult() : nullptr;
    }

    engine::NullRenderer renderer;
    effects_test::EffectTestBed bed;
    // Created from the bed's canvas, so it must stay declared after bed: members are initialised
    // in declaration order.
    engine::GameObject& popContainer = bed.fixture.canvasObject.CreateChild("PopScore");
};

TEST_F(FeedbackWidgetsTest, ScorePopUsesTheStrongStyleFromElevenAndHidesTheOtherLabel) {
    engine::GameObject& root = popContainer.CreateChild("Pop");
    UIGamePopScore& pop = BuildUIGamePopScore(root);
    struct Case {
        int score;
        bool strong;
        const char* text;
    };
    // The style changes between 10 and 11. One widget is shown with weak, strong, weak and strong
    // scores in turn, so each show must also switch off the label the previous one left on.
    for (const Case& c : {Case{10, false, "+10"}, Case{11, true, "+11"}, Case{3, false, "+3"},
                          Case{120, true, "+120"}}) {
        pop.Show({300, 700, 0}, c.score, PraiseType::None);
        SpriteLabel* shown = c.strong ? pop.txtScoreStrong : pop.txtScore;
        SpriteLabel* other = c.strong ? pop.txtScore : pop.txtScoreStrong;
        EXPECT_EQ(shown->GetText(), c.text);
        EXPECT_TRUE(shown->GetGameObject().ActiveSelf()) << c.score;
        EXPECT_FALSE(other->GetGameObject().ActiveSelf()) << c.score;
        // One glyph for each character with the plus sign included, so "+120" needs four.
        EXPECT_EQ(shown->GlyphCount(), std::string(c.text).size());
    }
    EXPECT_FLOAT_EQ(root.Transform().Position().x, 300);
    EXPECT_TRUE(root.ActiveSelf());
}

TEST_F(FeedbackWidgetsTest, ScorePopShowsAPraiseIconOnlyForAPraiseWithAPicture) {
    // A pop template that carries a praise icon group (the game's own leaves the praise to the
    // praise word).
    engine::GameObject& root = popContainer.CreateChild("Pop");
    UIGamePopScore& pop = BuildUIGamePopScore(root);
    engine::GameObject& praise = root.CreateChild("Praise");
    pop.objPraise = &praise;
    pop.imgPraiseType = &praise.AddComponent<engine::Image>();
    // Both praises share one picture, because only the presence of an entry matters to this test.
    for (PraiseType type : {PraiseType::Good, PraiseType::Great})
        pop._praiseTypeSpriteDictionary.emplace(type, *ThemeSprites::Main("praise_Good"));
    pop.Show({}, 20, PraiseType::Good);
    EXPECT_TRUE(pop.objPraise->ActiveSelf());
    ASSERT_TRUE(pop.imgPraiseType->GetSprite().has_value());
    pop.UpdatePraiseType(PraiseType::None);
    EXPECT_FALSE(pop.objPraise->ActiveSelf());
    // Without its entry Great becomes a praise that has no picture, and the icon group has to stay
    // hidden although the praise is not None.
    pop._praiseTypeSpriteDictionary.erase(PraiseType::Great);
    pop.UpdatePraiseType(PraiseType::Great);
    EXPECT_FALSE(pop.objPraise->ActiveSelf());
}

TEST_F(FeedbackWidgetsTest, ScorePopLeavesThePraiseToItsWordAndGoesBackToItsPoolAfterThreeSeconds) {
    engine::GameObject& root = popContainer.CreateChild("Pop");
    UIGamePopScore& pop = BuildUIGamePopScore(root);
    int released = 0;
    // Takes the place of the pool: it counts the release and passes it on to the view.
    pop.SetReleaseAction([&](UIGamePopScore& view) {
        ++released;
        view.OnRelease();
    });
    pop.Show({}, 30, PraiseType::Excellent);
    FramesFor(2900ms);
    EXPECT_EQ(released, 0);
    EXPECT_TRUE(bed.sound.Types().empty()) << "the praise word voices the praise, once";
    EXPECT_EQ(root.FindChild("Praise"), nullptr) << "the praise word is the one praise shown";
    // Shown again before its release: the earlier show no longer releases it.
    pop.Show({}, 5, PraiseType::None);
    // At the end of this stretch 5800 ms have gone by since the first show but only 2900 ms since
    // the second. A timer left over from the first would have released the view by now; the valid
    // one fires within the next 200 ms.
    FramesFor(2900ms);
    EXPECT_EQ(released, 0);
    FramesFor(200ms);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(FeedbackWidgetsTest, ComboTextShowsItsNumberFromTwoAndStaysPutForAZeroPosition) {
    UIComboText* one = CreateCombo(1, {});
    ASSERT_NE(one, nullptr);
    engine::GameObject* number = one->GetComponent<UIComboText_Properties>()->comboNumObj;
    EXPECT_FALSE(number->ActiveSelf());
    // Under its parent, where the template put it.
    EXPECT_EQ(one->GetGameObject().Parent(), &popContainer);
    EXPECT_FLOAT_EQ(one->Transform().LocalPosition().x, 0);

    // A position other than zero is applied in world coordinates, so it is read back through
    // Position and not LocalPosition.
    UIComboText* two = CreateCombo(2, {400, 900, 0});
    ASSERT_NE(two, nullptr);
    auto* properties = two->GetComponent<UIComboText_Properties>();
    EXPECT_TRUE(properties->comboNumObj->ActiveSelf());
    EXPECT_EQ(properties->comboNumText->GetText(), "2");
    EXPECT_FLOAT_EQ(two->Transform().Position().x, 400);
    EXPECT_FLOAT_EQ(two->Transform().Position().y, 900);
}

TEST_F(FeedbackWidgetsTest, ComboShowCompletesAfter550MsAndTheTextIsHiddenAtTwoSeconds) {
    UIComboText* combo = CreateCombo(3, {});
    ASSERT_NE(combo, nullptr);
    // Kept up front so that the last checks can ask the framework by id and need not touch the
    // combo after its entity is gone.
    const int id = combo->Id();
    auto show = combo->Show(nullptr);
    const long long start = bed.NowMs();
    bed.FramesUntil([&] { return show.IsCompleted(); }, 2000);
    EXPECT_EQ(bed.NowMs() - start, 550);
    EXPECT_TRUE(bed.framework.HasEntity(id));
    // Steps of 1 ms put the two checks at 550 + 1440 = 1990 ms and at 2010 ms, on either side of
    // the two seconds, which are counted from the start of the show and not from its completion.
    FramesFor(1440ms, 1ms);
    EXPECT_TRUE(bed.framework.HasEntity(id));
    FramesFor(20ms, 1ms);
    EXPECT_FALSE(bed.framework.HasEntity(id));
}

TEST_F(FeedbackWidgetsTest, PraiseTextShowsOneWordAndItsWaitNeverOutlivesTheText) {
    UIPopPraiseText& text = UIPopPraiseText::Create(popContainer);
    text.SetPraiseType(PraiseType::Great);
    // Counting the active children also catches a second word left on beside the right one, which
    // looking up "Great" alone would miss.
    int activeWords = 0;
    for (std::size_t i = 0; i < text.GetGameObject().ChildCount(); ++i)
        activeWords += text.GetGameObject().Child(i).ActiveSelf() ? 1 : 0;
    EXPECT_EQ(activeWords, 1);
    EXPECT_TRUE(text.GetGameObject().FindChild("Great")->ActiveSelf());

    auto show = text.Show();
    // The voice is asked for by Show itself, before any frame has run.
    EXPECT_EQ(bed.sound.Types(), (std::vector<SoundType>{SoundType::Great}));
    FramesFor(1300ms);
    EXPECT_FALSE(show.IsCompleted());
    FramesFor(200ms);
    EXPECT_TRUE(show.IsCompleted());  // its show animation reported the end

    // A text destroyed before its animation ends (its screen closed) ends the wait with it.
    UIPopPraiseText& second = UIPopPraiseText::Create(popContainer);
    second.SetPraiseType(PraiseType::Perfect);
    auto cut = second.Show();
    bed.Frame(10ms);
    // Destroying the container takes the text with it while its show is pending. The wait then has
    // to end as a normal completion: GetResult must not throw, as it does for a cancelled count in
    // ScoreCountUpTest.
    bed.fixture.scene.Destroy(popContainer);
    FramesFor(50ms);
    ASSERT_TRUE(cut.IsCompleted());
    EXPECT_NO_THROW(cut.GetResult());
}

TEST_F(FeedbackWidgetsTest, PraiseTextGoesTwoSecondsAfterItsShow) {
    UIPopPraiseText& text = UIPopPraiseText::Create(popContainer);
    text.SetPraiseType(PraiseType::Good);
    // The text destroys itself, so a plain reference would dangle by the last check; the weak one
    // turns false instead. The checks fall at 1990 ms and 2010 ms.
    const engine::WeakRef<UIPopPraiseText> handle(text);
    auto show = text.Show();
    FramesFor(1990ms);
    EXPECT_TRUE(handle);
    FramesFor(20ms);
    EXPECT_FALSE(handle);
}

TEST_F(FeedbackWidgetsTest, NewBestBannerSoundsOnceAndHidesWhenItsAnimationEnds) {
    engine::GameObject& root = bed.fixture.canvasObject.CreateChild("NewBest");
    GameUINewBest& banner = BuildGameUINewBest(root);
    // The builder hands the banner over hidden; Show is what activates it.
    EXPECT_FALSE(root.ActiveSelf());
    banner.Show();
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(bed.sound.Types(), (std::vector<SoundType>{SoundType::NewRecord}));
    // The banner is still up at 1700 ms and gone by 1900 ms, so its animation has to end between
    // the two.
    FramesFor(1700ms);
    EXPECT_TRUE(root.ActiveSelf());
    FramesFor(200ms);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(FeedbackWidgetsTest, ScoreShineBeatsUntilStoppedAndStaysOn) {
    engine::GameObject& root = bed.fixture.canvasObject.CreateChild("Shine");
    GameUIScoreShine& shine = BuildGameUIScoreShine(root);
    shine.Shine();
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_TRUE(shine.animator->Player().GetBool(GameUIScoreShine::BeatState));
    FramesFor(600ms);
    EXPECT_EQ(shine.animator->Player().CurrentState(), "Beat");
    // Stopping clears the beat flag, but the animator needs frames to move from Beat to Idle,
    // hence the short run before the state is read. The object itself stays active.
    shine.StopShine();
    FramesFor(50ms);
    EXPECT_FALSE(shine.animator->Player().GetBool(GameUIScoreShine::BeatState));
    EXPECT_EQ(shine.animator->Player().CurrentState(), "Idle");
    EXPECT_TRUE(root.ActiveSelf());

    // Added without the builder, so it lacks the set-up BuildGameUIScoreShine provides; both calls
    // still must not throw.
    GameUIScoreShine& bare =
        bed.fixture.canvasObject.CreateChild("Bare").AddComponent<GameUIScoreShine>();
    EXPECT_NO_THROW(bare.Shine());
    EXPECT_NO_THROW(bare.StopShine());
}

TEST_F(FeedbackWidgetsTest, NoSpaceTipShowsAndHides) {
    engine::GameObject& root = bed.fixture.canvasObject.CreateChild("NoSpace");
    NoSpaceLeftTips& tips = BuildNoSpaceLeftTips(root);
    EXPECT_FALSE(root.ActiveSelf());
    // Lettered like the game's other labels, not in the plain face.
    const engine::Text* text = root.FindChild("Text")->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "No space left!");
    // A label from the shared builder serves as the reference, so this check follows the common
    // style when it changes and does not pin particular values.
    const engine::Text& usual = Build::Label(root.CreateChild("Usual"), "", {});
    EXPECT_EQ(text->GetFontStyle(), usual.GetFontStyle());
    EXPECT_EQ(text->GetEffect(), usual.GetEffect());
    tips.Show();
    EXPECT_TRUE(root.ActiveSelf());
    tips.Hide();
    EXPECT_FALSE(root.ActiveSelf());
}

class ScoreCountUpTest : public ::testing::Test {
  protected:
    void FramesFor(std::chrono::milliseconds span) {
        for (auto t = 0ms; t < span; t += 10ms)
            bed.Frame(10ms);
    }
    effects_test::EffectTestBed bed;
    std::vector<int> written;
    // Uses bed's tweens and writes into the list above, so it is declared after both and destroyed
    // before them.
    ScoreCountUp count{bed.tweens, [this](int v) { written.push_back(v); }};
};

TEST_F(ScoreCountUpTest, CountsToTheTotalInHalfASecond) {
    count.SetShown(40);
    // Drops whatever was written so far, leaving only values from the count under test.
    written.clear();
    int arrived = 0;
    auto done = count.CountTo(100, [&] { ++arrived; });
    // The count takes 500 ms: at 400 ms the value lies strictly between 40 and 100, and at 510 ms
    // it has arrived.
    FramesFor(400ms);
    EXPECT_FALSE(done.IsCompleted());
    EXPECT_GT(count.Shown(), 40);
    EXPECT_LT(count.Shown(), 100);
    FramesFor(110ms);
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_EQ(count.Shown(), 100);
    EXPECT_EQ(written.back(), 100);
    EXPECT_EQ(arrived, 1);
}

TEST_F(ScoreCountUpTest, AGainDuringACountRetargetsItInsteadOfFlickering) {
    int firstArrived = 0;
    int secondArrived = 0;
    auto first = count.CountTo(100, [&] { ++firstArrived; });
    FramesFor(250ms);
    const int midway = count.Shown();
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, 100);
    // A new target starts a fresh half second from the value now shown. Begun at 250 ms, it runs
    // to about 750 ms, so at 550 ms the first count's own time is over while its task is still
    // open; by 800 ms both tasks complete together.
    auto second = count.CountTo(150, [&] { ++secondArrived; });
    FramesFor(300ms);
    // The first total passes by without ending anything: the count goes on to the second.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(firstArrived, 0);
    FramesFor(250ms);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(firstArrived, 1);
    EXPECT_EQ(secondArrived, 1);
    EXPECT_EQ(count.Shown(), 150);
    // Two tweens writing side by side would make the values jump back and forth; a single
    // retargeted one gives a list that never falls.
    EXPECT_TRUE(std::is_sorted(written.begin(), written.end())) << "the label went backwards";
    EXPECT_EQ(bed.tweens.Count(), 0u);
}

TEST_F(ScoreCountUpTest, StoppingCancelsTheWaitersAndDropsTheirActions) {
    int arrived = 0;
    auto done = count.CountTo(80, [&] { ++arrived; });
    FramesFor(100ms);
    // Setting a number in the middle of a count stops it. The waiting task then counts as
    // completed, but by cancellation, so reading its result throws.
    count.SetShown(5);
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_THROW(done.GetResult(), engine::TaskCanceled);
    // Longer than a whole count, so a tween that had survived would have changed the number or run
    // the action by now.
    FramesFor(600ms);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(count.Shown(), 5);
}

}  // namespace

namespace {

TEST_F(ScoreCountUpTest, ACountStartedWhenTheLastOneArrivesRunsToItsEnd) {
    engine::Task<void> next;
    // The second count starts inside the arrival action of the first, while that one is still
    // finishing. Its tween and task must survive the clean-up of the first, or next would never
    // complete or would throw.
    auto first = count.CountTo(10, [&] { next = count.CountTo(20); });
    FramesFor(520ms);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(next.IsValid());
    FramesFor(520ms);
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_NO_THROW(next.GetResult());
    EXPECT_EQ(count.Shown(), 20);
}

}  // namespace
