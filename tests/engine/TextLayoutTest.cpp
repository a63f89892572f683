#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "support/SceneFixture.h"

using engine::Rect;
using engine::TextAnchor;
using engine::TextLayoutSettings;

namespace {

// Every character (code point) 10 wide; lines 20 high, 24 apart.
class FixedMeasure final : public engine::ITextMeasure {
  public:
    float Width(std::string_view utf8) const override {
        float n = 0;
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) n += 10;
        return n;
    }
    float FontHeight() const override { return 20; }
    float LineSkip() const override { return 24; }
};

std::vector<std::string> LineTexts(const engine::TextLayoutResult& r) {
    std::vector<std::string> texts;
    for (const auto& line : r.lines)
        texts.push_back(line.text);
    return texts;
}

struct AlignCase {
    TextAnchor anchor;
    Rect bounds;  // of "abc" over two lines "abc\nabcde" in (0, 0, 100, 100)
};

class TextAlignment : public testing::TestWithParam<AlignCase> {};

}  // namespace

TEST_P(TextAlignment, PlacesTheBlockAndEachLineInTheArea) {
    const AlignCase& c = GetParam();
    const FixedMeasure measure;
    const auto r = engine::LayoutText("abc\nabcde", measure, {0, 0, 100, 100}, {c.anchor, true, 1});
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.bounds, c.bounds);
    // Lines keep their own widths and are aligned each on its own.
    EXPECT_EQ(r.lines[0].bounds.width, 30);
    EXPECT_EQ(r.lines[1].bounds.width, 50);
    EXPECT_EQ(r.lines[0].bounds.YMax() - r.lines[1].bounds.YMax(), 24);
    const int column = static_cast<int>(c.anchor) % 3;
    const float expectedX = column == 0 ? 0 : column == 1 ? 35 : 70;
    EXPECT_EQ(r.lines[0].bounds.x, expectedX);
}

namespace {

std::string AnchorName(const testing::TestParamInfo<AlignCase>& info) {
    static constexpr const char* kNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                             "MiddleLeft", "MiddleCenter", "MiddleRight",
                                             "LowerLeft",  "LowerCenter",  "LowerRight"};
    return kNames[static_cast<int>(info.param.anchor)];
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         testing::Values(AlignCase{TextAnchor::UpperLeft, {0, 56, 50, 44}},
                                         AlignCase{TextAnchor::UpperCenter, {25, 56, 50, 44}},
                                         AlignCase{TextAnchor::UpperRight, {50, 56, 50, 44}},
                                         AlignCase{TextAnchor::MiddleLeft, {0, 28, 50, 44}},
                                         AlignCase{TextAnchor::MiddleCenter, {25, 28, 50, 44}},
                                         AlignCase{TextAnchor::MiddleRight, {50, 28, 50, 44}},
                                         AlignCase{TextAnchor::LowerLeft, {0, 0, 50, 44}},
                                         AlignCase{TextAnchor::LowerCenter, {25, 0, 50, 44}},
                                         AlignCase{TextAnchor::LowerRight, {50, 0, 50, 44}}),
                         AnchorName);

TEST(TextLayout, WrapsBetweenWordsAndBreaksWordsWiderThanALine) {
    const FixedMeasure measure;
    const TextLayoutSettings wrap{TextAnchor::UpperLeft, true, 1};
    EXPECT_EQ(LineTexts(engine::LayoutText("aa bb cc", measure, {0, 0, 50, 100}, wrap)),
              (std::vector<std::string>{"aa bb", "cc"}));
    // The last piece of a broken word starts the line the next words join.
    EXPECT_EQ(LineTexts(engine::LayoutText("abcdefghij x yz", measure, {0, 0, 40, 100}, wrap)),
              (std::vector<std::string>{"abcd", "efgh", "ij x", "yz"}));
    // Multi-byte characters are never split.
    EXPECT_EQ(LineTexts(engine::LayoutText("éééé", measure, {0, 0, 20, 100}, wrap)),
              (std::vector<std::string>{"éé", "éé"}));
    // Without wrapping a line may overflow the area; blank lines keep their height.
    const auto overflow = engine::LayoutText("aa bb cc\n\nx", measure, {0, 0, 50, 100},
                                             {TextAnchor::UpperLeft, false, 1});
    EXPECT_EQ(LineTexts(overflow), (std::vector<std::string>{"aa bb cc", "", "x"}));
    EXPECT_EQ(overflow.bounds, (Rect{0, 100 - 68, 80, 68}));
}

