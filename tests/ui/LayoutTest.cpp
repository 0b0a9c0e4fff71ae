/*
 * Checks where UI rectangles end up after anchors, layout groups, fitters and a canvas scaler have
 * acted on them, and how marked-up text is split into runs and wrapped. The layout tests share a
 * fixture holding a context and a canvas; they add children through Rect, change properties and
 * read the resulting rectangles. Group layouts are forced through LayoutRebuilder before anything
 * is measured, while anchor changes are read straight back. The text tests need no context: Parse
 * turns a string into TextRun values and Wrap breaks those to a width.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/TextRun.h"

using namespace engine;

namespace {

class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() : canvas_(GameObject::Create<RectTransform>("Canvas")) { canvas_.AddComponent<Canvas>(); }
  // The size is stored as sizeDelta, which is the real size while both anchors share one point;
  // with stretched anchors it is added to the span between them. The cast is by reference, so an
  // object without a RectTransform throws instead of giving null.
  RectTransform& Rect(const std::string& name, Transform& parent, Vector2 size) {
    auto& rt = dynamic_cast<RectTransform&>(GameObject::Create<RectTransform>(name, &parent).transform());
    rt.set_sizeDelta(size);
    return rt;
  }
  // Members are built in this order, so the context and its scope exist before the constructor
  // creates canvas_ in them. Teardown runs the other way, ending the scope before the context.
  Context context_;
  ContextScope scope_{context_};
  GameObject& canvas_;
};

TEST_F(LayoutTest, AnchorsPivotAndParentResizeKeepAnchoredPositions) {
  RectTransform& panel = Rect("panel", canvas_.transform(), {400, 200});
  RectTransform& corner = Rect("corner", panel, {50, 50});
  corner.set_anchorMin({1, 1});
  corner.set_anchorMax({1, 1});
  corner.set_pivot({1, 1});
  corner.set_anchoredPosition({-10, -10});
  // The panel is centred on (640, 360), so its top right corner is (840, 460). The pivot sits 10
  // in from there, at (830, 450), and the 50-pixel box reaches back to (780, 400).
  EXPECT_EQ(corner.worldRect(), (engine::Rect{640 + 200 - 60, 360 + 100 - 60, 50, 50}));
  panel.set_sizeDelta({600, 200});
  EXPECT_EQ(corner.anchoredPosition(), Vector2(-10, -10));
  // Widening the panel to 600 moves its right edge to 940; the stored offset of -10 is unchanged,
  // so the corner's edge lands on 930.
  EXPECT_FLOAT_EQ(corner.worldRect().xMax(), 640 + 300 - 10);

  // Stretched: the size follows the parent.
  RectTransform& fill = Rect("fill", panel, {-20, -20});
  fill.set_anchorMin({0, 0});
  fill.set_anchorMax({1, 1});
  // The anchors span the whole 600 of the panel and the sizeDelta of -20 is added: 580.
  EXPECT_FLOAT_EQ(fill.rect().width, 580);
  // The point is the middle of the panel, where the stretched child also has its pivot, so the
  // local result is the origin.
  const auto local = fill.ScreenPointToLocalPoint({640, 360});
  ASSERT_TRUE(local);
  EXPECT_EQ(*local, Vector2(0, 0));

  // A corner of the stretched child follows when the panel, two levels up, resizes.
  RectTransform& inner = Rect("inner", fill, {40, 40});
  inner.set_anchorMin({1, 1});
  inner.set_anchorMax({1, 1});
  inner.set_pivot({1, 1});
  inner.set_anchoredPosition({0, 0});
  panel.set_sizeDelta({800, 200});
  // At 800 wide the panel ends at 1040 and fill, 780 wide, at 1030, which is where inner's right
  // edge has to be without its own properties being touched.
  EXPECT_EQ(inner.anchoredPosition(), Vector2(0, 0));
  EXPECT_FLOAT_EQ(inner.worldRect().xMax(), 640 + 400 - 10);
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenFromTheTop) {
  RectTransform& column = Rect("column", canvas_.transform(), {200, 400});
  auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
  group.set_spacing(10);
  group.set_padding({5, 5, 20, 0});
  RectTransform& a = Rect("a", column, {100, 50});
  RectTransform& b = Rect("b", column, {100, 30});
  // An inactive child must take no room. Its height of 1000 would make any mistake obvious in the
  // fitted height below.
  Rect("hidden", column, {100, 1000}).gameObject().SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  const float top = column.worldRect().yMax();
  EXPECT_FLOAT_EQ(a.worldRect().yMax(), top - 20);
  // Padding 20, the first child's 50 and one spacing of 10 put the second child 80 below the
  // column's top.
  EXPECT_FLOAT_EQ(b.worldRect().yMax(), top - 20 - 50 - 10);
  EXPECT_FLOAT_EQ(a.worldRect().x, column.worldRect().x + 5);

  auto& fitter = column.gameObject().AddComponent<ContentSizeFitter>();
  fitter.set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  // The fitter replaces the 400 set at the start with what the active children need: 20 + 50 + 10
  // + 30 = 110. Counting the hidden child would add at least 1000.
  EXPECT_FLOAT_EQ(column.rect().height, 20 + 50 + 10 + 30);
}

TEST_F(LayoutTest, HorizontalGroupExpandsAndGridWraps) {
  RectTransform& row = Rect("row", canvas_.transform(), {300, 50});
  auto& h = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  h.set_childControlWidth(true);
  h.set_childForceExpandWidth(true);
  RectTransform& a = Rect("a", row, {50, 50});
  RectTransform& b = Rect("b", row, {50, 50});
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  // With the width controlled and expansion forced, the two children split the row's 300 evenly
  // and their own 50 no longer counts.
  EXPECT_FLOAT_EQ(a.rect().width, 150);
  EXPECT_FLOAT_EQ(b.worldRect().x, row.worldRect().x + 150);

  RectTransform& grid = Rect("grid", canvas_.transform(), {250, 300});
  auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
  g.set_cellSize({100, 40});
  g.set_spacing({10, 5});
  RectTransform* cells[3];
  for (auto*& c : cells) c = &Rect("cell", grid, {1, 1});
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  // Two cells and a gap take 100 + 10 + 100 = 210 of the 250 available; a third would need 320, so
  // it starts a new row 40 + 5 = 45 further down.
  EXPECT_FLOAT_EQ(cells[1]->worldRect().x, grid.worldRect().x + 110);
  EXPECT_FLOAT_EQ(cells[2]->worldRect().x, grid.worldRect().x);
  EXPECT_FLOAT_EQ(cells[2]->worldRect().yMax(), grid.worldRect().yMax() - 45);
}

TEST_F(LayoutTest, ScalerAndAspectFitter) {
  auto& scaler = canvas_.AddComponent<CanvasScaler>();
  scaler.set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution({1920, 1080});
  scaler.set_matchWidthOrHeight(1);
  Screen::SetSize(960, 540);
  Canvas::ForceUpdateCanvases();
  // A match of 1 goes by height: 540 / 1080 = 0.5. The canvas then measures 960 / 0.5 = 1920 units
  // across.
  EXPECT_FLOAT_EQ(canvas_.GetComponent<Canvas>()->scaleFactor(), 0.5f);
  EXPECT_FLOAT_EQ(dynamic_cast<RectTransform&>(canvas_.transform()).rect().width, 1920);

  RectTransform& box = Rect("box", canvas_.transform(), {100, 50});
  auto& fitter = box.gameObject().AddComponent<AspectRatioFitter>();
  fitter.set_aspectMode(AspectRatioFitter::AspectMode::HeightControlsWidth);
  fitter.set_aspectRatio(2);
  fitter.Fit();
  // Width is height times ratio: 50 * 2 = 100, and 50 * 0.5 = 25 below. The height stays in
  // charge, so the second Fit does not build on the first one's width.
  EXPECT_FLOAT_EQ(box.rect().width, 100);
  fitter.set_aspectRatio(0.5f);
  fitter.Fit();
  EXPECT_FLOAT_EQ(box.rect().width, 25);
}

TEST(TextRun, ParsesColourSizeAndBoldAndKeepsUnknownTags) {
  const auto runs = TextRun::Parse("a<color=#FF0000FF>b<size=20><b>c</b></size></color><i>d\ne<color=oops>",
                                   Color::white, 14, false, true);
  // The runs are "a", a red "b", a red bold "c" at 20, "<i>d" ending its line, and
  // "e<color=oops>". An unknown tag, or a known one with an unreadable value, stays in the text
  // and starts no new run.
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_EQ(runs[1].color, Color::red);
  EXPECT_EQ(runs[2].text, "c");
  EXPECT_FLOAT_EQ(runs[2].size, 20);
  EXPECT_TRUE(runs[2].bold);
  EXPECT_EQ(runs[3].text, "<i>d");
  EXPECT_TRUE(runs[3].lineBreak);
  EXPECT_EQ(runs[4].text, "e<color=oops>");
  EXPECT_EQ(runs[4].color, Color::white);
}

// The lines as drawn, "|" between them.
std::string Lines(const std::vector<TextRun>& runs) {
  std::string lines;
  // Runs without a break join directly, so a line made of several differently styled runs still
  // reads as one piece.
  for (const TextRun& run : runs) lines += run.text + (run.lineBreak ? "|" : "");
  return lines;
}

TEST(TextRun, WrapsBetweenWordsWithinTheWidth) {
  // The default measure: 7 pixels a character at size 13.
  struct Case {
    const char* text;
    float width;
    const char* lines;
  } const cases[] = {
      {"one two three", 56, "one two|three"},
      {"one two three", 92, "one two three"},
      {"abcdefghij k", 36, "abcdefghij|k"},
      {"ab\ncd ef", 36, "ab|cd ef"},
      {"ab <color=#FF0000FF>cd ef</color> gh", 36, "ab cd|ef gh"},
  };
  // At 7 pixels a character, "one two" takes 49 of 56, and the whole phrase 91 of 92. A word wider
  // than the limit, such as the ten letters at 70 against 36, is kept whole. The space at a break
  // is dropped, and a line break in the text starts the count again.
  const TextMeasure measure;
  for (const Case& c : cases) {
    const auto runs = TextRun::Wrap(TextRun::Parse(c.text, Color::white, 13, false, true), c.width, measure);
    EXPECT_EQ(Lines(runs), c.lines) << c.text;
  }
  // A break inside a coloured run keeps its colour on both lines.
  const auto runs = TextRun::Wrap(TextRun::Parse("ab <color=#FF0000FF>cd ef</color>", Color::white, 13, false, true), 36, measure);
  // The runs are the white "ab ", then the red "cd" carrying the break, then the red "ef":
  // wrapping splits one coloured run in two and copies its style.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].color, Color::red);
  EXPECT_TRUE(runs[1].lineBreak);
  EXPECT_EQ(runs[2].text, "ef");
  EXPECT_EQ(runs[2].color, Color::red);
}

}  // namespace
