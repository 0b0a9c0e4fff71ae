/*
 * Feeds LayoutFaults small hand-made sets of widgets and compares the number of faults it reports
 * with the number expected. The helpers build widgets as a frame record would hold them, and can
 * be wrapped around each other to centre, scroll, mask or assign an owner. Paths matter as much as
 * boxes: they say which widgets belong to one panel, and so which overlaps are allowed. The order
 * in a list matters too, as later widgets are drawn over earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutCheck.h"

using Widget = engine::FrameRecord::Widget;

namespace {

// The lines start at the box's top left corner and are 20 high whatever the box is, so a box 10
// high makes a text too tall. The width is the measured text, apart from the box's own width.
Widget Text(std::string path, engine::FrameRecord::Box rect, std::string text, float width) {
  Widget w{std::move(path), "text", rect, std::move(text), engine::Color::white};
  w.textWidth = width;
  w.textRect = {rect.x, rect.y, width, 20};
  return w;
}

Widget Image(std::string path, engine::FrameRecord::Box rect, bool button = false) {
  Widget w{std::move(path), "image", rect, "Frame", engine::Color::white};
  w.button = button;
  return w;
}

// Its lines in the middle of its box.
Widget Centred(Widget w) {
  // For a box at x 130, 80 wide, with a text of 30, the lines start at 130 + 25 = 155 and end at
  // 185. They are on the 200 wide screen although the box ends at 210.
  w.textRect.x = w.rect.x + (w.rect.width - w.textWidth) / 2;
  return w;
}

Widget Scrolled(Widget w) {
  // Marks a widget that may lie outside the screen because it can be scrolled into view: a row
  // from 150 to 230 then passes.
  w.scrolled = true;
  return w;
}

// Cut by a mask to the part of box within window: a row half scrolled out of its view.
Widget Masked(Widget w, engine::FrameRecord::Box window) {
  // Copied before rect is overwritten, since both the cut and the unmasked box need it. A box at
  // -40, 100 wide, in a window starting at 0 keeps x from 0 to 60. A text of 90 then still fits
  // its own 100, while one of 110 is a fault. Only x is cut, and the box must reach into the
  // window or the width turns negative.
  const engine::FrameRecord::Box own = w.rect;
  const float x0 = std::max(own.x, window.x), x1 = std::min(own.x + own.width, window.x + window.width);
  w.unmasked = own;
  w.rect = {x0, own.y, x1 - x0, own.height};
  return w;
}

Widget OwnedBy(Widget w, std::string owner) {
  // Names the dropdown by its path, which ties a list to it although the list sits elsewhere in
  // the hierarchy.
  w.owner = std::move(owner);
  return w;
}

// A dropdown's row, the row below it, and a list of one entry over both, owned by owner.
std::vector<Widget> OpenList(const std::string& owner) {
  // The entry and its label both cover the first row's frame from y 25 to 30 and the text On from
  // y 35 to 45. Those four overlaps are the four faults expected when no owner explains the list.
  return {Image("C/Options/Quality/Selecting", {0, 0, 200, 30}), Image("C/Options/Quality/Dropdown", {100, 5, 90, 20}, true),
          Text("C/Options/VSync/Value", {100, 35, 90, 20}, "On", 20),
          OwnedBy(Image("C/Dropdown List/Content/Item 1", {100, 25, 90, 20}, true), owner),
          OwnedBy(Text("C/Dropdown List/Content/Item 1/Item Label", {110, 25, 80, 20}, "High", 30), owner)};
}

struct Case {
  const char* name;
  std::vector<Widget> widgets;
  // A count only, so a case that trades one fault for another would still pass.
  std::size_t faults;
};

}  // namespace

// A 200x100 screen.
TEST(LayoutCheckTest, FindsOverlapsOverflowsOffScreenWidgetsAndCoveredButtons) {
  // The numbers sit close to the limits. Alice ends at x 50, so Gold at 40 overlaps by 10 and is a
  // fault, while Gold at 48 overlaps by 2 and passes. A frame from 150 to 202 is past the edge at
  // 200, and so is a name that starts at 130 and is 75 wide, ending at 205.
  const Case cases[] = {
      {"texts of two panels overlap",
       {Text("C/SafeArea/A/Name", {0, 0, 60, 20}, "Alice", 50), Text("C/SafeArea/B/Gold", {40, 5, 60, 20}, "100", 30)},
       1},
      {"texts touching by two pixels pass",
       {Text("C/SafeArea/A/Name", {0, 0, 60, 20}, "Alice", 50), Text("C/SafeArea/B/Gold", {48, 0, 60, 20}, "100", 30)},
       0},
      {"a label inside its button's text",
       {Text("C/A/Button", {0, 0, 90, 20}, "Go", 20), Text("C/A/Button/Hint", {0, 0, 90, 20}, "x", 8)}, 0},
      {"a shadow under its text",
       {Text("C/A/Level", {0, 0, 90, 20}, "Lv 3", 40), Text("C/A/LevelShadow", {2, 2, 90, 20}, "Lv 3", 40)}, 0},
      {"a text wider than its box", {Text("C/A/Title", {0, 0, 60, 20}, "A long title", 90)}, 1},
      {"a text taller than its box", {Text("C/A/Title", {0, 0, 60, 10}, "Title", 40)}, 1},
      {"a widget past the screen's right edge", {Image("C/A/Frame", {150, 0, 52, 20})}, 1},
      {"a short name centred in a wide box over the screen's edge", {Centred(Text("C/Map/Name", {130, 0, 80, 20}, "Liora", 30))}, 0},
      {"a name whose lines run past the screen's edge", {Text("C/Map/Name", {130, 0, 80, 20}, "Lioranna", 75)}, 1},
      {"a button under another panel's frame",
       {Image("C/SafeArea/A/Buy", {0, 0, 50, 20}, true), Image("C/SafeArea/B/Frame", {10, 5, 80, 40})}, 1},
      {"a button drawn over another panel's frame",
       {Image("C/SafeArea/B/Frame", {10, 5, 80, 40}), Image("C/SafeArea/A/Buy", {0, 0, 50, 20}, true)}, 1},
      {"a button on its own window's frame",
       {Image("C/SafeArea/A/Frame", {0, 0, 80, 40}), Image("C/SafeArea/A/Row/Buy", {0, 0, 50, 20}, true)}, 0},
      {"a name over another group's counter",
       {Image("C/Top/Counters/Gold", {40, 0, 80, 40}), Text("C/Top/Account/Name", {0, 0, 90, 20}, "Guest", 60)}, 1},
      {"a scroll view's row past the edge", {Scrolled(Image("C/A/View/content/Row", {150, 0, 80, 20}))}, 0},
      {"a menu over its backdrop's drifting clouds",
       {Image("C/Bg/Back", {-10, 0, 220, 100}), Image("C/Bg/Clouds", {-50, 10, 300, 40}),
        Text("C/SafeArea/A/Name", {20, 20, 60, 20}, "Alice", 50)},
       0},
      {"a slot's text cut by its view's mask",
       {Masked(Text("C/A/View/Line/Slot/Name", {-40, 0, 100, 20}, "Objective 63", 90), {0, 0, 200, 100})},
       0},
      {"a text cut by a mask and wider than its own box",
       {Masked(Text("C/A/View/Line/Slot/Name", {-40, 0, 100, 20}, "Objective 163", 110), {0, 0, 200, 100})}, 1},
      {"a popup scaled to nothing", {Text("C/A/Tip", {90, 20, 0, 0}, "Not now", 60)}, 0},
      {"an open dropdown's list over its own row and the row below", OpenList("C/Options/Quality/Dropdown"), 0},
      {"a list of no dropdown over those rows", OpenList(""), 4},
      {"the tooltip over a button, its lines apart",
       {Image("C/SafeArea/A/Buy", {0, 0, 50, 20}, true), Image("Tooltip Canvas/Tooltip", {10, 5, 120, 50}),
        Text("Tooltip Canvas/Tooltip/Line", {15, 10, 110, 20}, "Meteor", 60),
        Text("Tooltip Canvas/Tooltip/Line", {15, 30, 110, 20}, "Burns", 50)},
       0},
      {"the tooltip's lines over each other",
       {Image("Tooltip Canvas/Tooltip", {10, 5, 120, 50}), Text("Tooltip Canvas/Tooltip/Line", {15, 10, 110, 20}, "Meteor", 60),
        Text("Tooltip Canvas/Tooltip/Line", {15, 15, 110, 20}, "Burns", 50)},
       1},
      {"two heroes' names on the map, standing together",
       {Text("C/Map/Content/ObjectsRoot/Icon/Name", {20, 20, 60, 20}, "Liora", 50),
        Text("C/Map/Content/ObjectsRoot/Icon/Name", {24, 22, 60, 20}, "Emrys", 50)},
       0},
      {"a map's name under another panel's text",
       {Text("C/Map/Content/ObjectsRoot/Icon/Name", {20, 20, 60, 20}, "Liora", 50),
        Text("C/SafeArea/Feed/Row/Text", {24, 22, 60, 20}, "Emrys joined", 50)},
       1},
      {"a button under a modal panel",
       {Image("C/SafeArea/A/Buy", {0, 0, 50, 20}, true), Image("C/SafeArea/B/Shade", {0, 0, 200, 100}),
        Image("C/SafeArea/B/Frame", {10, 5, 80, 40})},
       0},
  };
  for (const Case& c : cases) {
    // The boxes above are laid out for this 200 by 100 screen, so another size would change the
    // expected counts.
    const std::vector<std::string> faults = LayoutFaults(c.widgets, 200, 100);
    std::string said;
    for (const std::string& f : faults) said += "\n  " + f;
    // EXPECT lets the remaining cases run after a mismatch, and the collected messages show which
    // faults were found, as the count alone doesn't tell.
    EXPECT_EQ(faults.size(), c.faults) << c.name << said;
  }
}
