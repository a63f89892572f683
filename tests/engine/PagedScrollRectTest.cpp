#include "engine/widgets/PagedScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"

using engine::GameObject;
using engine::PagedScrollRect;
using engine::Vector2;
using widget_test::WidgetFixture;

namespace {

// The theme picker: five cards 604 apart on a strip, in a window of half the reference size
// (a screen pixel is two canvas pixels), so swipes are measured on the canvas.
struct PagerFixture : WidgetFixture {
    PagerFixture() : WidgetFixture({540, 960}) {
        pager.SetContent(&strip.Transform());
        pager.SetPageCount(5);
        hooks.push_back(pager.OnSwipeBegin([this](auto&) { log.push_back("begin"); }));
        hooks.push_back(pager.OnSwipeEnd(
            [this](auto&) { log.push_back("end " + std::to_string(pager.CurrentPage())); }));
        settled = pager.OnPageSettled(
            [this](int page) { log.push_back("settled " + std::to_string(page)); });
    }
    GameObject& view = Hittable(canvasObject, "Picker", {604, 800});
    PagedScrollRect& pager = view.AddComponent<PagedScrollRect>();
    GameObject& strip = Box(view, "Strip", {604 * 5, 800});
    std::vector<std::string> log;
    std::vector<PagedScrollRect::DragHandle> hooks;
    PagedScrollRect::PageHandle settled;

    static constexpr Vector2 kCentre{270, 480};  // the screen's middle
    float StripX() const { return strip.Transform().AnchoredPosition().x; }
    // A swipe of dx canvas pixels over `steps` frames of 1/60 s.
    void Swipe(float dx, int steps) { Drag(kCentre, kCentre + Vector2{dx / 2, 0}, steps); }
    void Settle() { Frames(20); }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(PagedScrollRect, ReleasedSwipesPageByTheirDistanceAndTime) {
    const struct {
        const char* name;
        float dx;
        int frames;  // of 1/60 s while moving
        int startPage, page;
    } cases[] = {
        {"quick 11 px flick left", -11, 2, 0, 1},
        {"quick flick right", 40, 3, 2, 1},
        {"slow 500 px left snaps back", -500, 60, 0, 0},
        {"slow 541 px left", -541, 60, 0, 1},
        {"flick right on the first page", 40, 3, 0, 0},
        {"flick left on the last page", -40, 3, 4, 4},
    };
    for (const auto& c : cases) {
        PagerFixture f;
        f.pager.SetPage(c.startPage, false);
        f.log.clear();
        f.Swipe(c.dx, c.frames);
        f.Settle();
        EXPECT_EQ(f.pager.CurrentPage(), c.page) << c.name;
        EXPECT_FLOAT_EQ(f.StripX(), -604.0f * c.page) << c.name;
        const std::string page = std::to_string(c.page);
        EXPECT_EQ(f.log, (Log{"begin", "end " + page, "settled " + page})) << c.name;
    }
}

TEST(PagedScrollRect, TheStripFollowsTheFingerOnTheCanvasAndStretchesPastTheEnds) {
    PagerFixture f;
    f.Down(PagerFixture::kCentre);
    f.Move(PagerFixture::kCentre - Vector2{10, 0});  // past the threshold: the drag begins
    f.Move(PagerFixture::kCentre - Vector2{60, 0});
    EXPECT_FLOAT_EQ(f.StripX(), -100);  // 50 screen pixels are 100 canvas pixels
    f.Move(PagerFixture::kCentre + Vector2{140, 0});
    EXPECT_GT(f.StripX(), 0);
    EXPECT_LT(f.StripX(), 200);  // past the first page it gives less than the finger moved
    f.Up(PagerFixture::kCentre + Vector2{140, 0});
}

TEST(PagedScrollRect, AnEarlyEndPagesOnceAndTheRestOfThePressIsIgnored) {
    PagerFixture f;
    f.pager.SetEarlyEndDistance(1000);
    f.Down(PagerFixture::kCentre);
    for (int i = 1; i <= 40; ++i) {  // 1200 canvas pixels to the left, slowly
        f.Move(PagerFixture::kCentre - Vector2{15.0f * i, 0});
        f.Frame();
    }
    f.Up(PagerFixture::kCentre - Vector2{600, 0});
    f.Settle();
    EXPECT_EQ(f.pager.CurrentPage(), 1);
    EXPECT_EQ(f.log, (Log{"begin", "end 1", "settled 1"}));
}

TEST(PagedScrollRect, SwipeTimeCountsOnlyFramesInWhichThePointerMoved) {
    PagerFixture f;
    f.Down(PagerFixture::kCentre);
    f.Move(PagerFixture::kCentre - Vector2{10, 0});
    f.Move(PagerFixture::kCentre - Vector2{11, 0});  // two moves in one frame count once
    f.Frame(0.1);
    f.Frames(30, 0.1);  // held still for three seconds
    f.Move(PagerFixture::kCentre - Vector2{20, 0});
    EXPECT_NEAR(f.pager.SwipeSeconds(), 0.1, 1e-9);
    f.Up(PagerFixture::kCentre - Vector2{20, 0});
    f.Settle();
    EXPECT_EQ(f.pager.CurrentPage(), 1);  // still a quick 40 px flick
}

TEST(PagedScrollRect, CodeTurnsPagesWithinTheEndsAndSaysWhenTheyArrive) {
    PagerFixture f;
    f.pager.SetPage(3);
    f.Frame(PagedScrollRect::kDefaultPageMoveSeconds / 2);
    EXPECT_NEAR(f.StripX(), -604 * 3 * 0.75f, 1e-2);  // eased out
    EXPECT_TRUE(f.log.empty());
    f.Frame(PagedScrollRect::kDefaultPageMoveSeconds / 2);
    EXPECT_FLOAT_EQ(f.StripX(), -1812);
    EXPECT_EQ(f.log, (Log{"settled 3"}));

    f.pager.NextPage();
    f.pager.NextPage();  // past the last page: clamped
    f.Settle();
    EXPECT_EQ(f.pager.CurrentPage(), 4);
    f.pager.SetPage(-3, false);
    EXPECT_EQ(f.pager.CurrentPage(), 0);
    EXPECT_FLOAT_EQ(f.StripX(), 0);

    f.pager.SetPage(4, false);
    f.pager.SetPageCount(2);
    EXPECT_EQ(f.pager.CurrentPage(), 1);
    EXPECT_FLOAT_EQ(f.StripX(), -604);
}

TEST(PagedScrollRect, AViewHiddenMidMoveComesBackOnItsPage) {
    PagerFixture f;
    f.pager.SetPage(2);
    f.Frame(0.1);
    f.view.SetActive(false);
    EXPECT_FLOAT_EQ(f.StripX(), -1208);
    EXPECT_EQ(f.log, (Log{"settled 2"}));
}