TEST(TextLayout, EmptyTextHasZeroBoundsAtTheAlignmentPoint) {
    const FixedMeasure measure;
    const auto r =
        engine::LayoutText("", measure, {10, 10, 100, 50}, {TextAnchor::MiddleRight, true, 1});
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.bounds, (Rect{110, 35, 0, 0}));
}

TEST(TextLayout, LineSpacingMultipliesTheSkip) {
    const FixedMeasure measure;
    const auto r =
        engine::LayoutText("a\nb", measure, {0, 0, 100, 100}, {TextAnchor::UpperLeft, true, 1.5f});
    EXPECT_EQ(r.bounds.height, 36 + 20);
}

TEST(Fonts, AMissingFontFailsNamingThePackageAndTheFolders) {
    try {
        engine::FontLibrary library({"/no/such/fonts", "/neither/here"});
        FAIL() << "no error";
    } catch (const engine::FontNotFound& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("DejaVuSans.ttf"), std::string::npos);
        EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos);
        EXPECT_NE(message.find("/neither/here"), std::string::npos);
    }
}

namespace {

struct TextFixture : test_support::SceneFixture {
    TextFixture() : SceneFixture({540, 960}) {}
    engine::GameObject& object = Box(canvasObject, "Label", {600, 200});
    engine::Text& text = object.AddComponent<engine::Text>();
    engine::NullRenderer renderer{{540, 960}};
    engine::RenderQueue queue;

    void Draw() {
        queue.Clear();
        text.Render({renderer, queue, 1, std::nullopt});
    }
};

}  // namespace

TEST(TextWidget, RealFontBoundsFollowTheAlignmentInItsRectangle) {
    TextFixture f;
    f.text.SetText("Loading...");
    f.text.SetFontSize(60);
    f.text.SetAlignment(TextAnchor::MiddleCenter);
    const Rect centred = f.text.LayoutBounds();
    EXPECT_GT(centred.width, 200);
    EXPECT_LT(centred.width, 600);
    EXPECT_NEAR(centred.Center().x, 0, 1);
    EXPECT_NEAR(centred.Center().y, 0, 1);
    EXPECT_NEAR(centred.height, 60 * 1.17f, 6);  // DejaVu's line is a little taller than its size

    f.text.SetAlignment(TextAnchor::LowerRight);
    const Rect corner = f.text.LayoutBounds();
    EXPECT_NEAR(corner.XMax(), 300, 1);
    EXPECT_NEAR(corner.YMin(), -100, 1e-3);
    EXPECT_NEAR(corner.width, centred.width, 1e-3);
    EXPECT_NEAR(f.text.PreferredWidth(), centred.width, 1e-3);
}

TEST(TextWidget, WrapsRealTextToItsWidth) {
    TextFixture f;
    f.text.SetText("Every full row and every full column clears at the end of the turn");
    f.text.SetFontSize(40);
    const auto layout = f.text.Layout();
    EXPECT_GT(layout.lines.size(), 1u);
    for (const auto& line : layout.lines)
        EXPECT_LE(line.bounds.width, 600);
    EXPECT_GT(f.text.PreferredWidth(), 600);
    EXPECT_NEAR(f.text.PreferredHeight(), layout.bounds.height, 1e-3);
}

TEST(TextWidget, TexturesAreMadeAgainOnlyWhenTheWordsOrTheirLookChange) {
    TextFixture f;
    f.text.SetText("Score 120 ★ é");
    f.Draw();
    f.Draw();
    EXPECT_EQ(f.text.TextureBuildCount(), 1);
    f.text.SetColor({1, 0, 0, 0.5f});  // a tint or a fade reuses the texture
    f.object.Transform().SetAnchoredPosition({30, 40});
    f.Draw();
    EXPECT_EQ(f.text.TextureBuildCount(), 1);
    f.text.SetText("Score 121 ★ é");
    f.Draw();
    EXPECT_EQ(f.text.TextureBuildCount(), 2);
    f.scene.SetScreenSize({1080, 1920});  // sharper pixels for a bigger window
    f.Draw();
    EXPECT_EQ(f.text.TextureBuildCount(), 3);
    EXPECT_EQ(f.queue.Items().size(), 1u);
    f.text.SetEffect(engine::Text::Effect::Outline, engine::Color::Black(), {3, 3});
    f.Draw();
    EXPECT_EQ(f.text.TextureBuildCount(), 4);
    EXPECT_EQ(f.queue.Items().size(), 2u);  // outline behind, then the text
    EXPECT_EQ(f.queue.Items()[0].texture->Width(), f.queue.Items()[1].texture->Width() + 6);
}

