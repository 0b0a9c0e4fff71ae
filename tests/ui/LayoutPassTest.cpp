// The frame's UI pass lays out only canvases where a layout input changed: each case changes one
// input after the layout settled and expects the next frame to show it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"

using namespace engine;

namespace {

// Twice the default measure's width for every text.
class WideMeasure : public TextMeasure {
 public:
  // Doubles the width at any font size, so a layout that uses this measure can be told apart from
  // one that kept the old widths.
  float Width(std::string_view utf8, float size) const override { return 2 * TextMeasure::Width(utf8, size); }
};

// The object is created with a RectTransform, so the cast holds. The size is set at once, and a
// group or fitter may later override it.
RectTransform& AddRect(const std::string& name, Transform& parent, Vector2 size) {
  auto& rt = dynamic_cast<RectTransform&>(GameObject::Create<RectTransform>(name, &parent).transform());
  rt.set_sizeDelta(size);
  return rt;
}

// A stretched column on its own canvas: a label sized to its text, then the boxes a and b.
struct Column {
  Column() {
    canvas.AddComponent<Canvas>();
    // Anchors at opposite corners with a zero size delta make the column fill its canvas, so it
    // follows the screen's size.
    column.set_anchorMin({0, 0});
    column.set_anchorMax({1, 1});
    column.set_sizeDelta({0, 0});
    // The group sets the children's widths to its own, which is how a box made 10 wide comes to
    // measure 1280.
    group.set_childControlWidth(true);
    group.set_childForceExpandWidth(true);
    auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
    // The label's height comes from its text, so a text change moves the boxes below it. With the
    // text disabled, the label keeps its own height of 10.
    fitter.set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    text.set_text("one line");
  }
  // Where a child's top edge lies below the column's top.
  float Below(const RectTransform& child) const { return column.worldRect().yMax() - child.worldRect().yMax(); }

  // The order of these members matters: each initializer uses ones above it, and the children are
  // created in the order label, a, b, which is also their order in the column.
  GameObject& canvas = GameObject::Create<RectTransform>("Canvas");
  RectTransform& column = AddRect("column", canvas.transform(), {0, 0});
  VerticalLayoutGroup& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
  RectTransform& label = AddRect("label", column, {10, 10});
  Text& text = label.gameObject().AddComponent<Text>();
  RectTransform& a = AddRect("a", column, {10, 50});
  RectTransform& b = AddRect("b", column, {10, 30});
};

void Frame() { Current().Step(1.0f / 60); }

TEST(LayoutPass, AChangedInputIsLaidOutInTheNextFrame) {
  // The text keeps its default font size of 14, so one line is 14 × 1.15 = 16.1 high. Box a starts
  // at 16.1 and box b at 66.1.
  const float line = 14 * 1.15f;
  const float textWidth = TextMeasure().Width("one line", 14);
  // Static so that the lambda in the table can use it without a capture, and so that it outlives
  // each context in the loop.
  static WideMeasure wide;
  struct Case {
    const char* what;
    std::function<void(Column&)> setup;  // before the first frame
    std::function<void(Column&)> change;
    std::function<float(Column&)> measure;
    float before;
    float after;
  };
  // Used by the cases that need nothing beyond the column's own setup.
  const auto none = [](Column&) {};
  const auto belowA = [](Column& c) { return c.Below(c.a); };
  const auto belowB = [](Column& c) { return c.Below(c.b); };
  // The expected values follow from the heights above b. Spacing of 5 applies to two gaps, label
  // to a and a to b, so b moves by 10. When b goes first, the label starts below its 30. A box
  // that is hidden, destroyed or moved out gives back its 50.
  const Case cases[] = {
      {"a text gets a second line", none, [](Column& c) { c.text.set_text("one\ntwo"); }, belowA, line, 2 * line},
      {"a text's font grows", none, [](Column& c) { c.text.set_fontSize(28); }, belowA, line, 2 * line},
      {"a text is switched on", [](Column& c) { c.text.set_enabled(false); },
       [](Column& c) { c.text.set_enabled(true); }, belowA, 10, line},
      {"a box grows", none, [](Column& c) { c.a.set_sizeDelta({10, 80}); }, belowB, line + 50, line + 80},
      {"a box is hidden", none, [](Column& c) { c.a.gameObject().SetActive(false); }, belowB, line + 50, line},
      // The frame that destroys it shows the column without it.
      {"a box is destroyed", none, [](Column& c) { Destroy(c.a.gameObject()); }, belowB, line + 50, line},
      {"a box leaves the column", none, [](Column& c) { c.a.SetParent(&c.canvas.transform()); }, belowB,
       line + 50, line},
      {"a box goes first", none, [](Column& c) { c.b.SetAsFirstSibling(); },
       [](Column& c) { return c.Below(c.label); }, 0, 30},
      {"a box moved by hand goes back", none, [](Column& c) { c.a.set_anchoredPosition({200, 200}); }, belowA,
       line, line},
      {"the group's spacing", none, [](Column& c) { c.group.set_spacing(5); }, belowB, line + 50, line + 60},
      {"the screen widens", none, [](Column&) { Screen::SetSize(1920, 720); },
       [](Column& c) { return c.a.rect().width; }, 1280, 1920},
      {"another text measure",
       [](Column& c) {
         // The label has to size itself to its text for the measure to show in its width.
         c.label.gameObject().GetComponent<ContentSizeFitter>()->set_horizontalFit(
             ContentSizeFitter::FitMode::PreferredSize);
         // Otherwise the group would stretch the label to the column's width and hide the effect
         // of the measure.
         c.group.set_childControlWidth(false);
       },
       [](Column&) { Installed<TextMeasure>::Install(wide); }, [](Column& c) { return c.label.rect().width; },
       textWidth, 2 * textWidth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh context and column for each case, so changes such as hidden boxes do not carry over
    // to the next one. The scope comes before the column because the column creates its objects in
    // the current context.
    Context context;
    ContextScope scope(context);
    Column column;
    c.setup(column);
    Frame();
    // Confirms the settled layout first, so that the second check measures the change itself. A
    // failure here ends the whole test, including the remaining cases.
    ASSERT_NEAR(c.measure(column), c.before, 1e-3f);
    c.change(column);
    // One frame is all the change gets; a layout arriving a frame late fails the check.
    Frame();
    EXPECT_NEAR(c.measure(column), c.after, 1e-3f);
  }
}

TEST(LayoutPass, ASteadyCanvasSettlesAndIsLeftAlone) {
  Context context;
  ContextScope scope(context);
  Column column;
  // The flag is read on the canvas's own transform, though the inputs change on objects below it.
  auto& canvas = dynamic_cast<RectTransform&>(column.canvas.transform());
  Frame();
  Frame();
  EXPECT_FALSE(canvas.layoutDirty());
  // Moving a box no group places, or a text's colour, is no layout input.
  column.column.set_anchoredPosition({3, 4});
  column.text.set_color(Color::red);
  EXPECT_FALSE(canvas.layoutDirty());
  // A real layout input for contrast: the flag rises at once, before any frame runs, which shows
  // that the earlier false readings mean something.
  column.text.set_text("another");
  EXPECT_TRUE(canvas.layoutDirty());
}

}  // namespace
