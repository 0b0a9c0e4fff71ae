/*
 * Builds UI object trees from JSON layouts and from UiBuilder calls, then checks geometry, widget
 * binding, clicks and error reports. Read parses text into a LayoutNode, and Build instantiates
 * that node under the fixture's canvas through a Template, collecting binding failures in a list.
 * ScorePanel is the component the layouts name: its binding table must be applied before Awake
 * runs. Malformed fields are reported differently from failed bindings, by a DataError thrown
 * while reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutNode.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {

// A panel that needs its widgets when it wakes, as the game's panels do.
class ScorePanel : public Component {
 public:
  // Paths start below the object that carries the panel. The table's order matters to the failure
  // test: with several bindings unresolved, the first one listed here is the first reported.
  static void BindWidgets(WidgetTable& t) {
    t.Widget("Frame/Score", &ScorePanel::score_);
    t.Widget("Frame", &ScorePanel::frame_);
    t.Click("Frame/Close", &ScorePanel::Close);
  }
  // Records the state at the moment of waking, because a later look at the pointers could not tell
  // whether binding came first or afterwards.
  void Awake() override { awokeWithWidgets = score_ && frame_; }
  void Close() { frame_->SetActive(false); }
  bool awokeWithWidgets = false;

 private:
  Text* score_ = nullptr;
  GameObject* frame_ = nullptr;
};

class LayoutsTest : public ::testing::Test {
 protected:
  LayoutsTest() : canvas_(GameObject::Create<RectTransform>("Canvas")) {
    canvas_.AddComponent<Canvas>();
    Layouts::RegisterPanel<ScorePanel>("ScorePanel");
  }

  // The file name is only a label that errors quote; nothing is opened. The parsed Json is a
  // temporary that lives until As has returned.
  static LayoutNode Read(const char* text) { return DataReader(Json::parse(text), "ui/Test.json").As<LayoutNode>(); }

  // The first callback fills the root from the node, the second creates objects with a
  // RectTransform as UI needs. Both capture or run within this call: node and failures are held by
  // reference, which is sound because Instantiate finishes before the local Template goes away.
  GameObject& Build(const LayoutNode& node, std::vector<std::string>& failures) {
    const Template t(
        "Test", [&](GameObject& root) { Layouts::Build(node, root, "ui/Test.json", failures); },
        [](std::string name, Transform* parent) -> GameObject& { return GameObject::Create<RectTransform>(name, parent); });
    return t.Instantiate(Vector3(0), Quaternion(1, 0, 0, 0), &canvas_.transform());
  }

  Context context_;
  ContextScope scope_{context_};
  GameObject& canvas_;
};

// Child names here have to match the paths in ScorePanel::BindWidgets, and each object must carry
// the widget its binding asks for: text on Score, a button on Close.
constexpr const char* kScorePanel = R"({
  "name": "ScorePanel", "component": "ScorePanel", "anchor": "stretch",
  "children": [{
    "name": "Frame", "anchor": "top", "size": [400, 200], "position": [0, -20],
    "image": {"sprite": "PanelFrame", "color": "#20304080"},
    "children": [
      {"name": "Score", "anchor": "stretch", "text": {"size": 32, "align": "UpperCenter"}},
      {"name": "Close", "anchor": "topRight", "size": [40, 40], "image": {"sprite": "CloseIcon"}, "button": true}
    ]
  }]
})";

TEST_F(LayoutsTest, BuildsTheTreeAndBindsThePanelBeforeItWakes) {
  std::vector<std::string> failures;
  GameObject& root = Build(Read(kScorePanel), failures);
  // The streamed part is evaluated only when the check fails, and then the list has a front
  // element to show.
  EXPECT_TRUE(failures.empty()) << failures.front();
  EXPECT_EQ(root.name(), "ScorePanel");
  auto* panel = root.GetComponent<ScorePanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->awokeWithWidgets);

  // Brings the layout up to date before any rectangle is read or any pointer position is derived
  // from one.
  Canvas::ForceUpdateCanvases();
  Transform* frame = root.transform().Find("Frame");
  ASSERT_NE(frame, nullptr);
  const Rect r = dynamic_cast<RectTransform&>(*frame).worldRect();
  // Top-anchored in the 1280x720 screen, 20 below the top edge.
  EXPECT_FLOAT_EQ(r.width, 400);
  EXPECT_FLOAT_EQ(r.yMax(), 700);
  // A 400-wide frame centred on a 1280-wide screen starts at (1280 - 400) / 2 = 440.
  EXPECT_FLOAT_EQ(r.x, 440);
  EXPECT_EQ(frame->gameObject().GetComponent<Image>()->sprite(), "PanelFrame");

  // The close button's click reaches the panel.
  const Rect close = dynamic_cast<RectTransform&>(*root.transform().Find("Frame/Close")).worldRect();
  // Aiming at the middle of the measured rectangle keeps the click on the button wherever the
  // anchor places it.
  const Vector2 at(close.x + close.width / 2, close.y + close.height / 2);
  EventSystem::current().PointerDown(at);
  EventSystem::current().PointerUp(at);
  // ScorePanel::Close deactivates the frame, so this flag shows that the click went through the
  // bound method.
  EXPECT_FALSE(frame->gameObject().activeSelf());
}

TEST_F(LayoutsTest, NamesTheFileAndPathOfEveryBindingThatDoesNotResolve) {
  struct Case {
    const char* what;
    const char* json;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"missing child", R"({"name": "P", "component": "ScorePanel", "children": [{"name": "Frame"}]})",
       "ui/Test.json: P/Frame/Score: no object at this path"},
      {"wrong widget", R"({"name": "P", "component": "ScorePanel", "children": [{"name": "Frame",
         "children": [{"name": "Score", "image": {}}, {"name": "Close", "button": true}]}]})",
       "ui/Test.json: P/Frame/Score: no engine::Text on the object"},
      {"no button", R"({"name": "P", "component": "ScorePanel", "children": [{"name": "Frame",
         "children": [{"name": "Score", "text": {}}, {"name": "Close"}]}]})",
       "ui/Test.json: P/Frame/Close: no engine::Button on the object"},
      {"unknown panel", R"({"name": "P", "component": "NoSuchPanel"})",
       "ui/Test.json: P: \"NoSuchPanel\" is not a registered panel"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> failures;
    GameObject& root = Build(Read(c.json), failures);
    // Stops the test before front() is called on an empty list, which would be undefined
    // behaviour.
    ASSERT_FALSE(failures.empty()) << c.what;
    // Only the first failure is compared, since one layout can cause several: with just a Frame,
    // both Score and Close are absent. The unknown panel case yields no ScorePanel at all, hence
    // the null check that follows.
    EXPECT_EQ(failures.front(), c.expected) << c.what;
    // What did not resolve stands in empty, so the panel still wakes with every widget.
    if (auto* panel = root.GetComponent<ScorePanel>()) {
      EXPECT_TRUE(panel->awokeWithWidgets) << c.what;
    }
  }
}

TEST_F(LayoutsTest, AMalformedFileNamesTheField) {
  struct Case {
    const char* json;
    const char* field;
  };
  // The expected field is the full way down from the root, with dots between members and an index
  // for array elements, as in children[0].text.align.
  const std::vector<Case> cases = {
      {R"({"anchor": "middle"})", "anchor"},
      {R"({"image": {"color": "#12"}})", "image.color"},
      {R"({"children": [{"text": {"align": "Centre"}}]})", "children[0].text.align"},
      {R"({"layout": {"type": "ring"}})", "layout.type"},
      {R"({"layout": {"type": "row", "padding": [1, 2]}})", "layout.padding"},
  };
  for (const Case& c : cases) {
    try {
      Read(c.json);
      // Reached only if reading did not throw, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << c.json << " was read";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), "ui/Test.json");
      EXPECT_EQ(e.field(), c.field) << e.what();
    }
  }
}

TEST_F(LayoutsTest, TheBuilderMakesRowsAtRunTime) {
  UiBuilder list("List", &canvas_.transform());
  list.Anchor(UiBuilder::kStretch).Column(10, TextAnchor::UpperCenter);
  for (const char* name : {"First", "Second"}) {
    // Child returns a builder for the new object, so the second Child in the chain nests Label
    // inside the row. list itself still stands for the column, and the next round adds a sibling.
    list.Child(name).Size({200, 50}).Image("Row", Color::gray).Child("Label").Anchor(UiBuilder::kStretch).Text(
        20, Color::white, TextAnchor::MiddleLeft).Literal("<b>" + std::string(name));
  }
  Canvas::ForceUpdateCanvases();
  auto& first = dynamic_cast<RectTransform&>(*list.object().transform().Find("First"));
  auto& second = dynamic_cast<RectTransform&>(*list.object().transform().Find("Second"));
  // With y growing upwards, the gap runs from the first row's bottom edge to the second row's top
  // edge.
  EXPECT_FLOAT_EQ(first.worldRect().y - second.worldRect().yMax(), 10);
  const Text* label = list.object().transform().Find("Second/Label")->gameObject().GetComponent<Text>();
  EXPECT_EQ(label->text(), "<b>Second");
  // Literal text is shown as given, so the tag in "<b>Second" stays visible instead of turning the
  // label bold.
  EXPECT_FALSE(label->richText());
}

}  // namespace