namespace {

struct TextChange {
    std::string name;
    std::function<void(TextFixture&)> apply;
    bool laysOutAgain;
    friend void PrintTo(const TextChange& change, std::ostream* os) { *os << change.name; }
};

// The lines a text in the same state gives when it has never been laid out.
engine::TextLayoutResult FreshLayout(const TextFixture& f) {
    engine::GameObject& twin = f.canvasObject.CreateChild("Twin");
    const engine::RectTransform& from = f.object.Transform();
    twin.Transform().SetSizeDelta(from.SizeDelta());
    twin.Transform().SetAnchoredPosition(from.AnchoredPosition());
    engine::Text& text = twin.AddComponent<engine::Text>();
    text.SetText(f.text.GetText());
    text.SetFontSize(f.text.FontSize());
    text.SetFontStyle(f.text.GetFontStyle());
    text.SetAlignment(f.text.Alignment());
    text.SetWrap(f.text.Wrap());
    text.SetLineSpacing(f.text.LineSpacing());
    return text.Layout();
}

std::vector<std::string> LineTextsOf(const engine::TextLayoutResult& layout) {
    std::vector<std::string> texts;
    for (const auto& line : layout.lines)
        texts.push_back(line.text);
    return texts;
}

class TextRelayoutTest : public ::testing::TestWithParam<TextChange> {};

TEST_P(TextRelayoutTest, LinesAreLaidOutAgainOnlyWhenWhatTheyAreMadeOfChanges) {
    TextFixture f;
    f.text.SetText("Every full row and every full column clears");
    f.text.SetAlignment(TextAnchor::MiddleCenter);
    f.Draw();
    f.Draw();
    const int before = f.text.LayoutCount();
    EXPECT_EQ(before, 1) << "frames with nothing changed lay nothing out";

    GetParam().apply(f);
    f.Draw();
    f.Draw();
    EXPECT_EQ(f.text.LayoutCount() - before, GetParam().laysOutAgain ? 1 : 0);
    const auto kept = f.text.Layout();
    const auto fresh = FreshLayout(f);
    EXPECT_EQ(LineTextsOf(kept), LineTextsOf(fresh));
    EXPECT_EQ(kept.bounds, fresh.bounds);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TextRelayoutTest,
    ::testing::Values(
        TextChange{
            "SameWordsSetAgain",
            [](TextFixture& f) { f.text.SetText("Every full row and every full column clears"); },
            false},
        TextChange{"Tinted",
                   [](TextFixture& f) {
                       f.text.SetColor({1, 0, 0, 0.5f});
                   },
                   false},
        TextChange{"Moved",
                   [](TextFixture& f) {
                       f.object.Transform().SetAnchoredPosition({30, 40});
                   },
                   false},
        TextChange{"Outlined",
                   [](TextFixture& f) { f.text.SetEffect(engine::Text::Effect::Outline); }, false},
        TextChange{"NewWords", [](TextFixture& f) { f.text.SetText("Score 121"); }, true},
        TextChange{"Narrower",
                   [](TextFixture& f) {
                       f.object.Transform().SetSizeDelta({300, 200});
                   },
                   true},
        TextChange{"FontSize", [](TextFixture& f) { f.text.SetFontSize(60); }, true},
        TextChange{"Bold", [](TextFixture& f) { f.text.SetFontStyle(engine::FontStyle::Bold); },
                   true},
        TextChange{"Aligned", [](TextFixture& f) { f.text.SetAlignment(TextAnchor::LowerRight); },
                   true},
        TextChange{"Unwrapped", [](TextFixture& f) { f.text.SetWrap(false); }, true},
        TextChange{"LineSpacing", [](TextFixture& f) { f.text.SetLineSpacing(1.5f); }, true},
        TextChange{"CanvasScale",
                   [](TextFixture& f) {
                       f.scene.SetScreenSize({1080, 1920});
                   },
                   true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
